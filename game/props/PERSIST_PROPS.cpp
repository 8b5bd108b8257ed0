#include "game/props/PERSIST_PROPS.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/KeptTemplates.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Food_PizzaSlice.h"
#include "game/state/PERSISTENCE.h"

namespace {

constexpr int kFirstRestoredScene = 1;
constexpr int kLastRestoredScene = 7;

}  // namespace

void PERSIST_PROPS::Reflect(dh::Reflector& r) {
  r.field("allProps", allProps);
  r.field("iceCreamBag", iceCreamBag);
  r.field("pizzaBox", pizzaBox);
  r.field("burgerBag", burgerBag);
}

void PERSIST_PROPS::Awake() {
  dh::KeepFirstInstance(this, instance);
}

void PERSIST_PROPS::OnEnable() {
  if (subscribed_) return;
  sceneLoadedSubscription_ =
      world().Scenes().sceneLoaded.Subscribe(*this, [this](int index) { OnSceneLoaded(index); });
  subscribed_ = true;
}

void PERSIST_PROPS::OnDisable() {
  if (!subscribed_) return;
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoadedSubscription_);
  subscribed_ = false;
}

// The play state's props parent and this object are meant to be one; a build that names another
// live object there gets its props under that one, as the creators do. A prop registered twice (a
// delivered bag that registers itself when taken) is listed once, so each load restores it once.
void PERSIST_PROPS::RegisterProp(dh::GameObject& prop, bool sceneKnown, bool letFall) {
  if (std::find(allProps.begin(), allProps.end(), &prop) == allProps.end()) allProps.emplace_back(&prop);
  dh::GameObject* parent = &gameObject();
  if (PERSISTENCE* state = PERSISTENCE::instance->Get())
    if (dh::GameObject* propsParent = state->PropsParent.Get()) parent = propsParent;
  prop.SetParent(parent, true);
  Prop_Controller* controller = prop.GetComponent<Prop_Controller>();
  if (controller && sceneKnown) controller->propIsOnLevel = world().Scenes().ActiveSceneIndex();
  if (!letFall) return;
  dh::Rigidbody2D* body = controller ? controller->myRigidbody2D.Get() : prop.GetComponent<dh::Rigidbody2D>();
  if (body) body->SetKinematic(false);
}

bool PERSIST_PROPS::Register(dh::GameObject& prop, bool sceneKnown, bool letFall) {
  PERSIST_PROPS* list = instance->Get();
  if (!list) return false;
  list->RegisterProp(prop, sceneKnown, letFall);
  return true;
}

void PERSIST_PROPS::RemoveProp(const dh::GameObject& prop) {
  std::erase_if(allProps, [&](const dh::Ref<dh::GameObject>& p) { return p.Get() == &prop; });
}

void PERSIST_PROPS::OnSceneLoaded(int buildIndex) {
  if (buildIndex < kFirstRestoredScene || buildIndex > kLastRestoredScene) return;
  AdoptOrphanedProps();
  RestoreListedProps();
}

// An entry that is gone, or that is no prop, cannot be restored: it leaves the list, so that the
// list holds only live props.
void PERSIST_PROPS::RestoreListedProps() {
  std::erase_if(allProps,
                [](const dh::Ref<dh::GameObject>& p) { return !p || !p->GetComponent<Prop_Controller>(); });
  const std::vector<dh::Ref<dh::GameObject>> props = allProps;  // a restore may register more
  for (const dh::Ref<dh::GameObject>& prop : props)
    if (prop)
      if (Prop_Controller* controller = prop->GetComponent<Prop_Controller>()) controller->SAMURAIkitty();
}

// A slice waiting in its pizza box is part of the box; it joins the list when it is taken.
bool PERSIST_PROPS::WaitsInItsPizzaBox(const dh::GameObject& prop) {
  const auto* slice = prop.GetComponent<Prop_Food_PizzaSlice>();
  return slice && slice->inPizzaBox && prop.Parent() && prop.Parent() == slice->PizzaBox.Get();
}

// A prop that outlived the scene it belonged to (a bonus-level prop carried out in a paw) would
// keep a parent of reference that is gone, and no pass would ever show or hide it: it takes this
// list as its parent of reference and joins the list. The copies kept to clone from are no props.
void PERSIST_PROPS::AdoptOrphanedProps() {
  std::unordered_set<const dh::GameObject*> listed;
  for (const dh::Ref<dh::GameObject>& prop : allProps)
    if (prop) listed.insert(prop.Get());
  for (Prop_Controller* prop : world().FindObjectsOfType<Prop_Controller>(true)) {
    dh::GameObject& object = prop->gameObject();
    if (prop->Props || !object.KeptAcrossLoads() || KeptTemplates::Holds(object)) continue;
    prop->Props = &gameObject();
    if (WaitsInItsPizzaBox(object)) continue;
    if (!listed.count(&object)) allProps.emplace_back(&object);
  }
}
