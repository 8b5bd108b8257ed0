// Beds: a released doll glides into a free bed, turns on its side the bed's way and is tucked in
// under a blanket of the bed's colour with its eyes closed; a finger picking it up wakes it. The bed
// records its sleeper in the play state (see ENV_Bed.h), and the doll keeps `myBedNumber`, so that
// the next bed can clear the old record.
#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Face.h"
#include "game/dolls/Doll_Head.h"
#include "game/dolls/ENV_Bed.h"
#include "game/state/PERSISTENCE.h"

namespace {

constexpr float kBedDepth = -10;
constexpr float kIntoBedSeconds = 0.2f;

// Lying down turns a doll a quarter turn: clockwise into a right-facing bed.
std::optional<float> LyingRotation(int direction) {
  if (direction == static_cast<int>(ENV_Bed::bedDirection::right)) return -90.0f;
  if (direction == static_cast<int>(ENV_Bed::bedDirection::left)) return 90.0f;
  return std::nullopt;
}

// The rotation a fraction `f` of the way from 0 to `degrees`, as the normalised straight-line blend
// of the two rotations (not the even turn of a spherical blend).
float BlendedRotation(float degrees, float f) {
  const double half = degrees * std::numbers::pi / 360;
  return static_cast<float>(2 * std::atan2(f * std::sin(half), (1 - f) + f * std::cos(half)) * 180 /
                            std::numbers::pi);
}

std::optional<PERSISTENCE::BedRecord> RecordOf(int bedNumber) {
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  return state ? state->Bed(bedNumber) : std::nullopt;
}

}  // namespace

void Doll_Controller::CheckIfDollIsSleeping(bool overBedCollider, dh::GameObject* bedTransform) {
  if (!bedTransform) return;
  ENV_Bed* bed = bedTransform->GetComponent<ENV_Bed>();
  if (!bed) return;
  if (overBedCollider && !bed->isOccupied) {
    PutDollToBed(true, bedTransform);
    return;
  }
  if (!overBedCollider && dollsArse && bed->dollInBed.Get() == dollsArse.Get()) {
    bed->isOccupied = false;
    bed->dollInBed = nullptr;
  }
}

void Doll_Controller::PutDollToBed(bool putToBed, dh::GameObject* bedTransform) {
  ENV_Bed* bed = bedTransform ? bedTransform->GetComponent<ENV_Bed>() : nullptr;
  if (!putToBed) {
    // Only a bed that holds this doll (or no one) is freed; another doll's stays theirs.
    if (bed && (!bed->isOccupied || (dollsArse && bed->dollInBed.Get() == dollsArse.Get())))
      bed->DisconnectDollFromBed();
    WakeUp();
    return;
  }
  if (!bed) return;
  // The record of the last bed is cleared only while it still names this doll.
  if (myBedNumber > PERSISTENCE::kBeds)
    world().GetLog().Write("Problem inside Doll_Controller > PutDollToBed");
  if (auto last = RecordOf(myBedNumber); last && last->IsOccupiedBy(dollID)) last->Clear();
  HoldStill();
  SetSortingLayerName(std::string(SortingLayer::kHiddenDoll));
  if (dh::SortingGroup* group = mySortingGroup.Get()) group->sortingOrder = bed->OrderInBed;
  const dh::Vec3 target{bed->bedPosition.x, bed->bedPosition.y, kBedDepth};
  bed->isOccupied = true;
  bed->dollInBed = dollsArse;
  bed->ConnectDollWithBed(dollID);
  myBedNumber = bed->bedNumber;
  if (auto record = RecordOf(myBedNumber))
    record->Set(dollID);
  else
    world().GetLog().Write("Problem inside Doll_Controller > PutDollToBed");
  newBlanketColour = static_cast<int>(bed->thisBlanketColour);
  newBedDirection = static_cast<int>(bed->thisBedDirection);
  const std::optional<float> rotation = LyingRotation(newBedDirection);
  if (!rotation) return;
  bedMove_.target = target;
  bedMove_.rotation = *rotation;
  bedMove_.routine =
      StartRoutine(MoveAndRotateDoll(transform().Position(), target, kIntoBedSeconds, *rotation));
}

dh::Routine Doll_Controller::MoveAndRotateDoll(dh::Vec3 source, dh::Vec3 target, float overTime,
                                               float targetRotation) {
  const double start = world().Time().Now();
  if (dh::Collider2D* collider = myCollider2D.Get()) collider->SetEnabled(false);
  for (double elapsed = 0; elapsed < overTime; elapsed = world().Time().Now() - start) {
    const float f = static_cast<float>(elapsed / overTime);
    transform().SetPosition(dh::Lerp(source, target, f));
    transform().SetRotation(BlendedRotation(targetRotation, f));
    co_await dh::WaitFrame{};
  }
  ArriveInBed(target, targetRotation);
}

