#include "game/dolls/Doll_Controller.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/FloorLevels.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Face.h"
#include "game/dolls/Doll_Head.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/state/PERSISTENCE.h"

// Floors and draw order: where a released doll comes to rest, on which sorting layer and depth,
// and how the dolls take turns at the front (see FloorLevels.h for the arithmetic).

namespace {

constexpr float kStandingHeight = 0.9f;         // pivot above the floor trigger's position
constexpr float kTrolleyStandingHeight = 2.6f;  // while pushing the trolley the feet sit lower

}  // namespace

void Doll_Controller::SetFloorLayer(int CollisionMask) {
  using Mask = ENV_FloorCollider::FloorCollidesWith;
  if (isSelected) return;
  // A doll at rest on its seat or in bed stays there when its foot meets a floor (as it does after
  // a scene load, with the doll put back in place); so does one gliding into bed, whose foot may
  // cross a floor on the way: standing there would take it out of the bed's layer.
  if (dollIsSleeping || bedMove_.routine.Running() || SeatedOnItsSeat()) return;
  if (CollisionMask == static_cast<int>(Mask::Prop)) {
    LetFall();
    return;
  }
  if (CollisionMask != static_cast<int>(Mask::Both) && CollisionMask != static_cast<int>(Mask::Doll)) return;
  if (!collidingWithFloor) return;
  if (overMask) {
    LetFall();
    return;
  }
  if (std::optional<FloorLevels::DollFloor> floor = FloorLevels::ForDoll(FloorLayer))
    SettleOnLevel(*floor, isPushingTrolley ? kTrolleyStandingHeight : kStandingHeight);
  else
    world().GetLog().Write("Doll_Controller Switch error !!");
  RecordFloorCheck();
}

// A doll pushing the trolley falls past the lower floors (and the upper ones over a floor mask);
// refused a staircase, the doll is left as it is.
void Doll_Controller::SettleOnLevel(const FloorLevels::DollFloor& floor, float height) {
  using Kind = FloorLevels::DollLevelKind;
  if (!MayStandOn(floor.kind)) {
    if (floor.kind == Kind::LowerFloor || floor.kind == Kind::UpperFloor) LetFall();
    return;
  }
  SettleWith(floor.sortingLayer, floor.depthBase, height);
  // The doll may be carried over to the other floor scene.
  if (floor.kind == Kind::StaircaseCrossing) isOnStaircase = true;
}

// What the kind of level allows: a doll pushing the trolley stands neither on a lower floor nor on
// a crossing staircase, nor on an upper floor over a floor mask; over a floor mask no doll stands
// on any staircase.
bool Doll_Controller::MayStandOn(FloorLevels::DollLevelKind kind) const {
  using Kind = FloorLevels::DollLevelKind;
  switch (kind) {
    case Kind::Hidden:
      return true;
    case Kind::LowerFloor:
      return !isPushingTrolley;
    case Kind::UpperFloor:
      return !(isOverFloorMask && isPushingTrolley);
    case Kind::Staircase:
      return !isOverFloorMask;
    case Kind::StaircaseCrossing:
      return !isOverFloorMask && !isPushingTrolley;
  }
  return false;
}

bool Doll_Controller::IsFalling() const {
  const dh::Rigidbody2D* body = myRigidbody2D.Get();
  return !isSelected && body && !body->isKinematic;
}

bool Doll_Controller::WouldSettleOn(int level, int CollisionMask) const {
  using Mask = ENV_FloorCollider::FloorCollidesWith;
  if (isSelected || overMask) return false;
  if (CollisionMask != static_cast<int>(Mask::Both) && CollisionMask != static_cast<int>(Mask::Doll))
    return false;
  const std::optional<FloorLevels::DollFloor> floor = FloorLevels::ForDoll(level);
  return floor && MayStandOn(floor->kind);
}

void Doll_Controller::SettleWith(const std::string& sortingLayer, float depthBase, float heightOffset) {
  HoldStill();
  AdjustDollOrderInLayer();
  SetSortingLayerName(sortingLayer);
  // The height is measured from the floor trigger object's own position, not
  // its collider's edge.
  dh::Vec3 p = transform().Position();
  transform().SetPosition({p.x, floorVector.y + heightOffset, FloorLevels::SettledDepth(p.z, depthBase)});
}

void Doll_Controller::RecordFloorCheck() {
  const dh::Vec3 position = transform().Position();
  const std::string layer = SortingLayerName();
  if (Doll_Body* body = myBody.Get()) {
    body->isStandingOnFloor = true;
    body->floorYposition = position.y;
  }
  if (Doll_Head* head = myHead.Get()) head->dollSortingGroup = layer;
  if (Doll_Face* face = myFace.Get()) face->dollSortingGroup = layer;
  dollSavedState.position = position;
  dollSavedState.sortingLayerName = layer;
  dollSavedState.myOrderInLayer = myOrderInLayer;
  if (overCharacterDrawer) return;
  if (Doll_Persistence* persistence = myDollPersistence.Get()) {
    persistence->lastPosition = position;
    persistence->lastSortingLayer = layer;
  }
}

void Doll_Controller::AdjustDollOrderInLayer() {
  ApplyDeferredChanges();
  FrontOrder::TakeFront(transform(), mySortingGroup.Get(), myOrderInLayer.Raw(), *PERSISTENCE::dollCount);
  dollSavedState.myOrderInLayer.Raw() = myOrderInLayer.Raw();
  frontOrder_.CountOwnSettle(*settles_);
  FrontOrder::TellTheOthers(*OnDollSortingGroupIncrement, boolFlag);
}

void Doll_Controller::ReducePositionInOrderInLayer() {
  if (boolFlag) return;
  ApplyDeferredChanges();
  StepBack(1);
}

void Doll_Controller::ApplyDeferredChanges() {
  const uint64_t owed = frontOrder_.TakeOwed();
  if (owed > 0 && !boolFlag) StepBack(owed);
}

// Sleeping dolls keep the order their bed gave them.
void Doll_Controller::StepBack(uint64_t steps) {
  if (dollIsSleeping.Raw()) return;
  if (FrontOrder::StepBackOrder(mySortingGroup.Get(), myOrderInLayer.Raw(), steps))
    dollSavedState.myOrderInLayer.Raw() = myOrderInLayer.Raw();
  FrontOrder::StepBackDepth(transform(), FloorLayer.Raw(), steps);
}
