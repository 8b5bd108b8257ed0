/*
 * Sets a prop up, brings it to rest on a surface and keeps its draw order in step with the other
 * props. Creation finds the prop's parts and records the sizes and offsets that later code returns
 * to. When the foot meets a surface, settling stops the body, takes the front draw order and only
 * then works out layer, depth and height. Other props are not moved at that moment: a shared
 * settle counter tells each one how many steps back it owes, and it pays them before its order or
 * depth is next used. Carried state is read from the sorting layer, so layer changes have to go
 * through the helper that also updates contact reporting.
 */
#include "game/props/Prop_Controller.h"

#include <optional>

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/FloorLevels.h"
#include "game/core/StraightMove.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Foot.h"
#include "game/state/PERSISTENCE.h"

void Prop_Controller::Reflect(dh::Reflector& r) {
  r.field("propRotates", propRotates);
  r.field("rotationWhenSelected", rotationWhenSelected);
  r.field("propIsOnLevel", propIsOnLevel);
  r.field("Props", Props);
  r.field("presentSlot", presentSlot);
  r.field("presentReceivedFromSanta", presentReceivedFromSanta);
  r.field("myFoot", myFoot);
  r.field("isChildedToDoll", isChildedToDoll);
  r.field("isInStocking", isInStocking);
  r.field("isCandy", isCandy);
  r.field("isToiletPaper", isToiletPaper);
  r.field("isKitchenPaper", isKitchenPaper);
  r.field("isTray", isTray);
  r.field("isportion", isportion);
  r.field("isDish", isDish);
  r.field("isSliceOfPizza", isSliceOfPizza);
  r.field("isHalloweenCandy", isHalloweenCandy);
  r.field("isHalloweenPotion", isHalloweenPotion);
  r.field("isFoodTray", isFoodTray);
  r.field("myAudioSource", myAudioSource);
  r.field("propID", propID);
  r.field("currentLevel", currentLevel);
  r.field("propSavedState", propSavedState);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("myRigidbody2D", myRigidbody2D);
  r.field("mySortingGroup", mySortingGroup);
  r.field("myParticleSystem", myParticleSystem);
  r.field("myBoxCollider2D", myBoxCollider2D);
  r.field("scalesWhenSelected", scalesWhenSelected);
  r.field("scaleFrom", scaleFrom);
  r.field("scaleTo", scaleTo);
  r.field("moveUpBy", moveUpBy);
  r.field("moveUpByVector", moveUpByVector);
  r.field("newScale", newScale);
  r.field("OriginalScale", OriginalScale);
  r.field("originalSize", originalSize);
  r.field("originalOffset", originalOffset);
  r.field("ExpandWhenSelected", ExpandWhenSelected);
  r.field("ExpandWhileHeld", ExpandWhileHeld);
  r.field("ExpandedStateSprite", ExpandedStateSprite);
  r.field("CompressedStateSprite", CompressedStateSprite);
  r.field("xPosInPaw", xPosInPaw);
  r.field("yPosInPaw", yPosInPaw);
  r.field("heldPropOffsetVector", heldPropOffsetVector);
  r.field("floorOffset", floorOffset);
  r.field("isSelected", isSelected);
  r.field("collidingWithFloor", collidingWithFloor);
  r.field("floorVector", floorVector);
  r.field("FloorLayer", FloorLayer);
  r.field("FloorCollisionEnum", FloorCollisionEnum);
  r.field("myOrderInLayer", myOrderInLayer);
  r.field("boolFlag", boolFlag);
  r.field("CDX", CDX);
  r.field("currentMousePositionInScreenSpace", currentMousePositionInScreenSpace);
  r.field("currentMousePositionInWorldSpace", currentMousePositionInWorldSpace);
  r.field("overLeftPaw", overLeftPaw);
  r.field("overRightPaw", overRightPaw);
  r.field("overOpenBin", overOpenBin);
  r.field("overDollHead", overDollHead);
  r.field("overDoll", overDoll);
  r.field("overPlate", overPlate);
  r.field("onPlate", onPlate);
  r.field("overHiddenShelfDoor", overHiddenShelfDoor);
  r.field("cupboardCount", cupboardCount);
  r.field("overCD", overCD);
  r.field("overDollFace", overDollFace);
  r.field("overContainer", overContainer);
  r.field("inContainer", inContainer);
  r.field("overMachine", overMachine);
  r.field("inMachine", inMachine);
  r.field("overToilet", overToilet);
  r.field("hasBeenReleased", hasBeenReleased);
  r.field("timeWhenReleased", timeWhenReleased);
  r.field("leftPawObject", leftPawObject);
  r.field("rightPawObject", rightPawObject);
  r.field("binObject", binObject);
  r.field("dollHeadObject", dollHeadObject);
  r.field("dollObject", dollObject);
  r.field("dollFaceObject", dollFaceObject);
  r.field("containerObject", containerObject);
  r.field("plateObject", plateObject);
  r.field("machineObject", machineObject);
  r.field("toiletObject", toiletObject);
  // The computed notes mark fields that the running prop can overwrite, so an authored value there
  // may not last. myRigidbody2D and mySpriteRenderer have no such note because Awake fills them
  // only when they are empty.
  r.computed("myFoot", "when it is created: the object of the first Prop_Foot below the prop");
  r.computed("myBoxCollider2D", "when it is created: the prop's own BoxCollider2D");
  r.computed("mySortingGroup",
             "when it is created: the first SortingGroup at or below the prop, when there is one");
  r.computed("OriginalScale", "when it is created: scaleFrom on x and y");
  r.computed("originalSize", "when it is created: the size of its BoxCollider2D");
  r.computed("originalOffset", "when it is created: the offset of its BoxCollider2D");
  r.computed("heldPropOffsetVector", "when it is created: xPosInPaw, yPosInPaw and the prop's depth");
  r.computed("moveUpByVector", "when it is created: moveUpBy as y, with the prop's depth");
  r.computed("myAudioSource", "when it is created: the prop's own AudioSource");
  r.computed("Props", "at its start: the prop list's object (props of the bonus level keep their own)");
  r.computed("binObject", "when it is created: none; and while carried, by what the prop is over");
  r.computed("containerObject", "when it is created: none; and while carried, by what the prop is over");
  r.computed("machineObject", "when it is created: none; and while carried, by what the prop is over");
}

