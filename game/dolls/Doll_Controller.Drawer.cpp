// The doll's side of the character drawer (its place in its slot, the slot's occupancy) and of
// pushing the trolley.
#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "game/dolls/DollHooks.h"
#include "game/dolls/Doll_Controller.h"

namespace {

constexpr float kShownBelowSlot = 1.4f;
constexpr float kHiddenBelowSlot = 13;
constexpr float kDrawerDepth = -35;
constexpr float kFeetWhilePushing = -2.6f;
constexpr float kFeetWalking = -0.9f;
constexpr float kPropMaskOffsetWhilePushing = 0;
constexpr float kPropMaskOffsetWalking = 0.9f;
constexpr float kPropMaskHeightWhilePushing = 5.5f;
constexpr float kPropMaskHeightWalking = 3.8f;
constexpr int kFloorsRaisedWhilePushing = 7;
constexpr int kLastFloorRaised = 13;

// "Floor01" .. "Floor13" while walking are "Floor08" .. "Floor20" while pushing; any other layer
// stays as it is.
std::string ShiftFloorLayer(const std::string& layer, int by) {
  if (layer.size() != 7 || !layer.starts_with("Floor")) return layer;
  const char tens = layer[5], ones = layer[6];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return layer;
  const int floor = (tens - '0') * 10 + (ones - '0');
  const int lowest = by > 0 ? 1 : 1 + kFloorsRaisedWhilePushing;
  const int highest = by > 0 ? kLastFloorRaised : kLastFloorRaised + kFloorsRaisedWhilePushing;
  if (floor < lowest || floor > highest) return layer;
  const int shifted = floor + by;
  return std::string("Floor") + static_cast<char>('0' + shifted / 10) + static_cast<char>('0' + shifted % 10);
}

}  // namespace

void Doll_Controller::DollHiddenInCD(bool hideDoll) {
  const dh::GameObject* slot = myCharacterDrawerSlot.Get();
  if (!slot) return;
  const dh::Vec3 at = slot->transform.Position();
  transform().SetPosition({at.x, at.y - (hideDoll ? kHiddenBelowSlot : kShownBelowSlot), kDrawerDepth});
}

void Doll_Controller::UpdateDollOccupancyCD() {
  if (CharacterDrawerSlotPart* slot = myCDSlot_Component.Get())
    if (CharacterDrawerTabPart* tab = myCDTab_Component.Get())
      slot->UpdateDollOccupancy(false, tab->TabNumber());
}

void Doll_Controller::PushTrolley(bool trolleyBeingPushed) {
  isPushingTrolley = trolleyBeingPushed;
  if (dh::GameObject* feet = myFeet.Get())
    feet->transform.SetLocalPosition({0, trolleyBeingPushed ? kFeetWhilePushing : kFeetWalking, 0});
  if (dh::CapsuleCollider2D* mask = myPropMask.Get()) {
    mask->offset = {mask->offset.x,
                    trolleyBeingPushed ? kPropMaskOffsetWhilePushing : kPropMaskOffsetWalking};
    mask->size = {mask->size.x, trolleyBeingPushed ? kPropMaskHeightWhilePushing : kPropMaskHeightWalking};
  }
  if (dh::BoxCollider2D* dollMask = myDollMask.Get()) dollMask->SetEnabled(trolleyBeingPushed);
  // While pushing, the paws take nothing.
  for (const dh::Ref<dh::GameObject>& arm : {myLeftArm, myRightArm})
    if (arm)
      for (dh::Collider2D* collider : arm->GetComponents<dh::Collider2D>())
        collider->SetEnabled(!trolleyBeingPushed);
  if (dh::SortingGroup* group = mySortingGroup.Get())
    group->sortingLayerName = ShiftFloorLayer(
        group->sortingLayerName, trolleyBeingPushed ? kFloorsRaisedWhilePushing : -kFloorsRaisedWhilePushing);
}
