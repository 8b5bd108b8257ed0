// The doll's side of the character drawer (its flight home or back out, its place in its slot,
// the slot's occupancy) and of pushing the trolley.
//
// A flight runs as a routine on the doll. It is stopped when a finger takes the doll, so that a doll
// already held is never pulled back to its slot afterwards and reported home there; a scene load
// ends a flight home at once in the slot, before the load decides where the doll belongs. A flight always
// lasts at least one frame: the release reports the slot free right after starting it, and a flight of no
// length that reported itself home at once would be overwritten by that.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "game/core/Vocabulary.h"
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
constexpr float kDrawerScale = 0.8f;
// Depth keeps scale 1: a depth scale of 0 would put the doll's parts at its own depth, and a touch
// would pick a part instead of the doll.
constexpr float kDepthScale = 1;
constexpr float kFlightSpeed = 20;  // units of horizontal distance per second
constexpr float kPushOutTime = 0.2f;
constexpr int kShownTabs = 6;  // tabs 1 .. 6 can be chosen
constexpr float kPushedOutTo = -5;
constexpr float kPushedOutToWithTrolley = -4.5f;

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

// ---- flights ----

void Doll_Controller::StartDrawerMove(dh::Routine move) {
  StopDrawerMoves();
  drawerMove_.routine = StartRoutine(std::move(move));
}

void Doll_Controller::StopDrawerMoves() {
  if (drawerMove_.routine.Running()) StopRoutine(drawerMove_.routine);
  drawerMove_.routine = {};
  drawerMove_.homeToItsSlot.reset();
  if (drawerMove_.cameraColliderOff) SetCameraColliderOn(true);
}

// The child sent the doll home: a load that comes before it gets there puts it there at once,
// rather than leave it hanging where the flight stopped with nothing to bring it down.
void Doll_Controller::LandDrawerMoves() {
  const std::optional<bool> home = drawerMove_.homeToItsSlot;
  StopDrawerMoves();
  if (home) ArriveHome(*home);
}

// The camera's collider is none until the first scene load hands it over.
void Doll_Controller::SetCameraColliderOn(bool on) {
  drawerMove_.cameraColliderOff = !on;
  if (dh::BoxCollider2D* camera = CameraCollider.Get()) camera->SetEnabled(on);
}

// Which of the two flights a release over the drawer starts, and the paw effects of a refusal.
void Doll_Controller::DecideOverTheDrawer() {
  // A doll without a home slot on a tab that can be shown would be stored where nobody ever sees
  // it again: the drawer refuses it as it refuses a shop doll.
  const CharacterDrawerTabPart* tab = myCDTab_Component.Get();
  const bool homeShown =
      myCharacterDrawerSlot && tab && tab->TabNumber() >= 1 && tab->TabNumber() <= kShownTabs;
  const bool refused =
      isPushingTrolley || unpurchasedPropInLeftPaw || unpurchasedPropInRightPaw || isShopDoll || !homeShown;
  if (!refused) {
    StartDrawerMove(ReturnDollToCD());
    return;
  }
  // Refused, the doll is not stored: once pushed out it stands on a floor, and a scene load must
  // restore it from there, not leave it as a doll kept in the drawer.
  isInCD = false;
  StartDrawerMove(PushDollOutOfCD());
  if (unpurchasedPropInLeftPaw)
    if (dh::ParticleSystem* effect = leftHandUnpurchased.Get()) effect->Play();
  if (unpurchasedPropInRightPaw)
    if (dh::ParticleSystem* effect = rightHandUnpurchased.Get()) effect->Play();
}

dh::Routine Doll_Controller::ReturnDollToCD() {
  HoldStill();
  SetSortingLayerName(std::string(SortingLayer::kCharacterDrawer));
  const dh::GameObject* slot = myCharacterDrawerSlot.Get();
  const dh::GameObject* tab = myCharacterDrawerTab.Get();
  if (!slot || !tab) co_return;
  const bool toItsSlot = myCDSlotActive;
  const dh::Vec3 from = transform().Position();
  const dh::Vec3 slotAt = slot->transform.Position();
  const dh::Vec3 target =
      toItsSlot ? dh::Vec3{slotAt.x, slotAt.y - kShownBelowSlot, kDrawerDepth} : tab->transform.Position();
  const float overTime = std::abs(target.x - from.x) / kFlightSpeed;
  if (toItsSlot) SetCameraColliderOn(false);
  drawerMove_.homeToItsSlot = toItsSlot;
  co_await MoveDoll(from, target, overTime, true, kDrawerScale);
  if (overTime <= 0) co_await dh::WaitFrame{};
  ArriveHome(toItsSlot);
}

// The tab shown may have changed during the flight: the doll ends shown exactly when its tab is the
// one shown, so that a slot never shows two dolls.
void Doll_Controller::ArriveHome(bool flewToItsSlot) {
  drawerMove_.homeToItsSlot.reset();
  if (flewToItsSlot) SetCameraColliderOn(true);
  dh::GameObject* slot = myCharacterDrawerSlot.Get();
  if (!slot) return;
  if (!flewToItsSlot)
    if (CharacterDrawerTabPart* tab = myCDTab_Component.Get()) tab->AnimateTab();
  gameObject().SetParent(slot, true);
  // Stored now, whatever contacts the flight lost on its way (the drawer closing at once before a
  // load moves its drop area off the doll): a doll in its slot that did not count as in the drawer
  // would be placed in the scene by the next load while still a child of the slot.
  isInCD = overCharacterDrawer = true;
  transform().SetLocalScale({kDrawerScale, kDrawerScale, kDepthScale});
  if (flewToItsSlot && myCDSlotActive)
    transform().SetLocalPosition({0, -kShownBelowSlot, kDrawerDepth});
  else
    DollHiddenInCD(!myCDSlotActive);
  if (CharacterDrawerSlotPart* slotPart = myCDSlot_Component.Get())
    if (CharacterDrawerTabPart* tabPart = myCDTab_Component.Get())
      slotPart->UpdateDollOccupancy(true, tabPart->TabNumber());
}

dh::Routine Doll_Controller::PushDollOutOfCD() {
  const dh::Vec3 from = transform().Position();
  const dh::Vec3 target{from.x, isPushingTrolley ? kPushedOutToWithTrolley : kPushedOutTo, 0};
  co_await MoveDoll(from, target, kPushOutTime, false, 0);
}

// ---- the slot ----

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
