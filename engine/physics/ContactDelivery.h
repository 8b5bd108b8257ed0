#pragma once
// Hands a contact event to the components that hear it: those of the collider's own object and,
// when the collider belongs to a rigid body on another object, those of the body's object.
// Disabled components hear it too; destroyed objects and components hear nothing. Handlers may
// add, disable, move or destroy anything: every step re-reads what it walks.
#include "engine/core/Component.h"

namespace dh {

class Collider2D;
class GameObject;
class Rigidbody2D;

enum class ContactPhase { Enter, Stay, Exit };

/// One party of a contact: its collider and the body it belonged to when the event was found.
struct ContactSide {
  Collider2D* collider = nullptr;
  Rigidbody2D* body = nullptr;
};

/// Calls the phase's handler, naming `other`, on every component that hears `self`.
void DeliverContact(ContactPhase phase, const ContactSide& self, Collider2D& other);
/// The same for a party given by its collider's object and its body's object (null: static).
void DeliverContact(ContactPhase phase, GameObject& own, GameObject* bodyObject, Collider2D& other);

}  // namespace dh
