/*
 * Turns trigger contacts and finger touches into the place where a doll ends up. The contact
 * callbacks keep flags and references for seats, beds, the drawer and masks, and the release reads
 * them in a fixed order: floor, seat, bed, then drawer, so that a later step can override an
 * earlier one. These steps share the physics body, which HoldStill pins and LetFall hands to
 * gravity, and the sorting layer, which also tells the contact code that the doll is being
 * carried. Awake looks up the parts that the other methods then reach through references.
 */
#include "game/dolls/Doll_Controller.h"

#include "game/dolls/DollHooks.h"

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/StraightMove.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Face.h"
#include "game/dolls/Doll_Head.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/ENV_Seat.h"
#include "game/state/PERSISTENCE.h"

namespace {

bool HasTag(const dh::Collider2D& c, std::string_view tag) {
  return c.gameObject().tag == tag;
}

}  // namespace

void Doll_Controller::Reflect(dh::Reflector& r) {
  r.field("isBehindDoor", isBehindDoor);
  r.field("nextDollColour", nextDollColour);
  r.field("dollColour", dollColour);
  r.field("isGlowing", isGlowing);
  r.field("isOnStaircase", isOnStaircase);
  r.field("isOverFloorMask", isOverFloorMask);
  r.field("isShopDoll", isShopDoll);
  r.field("isPushingTrolley", isPushingTrolley);
  r.field("thisDollMovingCamera", thisDollMovingCamera);
  r.field("collidingWithStaircase", collidingWithStaircase);
  r.field("dollID", dollID);
  r.field("dollDataLoaded", dollDataLoaded);
  r.field("currentLevel", currentLevel);
  r.field("currentCostume", currentCostume);
  r.field("dollSavedState", dollSavedState);
  r.field("thisDoll", thisDoll);
  r.field("isSelected", isSelected);
  r.field("myCharacterDrawerTab", myCharacterDrawerTab);
  r.field("myCharacterDrawerSlot", myCharacterDrawerSlot);
  r.field("overCharacterDrawer", overCharacterDrawer);
  r.field("myCDSlotActive", myCDSlotActive);
  r.field("myCDSlot_Component", myCDSlot_Component);
  r.field("myCDTab_Component", myCDTab_Component);
  r.field("isInCD", isInCD);
  r.field("scalesWhenSelected", scalesWhenSelected);
  r.field("scaleTo", scaleTo);
  r.field("newScale", newScale);
  r.field("OriginalScale", OriginalScale);
  r.field("myRigidbody2D", myRigidbody2D);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("myLeftArm", myLeftArm);
  r.field("myRightArm", myRightArm);
  r.field("myFeet", myFeet);
  r.field("dollsArse", dollsArse);
  r.field("myBody", myBody);
  r.field("myHead", myHead);
  r.field("myFace", myFace);
  r.field("mySortingGroup", mySortingGroup);
  r.field("myParticleSystem", myParticleSystem);
  r.field("myCollider2D", myCollider2D);
  r.field("myDollPersistence", myDollPersistence);
  r.field("leftHandUnpurchased", leftHandUnpurchased);
  r.field("rightHandUnpurchased", rightHandUnpurchased);
  r.field("Sparkles", Sparkles);
  r.field("trolleyFeet", trolleyFeet);
  r.field("myPropMask", myPropMask);
  r.field("myDollMask", myDollMask);
  r.field("overMask", overMask);
  r.field("myAudioSource", myAudioSource);
  r.field("collidingWithFloor", collidingWithFloor);
  r.field("FloorLayer", FloorLayer);
  r.field("FloorCollisionEnum", FloorCollisionEnum);
  r.field("myOrderInLayer", myOrderInLayer);
  r.field("floorVector", floorVector);
  r.field("boolFlag", boolFlag);
  r.field("offset", offset);
  r.field("OnChair", OnChair);
  r.field("ChairTransform", ChairTransform);
  r.field("chairLocation", chairLocation);
  r.field("inCar", inCar);
  r.field("carSeatNumber", carSeatNumber);
  r.field("OnBed", OnBed);
  r.field("BedTransform", BedTransform);
  r.field("myBedNumber", myBedNumber);
  r.field("bedLocation", bedLocation);
  r.field("myBlanket", myBlanket);
  r.field("dollIsSleeping", dollIsSleeping);
  r.field("newBlanketColour", newBlanketColour);
  r.field("newBedDirection", newBedDirection);
  r.field("redBlanket", redBlanket);
  r.field("purpleBlanket", purpleBlanket);
  r.field("yellowBlanket", yellowBlanket);
  r.field("blueBlanket", blueBlanket);
  r.field("pinkBlanket", pinkBlanket);
  r.field("greenBlanket", greenBlanket);
  r.field("lilacBlanket", lilacBlanket);
  r.field("holdingPropInRightPaw", holdingPropInRightPaw);
  r.field("unpurchasedPropInRightPaw", unpurchasedPropInRightPaw);
  r.field("holdingPropInLeftPaw", holdingPropInLeftPaw);
  r.field("unpurchasedPropInLeftPaw", unpurchasedPropInLeftPaw);
  r.field("currentMousePositionInScreenSpace", currentMousePositionInScreenSpace);
  r.field("currentMousePositionInWorldSpace", currentMousePositionInWorldSpace);
  r.field("CameraCollider", CameraCollider);
  // Awake overwrites these six with what it finds, so a value held before then does not last. The
  // two drawer parts are looked up only when the doll is not a shop doll and its slot or tab
  // object is set.
  r.computed("myCDSlot_Component", "when it is created: the drawer slot part of myCharacterDrawerSlot");
  r.computed("myCDTab_Component", "when it is created: the drawer tab part of myCharacterDrawerTab");
  r.computed("myBody", "when it is created: the first Doll_Body at or below the doll");
  r.computed("mySortingGroup", "when it is created: the first SortingGroup at or below the doll");
  r.computed("myAudioSource", "when it is created: the doll's own AudioSource");
  r.computed("myDollPersistence", "when it is created: the doll's own Doll_Persistence");
  r.method("ChangeFaceColourBack", &Doll_Controller::ChangeFaceColourBack);
  r.method("ResetDollInBed", &Doll_Controller::ResetDollInBed);
  r.method("RemoveDollFromBed", &Doll_Controller::RemoveDollFromBed);
  r.method("RemoveDollFromCar", &Doll_Controller::RemoveDollFromCar);
  r.method("RemoveDollFromChair", &Doll_Controller::RemoveDollFromChair);
}

