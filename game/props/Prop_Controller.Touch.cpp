// Pick-up and release of a prop: the two operations the touch router calls, and the release actions
// that hand the prop to a bin, a toilet, a plate, a container, a machine or a paw.
#include "game/props/Prop_Controller.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Arm.h"
#include "game/props/MACHINE_Container.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Accessory.h"
#include "game/props/Prop_Candy.h"
#include "game/props/Prop_Container.h"
#include "game/props/Prop_DeliveryBox.h"
#include "game/props/Prop_Food_PizzaSlice.h"
#include "game/props/Prop_FryingPan.h"
#include "game/props/Prop_GroceryBag.h"
#include "game/props/Prop_Hat.h"
#include "game/props/Prop_KitchenPaper_Roll.h"
#include "game/props/Prop_KitchenPaper_Sheet.h"
#include "game/props/Prop_PizzaBox_Closed.h"
#include "game/props/Prop_Stackable.h"
#include "game/props/Prop_ToiletPaper.h"
#include "game/props/Prop_Toiletry.h"
#include "game/props/Prop_Tray.h"
#include "game/props/Shop_Trolley.h"

namespace {

void Select(const dh::GameObject& prop, NamedHook<PropSelectHandler> kind) {
  CallHook(prop, kind, [](PropSelectHandler& h) { h.OnSelect(); });
}

// The kinds a prop tells it is picked up, by the flag its scene sets or by its tag: kinds of this
// floor by name, the others (locations) through their hooks.
template <class Kind>
void SelectKind(const dh::GameObject& prop) {
  if (auto* kind = prop.GetComponentInChildren<Kind>()) kind->OnSelect();
}
// The hook is a template argument, so each one yields a plain function whose address fits the same
// table as SelectKind.
template <const NamedHook<PropSelectHandler>& hook>
void SelectHooked(const dh::GameObject& prop) {
  Select(prop, hook);
}
using SelectFunction = void (*)(const dh::GameObject&);

struct SelectByFlag {
  bool Prop_Controller::*flag;
  SelectFunction select;
};
// The rows are tested independently: a prop with two of these flags set gets both calls, in this
// order.
const SelectByFlag kSelectedByFlag[] = {
    {&Prop_Controller::isCandy, &SelectKind<Prop_Candy>},
    {&Prop_Controller::isHalloweenCandy, &SelectHooked<prophook::kHalloweenCandy>},
    {&Prop_Controller::isHalloweenPotion, &SelectHooked<prophook::kHalloweenPotion>},
    {&Prop_Controller::isTray, &SelectKind<Prop_Tray>},
    {&Prop_Controller::isToiletPaper, &SelectKind<Prop_ToiletPaper>},
    {&Prop_Controller::isKitchenPaper, &SelectKind<Prop_KitchenPaper_Sheet>},
    {&Prop_Controller::isInStocking, &SelectHooked<prophook::kStocking>},
};
struct SelectByTag {
  std::string_view tag;
  SelectFunction select;
};
// A school grocery bag is a grocery bag too.
const SelectByTag kSelectedByTag[] = {
    {Tag::kDeliveryBox, &SelectKind<Prop_DeliveryBox>},
    {Tag::kPizzaBox, &SelectKind<Prop_PizzaBox_Closed>},
    {Tag::kGroceryBag, &SelectKind<Prop_GroceryBag>},
};

// Undoes the quarter turn a worn item gets on a lying doll: -90 for a doll facing left (0), +90 for
// one facing right (1).
void TurnBack(dh::Transform& t, int direction) {
  // A hat at 90 degrees with direction 0 returns to 0. Any direction other than 0 or 1 leaves the
  // rotation as it is.
  if (direction == 0) t.SetRotation(t.Rotation() - 90);
  if (direction == 1) t.SetRotation(t.Rotation() + 90);
}

}  // namespace

// ---------------------------------------------------------------- pick-up