// ---------------------------------------------------------------- creation

dh::GameObject& Prop_Controller::PropObjectOf(dh::Component& part) {
  if (Prop_Controller* prop = part.GetComponentInParent<Prop_Controller>(true)) return prop->gameObject();
  return part.gameObject();
}

void Prop_Controller::ReturnToLooseProps() {
  // Being a direct child of Props is what LiesLoose tests, so a prop has to come back here before
  // it can settle again.
  gameObject().SetParent(Props.Get());
}

void Prop_Controller::Awake() {
  // When no foot is found below the prop, the authored reference stays. The sorting group is
  // handled the same way, while the box and audio source are replaced by whatever the lookup
  // returns.
  if (auto* foot = GetComponentInChildren<Prop_Foot>(true)) myFoot = &foot->gameObject();
  myBoxCollider2D = GetComponent<dh::BoxCollider2D>();
  if (auto* group = GetComponentInChildren<dh::SortingGroup>(true)) mySortingGroup = group;
  if (!myRigidbody2D) myRigidbody2D = GetComponent<dh::Rigidbody2D>();
  if (!mySpriteRenderer) mySpriteRenderer = GetComponent<dh::SpriteRenderer>();
  OriginalScale = {scaleFrom, scaleFrom, 1};
  if (myBoxCollider2D) {
    originalSize = myBoxCollider2D->size;
    originalOffset = myBoxCollider2D->offset;
  }
  // The depth is read once, so both offset vectors keep the depth the prop had at creation even
  // after settling has changed it.
  const float z = transform().Position().z;
  heldPropOffsetVector = {xPosInPaw, yPosInPaw, z};
  ClearContactObjects();
  // The touch router subtracts this vector, so a negative moveUpBy lifts the prop: with -1, a
  // finger at height 2 carries it at 2 - (-1) = 3.
  moveUpByVector = {0, moveUpBy, z};
  *PERSISTENCE::propCount += 1;
  myAudioSource = GetComponent<dh::AudioSource>();
  // Comes last because it needs the foot, the body and the sorting group found above.
  HearStaysOnlyWhenActing();
}

