#include "engine/physics/ContactDelivery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace dh {

namespace {

constexpr uint32_t kHookOf[] = {kHookTriggerEnter, kHookTriggerStay, kHookTriggerExit};

void DeliverTo(GameObject& object, ContactPhase phase, uint32_t hook, Collider2D& other) {
  // Components added by a handler hear from the next event on; only a handler can end the object.
  const std::vector<std::unique_ptr<Component>>& components = object.Components();
  const std::size_t count = components.size();
  if (!object.IsLive() || object.IsDestroyed()) return;
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!(c->Hooks() & hook) || !c->IsAlive()) continue;
    if (!object.IsLive() || object.IsDestroyed()) return;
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

// Most objects that touch hear nothing (a floor, a foot): one look at the object's hooks skips
// them without walking their components.
void DeliverContact(ContactPhase phase, GameObject& own, GameObject* bodyObject, Collider2D& other) {
  const uint32_t hook = kHookOf[static_cast<int>(phase)];
  if (own.ComponentHooks() & hook) DeliverTo(own, phase, hook, other);
  if (bodyObject && bodyObject != &own && (bodyObject->ComponentHooks() & hook))
    DeliverTo(*bodyObject, phase, hook, other);
}

void DeliverContact(ContactPhase phase, const ContactSide& self, Collider2D& other) {
  DeliverContact(phase, self.collider->gameObject(), self.body ? &self.body->gameObject() : nullptr, other);
}

}  // namespace dh
