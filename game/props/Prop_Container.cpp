#include "game/props/Prop_Container.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "game/core/PropSlots.h"
#include "game/core/Vocabulary.h"
#include "game/props/Prop_Controller.h"

namespace {

// Where each slot lies in the container, front props lower and nearer.
constexpr std::array<dh::Vec3, Prop_Container::kSlots> kSlotPositions{{
    {-0.4f, 0.6f, -1},
    {0, 0.6f, -2},
    {0.4f, 0.6f, -3},
    {-0.4f, 0.4f, -4},
    {0, 0.3f, -5},
    {0.4f, 0.4f, -6},
    {0.2f, 0.4f, -7},
    {-0.4f, 0.2f, -8},
    {0, 0.2f, -9},
    {0.4f, 0.2f, -10},
}};

constexpr dh::Ref<dh::GameObject> Prop_Container::*kSlotFields[Prop_Container::kSlots] = {
    &Prop_Container::firstProp,   &Prop_Container::secondProp, &Prop_Container::thirdProp,
    &Prop_Container::fourthProp,  &Prop_Container::fifthProp,  &Prop_Container::sixthProp,
    &Prop_Container::seventhProp, &Prop_Container::eightProp,  &Prop_Container::ninthProp,
    &Prop_Container::tenthProp,
};

bool RefusedByContainers(const dh::GameObject& prop) {
  return prop.GetComponentInChildren<Prop_Container>(true) || prop.tag == Tag::kShoppingBag;
}

}  // namespace

void Prop_Container::Reflect(dh::Reflector& r) {
  r.field("isTrolley", isTrolley);
  r.field("containerIsFull", containerIsFull);
  r.field("slotsFilled", slotsFilled);
  r.field("firstProp", firstProp);
  r.field("secondProp", secondProp);
  r.field("thirdProp", thirdProp);
  r.field("fourthProp", fourthProp);
  r.field("fifthProp", fifthProp);
  r.field("sixthProp", sixthProp);
  r.field("seventhProp", seventhProp);
  r.field("eightProp", eightProp);
  r.field("ninthProp", ninthProp);
  r.field("tenthProp", tenthProp);
  r.field("myBoxCollider2D", myBoxCollider2D);
  r.field("myPropMask", myPropMask);
  r.computed("myBoxCollider2D", "when it is created: its own BoxCollider2D");
}

void Prop_Container::Awake() {
  myBoxCollider2D = GetComponent<dh::BoxCollider2D>();
}

dh::Ref<dh::GameObject>& Prop_Container::Slot(int n) {
  return this->*kSlotFields[n - 1];
}

dh::GameObject* Prop_Container::PropInSlot(int n) const {
  if (n < 1 || n > kSlots) return nullptr;
  return (this->*kSlotFields[n - 1]).Get();
}

bool Prop_Container::Holds(const dh::GameObject& prop) const {
  for (int n = 1; n <= slotsFilled; ++n)
    if (PropInSlot(n) == &prop) return true;
  return false;
}

void Prop_Container::AddProp(dh::GameObject* GObeingAdded) {
  if (!GObeingAdded || containerIsFull || slotsFilled >= kSlots) return;
  dh::GameObject& prop = *GObeingAdded;
  auto* controller = prop.GetComponent<Prop_Controller>();
  if (RefusedByContainers(prop) || Holds(prop) || (controller && controller->inContainer)) return;
  prop.SetParent(&gameObject());
  const int n = slotsFilled + 1;
  Slot(n) = &prop;
  slotsFilled = n;
  Place(prop, n);
  if (n >= 2) propslot::SetTouchable(PropInSlot(n - 1), false);
  if (n == kSlots) SetFull(true);
  if (controller) {
    controller->inContainer = true;
    controller->containerObject = &gameObject();  // the container it leaves when picked up
  }
  propslot::DrawInside(prop);
}

// The prop's box takes the container's, so that wherever the prop lies, the whole container is
// what a finger or another prop meets.
void Prop_Container::Place(dh::GameObject& prop, int n) {
  const dh::Vec3 local = kSlotPositions[n - 1];
  prop.transform.SetLocalPosition(local);
  if (!myBoxCollider2D) return;
  const dh::BoxCollider2D& own = *myBoxCollider2D;
  propslot::CoverBox(prop, own.size, {own.offset.x - local.x, own.offset.y - local.y});
}

void Prop_Container::RemoveProp(dh::GameObject* GObeingRemoved) {
  if (!GObeingRemoved) return;
  for (int n = slotsFilled; n >= 1; --n)
    if (PropInSlot(n) == GObeingRemoved) return TakeOut(n);
}

void Prop_Container::TakeOut(int n) {
  dh::GameObject* removed = PropInSlot(n);
  for (int above = n; above < slotsFilled; ++above) {
    Slot(above) = PropInSlot(above + 1);
    Place(*Slot(above), above);
  }
  Slot(slotsFilled).Reset();
  const bool wasFull = slotsFilled == kSlots;
  slotsFilled -= 1;
  propslot::SetTouchable(PropInSlot(slotsFilled), true);
  if (wasFull) SetFull(false);
  if (auto* controller = removed ? removed->GetComponent<Prop_Controller>() : nullptr)
    controller->inContainer = false;
}

void Prop_Container::SetFull(bool full) {
  containerIsFull = full;
  if (myPropMask) myPropMask->SetEnabled(full);
}