// A crowd of resting props touches for ever. The prop acts on a stay only while carried (it
// scrolls the view at a screen edge) and its foot only while the body falls (it lands), so the
// physics tells them only then.
void Prop_Controller::HearStaysOnlyWhenActing() {
  HearStaysWhileCarried();
  // The foot's setting follows a falling body, so it is made only when the foot belongs to this
  // prop's own body. A foot under another body keeps the setting it had.
  if (myFoot && myRigidbody2D && myFoot->GetComponentInParent<dh::Rigidbody2D>(true) == myRigidbody2D.Get())
    myFoot->SetHearsStays(dh::GameObject::StayHearing::WhileDynamic);
}

void Prop_Controller::HearStaysWhileCarried() {
  // The layer decides, not isSelected. A prop without a sorting group has an empty layer name, so
  // it counts as not carried and hears no stays.
  const bool carried = SortingLayerName() == SortingLayer::kSelected;
  gameObject().SetHearsStays(carried ? dh::GameObject::StayHearing::Always
                                     : dh::GameObject::StayHearing::Never);
}

void Prop_Controller::ClearContactObjects() {
  leftPawObject.Reset();
  rightPawObject.Reset();
  binObject.Reset();
  dollObject.Reset();
  dollFaceObject.Reset();
  containerObject.Reset();
  machineObject.Reset();
  // A hat authored on a doll's head keeps its head; plates and toilets are kept as authored.
  if (!isChildedToDoll) dollHeadObject.Reset();
}

void Prop_Controller::Start() {
  // Bonus-level props belong to that scene and keep the parent authored there.
  if (propIsOnLevel == kBonusLevel) return;
  // Without a prop list the authored Props stays. Settling depends on this reference, because only
  // a direct child of it counts as lying loose.
  if (PERSIST_PROPS* list = PERSIST_PROPS::instance->Get()) Props = &list->gameObject();
}

void Prop_Controller::OnEnable() {
  gameObject().SetDeferredChanges(this);
  frontOrder_.Listen(*settles_);
}

void Prop_Controller::OnDisable() {
  // Steps owed so far are applied while the prop still listens, so it is disabled with its order
  // and depth up to date.
  ApplyDeferredChanges();
  frontOrder_.StopListening();
}

// ---------------------------------------------------------------- settling and draw order

void Prop_Controller::SetFloorLayer(int CollisionMask) {
  if (!collidingWithFloor || !MaySettleOn(CollisionMask)) return;
  const float x = transform().Position().x;
  MakeKinematic();
  // Must run before the depth is read below: it pays owed steps back and then takes the front, and
  // SettledDepth has to start from the result.
  AdjustPropOrderInLayer();
  if (std::optional<std::string> layer = FloorLevels::PropSortingLayer(FloorLayer)) {
    SetSortingLayer(*layer);
    const float z =
        FloorLevels::SettledDepth(transform().Position().z, FloorLevels::PropDepthBase(FloorLayer));
    // The pivot goes floorOffset above the floor line: a line at -3 with an offset of 0.5 gives a
    // height of -2.5.
    transform().SetPosition({x, floorVector.y + floorOffset, z});
  } else {
    world().GetLog().Write("Prop_Controller Switch error !!");
  }
  // One hop per release: clearing the flag keeps a later settle without a release from hopping.
  // The hop takes the current height as its rest height, so it may start only after the position
  // is set.
  if (hasBeenReleased) {
    StartRoutine(BounceProp());
    hasBeenReleased = false;
    timeWhenReleased = 0;
  }
  // This saves the resting height even if the hop has already begun, because the hop's first step
  // at elapsed time 0 sets exactly that height.
  propSavedState.position = transform().Position();
}

