#include "game/core/FrontOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "game/core/FloorLevels.h"

namespace {

// Under no parent, or one at the origin unturned and unscaled, a world depth written is the depth
// read back, bit for bit: the steps can then be replayed on a plain float and written once.
bool WorldIsLocal(const dh::Transform& transform) {
  const dh::GameObject* parent = transform.Owner().Parent();
  if (!parent) return true;
  const dh::Transform& p = parent->transform;
  const dh::Vec3 at = p.Position(), scale = p.LossyScale();
  return at.x == 0 && at.y == 0 && at.z == 0 && p.Rotation() == 0 && scale.x == 1 && scale.y == 1 &&
         scale.z == 1;
}

}  // namespace

void FrontOrder::Listen(const Settles& settles) {
  if (settles_) return;
  settles_ = &settles;
  seen_ = settles.count;
}

void FrontOrder::StopListening() {
  settles_ = nullptr;
}

void FrontOrder::CountOwnSettle(Settles& settles) {
  ++settles.count;
  if (settles_ == &settles) seen_ = settles.count;
}

void FrontOrder::TakeFront(dh::Transform& transform, dh::SortingGroup* group, int& order, int count) {
  order = count;
  if (group) group->sortingOrder = order;
  const dh::Vec3 p = transform.Position();
  transform.SetPosition({p.x, p.y, FloorLevels::FrontOrderDepth(p.z, order)});
}

void FrontOrder::TellTheOthers(dh::Event<>& event, bool& raising) {
  raising = true;
  event.Raise();
  raising = false;
}

bool FrontOrder::StepBackOrder(dh::SortingGroup* group, int& order, uint64_t steps) {
  if (order <= 0 || steps == 0) return false;
  order -= static_cast<int>(std::min<uint64_t>(steps, static_cast<uint64_t>(order)));
  if (group) group->sortingOrder = order;
  return true;
}

// Each step goes through the world position as one settle's step would, so the depth (and, under
// a moved parent, the rounding of the local position) comes out as if every settle had been told.
void FrontOrder::StepBackDepth(dh::Transform& transform, int floorLevel, uint64_t steps) {
  if (steps == 0) return;
  if (WorldIsLocal(transform)) {
    const dh::Vec3 p = transform.Position();
    float z = p.z;
    for (; steps > 0; --steps) {
      const float next = FloorLevels::StepBackDepth(z, floorLevel);
      if (next == z) break;
      z = next;
    }
    if (z != p.z) transform.SetPosition({p.x, p.y, z});
    return;
  }
  for (; steps > 0; --steps) {
    const dh::Vec3 p = transform.Position();
    const float z = FloorLevels::StepBackDepth(p.z, floorLevel);
    if (z == p.z) break;
    transform.SetPosition({p.x, p.y, z});
  }
}
