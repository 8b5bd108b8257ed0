// One physics step: integrate, sync, find contacts, deliver. See PhysicsWorld.cpp for the rules.
#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace dh {

namespace {
bool BoundsOverlap(const Bounds2D& a, const Bounds2D& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}
}  // namespace

void PhysicsWorld::PhysicsStep(World& world) {
  ++step_;
  IntegrateBodies(world.Time().fixedDeltaTime);
  Sync();
  UpdateContacts();
  QueueStays();
  SortStepEvents();
  DeliverStep();
  HandOverFallen();
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::IntegrateBodies(float dt) {
  for (std::size_t i = 0; i < activeBodies_.size(); ++i) {
    Body& slot = bodies_[activeBodies_[i]];
    Rigidbody2D& b = *slot.body;
    if (b.isKinematic || !b.IsAlive()) continue;
    Vec2 v = b.velocity + gravity * (b.gravityScale * dt);
    if (v.x == 0 && v.y == 0) {
      b.velocity = v;
      continue;
    }
    const Vec2 d = ResolveSolids(slot, v * dt, v);
    b.velocity = v;
    if (d.x == 0 && d.y == 0) continue;
    Transform& t = b.transform();
    const Vec3 p = t.Position();
    t.SetPosition({p.x + d.x, p.y + d.y, p.z});
    if (p.y + d.y < fallLimit_ && fallHandler_) fellBelow_.emplace_back(&b);
  }
}

void PhysicsWorld::SetFallLimit(float y, std::function<void(Rigidbody2D&)> handler) {
  fallLimit_ = y;
  fallHandler_ = std::move(handler);
}

// After delivery, so that a handler moving the body never disturbs the step; a body switched off
// or made kinematic meanwhile is no longer falling.
void PhysicsWorld::HandOverFallen() {
  std::vector<Ref<Rigidbody2D>> fallen;
  fallen.swap(fellBelow_);
  for (const Ref<Rigidbody2D>& body : fallen)
    if (body && body->IsActiveAndEnabled() && body->simulated && !body->isKinematic && fallHandler_)
      fallHandler_(*body);
}

// Pushes the body's solid colliders out of solid colliders that are static or kinematic, and
// takes away the part of its velocity that drives it into them. Returns the corrected move.
Vec2 PhysicsWorld::ResolveSolids(Body& body, Vec2 displacement, Vec2& velocity) {
  std::vector<int32_t> candidates;
  for (int32_t own : body.proxies) {
    Collider2D& c = *proxies_[own].collider;
    if (c.isTrigger || !c.IsAlive()) continue;
    ShapeGeometry shape = c.WorldShape();
    if (shape.IsEmpty()) continue;
    shape.center = shape.center + displacement;
    candidates.clear();
    broadPhase_.Query(shape.Aabb(), [&](int32_t other) { candidates.push_back(other); });
    for (int32_t other : candidates) {
      const Proxy& q = proxies_[other];
      if (q.body == proxies_[own].body || (q.body >= 0 && !bodies_[q.body].body->isKinematic)) continue;
      Collider2D& solid = *q.collider;
      if (solid.isTrigger || !solid.IsAlive()) continue;
      if (!LayersCollide(c.gameObject().layer, solid.gameObject().layer)) continue;
      ShapePenetration pen;
      if (!shape.Penetration(solid.WorldShape(), pen)) continue;
      const Vec2 push = pen.normal * -pen.depth;
      displacement = displacement + push;
      shape.center = shape.center + push;
      const float into = Dot(velocity, pen.normal);
      if (into > 0) velocity = velocity - pen.normal * into;
    }
  }
  return displacement;
}

// ---------------------------------------------------------------- contacts

void PhysicsWorld::UpdateContacts() {
  recheck_.clear();
  for (std::size_t i = 0; i < moved_.size(); ++i) {
    const int32_t id = moved_[i];
    if (!proxies_[id].moved) continue;
    proxies_[id].moved = false;
    ++markRound_;
    for (int32_t c = contacts_.FirstOf(id); c >= 0; c = contacts_.NextOf(c, id)) {
      partnerMarks_[contacts_.OtherOf(c, id)] = markRound_;
      ContactTable::Contact& contact = contacts_.At(c);
      if (contact.checkedStep == step_) continue;
      contact.checkedStep = step_;
      recheck_.push_back(c);
    }
    if (proxies_[id].tree >= 0) FindNewContacts(id);
  }
  moved_.clear();
  for (int32_t c : recheck_)
    if (!StillTouching(c)) EndContact(c, stepEnded_);
}

// Walks the proxies whose fat bounds overlap this one's (see FindNear), dropping stale entries.
// Partners already in contact carry this round's mark (set by UpdateContacts). Cheap tests on the
// proxies' own data go first; MayPair reads the colliders and objects, so only pairs that are new
// and overlap get that far.
void PhysicsWorld::FindNewContacts(int32_t id) {
  Proxy& self = proxies_[id];
  std::vector<NearProxy>& near = self.near;
  for (std::size_t i = 0; i < near.size();) {
    if (!IsCurrent(near[i])) {
      near[i] = near.back();
      near.pop_back();
      continue;
    }
    const int32_t other = near[i++].proxy;
    const Proxy& q = proxies_[other];
    if (q.body == self.body || !BoundsOverlap(self.bounds, q.bounds)) continue;
    if (partnerMarks_[other] == markRound_ || !self.shape.Overlaps(q.shape) || !MayPair(id, other)) continue;
    partnerMarks_[other] = markRound_;
    const bool first = self.serial < q.serial;
    const int32_t c = first ? contacts_.Add(id, other, step_) : contacts_.Add(other, id, step_);
    stepBegun_.push_back({{std::min(self.serial, q.serial), std::max(self.serial, q.serial)},
                          {c, contacts_.At(c).generation}});
  }
}

bool PhysicsWorld::MayPair(int32_t a, int32_t b) const {
  const Proxy& pa = proxies_[a];
  const Proxy& pb = proxies_[b];
  if (pa.body == pb.body) return false;  // both static, or one body
  const Collider2D& ca = *pa.collider;
  const Collider2D& cb = *pb.collider;
  if (!ca.isTrigger && !cb.isTrigger) return false;
  if (!PartyAlive(pa) || !PartyAlive(pb)) return false;
  return allLayersCollide_ || LayersCollide(ca.gameObject().layer, cb.gameObject().layer);
}

// Only what a move can change: QueueStays, which every surviving contact goes through next, ends
// the contacts whose parties died or stopped being triggers.
bool PhysicsWorld::StillTouching(int32_t c) const {
  const ContactTable::Contact& contact = contacts_.At(c);
  const Proxy& a = proxies_[contact.proxy[0]];
  const Proxy& b = proxies_[contact.proxy[1]];
  if (a.tree < 0 || b.tree < 0 || !BoundsOverlap(a.bounds, b.bounds) || !a.shape.Overlaps(b.shape))
    return false;
  return allLayersCollide_ || LayersCollide(a.collider->gameObject().layer, b.collider->gameObject().layer);
}

// Destroyed colliders and bodies read as gone from the moment they are destroyed, although their
// goodbye callbacks come at the end of the frame.
bool PhysicsWorld::PartyAlive(const Proxy& p) const {
  return p.collider->IsAlive() && (p.body < 0 || bodies_[p.body].body->IsAlive());
}

// Every contact that did not begin in this step stays, unless a party was destroyed or neither is
// a trigger any more; those end here instead.
void PhysicsWorld::QueueStays() {
  const std::vector<int32_t>& live = contacts_.Live();
  for (std::size_t i = 0; i < live.size();) {
    const int32_t c = live[i];
    const ContactTable::Contact& contact = contacts_.At(c);
    if (contact.beganStep == step_) {  // its begin is queued
      ++i;
      continue;
    }
    const Proxy& a = proxies_[contact.proxy[0]];
    const Proxy& b = proxies_[contact.proxy[1]];
    if (!PartyAlive(a) || !PartyAlive(b) || !(a.collider->isTrigger || b.collider->isTrigger)) {
      EndContact(c, stepEnded_);  // swaps another contact into place i
      continue;
    }
    stepStays_.push_back({c, contact.generation});
    ++i;
  }
}

ContactSide PhysicsWorld::SideOf(int32_t proxy) const {
  const Proxy& p = proxies_[proxy];
  return {p.collider, p.body >= 0 ? bodies_[p.body].body : nullptr};
}

void PhysicsWorld::EndContact(int32_t c, std::vector<EndedContact>& into) {
  const ContactTable::Contact& contact = contacts_.At(c);
  into.push_back({{SideOf(contact.proxy[0]), SideOf(contact.proxy[1])},
                  contact.notified,
                  {proxies_[contact.proxy[0]].serial, proxies_[contact.proxy[1]].serial}});
  contacts_.Remove(c);
}

void PhysicsWorld::EndContactsOf(int32_t proxy, std::vector<EndedContact>& into) {
  for (int32_t c = contacts_.FirstOf(proxy); c >= 0; c = contacts_.FirstOf(proxy)) EndContact(c, into);
}

// ---------------------------------------------------------------- delivery

// Ends and begins go out by pair, in the order the colliders came into physics (side 0 is the
// earlier one), whatever order the tree found them in. Stays keep the order contacts began.
void PhysicsWorld::SortStepEvents() {
  std::sort(stepEnded_.begin(), stepEnded_.end(), [](const EndedContact& a, const EndedContact& b) {
    return std::tie(a.serial[0], a.serial[1]) < std::tie(b.serial[0], b.serial[1]);
  });
  std::sort(stepBegun_.begin(), stepBegun_.end(), [](const BegunContact& a, const BegunContact& b) {
    return std::tie(a.serial[0], a.serial[1]) < std::tie(b.serial[0], b.serial[1]);
  });
}

void PhysicsWorld::DeliverStep() {
  std::vector<EndedContact> ended;
  std::vector<BegunContact> begun;
  std::vector<QueuedContact> stays;
  ended.swap(stepEnded_);
  begun.swap(stepBegun_);
  stays.swap(stepStays_);
  DeliverEnded(ended);
  for (const BegunContact& b : begun) DeliverQueued(b.queued, ContactPhase::Enter);
  for (const QueuedContact& q : stays) DeliverQueued(q, ContactPhase::Stay);
  // Keep the buffers for the next step.
  ended.clear();
  begun.clear();
  stays.clear();
  stepEnded_.swap(ended);
  stepBegun_.swap(begun);
  stepStays_.swap(stays);
}

// A contact with an object that a scene unload takes away ends in silence for the survivor.
void PhysicsWorld::DeliverEnded(const std::vector<EndedContact>& ended) {
  const bool unloading = world_.Scenes().Unloading();
  for (const EndedContact& e : ended)
    for (int side = 0; side < 2; ++side) {
      if (!(e.notified & (1u << side))) continue;
      if (unloading && GoneWithTheScene(e.side[1 - side])) continue;
      DeliverContact(ContactPhase::Exit, e.side[side], *e.side[1 - side].collider);
    }
}

bool PhysicsWorld::GoneWithTheScene(const ContactSide& side) {
  return !side.collider->IsAlive() || side.collider->gameObject().IsDestroyed() ||
         (side.body && !side.body->IsAlive());
}

// Whether a party's objects act on a stay as things are now: the collider's own object, or the
// object of its body when that is another one.
bool PhysicsWorld::HearsStay(const Proxy& self) const {
  const Body* body = self.body >= 0 ? &bodies_[self.body] : nullptr;
  const bool dynamic = body && !body->body->isKinematic;
  auto hears = [dynamic](const GameObject& o) {
    if (!(o.ComponentHooks() & kHookTriggerStay)) return false;
    switch (o.HearsStays()) {
      case GameObject::StayHearing::Always:
        return true;
      case GameObject::StayHearing::Never:
        return false;
      case GameObject::StayHearing::WhileDynamic:
        return dynamic;
    }
    return true;
  };
  return hears(*self.object) || (body && body->object != self.object && hears(*body->object));
}

// Each side is delivered only while the contact is still the one that was queued: a handler on
// the first side may have ended it. A stay goes only to a side that hears it at that moment (an
// earlier handler of the step may have picked up or dropped something).
void PhysicsWorld::DeliverQueued(const QueuedContact& q, ContactPhase phase) {
  for (int side = 0; side < 2; ++side) {
    if (!contacts_.IsCurrent(q.contact, q.generation)) return;
    ContactTable::Contact& contact = contacts_.At(q.contact);
    const uint8_t bit = static_cast<uint8_t>(1u << side);
    if (phase == ContactPhase::Enter) {
      contact.notified |= bit;
    } else if (!(contact.notified & bit)) {
      continue;
    }
    const Proxy& self = proxies_[contact.proxy[side]];
    if (phase == ContactPhase::Stay && !HearsStay(self)) continue;
    Collider2D& other = *proxies_[contact.proxy[1 - side]].collider;
    DeliverContact(phase, *self.object, self.body >= 0 ? bodies_[self.body].object : nullptr, other);
  }
}

}  // namespace dh
