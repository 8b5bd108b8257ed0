// The trigger contacts a prop records: while carried, what it is over (paw, bin, toilet, head, face,
// container, plate, machine); at any time, what forbids it to settle (a loose doll after release, a
// "PropMask" area, a closed cupboard door) and whether it is over the character drawer. Only flags
// and the objects behind them are recorded here; the release acts on them.
//
// Contacts reach the controller for every collider of the prop (its own box and the foot's sensor),
// so one object may be reported twice. Counting stays balanced because entering and leaving are
// reported alike, and the edge events are raised at most once per physics step (EdgeScrollEvents).
// A flag is another matter: a prop carried slowly down over a bin has its foot pass through the
// bin and leave it while the box still covers it, so a target is forgotten only once no collider
// of the prop touches it, or where the prop went would depend on how fast it was carried there.
#include "game/props/Prop_Controller.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Controller.h"
#include "game/props/PropHooks.h"

namespace {

bool DoorClosed(const dh::GameObject& door) {
  const auto* closable =
      FindHook(door, door.tag == Tag::kClosetDoor ? prophook::kClosetDoor : prophook::kCupboardDoor);
  return closable && !closable->DoorOpen();
}

// What a carried prop notes it is over, by the tag of the trigger, in the order the rules are
// tried. The head and face are forgotten by the object noted (a doll has several parts tagged
// alike), the others by tag; a hat on the head or an accessory on the face is worn there.
struct UnderRule {
  std::string_view tag;
  bool Prop_Controller::*flag;
  dh::Ref<dh::GameObject> Prop_Controller::*object;
  bool forgottenByObject = false;
  std::string_view wornByTag = {};

  bool Matches(const Prop_Controller& prop, const dh::GameObject& left) const {
    return forgottenByObject ? prop.*object == &left : left.tag == tag;
  }
};

const UnderRule kUnderRules[] = {
    {Tag::kBin, &Prop_Controller::overOpenBin, &Prop_Controller::binObject},
    {Tag::kToilet, &Prop_Controller::overToilet, &Prop_Controller::toiletObject},
    {Tag::kDollHead, &Prop_Controller::overDollHead, &Prop_Controller::dollHeadObject, true, Tag::kHat},
    {Tag::kDollFace, &Prop_Controller::overDollFace, &Prop_Controller::dollFaceObject, true, Tag::kAccessory},
    {Tag::kContainer, &Prop_Controller::overContainer, &Prop_Controller::containerObject},
    {Tag::kPlate, &Prop_Controller::overPlate, &Prop_Controller::plateObject},
    {Tag::kMachine, &Prop_Controller::overMachine, &Prop_Controller::machineObject},
};

}  // namespace

void Prop_Controller::OnTriggerEnter2D(dh::Collider2D& other) {
  dh::GameObject& object = other.gameObject();
  if (isSelected) NoteWhatIsUnder(object);
  const std::string& tag = object.tag;
  if (tag == Tag::kPropMask) overDoll = true;
  if (hasBeenReleased && tag == Tag::kDoll) {
    const auto* doll = object.GetComponentInParent<Doll_Controller>(true);
    if (doll && !doll->OnChair) {
      overDoll = true;
      dollObject = &object;
    }
  }
  if ((tag == Tag::kCupboardDoor || tag == Tag::kClosetDoor) && DoorClosed(object)) cupboardCount += 1;
  if (tag == Tag::kCharacterDrawer) overCD = true;
}

// The first matching rule only.
void Prop_Controller::NoteWhatIsUnder(dh::GameObject& object) {
  if (object.tag == Tag::kDollArm) return NotePaw(object);
  for (const UnderRule& rule : kUnderRules) {
    if (object.tag != rule.tag) continue;
    this->*rule.flag = true;
    this->*rule.object = &object;
    return;
  }
}

// A free paw of a doll is noted unless this is the trolley, the prop is not loose, or it is over a
// plate (food for the plate must not end up in a paw).
void Prop_Controller::NotePaw(dh::GameObject& arm) {
  if (gameObject().tag == Tag::kTrolley || !LiesLoose() || overPlate) return;
  const auto* paw = arm.GetComponent<Doll_Arm>();
  if (!paw || paw->currentlyHoldingProp) return;
  if (paw->thisArm == Doll_Arm::side::left) {
    overLeftPaw = true;
    leftPawObject = &arm;
  } else if (paw->thisArm == Doll_Arm::side::right) {
    overRightPaw = true;
    rightPawObject = &arm;
  }
}

void Prop_Controller::OnTriggerStay2D(dh::Collider2D& other) {
  if (SortingLayerName() != SortingLayer::kSelected) return;
  edgeScroll_.Touching(other.gameObject(), world().Time().fixedStepCount, *MoveCameraLeft, *MoveCameraRight);
}

void Prop_Controller::OnTriggerExit2D(dh::Collider2D& other) {
  dh::GameObject& object = other.gameObject();
  const bool stillOver = myRigidbody2D && myRigidbody2D->IsTouching(other);
  if (LiesLoose() && !stillOver) ForgetWhatWasUnder(object);
  const std::string& tag = object.tag;
  if (tag == Tag::kDoll || tag == Tag::kPropMask) overDoll = false;
  if ((tag == Tag::kCupboardDoor || tag == Tag::kClosetDoor) && cupboardCount > 0) cupboardCount -= 1;
  if (tag == Tag::kCharacterDrawer && !stillOver) overCD = false;
}

// The first matching rule only: the paws, then the table's order. Only the references of the head
// and face are cleared (a worn hat or accessory leaves its wearer with them); the others stay, and
// every release action tests its flag and its reference together.
void Prop_Controller::ForgetWhatWasUnder(dh::GameObject& object) {
  if (leftPawObject == &object) {
    overLeftPaw = false;
    return;
  }
  if (rightPawObject == &object) {
    overRightPaw = false;
    return;
  }
  for (const UnderRule& rule : kUnderRules) {
    if (!rule.Matches(*this, object)) continue;
    this->*rule.flag = false;
    if (!rule.wornByTag.empty() && gameObject().tag == rule.wornByTag) LeaveWearer(this->*rule.object);
    return;
  }
}

void Prop_Controller::LeaveWearer(dh::Ref<dh::GameObject>& wearer) {
  gameObject().SetParent(Props.Get());
  wearer.Reset();
}
