/*
 * Keeps a bed's scene fields in step with its record in the play state. On enabling, the bed
 * subscribes to scene loads and stores its object in the record. When a scene has loaded it reads
 * the record and, if that is occupied, looks the doll up in PERSIST_DOLLS to fill `dollInBed`
 * again. Connecting writes the record only, disconnecting clears both sides, and a sleeper leaving
 * the trigger frees the scene fields alone.
 */
#include "game/dolls/ENV_Bed.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ListEntry.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/state/PERSISTENCE.h"

namespace {

// Empty when there is no play state, so callers must test the result before using it.
std::optional<PERSISTENCE::BedRecord> RecordOf(int bedNumber) {
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  return state ? state->Bed(bedNumber) : std::nullopt;
}

}  // namespace

void ENV_Bed::Reflect(dh::Reflector& r) {
  r.field("bedNumber", bedNumber);
  r.field("isOccupied", isOccupied);
  r.field("bedPosition", bedPosition);
  r.field("dollInBed", dollInBed);
  r.field("OrderInBed", OrderInBed);
  r.field("thisBlanketColour", thisBlanketColour);
  r.field("thisBedDirection", thisBedDirection);
  r.method("ConnectDollWithBed", &ENV_Bed::ConnectDollWithBed);
  r.method("DisconnectDollFromBed", &ENV_Bed::DisconnectDollFromBed);
  r.method("DisconnectSpecificDollFromBed", &ENV_Bed::DisconnectSpecificDollFromBed);
  r.method("PersistMyTransfrom", &ENV_Bed::PersistMyTransfrom);
}

void ENV_Bed::OnEnable() {
  // Without this guard a second call would subscribe again and overwrite the id needed to
  // unsubscribe the first.
  if (!subscribed_) {
    sceneLoadedSubscription_ =
        world().Scenes().sceneLoaded.Subscribe(*this, [this](int index) { OnLevelFinishedLoading(index); });
    subscribed_ = true;
  }
  PersistMyTransfrom();
}

void ENV_Bed::OnDisable() {
  if (!subscribed_) return;
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoadedSubscription_);
  subscribed_ = false;
}

void ENV_Bed::ConnectDollWithBed(int dollNumber) {
  if (auto record = RecordOf(bedNumber)) record->Set(dollNumber);
}

void ENV_Bed::DisconnectDollFromBed() {
  dollInBed = nullptr;
  isOccupied = false;
  if (auto record = RecordOf(bedNumber)) record->Clear();
}

void ENV_Bed::DisconnectSpecificDollFromBed(int dollNumber) {
  auto record = RecordOf(bedNumber);
  if (!record) {
    world().GetLog().Write("Problem inside ENV_Bed > DisconnectSpecificDollFromBed");
    return;
  }
  // The record decides, not `dollInBed`: if it names doll 4, a call for doll 2 changes nothing.
  if (!record->IsOccupiedBy(dollNumber)) return;
  record->Clear();
  dollInBed = nullptr;
  isOccupied = false;
}

bool ENV_Bed::ReconnectDollWithBed(int dollNumber) {
  PERSIST_DOLLS* dolls = PERSIST_DOLLS::instance->Get();
  const dh::Ref<dh::GameObject>* entry = dolls ? EntryAt(dolls->allDolls, dollNumber) : nullptr;
  const Doll_Controller* doll = entry && *entry ? (*entry)->GetComponent<Doll_Controller>() : nullptr;
  if (!doll) {
    world().GetLog().Write("Problem inside ENV_Bed > ReconnectDollWithBed");
    return false;
  }
  // `isOccupied` is left to the caller, which sets it from the returned value.
  dollInBed = doll->dollsArse;
  return true;
}

void ENV_Bed::PersistMyTransfrom() {
  if (auto record = RecordOf(bedNumber)) record->transformBed = &gameObject();
}

// A record that names no doll of the list leaves the bed free rather than taken by nobody.
void ENV_Bed::OnLevelFinishedLoading(int) {
  auto record = RecordOf(bedNumber);
  if (!record) {
    world().GetLog().Write("Problem inside ENV_Bed > OnLevelFinishedLoading");
    return;
  }
  isOccupied = record->isOccupied;
  if (isOccupied) isOccupied = ReconnectDollWithBed(record->dollInBed);
}

void ENV_Bed::OnTriggerExit2D(dh::Collider2D& other) {
  // Other objects also leave this trigger; only the sleeper's own contact object may free the bed.
  if (!dollInBed || dollInBed.Get() != &other.gameObject()) return;
  dollInBed = nullptr;
  isOccupied = false;
}