void Prop_Controller::OnTouchBegan() {
  // The order matters throughout: holders are told while the prop is still their child, the move
  // to Props follows, and the kind's own handler runs last, on a prop that is already carried and
  // grown.
  const dh::GameObject& self = gameObject();
  if (propRotates) transform().SetRotation(rotationWhenSelected.z);
  if (isDish) CallHook(self, prophook::kDinnerDish, [](OvenDish& d) { d.RemoveDishFromOven(); });
  if (isportion) CallHook(self, prophook::kDinnerServing, [](PortionHandler& p) { p.SelectPortion(); });
  if (isSliceOfPizza)
    if (auto* slice = GetComponentInChildren<Prop_Food_PizzaSlice>()) slice->SelectPortion();
  // From here on the trigger contacts note what the prop is over.
  isSelected = true;
  PlayOwnSound();
  LeavePresentSlot();
  // Without this the prop would still count as the doll's at the next scene load and be neither
  // shown nor hidden with its scene.
  isChildedToDoll = false;
  RestoreCollisionBox();
  if (mySortingGroup) mySortingGroup->SetEnabled(true);
  SetSortingLayer(SortingLayer::kSelected);
  if (scalesWhenSelected) {
    newScale = {scaleTo, scaleTo, 1};
    transform().SetLocalScale(newScale);
  }
  if (ExpandWhenSelected) ShowSprite(ExpandedStateSprite);
  if (auto* stack = GetComponentInChildren<Prop_Stackable>()) stack->UnStackProp();
  // Has to precede the move to Props below, since the paw is recognised as the prop's current
  // parent.
  LeaveHolders();
  PickUpHat();
  if (GetComponentInChildren<Prop_FryingPan>()) TintPanSteam(SortingLayer::kSelected);
  MakeKinematic();
  gameObject().SetParent(Props.Get());
  // The prop now belongs to the scene it was picked up in: taken in scene 2, it is hidden when
  // scene 1 or 3 loads and shown again in scene 2.
  propIsOnLevel = world().Scenes().ActiveSceneIndex();
  PickUpKind();
}

void Prop_Controller::LeavePresentSlot() {
  // The second flag makes this happen once: after the gift has left its slot, later pick-ups skip
  // the hook.
  if (!presentSlot || presentReceivedFromSanta) return;
  if (auto* slot = FindHook(*presentSlot, prophook::kPresent)) slot->RemoveGiftFromTree();
  presentSlot.Reset();
  presentReceivedFromSanta = true;
}

// The paw, plate, container or machine the prop lay in lets go of it.
void Prop_Controller::LeaveHolders() {
  dh::GameObject* parent = gameObject().Parent();
  // A loose prop's parent is Props, which is no paw, so there is nothing to free.
  if (parent && parent != Props.Get() && parent->tag == Tag::kDollArm)
    if (auto* paw = parent->GetComponent<Doll_Arm>()) paw->UpdateHoldingStatus(false);
  // The prop clears onPlate itself, before the plate is told; inContainer, by contrast, is cleared
  // by the container's RemoveProp.
  if (onPlate && plateObject) {
    onPlate = false;
    if (auto* plate = FindHook(*plateObject, prophook::kXmasPlate)) plate->RemoveProp(gameObject());
  }
  // containerObject is the container that took the prop, because AddProp stored itself there,
  // whatever the prop had passed over before.
  if (inContainer && containerObject)
    if (auto* box = containerObject->GetComponentInChildren<Prop_Container>()) box->RemoveProp(&gameObject());
  if (inMachine && machineObject)
    if (auto* drum = machineObject->GetComponentInChildren<MACHINE_Container>())
      drum->RemoveProp(&gameObject());
}

void Prop_Controller::PickUpHat() {
  if (gameObject().tag != Tag::kHat) return;
  Prop_Hat* hat = GetComponentInChildren<Prop_Hat>();
  if (!hat) return;
  // A head still noted at pick-up means the hat was over or on it; the reference is dropped later,
  // when the hat leaves the head's trigger.
  if (dollHeadObject) {
    hat->TuckDollEars(false);
    hat->isOnWigStand = false;
  }
  if (hat->isRotated) {
    TurnBack(transform(), hat->hatDirection);
    // Cleared so that the next pick-up does not turn the hat a second time.
    hat->isRotated = false;
  } else if (hat->hideWigAccessory) {
    hat->HideWigAccessory(false);
  }
}

void Prop_Controller::PickUpKind() {
  const dh::GameObject& self = gameObject();
  const std::string& tag = self.tag;
  if (tag == Tag::kAccessory)
    if (auto* accessory = GetComponentInChildren<Prop_Accessory>(); accessory && accessory->isRotated) {
      TurnBack(transform(), accessory->accessoryDirection);
      accessory->isRotated = false;
    }
  // The matching call with false is in ReleaseKind.
  if (tag == Tag::kPerfume)
    if (auto* perfume = GetComponentInChildren<Prop_Toiletry>()) perfume->SprayPerfume(true);
  if (tag == Tag::kTrolley) {
    if (auto* trolley = GetComponentInChildren<Shop_Trolley>()) trolley->UpdateAppearance();
    world().GetLog().Write("detach from doll");
  }
  // Runs after the pick-up has changed scale, layer and parent, so a handler that copies the prop,
  // as the candy's does, copies the carried state; WaitAsNewCopy puts the copy back to rest.
  for (const auto& [flag, select] : kSelectedByFlag)
    if (this->*flag) select(self);
  // The second half of taking a portion: SelectPortion ran at the start of the pick-up, and by now
  // the portion has been moved out to Props.
  if (isportion) CallHook(self, prophook::kDinnerServing, [](PortionHandler& p) { p.CheckIfLastPortion(); });
  if (isSliceOfPizza)
    if (auto* slice = GetComponentInChildren<Prop_Food_PizzaSlice>()) slice->CheckIfLastPortion();
  for (const auto& [kindTag, select] : kSelectedByTag)
    if (tag == kindTag) select(self);
}

