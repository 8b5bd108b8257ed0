/*
 * Sorts world objects into dolls, props, fixtures and the rest by the components they carry, tells
 * whether one is in play, and counts scene loads through an event subscription that lasts as long
 * as its watch.
 */
#include "SoakWorld.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/dolls/Doll_Controller.h"
#include "game/props/Prop_Controller.h"

namespace soak {

const dh::GameObject* DollOrPropAbove(const dh::GameObject& object) {
  for (const dh::GameObject* o = &object; o; o = o->Parent())
    if (o->GetComponent<Doll_Controller>() || o->GetComponent<Prop_Controller>()) return o;
  return nullptr;
}

ObjectKind KindOf(const dh::GameObject& object) {
  if (object.GetComponent<Doll_Controller>()) return ObjectKind::Doll;
  if (object.GetComponent<Prop_Controller>()) return ObjectKind::Prop;
  // A collider on a part of a doll or prop belongs to its owner, so that part is Other, not
  // Fixture.
  if (object.GetComponent<dh::Collider2D>() && !DollOrPropAbove(object)) return ObjectKind::Fixture;
  return ObjectKind::Other;
}

bool IsPlayable(const dh::GameObject& object) {
  return object.IsLive() && !object.IsDestroyed() && object.ActiveInHierarchy();
}

LoadWatch::LoadWatch(dh::World& world) : world_(world) {
  subscription_ = world_.Scenes().sceneLoaded.Subscribe([this](int) { ++count_; });
}

// The handler holds this watch's address, so it must be gone before the watch is; the world must
// outlive both.
LoadWatch::~LoadWatch() {
  world_.Scenes().sceneLoaded.Unsubscribe(subscription_);
}

}  // namespace soak
