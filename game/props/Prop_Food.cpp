/*
 * Decides at release, not at contact, whether food is eaten. OverMouth only records the contact
 * and the mouth's object; OnTouchEnded reads both, logs the meal, hides the prop and then passes
 * the effect to the doll's mouth and head. Without a Prop_Controller found in Awake, a release
 * does nothing.
 */
#include "game/props/Prop_Food.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/dolls/Doll_Head.h"
#include "game/dolls/Doll_Mouth.h"
#include "game/props/Prop_Controller.h"

void Prop_Food::Reflect(dh::Reflector& r) {
  r.field("isMedication", isMedication);
  r.field("isOverMouth", isOverMouth);
  r.field("myPropController", myPropController);
  r.field("dollReference", dollReference);
  r.method("OnTouchEnded", &Prop_Food::OnTouchEnded);
}

void Prop_Food::Awake() {
  myPropController = GetComponentInParent<Prop_Controller>(true);
}

void Prop_Food::OverMouth(bool overMouthBool, dh::Collider2D* otherCollider) {
  isOverMouth = overMouthBool;
  // A null collider keeps the mouth stored earlier, while isOverMouth changes regardless.
  if (otherCollider) dollReference = &otherCollider->gameObject();
}

// The prop is the object that carries the controller (authored two levels up); food placed
// directly on its prop is eaten all the same.
dh::GameObject* Prop_Food::PropObject() const {
  if (Prop_Controller* prop = myPropController.Get()) return &prop->gameObject();
  return nullptr;
}

void Prop_Food::OnTouchEnded() {
  if (!isOverMouth) return;
  dh::GameObject* prop = PropObject();
  if (!prop) return;
  world().GetAnalytics().Send("FoodEaten", {{"food type", prop->name}, {"time eaten", world().Time().Now()}});
  prop->SetActive(false);
  dh::GameObject* mouth = dollReference.Get();
  // The prop is already hidden here, so food whose mouth object is gone still vanishes, just
  // without an effect on a doll.
  if (!mouth) return;
  if (Doll_Mouth* eater = mouth->GetComponent<Doll_Mouth>()) {
    if (isMedication)
      eater->EatMedication();
    else
      eater->EatSomething();
  }
  if (Doll_Head* head = mouth->GetComponentInParent<Doll_Head>(true)) head->JustEaten();
}
