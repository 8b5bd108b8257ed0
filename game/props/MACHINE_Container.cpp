#include "game/props/MACHINE_Container.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/PropSlots.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Container.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Costume.h"
#include "game/state/PERSISTENCE.h"

namespace {

// The drum's slots: the props stay loose props, laid side by side a unit below the drum's pivot,
// left of, at and right of it, then left and at it again, each nearer than the one before. The
// layout was drawn for a drum at (58.8, -12.26) under the loose-prop parent (slots at x 58.4 to
// 59.2, y -13.26); taken from the drum wherever it stands, it fits any scene and is the same there.
constexpr float kSlotX[MACHINE_Container::kSlots] = {-0.4f, 0, 0.4f, -0.4f, 0};
constexpr float kSlotBelowDrum = -1;

constexpr propslot::SlotFields<MACHINE_Container, MACHINE_Container::kSlots> kSlotFields = {
    &MACHINE_Container::firstProp, &MACHINE_Container::secondProp, &MACHINE_Container::thirdProp,
    &MACHINE_Container::fourthProp, &MACHINE_Container::fifthProp};

constexpr dh::Ref<dh::GameObject> PERSISTENCE::*kRememberedSlots[MACHINE_Container::kSlots] = {
    &PERSISTENCE::firstProp, &PERSISTENCE::secondProp, &PERSISTENCE::thirdProp, &PERSISTENCE::fourthProp,
    &PERSISTENCE::fifthProp};

}  // namespace

void MACHINE_Container::Reflect(dh::Reflector& r) {
  r.field("isTrolley", isTrolley);
  r.field("containerIsFull", containerIsFull);
  r.field("slotsFilled", slotsFilled);
  r.field("firstProp", firstProp);
  r.field("secondProp", secondProp);
  r.field("thirdProp", thirdProp);
  r.field("fourthProp", fourthProp);
  r.field("fifthProp", fifthProp);
  r.field("myBoxCollider2D", myBoxCollider2D);
  r.field("myPropMask", myPropMask);
  r.computed("myBoxCollider2D", "when it is created: its own BoxCollider2D");
  r.method("WashProps", &MACHINE_Container::WashProps);
}

void MACHINE_Container::Awake() {
  myBoxCollider2D = GetComponent<dh::BoxCollider2D>();
  TakeOverPlayState();
}

// One drum per run in effect: each new drum object (after a load) takes over what the play state
// kept of the last one. A kept count is trusted only as far as its slots still hold props.
void MACHINE_Container::TakeOverPlayState() {
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (!state) return;
  state->WashingMachine = &gameObject();
  slotsFilled = 0;
  for (int n = 1; n <= kSlots && n <= state->slotsFilled; ++n) {
    dh::GameObject* kept = (state->*kRememberedSlots[n - 1]).Get();
    if (!kept) break;
    this->*kSlotFields[static_cast<size_t>(n - 1)] = kept;
    slotsFilled = n;
    if (auto* controller = kept->GetComponent<Prop_Controller>()) controller->machineObject = &gameObject();
  }
  containerIsFull = slotsFilled == kSlots;
  Remember();
}

dh::GameObject* MACHINE_Container::PropInSlot(int n) const {
  return propslot::InSlot(*this, kSlotFields, n);
}

bool MACHINE_Container::Holds(const dh::GameObject& prop) const {
  return propslot::SlotOf(*this, kSlotFields, &prop) != 0;
}

void MACHINE_Container::AddProp(dh::GameObject* GObeingAdded) {
  if (!GObeingAdded || containerIsFull || slotsFilled >= kSlots) return;
  dh::GameObject& prop = *GObeingAdded;
  auto* controller = prop.GetComponent<Prop_Controller>();
  if (prop.GetComponentInChildren<Prop_Container>(true) || Holds(prop) ||
      (controller && controller->inMachine))
    return;
  if (auto* body = prop.GetComponent<dh::Rigidbody2D>()) body->SetKinematic(true);
  const int n =
      propslot::Fill(*this, kSlotFields, prop, [this](dh::GameObject& p, int slot) { Place(p, slot); });
  Remember();
  if (n == kSlots) containerIsFull = true;
  if (controller) {
    controller->inMachine = true;
    controller->machineObject = &gameObject();  // the drum it leaves when picked up
  }
  propslot::DrawInside(prop);
}

void MACHINE_Container::Place(dh::GameObject& prop, int n) {
  const dh::Vec3 drumWorld = transform().Position();
  const dh::GameObject* parent = prop.Parent();
  const dh::Vec3 drum = parent ? parent->transform.InverseTransformPoint(drumWorld) : drumWorld;
  const float x = kSlotX[n - 1];
  prop.transform.SetLocalPosition({drum.x + x, drum.y + kSlotBelowDrum, static_cast<float>(-n)});
  if (!myBoxCollider2D) return;
  const dh::BoxCollider2D& box = *myBoxCollider2D;
  propslot::CoverBox(prop, box.size, {box.offset.x - x, box.offset.y - kSlotBelowDrum});
}

void MACHINE_Container::RemoveProp(dh::GameObject* GObeingRemoved) {
  if (!GObeingRemoved || slotsFilled == 0) return;
  if (auto* controller = GObeingRemoved->GetComponent<Prop_Controller>()) controller->inMachine = false;
  const int n = propslot::SlotOf(*this, kSlotFields, GObeingRemoved);
  if (n == 0) return;
  propslot::Empty(*this, kSlotFields, n, [this](dh::GameObject& p, int slot) { Place(p, slot); });
  Remember();
  containerIsFull = false;
}

void MACHINE_Container::Remember() const {
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (!state) return;
  for (int n = 1; n <= kSlots; ++n) state->*kRememberedSlots[n - 1] = PropInSlot(n);
  state->slotsFilled = slotsFilled;
}

void MACHINE_Container::WashProps() {
  for (int n = 1; n <= kSlots; ++n) {
    world().GetLog().Write(std::to_string(n));
    if (dh::GameObject* prop = PropInSlot(n))
      if (auto* costume = prop->GetComponentInChildren<Prop_Costume>()) costume->WashCostume();
  }
}
