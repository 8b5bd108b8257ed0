// The trigger contacts a prop records: while carried, what it is over (paw, bin, toilet, head, face,
// container, plate, machine); at any time, what forbids it to settle (a loose doll after release, a
// "PropMask" area, a closed cupboard door) and whether it is over the character drawer. Only flags
// and the objects behind them are recorded here; the release acts on them.
//
// Contacts reach the controller for every collider of the prop (its own box and the foot's sensor),
// so one object may be reported twice. Counting stays balanced because entering and leaving are
// reported alike, and the edge events are raised at most once per physics step (EdgeScrollEvents).
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "game/core/PropPaw.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Controller.h"

namespace {

constexpr int kLeftArm = 1;
constexpr int kRightArm = 0;

bool DoorClosed(const dh::GameObject& door) {
  const auto* closable =
      FindHook(door, door.tag == Tag::kClosetDoor ? prophook::kClosetDoor : prophook::kCupboardDoor);
  return closable && !closable->DoorOpen();
}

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
  const std::string& tag = object.tag;
  if (tag == Tag::kDollArm) return NotePaw(object);
  if (tag == Tag::kBin) {
    overOpenBin = true;
    binObject = &object;
  } else if (tag == Tag::kToilet) {
    overToilet = true;
    toiletObject = &object;
  } else if (tag == Tag::kDollHead) {
    overDollHead = true;
    dollHeadObject = &object;
  } else if (tag == Tag::kDollFace) {
    overDollFace = true;
    dollFaceObject = &object;
  } else if (tag == Tag::kContainer) {
    overContainer = true;
    containerObject = &object;
  } else if (tag == Tag::kPlate) {
    overPlate = true;
    plateObject = &object;
  } else if (tag == Tag::kMachine) {
    overMachine = true;
    machineObject = &object;
  }
}

// A free paw of a doll is noted unless this is the trolley, the prop is not loose, or it is over a
// plate (food for the plate must not end up in a paw).
void Prop_Controller::NotePaw(dh::GameObject& arm) {
  if (gameObject().tag == Tag::kTrolley || !LiesLoose() || overPlate) return;
  const auto* paw = arm.GetComponent<PropPaw>();
  if (!paw || paw->CurrentlyHoldingProp()) return;
  if (paw->ThisArm() == kLeftArm) {
    overLeftPaw = true;
    leftPawObject = &arm;
  } else if (paw->ThisArm() == kRightArm) {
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
  if (LiesLoose()) ForgetWhatWasUnder(object);
  const std::string& tag = object.tag;
  if (tag == Tag::kDoll || tag == Tag::kPropMask) overDoll = false;
  if ((tag == Tag::kCupboardDoor || tag == Tag::kClosetDoor) && cupboardCount > 0) cupboardCount -= 1;
  if (tag == Tag::kCharacterDrawer) overCD = false;
}

// The first matching rule only. Only the head and face references are cleared; the others stay, and
// every release action tests its flag and its reference together.
void Prop_Controller::ForgetWhatWasUnder(dh::GameObject& object) {
  const std::string& tag = object.tag;
  if (leftPawObject == &object) {
    overLeftPaw = false;
  } else if (rightPawObject == &object) {
    overRightPaw = false;
  } else if (tag == Tag::kBin) {
    overOpenBin = false;
  } else if (tag == Tag::kToilet) {
    overToilet = false;
  } else if (dollHeadObject == &object) {
    overDollHead = false;
    if (gameObject().tag == Tag::kHat) LeaveWearer(dollHeadObject);
  } else if (dollFaceObject == &object) {
    overDollFace = false;
    if (gameObject().tag == Tag::kAccessory) LeaveWearer(dollFaceObject);
  } else if (tag == Tag::kContainer) {
    overContainer = false;
  } else if (tag == Tag::kPlate) {
    overPlate = false;
  } else if (tag == Tag::kMachine) {
    overMachine = false;
  }
}

void Prop_Controller::LeaveWearer(dh::Ref<dh::GameObject>& wearer) {
  gameObject().SetParent(Props.Get());
  wearer.Reset();
}
