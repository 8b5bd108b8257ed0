#pragma once
// Machines that hand out ready-made objects (tickets, documents, toy ducks) move the next one of
// their list to where it comes out, one per tap.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

/// Moves `items[counter]` to `position` and counts it. False, with nothing moved or counted, when
/// the counter is outside the list: a machine told of fewer objects than it counts gives nothing.
inline bool IssueNext(const std::vector<dh::Ref<dh::GameObject>>& items, int& counter, dh::Vec3 position) {
  if (counter < 0 || counter >= static_cast<int>(items.size())) return false;
  if (dh::GameObject* item = items[counter].Get()) item->transform.SetPosition(position);
  ++counter;
  return true;
}
