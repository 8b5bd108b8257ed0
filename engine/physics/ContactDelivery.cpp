#include "engine/physics/ContactDelivery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace dh {

namespace {

uint32_t HookOf(ContactPhase phase) {
  switch (phase) {
    case ContactPhase::Enter:
      return kHookTriggerEnter;
    case ContactPhase::Stay:
      return kHookTriggerStay;
    case ContactPhase::Exit:
      return kHookTriggerExit;
  }
  return 0;
}

void DeliverTo(GameObject& object, ContactPhase phase, Collider2D& other) {
  const uint32_t hook = HookOf(phase);
  if (!(object.ComponentHooks() & hook)) return;
  // Components added by a handler hear from the next event on.
  const std::size_t count = object.Components().size();
  for (std::size_t i = 0; i < count && i < object.Components().size(); ++i) {
    if (!object.IsLive() || object.IsDestroyed()) return;
    Component* c = object.Components()[i].get();
    if (!(c->Hooks() & hook) || !c->IsAlive()) continue;
    switch (phase) {
      case ContactPhase::Enter:
        c->OnTriggerEnter2D(other);
        break;
      case ContactPhase::Stay:
        c->OnTriggerStay2D(other);
        break;
      case ContactPhase::Exit:
        c->OnTriggerExit2D(other);
        break;
    }
  }
}

}  // namespace

void DeliverContact(ContactPhase phase, const ContactSide& self, Collider2D& other) {
  GameObject& own = self.collider->gameObject();
  DeliverTo(own, phase, other);
  if (!self.body) return;
  GameObject& bodyObject = self.body->gameObject();
  if (&bodyObject != &own) DeliverTo(bodyObject, phase, other);
}

}  // namespace dh