bool Prop_Controller::MaySettleOn(int CollisionMask) const {
  using Carries = ENV_FloorCollider::FloorCollidesWith;
  if (isSelected) return false;
  // The mask is compared as a whole value, not bit by bit: only Both and Prop let a prop settle.
  if (CollisionMask != static_cast<int>(Carries::Both) && CollisionMask != static_cast<int>(Carries::Prop))
    return false;
  // Doors are counted rather than flagged, so with two closed doors over the prop, losing one
  // leaves 1 and still blocks settling.
  return LiesLoose() && !overDoll && cupboardCount == 0;
}

bool Prop_Controller::IsFalling() const {
  // A kinematic body counts as resting, so MakeKinematic is what ends a fall. A prop without a
  // body never falls.
  return !isSelected && myRigidbody2D && !myRigidbody2D->isKinematic;
}

void Prop_Controller::AdjustPropOrderInLayer() {
  // Older settles must be paid on the old order. Left until after TakeFront, they would push the
  // prop back from the front it has just taken.
  ApplyDeferredChanges();
  FrontOrder::TakeFront(transform(), mySortingGroup.Get(), myOrderInLayer.Raw(), *PERSISTENCE::propCount);
  // The settle is counted through this prop's own frontOrder_, so the others owe a step for it and
  // this prop does not.
  frontOrder_.CountOwnSettle(*settles_);
  FrontOrder::TellTheOthers(*OnPropSortingGroupIncrement, boolFlag);
}

void Prop_Controller::ReducePositionInOrderInLayer() {
  if (boolFlag) return;
  // The owed steps are paid first and this step is added to them: a prop owing 3 ends up 4 back.
  ApplyDeferredChanges();
  StepBack(1);
}

void Prop_Controller::ApplyDeferredChanges() {
  // Several settles are paid in one go: if two other props have settled since the last look, owed
  // is 2 and StepBack moves order and depth by 2. While this prop raises the event itself,
  // boolFlag keeps it from stepping back.
  const uint64_t owed = frontOrder_.TakeOwed();
  if (owed > 0 && !boolFlag) StepBack(owed);
}

void Prop_Controller::StepBack(uint64_t steps) {
  // Raw() reaches the deferred fields without asking for the owed steps again, which matters
  // because this code is itself applying them.
  FrontOrder::StepBackOrder(mySortingGroup.Get(), myOrderInLayer.Raw(), steps);
  // Props in a container or on a plate keep their depth inside what holds them, and so does a prop
  // lying in another prop (a slice in its pizza box): it steps back with that prop, and stepping it
  // back on its own as well would soon pass it behind the prop it lies in, out of a finger's reach.
  if (inContainer.Raw() || onPlate.Raw()) return;
  if (const dh::GameObject* parent = gameObject().Parent(); parent && parent->GetComponent<Prop_Controller>())
    return;
  FrontOrder::StepBackDepth(transform(), FloorLayer.Raw(), steps);
}

// ---------------------------------------------------------------- timed moves

dh::Routine Prop_Controller::MoveProp(dh::Vec3 source, dh::Vec3 target, float overTime, bool scaleProp,
                                      float targetScale) {
  return StraightMove::Run(transform(), world().Time(), source, target, overTime, scaleProp, targetScale);
}

// The hop moves the height only: props settling during it step this one back in depth, and that
// step must outlast the hop for the depth to keep mirroring the order.
dh::Routine Prop_Controller::BounceProp() {
  const float rest = transform().Position().y;
  co_await MoveHeight(rest, rest + kHopHeight, kHopTime);
  co_await MoveHeight(rest + kHopHeight, rest, kHopTime);
}