// ---- lifecycle ----

void Doll_Controller::Awake() {
  if (!isShopDoll) {
    if (dh::GameObject* slot = myCharacterDrawerSlot.Get())
      myCDSlot_Component = FindHook(*slot, dollhook::kDrawerSlot);
    if (dh::GameObject* tab = myCharacterDrawerTab.Get())
      myCDTab_Component = FindHook(*tab, dollhook::kDrawerTab);
  }
  myBody = GetComponentInChildren<Doll_Body>(true);
  mySortingGroup = GetComponentInChildren<dh::SortingGroup>(true);
  *PERSISTENCE::dollCount += 1;
  myAudioSource = GetComponent<dh::AudioSource>();
  myDollPersistence = GetComponent<Doll_Persistence>();
}

void Doll_Controller::Start() {
  // Awake has filled myBody by now, so the costume index can be passed on to the body here.
  if (Doll_Body* body = myBody.Get()) body->currentOutfitIndex = currentCostume;
  CheckIfDollIsSleeping(OnBed, BedTransform.Get());
}

void Doll_Controller::OnEnable() {
  gameObject().SetDeferredChanges(this);
  frontOrder_.Listen(*settles_);
}

void Doll_Controller::OnDisable() {
  // Steps still owed are taken while frontOrder_ is still listening, so the doll goes inactive
  // with its order and depth up to date. For a sleeper the owed steps are used up without moving
  // it.
  ApplyDeferredChanges();
  frontOrder_.StopListening();
}

// ---- touch ----

void Doll_Controller::OnTouchBegan() {
  // A glide into bed or a drawer flight has to end first, or its routine would go on moving a doll
  // that the finger now holds.
  FinishBedMove();
  StopDrawerMoves();
  isOnStaircase = false;
  PlaySound();
  // From here until release SetFloorLayer returns at once and IsFalling is false, so crossing a
  // floor cannot settle the carried doll.
  isSelected = true;
  if (scalesWhenSelected) {
    // The held size is absolute, not a multiple of OriginalScale: with scaleTo at 1.3 the local
    // scale becomes (1.3, 1.3, 1) whatever it was before.
    newScale = {scaleTo, scaleTo, 1};
    transform().SetLocalScale(newScale);
  }
  HoldStill();
  SetSortingLayerName(std::string(SortingLayer::kSelected));
  // Only the body is told here. The seat's own record is not cleared by this call, so a doll let
  // go over the same seat can still find itself named there and sit down again.
  if (Doll_Body* body = myBody.Get()) body->DollHasBeenSeated(false);
  gameObject().SetParent(nullptr, true);
  if (dollIsSleeping) PutDollToBed(false, BedTransform.Get());
  // A bed flag left set would count again on release once the doll has been carried out of the
  // drawer, and could send it to a bed it is not over.
  if (overCharacterDrawer) OnBed = false;
  // Out of bed now, whichever way it got there: no record may keep naming the doll (a bed of
  // another scene, or a bed the doll left while it was not asleep).
  RemoveDollFromBed();
}