void Prop_Controller::WaitAsNewCopy(std::string_view layer) {
  // The copy was made from a carried prop and would otherwise record contacts as if a finger held
  // it.
  isSelected = false;
  transform().SetLocalScale(OriginalScale);
  if (propRotates) transform().SetRotation(0);
  // An empty layer name means "keep the copied layer", except that a copy on the Selected layer
  // goes to Props, as nothing is carrying it.
  if (!layer.empty())
    SetSortingLayer(layer);
  else if (SortingLayerName() == SortingLayer::kSelected)
    SetSortingLayer(SortingLayer::kProps);
}

// ---------------------------------------------------------------- release

void Prop_Controller::OnTouchEnded() {
  isSelected = false;
  PlayOwnSound();
  // Lets the trigger contacts mark a doll that is not on a chair as something the prop must not
  // settle on.
  hasBeenReleased = true;
  timeWhenReleased = static_cast<float>(world().Time().Now());
  // Layer and scale are reset before the drop targets are tried, because a paw sets its own:
  // Characters or Selected for the layer, and a scale of 0.8 in the drawer. Resetting them
  // afterwards would undo that.
  SetSortingLayer(SortingLayer::kFloor20);
  transform().SetLocalScale(OriginalScale);
  RestoreCollisionBox();
  if (GetComponentInChildren<Prop_FryingPan>()) TintPanSteam(SortingLayer::kProps);
  ResolveDropTargets();
  // Comes after the drop targets, since the picture depends on who holds the prop now.
  ShowLookAfterRelease();
  if (overCD && !isChildedToDoll) StartRoutine(OnDroppedOverCD());
  if (gameObject().tag == Tag::kTrolley && !overCD) {
    world().GetLog().Write("Trolley call from ontouchended ");
    if (auto* trolley = GetComponentInChildren<Shop_Trolley>()) trolley->CheckIfTrolleyBeingHeld();
  }
  // The pick-up made the body kinematic; it is handed back to the physics just for a loose prop,
  // while one that is held, in a machine or over the drawer stays where it was put.
  if (LiesLoose() && !overCD && !inMachine && myRigidbody2D) myRigidbody2D->SetKinematic(false);
  SetFloorLayer(FloorCollisionEnum);
  // A prop in a paw keeps the rotation the paw gave it, such as the turned one in a right paw.
  if (!isChildedToDoll) transform().SetRotation(0);
}

// The drop targets in their fixed priority: bin, toilet, plate and container, then a machine,
// then hats, accessories and paws by the prop's tag. Once one of them has thrown the prop away or
// taken it, the later ones leave it alone: a prop is never binned and held, or in two holders.
void Prop_Controller::ResolveDropTargets() {
  // TakenOrGone compares against this parent, so it must be stored before any target can move the
  // prop.
  parentAtRelease_ = gameObject().Parent();
  if (overOpenBin && binObject) ThrowPropInBin();
  // A target that refuses the prop changes nothing here, so the next one gets its turn: a prop
  // over both a full container and a machine goes on to the machine.
  if (TakenOrGone()) return;
  if (overToilet && gameObject().tag == Tag::kToiletPaper) ThrowPropInToilet();
  if (TakenOrGone()) return;
  if (overPlate && plateObject) AddFoodToPlate();
  if (TakenOrGone()) return;
  if (overContainer && containerObject) AddPropToContainer();
  if (TakenOrGone()) return;
  if (overMachine && machineObject) {
    AddPropToMachine();
    // The machine ends the search even when it does not take the prop, so no paw is tried after
    // it.
    return;
  }
  const std::string& tag = gameObject().tag;
  // Hats and accessories try the doll's head or face first and offer themselves to a paw from
  // their own release methods.
  if (tag == Tag::kHat) return ReleaseHat();
  if (tag == Tag::kAccessory) return ReleaseAccessory();
  if (OfferToPaw()) return;
  ReleaseKind(tag);
}