dh::Routine Prop_Controller::MoveHeight(float from, float to, float overTime) {
  const double start = world().Time().Now();
  // The time is checked before each step, so an overTime of 0 skips the loop and its division and
  // goes straight to the target height.
  for (double elapsed = 0; elapsed < overTime; elapsed = world().Time().Now() - start) {
    SetHeight(dh::Lerp(from, to, static_cast<float>(elapsed / overTime)));
    co_await dh::WaitFrame{};
  }
  // The loop usually stops short of the target. With 0.1 s and frames of 0.03 s, the last step is
  // at 0.09, or 90 percent, and at 0.12 the loop ends without another one.
  SetHeight(to);
}

void Prop_Controller::SetHeight(float y) {
  dh::Vec3 p = transform().Position();
  p.y = y;
  transform().SetPosition(p);
}

dh::Routine Prop_Controller::OnDroppedOverCD() {
  const dh::Vec3 from = transform().Position();
  // The slide runs as a routine of its own, and the wait below lasts just as long, so a caller
  // awaiting this one resumes at about the end of the slide. The x stays, while the depth goes to
  // 0.
  StartRoutine(MoveProp(from, {from.x, kDrawerHeight, 0}, kDrawerSlideTime));
  co_await dh::WaitSeconds{kDrawerSlideTime};
}

// ---------------------------------------------------------------- small helpers

bool Prop_Controller::LiesLoose() const {
  const dh::GameObject* parent = gameObject().Parent();
  // The parent is tested first because a prop with no parent and an empty Props would otherwise
  // compare equal and pass as loose. Only the direct parent counts, so a prop inside another prop
  // is not loose.
  return parent && parent == Props.Get();
}

void Prop_Controller::MakeKinematic() {
  if (!myRigidbody2D) return;
  myRigidbody2D->SetKinematic(true);
  // Clearing the speed keeps the next fall from starting with what was left of this one.
  myRigidbody2D->velocity = {0, 0};
}

void Prop_Controller::SetSortingLayer(std::string_view layer) {
  if (mySortingGroup) mySortingGroup->sortingLayerName = std::string(layer);
  // Entering or leaving the selected layer changes whether stays are heard. A direct write to the
  // group's layer name would leave the old setting in force.
  HearStaysWhileCarried();
}

std::string_view Prop_Controller::SortingLayerName() const {
  // The view points into the group's own string, so use it before SetSortingLayer assigns another
  // name.
  return mySortingGroup ? std::string_view(mySortingGroup->sortingLayerName) : std::string_view();
}

void Prop_Controller::PlayOwnSound() {
  if (myAudioSource) myAudioSource->Play();
}

void Prop_Controller::RestoreCollisionBox() {
  if (!myBoxCollider2D) return;
  myBoxCollider2D->size = originalSize;
  myBoxCollider2D->offset = originalOffset;
}

void Prop_Controller::ShowSprite(const std::shared_ptr<const dh::Sprite>& sprite) {
  if (mySpriteRenderer) mySpriteRenderer->sprite = sprite;
}

// A frying pan's steam is drawn just in front of the pan, on the layer the pan is in.
void Prop_Controller::TintPanSteam(std::string_view layer) {
  myParticleSystem = GetComponentInChildren<dh::ParticleSystem>();
  if (!myParticleSystem) return;
  myParticleSystem->sortingLayerName = std::string(layer);
  // The order is copied, not linked: a pan at 7 gets steam at 8, and the steam stays at 8 when the
  // pan's order changes until this runs again.
  myParticleSystem->sortingOrder = (mySortingGroup ? mySortingGroup->sortingOrder : 0) + 1;
}

// A bin or toilet without its sound or effect skips that part.
void Prop_Controller::PlayDisposalEffects(dh::GameObject& disposer) {
  if (auto* sound = disposer.GetComponentInChildren<dh::AudioSource>()) sound->Play();
  if (auto* effect = disposer.GetComponentInChildren<dh::ParticleSystem>()) effect->Play();
}
