#include "game/props/Prop_Food_PizzaSlice.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_PizzaBox_Open.h"

namespace {

// The replacement is made in front of the box before it drops into the box's slot.
constexpr float kReplacementDepth = -2;

}  // namespace

void Prop_Food_PizzaSlice::Reflect(dh::Reflector& r) {
  r.field("PizzaBox", PizzaBox);
  r.field("inPizzaBox", inPizzaBox);
  r.field("servingCounter", servingCounter);
  r.field("clonedPortion", clonedPortion);
  r.field("myBoxCollider2D", myBoxCollider2D);
  r.computed("myBoxCollider2D", "when it is created: its own BoxCollider2D");
  r.method("SelectPortion", &Prop_Food_PizzaSlice::SelectPortion);
  r.method("CheckIfLastPortion", &Prop_Food_PizzaSlice::CheckIfLastPortion);
}

void Prop_Food_PizzaSlice::Awake() {
  myBoxCollider2D = GetComponent<dh::BoxCollider2D>();
}

void Prop_Food_PizzaSlice::OnEnable() {
  if (subscribed_) return;
  sceneLoaded_ = world().Scenes().sceneLoaded.Subscribe(*this, [this](int) { RefreshCollisionBox(); });
  subscribed_ = true;
}

void Prop_Food_PizzaSlice::OnDisable() {
  if (!subscribed_) return;
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoaded_);
  subscribed_ = false;
}

// A slice whose box is gone, or is no pizza box, still leaves it: it joins the prop list and is
// shown, only nothing takes its place.
void Prop_Food_PizzaSlice::SelectPortion() {
  if (!inPizzaBox) return;
  dh::GameObject* boxObject = PizzaBox.Get();
  Prop_PizzaBox_Open* box = boxObject ? boxObject->GetComponent<Prop_PizzaBox_Open>() : nullptr;
  if (box && box->numberOfServings > 0) {
    box->RemovePortion();
    if (box->numberOfServings > 0) ReplacePortion(*boxObject);
  }
  if (PERSIST_PROPS* list = PERSIST_PROPS::instance->Get())
    if (std::find(list->allProps.begin(), list->allProps.end(), &gameObject()) == list->allProps.end())
      list->allProps.emplace_back(&gameObject());
  if (auto* picture = GetComponentInChildren<dh::SpriteRenderer>(true)) picture->SetEnabled(true);
  inPizzaBox = false;
  if (auto* prop = GetComponent<Prop_Controller>()) prop->boolFlag = false;
}

// The copy is made before this slice is marked as carried, so it lies at rest, still hidden (the
// box's picture shows the slices it holds). It takes the slot this slice lay in, which the box's
// author sets a little in front of the box so that a touch on the pizza takes a slice.
void Prop_Food_PizzaSlice::ReplacePortion(dh::GameObject& box) {
  const dh::Vec3 at = transform().Position();
  const dh::Vec3 slot = gameObject().Parent() == &box ? transform().LocalPosition() : dh::Vec3{};
  dh::GameObject& copy = *world().Instantiate(gameObject(), {at.x, at.y, kReplacementDepth}, 0, &box);
  copy.transform.SetLocalPosition(slot);
  if (auto* prop = copy.GetComponent<Prop_Controller>()) prop->cupboardCount = 0;
  clonedPortion = &copy;
}

void Prop_Food_PizzaSlice::CheckIfLastPortion() {
  if (dh::GameObject* boxObject = PizzaBox.Get())
    if (auto* box = boxObject->GetComponent<Prop_PizzaBox_Open>()) box->CheckIfPizzaIsFinished();
}

// A slice hidden with a scene keeps its box off.
void Prop_Food_PizzaSlice::RefreshCollisionBox() {
  dh::BoxCollider2D* box = myBoxCollider2D.Get();
  if (!box) return;
  const bool wasOn = box->enabled();
  box->SetEnabled(false);
  box->SetEnabled(wasOn);
}