bool Prop_Controller::TakenOrGone() const {
  // A thrown-away prop is inactive, and a holder either becomes the parent or sets one of the
  // three flags; one sign is enough.
  return !gameObject().ActiveSelf() || gameObject().Parent() != parentAtRelease_.Get() || inContainer ||
         inMachine || onPlate;
}

// True means that a paw was tried, not that it took the prop: ChildPropToPaw may refuse, and the
// result is still true. With both paws noted, the left one wins.
bool Prop_Controller::OfferToPaw() {
  if (overLeftPaw && leftPawObject) {
    ChildPropToPaw(leftPawObject.Get());
    return true;
  }
  if (overRightPaw && rightPawObject) {
    ChildPropToPaw(rightPawObject.Get());
    return true;
  }
  return false;
}

void Prop_Controller::ReleaseHat() {
  Prop_Hat* hat = GetComponentInChildren<Prop_Hat>();
  if (!hat) return;
  // A noted head ends the release here, so no paw is offered the hat by this method; the flag
  // tells the hat whether it is still over that head.
  if (dollHeadObject) return hat->CheckIfDollShouldWearHat(dollHeadObject.Get(), overDollHead);
  // OfferToPaw stands first so that it runs whatever hideWigAccessory says; swapping the operands
  // would skip the paw for a hat that already hides the wig's accessory.
  if (OfferToPaw() || hat->hideWigAccessory) hat->HideWigAccessory(true);
}

void Prop_Controller::ReleaseAccessory() {
  Prop_Accessory* accessory = GetComponentInChildren<Prop_Accessory>();
  if (!accessory) return;
  if (dollFaceObject) return accessory->CheckIfDollShouldWearAccessory(dollFaceObject.Get(), overDollFace);
  OfferToPaw();
}

// Reached when no earlier target ended the release and no paw was noted.
void Prop_Controller::ReleaseKind(const std::string& tag) {
  if (tag == Tag::kToiletRoll)
    if (auto* roll = GetComponentInChildren<Prop_Toiletry>()) roll->CheckIfRollSHouldGoInHolder();
  if (tag == Tag::kKitchenRoll)
    if (auto* roll = GetComponentInChildren<Prop_KitchenPaper_Roll>()) roll->CheckIfRollSHouldGoInHolder();
  if (tag == Tag::kPerfume)
    if (auto* perfume = GetComponentInChildren<Prop_Toiletry>()) perfume->SprayPerfume(false);
}

void Prop_Controller::ShowLookAfterRelease() {
  if (!ExpandWhenSelected) return;
  // A loose prop is compressed even when ExpandWhileHeld is set; that flag matters for a held prop
  // that is not worn on a head.
  if (LiesLoose()) return ShowSprite(CompressedStateSprite);
  const dh::GameObject* parent = gameObject().Parent();
  const bool worn = parent && HasComponentNamed(*parent, "Doll_Head");
  ShowSprite(worn || ExpandWhileHeld ? ExpandedStateSprite : CompressedStateSprite);
}

// ---------------------------------------------------------------- release actions

void Prop_Controller::ThrowPropInBin() {
  if (!overOpenBin || !binObject) return;
  dh::GameObject& bin = *binObject;
  // The prop is switched off, not destroyed, and that is how TakenOrGone learns that it has gone.
  gameObject().SetActive(false);
  PlayDisposalEffects(bin);
}

void Prop_Controller::ThrowPropInToilet() {
  if (!overToilet || !toiletObject) return;
  dh::GameObject& toilet = *toiletObject;
  gameObject().SetActive(false);
  // Recorded in the saved state as well as on the object.
  propSavedState.isDisabled = true;
  PlayDisposalEffects(toilet);
}

void Prop_Controller::AddFoodToPlate() {
  if (!overPlate || !plateObject) return;
  // The plate's hook decides whether to take the food; with no such hook the prop stays untouched
  // and the next target is tried.
  if (auto* plate = FindHook(*plateObject, prophook::kXmasPlate)) plate->AddProp(gameObject());
}

void Prop_Controller::AddPropToContainer() {
  if (!overContainer || !containerObject) return;
  // AddProp may refuse without a word; the caller finds out through inContainer and the changed
  // parent.
  if (auto* box = containerObject->GetComponentInChildren<Prop_Container>()) box->AddProp(&gameObject());
}

void Prop_Controller::AddPropToMachine() {
  if (!overMachine || !machineObject) return;
  if (auto* drum = machineObject->GetComponentInChildren<MACHINE_Container>()) drum->AddProp(&gameObject());
}
