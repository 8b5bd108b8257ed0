/*
 * Keeps a pan's steam in step with the hob beneath it. Touching an object tagged as a hob stores
 * that object and the Machine_Kitchen_Hob at or above it, then copies its isOn; burner events
 * later read the same hob again. Leaving the hob, or a scene load that removed it, clears this
 * state through LeaveHob. Subscriptions last from OnEnable to OnDisable, and subscribed_ keeps
 * them from being doubled.
 */
#include "game/props/Prop_FryingPan.h"

#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "game/core/Vocabulary.h"
#include "game/props/Machine_Kitchen_Hob.h"

void Prop_FryingPan::Reflect(dh::Reflector& r) {
  r.field("isOverHob", isOverHob);
  r.field("hobIsOn", hobIsOn);
  r.field("myParticleSystem", myParticleSystem);
  r.field("mySortingGroup", mySortingGroup);
  r.field("myHob", myHob);
  r.computed("myParticleSystem",
             "when it is created, if none is given: the first ParticleSystem at or below it");
  r.computed("mySortingGroup", "when it is created, if none is given: the SortingGroup at or above it");
  r.method("ActivateBurners", &Prop_FryingPan::ActivateBurners);
}

void Prop_FryingPan::Awake() {
  if (!myParticleSystem) myParticleSystem = GetComponentInChildren<dh::ParticleSystem>(true);
  if (!mySortingGroup) mySortingGroup = GetComponentInParent<dh::SortingGroup>(true);
}

void Prop_FryingPan::OnEnable() {
  if (subscribed_) return;
  // Both events can share one handler because it reads isOn from the pan's own hob instead of
  // relying on which event came. Another hob being switched therefore leaves this pan's steam as
  // it was.
  burnersOn_ = Machine_Kitchen_Hob::OnActivateBurners->Subscribe(*this, [this] { ActivateBurners(); });
  burnersOff_ = Machine_Kitchen_Hob::OnDeactivateBurners->Subscribe(*this, [this] { ActivateBurners(); });
  sceneLoaded_ = world().Scenes().sceneLoaded.Subscribe(*this, [this](int) { ForgetVanishedHob(); });
  subscribed_ = true;
}

void Prop_FryingPan::OnDisable() {
  if (!subscribed_) return;
  Machine_Kitchen_Hob::OnActivateBurners->Unsubscribe(burnersOn_);
  Machine_Kitchen_Hob::OnDeactivateBurners->Unsubscribe(burnersOff_);
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoaded_);
  subscribed_ = false;
}

// The steam follows the hob it now stands on, off as well as on: a pan put back on a cold hob must
// not keep steam it had from elsewhere.
void Prop_FryingPan::OnTriggerEnter2D(dh::Collider2D& other) {
  dh::GameObject& object = other.gameObject();
  if (object.tag != Tag::kHob) return;
  isOverHob = true;
  hobObject_ = &object;
  // Empty when the tagged object has no hob machine: the pan still counts as over a hob, but
  // hobIsOn becomes false.
  myHob = object.GetComponentInParent<Machine_Kitchen_Hob>(true);
  hobIsOn = myHob && myHob->isOn;
  Steam(hobIsOn);
}

void Prop_FryingPan::OnTriggerExit2D(dh::Collider2D& other) {
  if (other.gameObject().tag == Tag::kHob) LeaveHob();
}

void Prop_FryingPan::ActivateBurners() {
  const Machine_Kitchen_Hob* hob = myHob.Get();
  if (!hob) return;
  hobIsOn = hob->isOn;
  Steam(hobIsOn);
}

void Prop_FryingPan::LeaveHob() {
  isOverHob = false;
  hobIsOn = false;
  Steam(false);
  myHob.Reset();
  hobObject_.Reset();
}

void Prop_FryingPan::ForgetVanishedHob() {
  // Tests hobObject_ rather than myHob, which is also empty over a tagged object without a
  // machine; testing that would make the pan leave a hob that is still there.
  if (isOverHob && !hobObject_) LeaveHob();
}

// Both of the pan's boxes meet the hob: steam already rising is not started over.
void Prop_FryingPan::Steam(bool on) {
  dh::ParticleSystem* steam = myParticleSystem.Get();
  if (!steam) return;
  if (!on)
    steam->Stop();
  else if (!steam->IsPlaying())
    steam->Play();
}