// A finger landing on a doll still gliding into bed first lets it arrive, so that the pick-up wakes
// a doll that is in bed rather than one the glide would tuck in inside the finger.
void Doll_Controller::FinishBedMove() {
  if (!bedMove_.routine.Running()) return;
  StopRoutine(bedMove_.routine);
  bedMove_.routine = {};
  ArriveInBed(bedMove_.target, bedMove_.rotation);
}

void Doll_Controller::ArriveInBed(dh::Vec3 target, float rotation) {
  transform().SetPosition(target);
  transform().SetRotation(rotation);
  TuckIn();
  if (dh::Collider2D* collider = myCollider2D.Get()) collider->SetEnabled(true);
  RecordRestingPlace();
}

void Doll_Controller::TuckIn() {
  const std::shared_ptr<const dh::Sprite>* blankets[] = {
      &redBlanket, &purpleBlanket, &yellowBlanket, &blueBlanket, &pinkBlanket, &greenBlanket, &lilacBlanket};
  if (newBlanketColour >= 0 && newBlanketColour < 7 && myBlanket) {
    myBlanket->SetActive(true);
    if (auto* picture = myBlanket->GetComponent<dh::SpriteRenderer>()) {
      picture->sprite = *blankets[newBlanketColour];
      picture->flipY = newBedDirection == static_cast<int>(ENV_Bed::bedDirection::right);
    }
  }
  if (myBody) myBody->gameObject().SetActive(false);
  if (myRightArm) myRightArm->SetActive(false);
  if (myLeftArm) myLeftArm->SetActive(false);
  if (Doll_Head* head = myHead.Get()) head->CloseEyes(true);
  dollIsSleeping = true;
  if (Doll_Face* face = myFace.Get()) face->SleepyTime(true, newBedDirection);
  if (Doll_Head* head = myHead.Get()) head->SleepyTime(true, newBedDirection);
}

// Also for a doll whose bed has gone with its scene: it wakes all the same.
void Doll_Controller::WakeUp() {
  if (newBedDirection == static_cast<int>(ENV_Bed::bedDirection::right))
    transform().SetRotation(transform().Rotation() + 90);
  else if (newBedDirection == static_cast<int>(ENV_Bed::bedDirection::left))
    transform().SetRotation(transform().Rotation() - 90);
  if (myBlanket) myBlanket->SetActive(false);
  if (myBody) myBody->gameObject().SetActive(true);
  const bool cast = myBody && myBody->isWearingCast;
  if (myRightArm && !cast) myRightArm->SetActive(true);
  if (myLeftArm) myLeftArm->SetActive(true);
  if (Doll_Head* head = myHead.Get()) head->CloseEyes(false);
  dollIsSleeping = false;
  if (Doll_Face* face = myFace.Get()) face->SleepyTime(false, newBedDirection);
  if (Doll_Head* head = myHead.Get()) head->SleepyTime(false, newBedDirection);
}

void Doll_Controller::ResetDollInBed() {
  HoldStill();
  SetSortingLayerName(std::string(SortingLayer::kHiddenDoll));
  if (PERSISTENCE* state = PERSISTENCE::instance->Get())
    for (int n = 1; n <= PERSISTENCE::kBeds; ++n) {
      auto record = state->Bed(n);
      if (!record->IsOccupiedBy(dollID)) continue;
      const ENV_Bed* bed = record->transformBed ? record->transformBed->GetComponent<ENV_Bed>() : nullptr;
      if (bed)
        if (dh::SortingGroup* group = mySortingGroup.Get()) group->sortingOrder = bed->OrderInBed;
      break;
    }
  if (const std::optional<float> rotation = LyingRotation(newBedDirection))
    transform().SetRotation(*rotation);
  TuckIn();
}

bool Doll_Controller::NamedByABedRecord() const {
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (!state) return false;
  for (int n = 1; n <= PERSISTENCE::kBeds; ++n)
    if (state->Bed(n)->IsOccupiedBy(dollID)) return true;
  return false;
}

// Every record that names the doll, not only the first: a doll lies in one bed at most.
void Doll_Controller::RemoveDollFromBed() {
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (!state) return;
  for (int n = 1; n <= PERSISTENCE::kBeds; ++n)
    if (auto record = state->Bed(n); record->IsOccupiedBy(dollID)) record->Clear();
}
