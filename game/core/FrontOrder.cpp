#include "game/core/FrontOrder.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "game/core/FloorLevels.h"

void FrontOrder::Listen(dh::Event<>& event, const dh::Component& owner, std::function<void()> stepBack) {
  if (listening_) return;
  subscription_ = event.Subscribe(owner, std::move(stepBack));
  listening_ = true;
}

void FrontOrder::StopListening(dh::Event<>& event) {
  if (!listening_) return;
  event.Unsubscribe(subscription_);
  listening_ = false;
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

bool FrontOrder::StepBackOrder(dh::SortingGroup* group, int& order) {
  if (order <= 0) return false;
  order = FloorLevels::StepBackOrder(order);
  if (group) group->sortingOrder = order;
  return true;
}

void FrontOrder::StepBackDepth(dh::Transform& transform, int floorLevel) {
  const dh::Vec3 p = transform.Position();
  const float z = FloorLevels::StepBackDepth(p.z, floorLevel);
  if (z != p.z) transform.SetPosition({p.x, p.y, z});
}