void Doll_Controller::OnTouchEnded() {
  PlaySound();
  // Must be cleared before SetFloorLayer below, which ignores a selected doll.
  isSelected = false;
  if (overCharacterDrawer) {
    isInCD = true;
  } else {
    currentLevel = world().Scenes().ActiveSceneIndex();
    isInCD = false;
    if (OnBed && !BedTransform) RemoveDollFromBed();
    // The seat check further down does nothing without a seat object, so a car flag with no seat
    // behind it is cleared here. This clears OnChair as well.
    if (inCar && !ChairTransform) RemoveDollFromCar();
  }
  // Runs even when scalesWhenSelected is false, so OriginalScale must hold the resting scale for
  // such dolls too.
  transform().SetLocalScale(OriginalScale);
  // Falling is only the starting point. A doll over a free chair with no floor under it is made
  // non-kinematic here, and then TakeSeat pins it again through HoldStill.
  if (!collidingWithFloor) LetFall();
  SetFloorLayer(FloorCollisionEnum);
  // The drawer wins over a seat or bed under it: a doll that slides into its slot must not also
  // leave a seat or bed taken in its name.
  seatTakenNow_ = false;
  CheckIfDollIsSeated(OnChair && !overCharacterDrawer, ChairTransform.Get());
  // Has to follow the seat check, because TakeSeat sets seatTakenNow_ and that flag keeps the seat
  // just taken from being given up.
  LeaveSeatBehind();
  CheckIfDollIsSleeping(OnBed && !overCharacterDrawer, BedTransform.Get());
  if (overCharacterDrawer) DecideOverTheDrawer();
  if (!isShopDoll)
    if (CharacterDrawerSlotPart* slot = myCDSlot_Component.Get())
      if (CharacterDrawerTabPart* tab = myCDTab_Component.Get())
        slot->UpdateDollOccupancy(false, tab->TabNumber());
}

// ---- contacts ----

void Doll_Controller::OnTriggerEnter2D(dh::Collider2D& other) {
  // Each of the doll's colliders reports its own contact, so entries are counted per seat or bed
  // for the exit handler to match.
  if (HasTag(other, Tag::kChair) || HasTag(other, Tag::kBed)) furnitureTouched_.Enter(other.gameObject());
  if (HasTag(other, Tag::kChair)) {
    OnChair = true;
    ChairTransform = &other.gameObject();
    const ENV_Seat* seat = other.gameObject().GetComponent<ENV_Seat>();
    // A chair object without an ENV_Seat part still counts as a chair contact, but gives no car
    // flag and seat number 0.
    inCar = seat && seat->isCarSeat;
    carSeatNumber = seat ? seat->carSeatNumber : 0;
  } else if (HasTag(other, Tag::kBed)) {
    OnBed = true;
    BedTransform = &other.gameObject();
  } else if (HasTag(other, Tag::kCharacterDrawer) && (!gameObject().Parent() || isSelected)) {
    // A doll that has a parent and is not held does not get this flag from the drawer's trigger.
    overCharacterDrawer = true;
  }
  if (HasTag(other, Tag::kDollMask)) overMask = true;
  if (HasTag(other, Tag::kHalloweenLaser)) {
    FurColourSource* laser = FindHook(other.gameObject(), dollhook::kLaser);
    PERSISTENCE* state = PERSISTENCE::instance->Get();
    if (!laser || !state) return;
    // Stored before the range check: with five fur colours, 0 to 4 recolour the doll, while 5
    // leaves the fur alone but stays in this field.
    nextDollColour = laser->NextColour();
    // A colour index the list does not hold would read past its end: keep the
    // fur as it is.
    if (nextDollColour < 0 || nextDollColour >= static_cast<int>(state->furColours.size())) return;
    ChangeFurColour(state->furColours[nextDollColour]);
  }
}

void Doll_Controller::OnTriggerStay2D(dh::Collider2D& other) {
  if (SortingLayerName() != SortingLayer::kSelected) return;
  // This callback can run more than once in a physics step when several colliders touch, so the
  // step count goes along to keep the camera event to one per step.
  edgeScroll_.Touching(other.gameObject(), world().Time().fixedStepCount, *MoveCameraLeft, *MoveCameraRight);
}

