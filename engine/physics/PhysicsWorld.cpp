#include "engine/physics/PhysicsWorld.h"
// How contacts work here.
//
// Every enabled collider has a proxy: its world shape, its place in Box2D's dynamic tree, and the
// body it belongs to. A proxy is looked at in a step only when its transform's version changed,
// when it was enabled, or when its body came back; colliders under a body out of physics are
// parked and cost nothing. Contacts are kept only while two shapes overlap, so a pair of resting
// props costs one stay event per step and no geometry.
//
// Rules: a pair may touch when at least one collider is a trigger, not both are static, they do
// not share a body, both are alive and their layers collide. A moved proxy re-tests its own
// contacts and asks the tree for new ones. Ends found in a step go out first, then begins, then
// stays (in the order the contacts began); events are collected first and delivered after the
// step, each re-checked against its contact's generation so that a handler that ends a contact
// (by disabling, destroying, deactivating or unsimulating) cancels what was still queued for it.
// Ends caused by such a change are delivered at once, to the parties that heard the begin.
// A collider that comes under another body (its object reparented) ends its contacts, which the old
// body's object heard begin, and begins them anew with the new one.
// While a scene unload destroys the old scene, a survivor is not told of its contacts with what
// goes (DeliverEnded): run-wide objects keep what they knew of the old scene until the new one
// has loaded.
//
// Assumptions: a collider's body is looked up again when it is enabled, when a body above it is
// enabled or simulated again, when a static collider moves, and when its body's object stops
// being its ancestor. Changing isTrigger or a layer of two resting colliders takes effect when one
// of them moves (isTrigger also at the next stay).

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace dh {

PhysicsWorld::PhysicsWorld(World& world) : world_(world), layerMatrix_(32, ~0u) {}

// Objects go before systems when a world ends, so there is nothing left to tell.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::ComponentFreed(Component& component) {
  if (auto* collider = dynamic_cast<Collider2D*>(&component)) RemoveCollider(*collider, false);
  if (auto* body = dynamic_cast<Rigidbody2D*>(&component)) RemoveBody(*body, false);
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::AddCollider(Collider2D& c) {
  if (c.proxy_ >= 0) return;
  int32_t id;
  if (!freeProxies_.empty()) {
    id = freeProxies_.back();
    freeProxies_.pop_back();
  } else {
    id = static_cast<int32_t>(proxies_.size());
    proxies_.emplace_back();
    treeStamps_.push_back(0);
    partnerMarks_.push_back(0);
  }
  Proxy& p = proxies_[id];
  p = Proxy{};
  p.collider = &c;
  p.object = &c.gameObject();
  p.transform = &c.transform();
  p.serial = nextSerial_++;
  c.proxy_ = id;
  Unpark(id);
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool tellParties) {
  const int32_t id = c.proxy_;
  if (id < 0) return;
  std::vector<EndedContact> ended;
  EndContactsOf(id, ended);
  RemoveFromTree(id);
  Park(id);
  AttachToBody(id, -1);
  proxies_[id] = Proxy{};
  freeProxies_.push_back(id);
  c.proxy_ = -1;
  if (tellParties) DeliverEnded(ended);
}

void PhysicsWorld::RemoveFromTree(int32_t proxy) {
  Proxy& p = proxies_[proxy];
  if (p.tree < 0) return;
  broadPhase_.Destroy(p.tree);
  p.tree = -1;
  p.near.clear();
  ++treeStamps_[proxy];
}

// Pairs are recorded when the later of two proxies gets its fat bounds, on both sides; fat bounds
// hold the shape, so two shapes can overlap only while such a record of their current bounds
// exists. A moving proxy then tests its own list instead of walking the tree every step.
void PhysicsWorld::FindNear(int32_t id) {
  Proxy& p = proxies_[id];
  ++treeStamps_[id];
  p.near.clear();
  const NearProxy self{id, treeStamps_[id]};
  broadPhase_.Query(broadPhase_.FatBounds(p.tree), [&](int32_t other) {
    if (other == id) return;
    p.near.push_back({other, treeStamps_[other]});
    AddNear(other, self);
  });
  p.nearPurgeAt = std::max<std::size_t>(16, 2 * p.near.size());
}

// A resting proxy never walks its list, so additions drop stale entries once it has doubled.
void PhysicsWorld::AddNear(int32_t id, NearProxy near) {
  Proxy& p = proxies_[id];
  if (p.near.size() >= p.nearPurgeAt) {
    std::erase_if(p.near, [&](const NearProxy& n) { return !IsCurrent(n); });
    p.nearPurgeAt = std::max<std::size_t>(16, 2 * p.near.size());
  }
  p.near.push_back(near);
}

void PhysicsWorld::Park(int32_t proxy) {
  Proxy& p = proxies_[proxy];
  if (p.scan < 0) return;
  const ScanEntry last = scan_.back();
  scan_[p.scan] = last;
  proxies_[last.proxy].scan = p.scan;
  scan_.pop_back();
  p.scan = -1;
}

void PhysicsWorld::Unpark(int32_t proxy) {
  Proxy& p = proxies_[proxy];
  if (p.scan < 0) {
    p.scan = static_cast<int32_t>(scan_.size());
    scan_.push_back({p.transform, p.transform->Version(), proxy});
  }
  MarkDirty(proxy);
}

void PhysicsWorld::MarkDirty(int32_t proxy) {
  Proxy& p = proxies_[proxy];
  if (p.dirty) return;
  p.dirty = true;
  dirty_.push_back(proxy);
}

void PhysicsWorld::AttachToBody(int32_t proxy, int32_t slot) {
  Proxy& p = proxies_[proxy];
  if (p.body == slot) return;
  if (p.body >= 0) std::erase(bodies_[p.body].proxies, proxy);
  p.body = slot;
  if (slot >= 0) bodies_[slot].proxies.push_back(proxy);
}

// ---------------------------------------------------------------- bodies

int32_t PhysicsWorld::BodySlotOf(Rigidbody2D& b) {
  if (b.slot_ >= 0) return b.slot_;
  int32_t slot;
  if (!freeBodies_.empty()) {
    slot = freeBodies_.back();
    freeBodies_.pop_back();
  } else {
    slot = static_cast<int32_t>(bodies_.size());
    bodies_.emplace_back();
  }
  bodies_[slot] = Body{};
  bodies_[slot].body = &b;
  bodies_[slot].object = &b.gameObject();
  b.slot_ = slot;
  return slot;
}

void PhysicsWorld::BodyChanged(Rigidbody2D& b, bool effective) {
  const int32_t slot = BodySlotOf(b);
  const bool cameBack = effective && !bodies_[slot].effective;
  SetBodyEffective(slot, effective, true);
  if (cameBack) ReresolveBelow(b);
}

// A body that appears or comes back may be nearer to colliders below it than what they had.
void PhysicsWorld::ReresolveBelow(Rigidbody2D& b) {
  for (Collider2D* c : b.gameObject().GetComponentsInChildren<Collider2D>(false)) {
    if (c->proxy_ < 0) continue;
    proxies_[c->proxy_].resolved = false;
    Unpark(c->proxy_);
  }
}

void PhysicsWorld::SetBodyEffective(int32_t slot, bool effective, bool tellParties) {
  Body& body = bodies_[slot];
  if (body.effective == effective) return;
  body.effective = effective;
  if (effective) {
    body.active = static_cast<int32_t>(activeBodies_.size());
    activeBodies_.push_back(slot);
    for (int32_t proxy : body.proxies) Unpark(proxy);
    return;
  }
  const int32_t last = activeBodies_.back();
  activeBodies_[body.active] = last;
  bodies_[last].active = body.active;
  activeBodies_.pop_back();
  body.active = -1;
  std::vector<EndedContact> ended;
  for (int32_t proxy : body.proxies) {
    EndContactsOf(proxy, ended);
    RemoveFromTree(proxy);
    Park(proxy);
  }
  if (tellParties) DeliverEnded(ended);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& b, bool tellParties) {
  const int32_t slot = b.slot_;
  if (slot < 0) return;
  SetBodyEffective(slot, false, tellParties);
  // Its colliders fall to the next body up, or become static.
  const std::vector<int32_t> orphans = bodies_[slot].proxies;
  for (int32_t proxy : orphans) {
    AttachToBody(proxy, -1);
    proxies_[proxy].resolved = false;
    Unpark(proxy);
  }
  bodies_[slot] = Body{};
  freeBodies_.push_back(slot);
  b.slot_ = -1;
}

// ---------------------------------------------------------------- layers

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    world_.GetLog().Write("SetLayerCollision: layers are 0 to 31, not " + std::to_string(a) + " and " +
                          std::to_string(b));
    return;
  }
  const uint32_t bitA = 1u << a, bitB = 1u << b;
  layerMatrix_[a] = collide ? (layerMatrix_[a] | bitB) : (layerMatrix_[a] & ~bitB);
  layerMatrix_[b] = collide ? (layerMatrix_[b] | bitA) : (layerMatrix_[b] & ~bitA);
  allLayersCollide_ =
      std::all_of(layerMatrix_.begin(), layerMatrix_.end(), [](uint32_t m) { return m == ~0u; });
  // Every pair may have changed: let each proxy re-test its contacts and look for new ones.
  for (const ScanEntry& e : scan_)
    if (proxies_[e.proxy].tree >= 0) MarkMoved(e.proxy);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return true;
  return (layerMatrix_[a] >> b) & 1u;
}

}  // namespace dh
