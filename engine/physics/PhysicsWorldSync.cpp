// Keeping proxies in step with their transforms: only proxies whose transform version changed,
// or that were marked dirty (enabled, re-attached), are refreshed.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace dh {

// A refresh can bring a body back, which unparks and dirties more proxies: hence index loops and
// draining the dirty list until it stays empty.
void PhysicsWorld::Sync() {
  for (std::size_t i = 0; i < scan_.size(); ++i)
    if (scan_[i].transform->Version() != scan_[i].version) Refresh(scan_[i].proxy);
  while (!dirty_.empty()) {
    std::vector<int32_t> dirty;
    dirty.swap(dirty_);
    for (int32_t id : dirty)
      if (proxies_[id].dirty) Refresh(id);
  }
  for (int32_t id : toPark_) {
    const Proxy& p = proxies_[id];
    if (p.collider && p.body >= 0 && !bodies_[p.body].effective) Park(id);
  }
  toPark_.clear();
}

void PhysicsWorld::Refresh(int32_t id) {
  Proxy& p = proxies_[id];
  const bool wasDirty = p.dirty;
  p.dirty = false;
  if (!p.collider) return;
  if (p.scan >= 0) scan_[p.scan].version = p.transform->Version();
  const int32_t bodyBefore = p.body;
  ResolveBody(id);
  if (p.body >= 0 && !bodies_[p.body].effective) {
    MarkMoved(id);
    RemoveFromTree(id);
    toPark_.push_back(id);
    return;
  }
  const ShapeGeometry shape = p.collider->WorldShape();
  // A transform change that leaves the 2D shape where it was and the collider on the same body (a
  // new depth, as draw order steps do to every prop at each settle) cannot begin or end a
  // contact: nothing to re-test.
  if (!wasDirty && p.tree >= 0 && p.body == bodyBefore && shape == p.shape) return;
  MarkMoved(id);
  const Bounds2D bounds = shape.Aabb();
  if (shape.IsEmpty()) {
    RemoveFromTree(id);
  } else if (p.tree < 0) {
    p.tree = broadPhase_.Create(bounds, id);
    FindNear(id);
  } else if (broadPhase_.Move(p.tree, bounds, shape.center - p.shape.center)) {
    FindNear(id);
  }
  p.shape = shape;
  p.bounds = bounds;
}

// Looking a body up walks the parents and their components, so it is done only when something
// may have changed it: see the assumptions at the top of PhysicsWorld.cpp.
void PhysicsWorld::ResolveBody(int32_t id) {
  Proxy& p = proxies_[id];
  if (p.resolved && p.body >= 0 && p.collider->gameObject().IsChildOf(bodies_[p.body].object)) return;
  p.resolved = true;
  Rigidbody2D* body = p.collider->AttachedRigidbody();
  const int32_t slot = body ? BodySlotOf(*body) : -1;
  // Events go to the body's object too: the old one heard the begins, so they end there, and the
  // pairs begin anew with the new body when the proxy re-tests.
  if (slot != p.body) EndContactsOf(id, stepEnded_);
  AttachToBody(id, slot);
  if (body && body->slot_ >= 0 && !bodies_[body->slot_].effective && body->simulated &&
      body->IsActiveAndEnabled())
    SetBodyEffective(body->slot_, true, false);
}

void PhysicsWorld::MarkMoved(int32_t id) {
  Proxy& p = proxies_[id];
  if (p.moved) return;
  p.moved = true;
  moved_.push_back(id);
}

}  // namespace dh