void Doll_Controller::OnTriggerExit2D(dh::Collider2D& other) {
  const bool furniture = HasTag(other, Tag::kChair) || HasTag(other, Tag::kBed);
  // With two of the doll's colliders in one chair trigger, the first exit leaves one contact and
  // stops here; the second goes on to clear the flags.
  if (furniture && !furnitureTouched_.Exit(other.gameObject())) return;  // another part still touches it
  if (HasTag(other, Tag::kChair)) {
    inCar = false;
    // ChairTransform stays set on purpose: a release away from the seat needs it to find the seat
    // and free it.
    OnChair = false;
    carSeatNumber = 0;
  }
  if (HasTag(other, Tag::kBed)) {
    OnBed = false;
  } else if (HasTag(other, Tag::kCharacterDrawer) && gameObject().ActiveInHierarchy()) {
    // An exit that arrives while the doll is inactive skips this block, so the doll keeps its
    // drawer flag and its parent.
    overCharacterDrawer = false;
    gameObject().SetParent(nullptr, true);
  }
  if (HasTag(other, Tag::kDollMask)) overMask = false;
}

// ---- moves ----

dh::Routine Doll_Controller::MoveDoll(dh::Vec3 source, dh::Vec3 target, float overTime, bool scaleDoll,
                                      float targetScale) {
  return StraightMove::Run(transform(), world().Time(), source, target, overTime, scaleDoll, targetScale);
}

// ---- colours and paws ----

void Doll_Controller::ChangeFurColour(dh::Color newColour) {
  // Recolours head, arms and body, passing over parts that are not set. dollColour is left alone,
  // so ChangeFaceColourBack later restores the head only, while arms and body keep the new colour.
  ChangeFaceColour(newColour);
  for (const dh::Ref<dh::GameObject>& arm : {myLeftArm, myRightArm})
    if (arm)
      if (dh::SpriteRenderer* sprite = arm->GetComponent<dh::SpriteRenderer>()) sprite->color = newColour;
  if (Doll_Body* body = myBody.Get())
    if (dh::SpriteRenderer* fur = body->myBodySpriteRenderer.Get()) fur->color = newColour;
  if (dh::ParticleSystem* sparkles = Sparkles.Get()) sparkles->Play(true);
}

// Despite the name, this tints the sprite of myHead; myFace is not touched.
void Doll_Controller::ChangeFaceColour(dh::Color newColour) {
  if (Doll_Head* head = myHead.Get())
    if (dh::SpriteRenderer* picture = head->mySpriteRenderer.Get()) picture->color = newColour;
}

void Doll_Controller::ChangeFaceColourBack() {
  ChangeFaceColour(dollColour);
}

void Doll_Controller::UpdateHeldPropStatus(int pawSide, bool isHoldingProp, bool propIsUnpurchased) {
  constexpr int kRight = 0, kLeft = 1;
  if (pawSide != kRight && pawSide != kLeft) return;
  bool& holding = pawSide == kRight ? holdingPropInRightPaw : holdingPropInLeftPaw;
  bool& unpurchased = pawSide == kRight ? unpurchasedPropInRightPaw : unpurchasedPropInLeftPaw;
  if (!isHoldingProp) {
    holding = unpurchased = false;
    return;
  }
  holding = true;
  // The mark is only raised here and drops when the paw is reported empty. Reporting (0, true,
  // true) and then (0, true, false) leaves the right paw marked as unpurchased.
  if (propIsUnpurchased) unpurchased = true;
}

// ---- helpers ----

void Doll_Controller::LetFall() {
  // With the doll released, this is also what makes IsFalling return true.
  if (dh::Rigidbody2D* body = myRigidbody2D.Get()) body->SetKinematic(false);
}

void Doll_Controller::HoldStill() {
  dh::Rigidbody2D* body = myRigidbody2D.Get();
  if (!body) return;
  body->SetKinematic(true);
  // Old speed is dropped so that a later LetFall starts from rest instead of carrying on an
  // earlier fall.
  body->velocity = {0, 0};
}

std::string Doll_Controller::SortingLayerName() const {
  const dh::SortingGroup* group = mySortingGroup.Get();
  return group ? group->sortingLayerName : std::string();
}

// Changes the layer name only; the order within the layer is set separately, in
// AdjustDollOrderInLayer and StepBack.
void Doll_Controller::SetSortingLayerName(const std::string& name) {
  if (dh::SortingGroup* group = mySortingGroup.Get()) group->sortingLayerName = name;
}

void Doll_Controller::PlaySound() {
  if (dh::AudioSource* sound = myAudioSource.Get()) sound->Play();
}
