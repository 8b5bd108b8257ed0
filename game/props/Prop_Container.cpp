/*
 * Puts released props into ten numbered slots and takes picked-up ones out, with the shared
 * propslot helpers finding, filling and emptying slots. A prop's release ends in AddProp and its
 * pick-up in RemoveProp; both hand Place to the helpers, which lays a prop at its slot and
 * stretches its box. The slot references, slotsFilled, containerIsFull and the prop's own
 * inContainer flag describe the same contents and must change together. Slots are numbered from 1,
 * and 0 means "in no slot".
 */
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

// Listed in slot order, like the positions above: the entry at index 4 is slot 5. Reordering one
// table without the other would put props in the wrong places.
constexpr propslot::SlotFields<Prop_Container, Prop_Container::kSlots> kSlotFields = {
    &Prop_Container::firstProp,   &Prop_Container::secondProp, &Prop_Container::thirdProp,
    &Prop_Container::fourthProp,  &Prop_Container::fifthProp,  &Prop_Container::sixthProp,
    &Prop_Container::seventhProp, &Prop_Container::eightProp,  &Prop_Container::ninthProp,
    &Prop_Container::tenthProp,
};

bool RefusedByContainers(const dh::GameObject& prop) {
  // The search covers the prop's children too, so a prop that merely carries a container is
  // refused as well.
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

dh::GameObject* Prop_Container::PropInSlot(int n) const {
  return propslot::InSlot(*this, kSlotFields, n);
}

bool Prop_Container::Holds(const dh::GameObject& prop) const {
  return propslot::SlotOf(*this, kSlotFields, &prop) != 0;
}

void Prop_Container::AddProp(dh::GameObject* GObeingAdded) {
  if (!GObeingAdded || containerIsFull || slotsFilled >= kSlots) return;
  dh::GameObject& prop = *GObeingAdded;
  auto* controller = prop.GetComponent<Prop_Controller>();
  // A prop still marked as lying in another container is refused until that container's RemoveProp
  // clears the mark.
  if (RefusedByContainers(prop) || Holds(prop) || (controller && controller->inContainer)) return;
  // The parent comes first because Place sets a local position, which counts from the container.
  prop.SetParent(&gameObject());
  const int n =
      propslot::Fill(*this, kSlotFields, prop, [this](dh::GameObject& p, int slot) { Place(p, slot); });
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
  // The slot's position is subtracted so that the box stays over the container: with a container
  // offset of (0, 0), a prop in slot 1 at (-0.4, 0.6) gets the offset (0.4, -0.6).
  propslot::CoverBox(prop, own.size, {own.offset.x - local.x, own.offset.y - local.y});
}

void Prop_Container::RemoveProp(dh::GameObject* GObeingRemoved) {
  const int n = propslot::SlotOf(*this, kSlotFields, GObeingRemoved);
  if (n == 0) return;
  // Read before the slot is emptied, as the mask has to be lifted just when the tenth slot comes
  // free.
  const bool wasFull = slotsFilled == kSlots;
  propslot::Empty(*this, kSlotFields, n, [this](dh::GameObject& p, int slot) { Place(p, slot); });
  if (wasFull) SetFull(false);
  // The prop remains a child of the container here; the pick-up moves it to Props afterwards.
  if (auto* controller = GObeingRemoved->GetComponent<Prop_Controller>()) controller->inContainer = false;
}

void Prop_Container::SetFull(bool full) {
  containerIsFull = full;
  if (myPropMask) myPropMask->SetEnabled(full);
}
