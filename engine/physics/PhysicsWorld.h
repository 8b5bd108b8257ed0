#pragma once
// The 2D physics of a world: trigger contacts, dynamic bodies under gravity, solid colliders that
// stop dynamic bodies, and point and ray queries. Box2D supplies the geometry and the broad phase;
// the contact rules are ours (see PhysicsWorld.cpp).
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Component.h"  // WorldSystem.h names Component
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/ContactTable.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapeGeometry.h"

namespace dh {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// Finds trigger contacts each physics step and tells both parties; answers point and ray queries.
class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 gravity{0, -9.81f};  ///< world units per second squared

  /// Bodies take their transforms' poses, dynamic bodies integrate (and are stopped by solid
  /// colliders), overlaps are found at the new poses, then the step's contact events go out.
  void PhysicsStep(World& world) override;
  void ComponentFreed(Component& component) override;

  /// Colliders containing p, triggers included, nearest the camera first (see Pick).
  std::vector<Collider2D*> OverlapPointAll(Vec2 p, uint32_t layerMask = ~0u);
  /// The collider at p nearest the camera: lowest world z of its object, then the later-created
  /// object; null when there is none.
  Collider2D* Pick(Vec2 p, uint32_t layerMask = ~0u);
  /// The first collider along the ray; one containing the origin is met at distance 0, ties go as
  /// in Pick. A zero direction makes it the pick at the origin.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                       uint32_t layerMask = ~0u);
  /// Whether colliders on layers a and b (0-31) pair up; all pairs do until a scene says otherwise.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

  /// A dynamic body whose position falls below `y` in a step is handed to `handler` after the
  /// step's contact events are out, so the handler may move it; the next step sees the move. A
  /// body that stays below is handed over again every step it still moves. Until set, and with an
  /// empty handler, nothing is handed over.
  void SetFallLimit(float y, std::function<void(Rigidbody2D&)> handler);
  float FallLimit() const { return fallLimit_; }

  /// Touching pairs right now.
  std::size_t ContactCount() const { return contacts_.Count(); }
  /// Whether any collider of `body` touches `other` right now: a contact has begun and not ended,
  /// told or still queued. An object with several colliders on one body hears a partner end for
  /// each of them; this tells whether the partner is still touched by another. One lookup per
  /// collider of the body, however many partners each has.
  bool IsTouching(const Rigidbody2D& body, const Collider2D& other) const;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // A proxy whose fat bounds overlapped, as of the fat bounds it had then (see treeStamps_).
  struct NearProxy {
    int32_t proxy;
    uint32_t stamp;
  };
  struct Proxy {
    Collider2D* collider = nullptr;  // null: a free slot
    GameObject* object = nullptr;    // the collider's
    const Transform* transform = nullptr;
    int32_t tree = -1;  // broad-phase id while the shape is in the tree
    int32_t body = -1;  // body slot; -1: static
    int32_t scan = -1;  // position in scan_; -1 while parked under a body out of physics
    uint64_t serial = 0;
    ShapeGeometry shape;
    Bounds2D bounds;               // of shape
    std::vector<NearProxy> near;   // the only proxies this one can touch; may hold stale entries
    std::size_t nearPurgeAt = 16;  // size of near that makes the next addition drop stale entries
    bool resolved = false;         // body looked up since the last change above it
    bool moved = false;            // in moved_
    bool dirty = false;            // in dirty_
  };
  struct ScanEntry {
    const Transform* transform;
    uint32_t version;
    int32_t proxy;
  };
  struct Body {
    Rigidbody2D* body = nullptr;  // null: a free slot
    GameObject* object = nullptr;
    std::vector<int32_t> proxies;
    int32_t active = -1;  // position in activeBodies_
    bool effective = false;
  };
  struct EndedContact {
    ContactSide side[2];
    uint8_t notified;
    uint64_t serial[2];  // of the two proxies: the order in which the step delivers
  };
  struct QueuedContact {
    int32_t contact;
    uint32_t generation;
  };
  // A begin, with the serials of its two proxies (side 0 first) that the step delivers begins by,
  // kept beside it so that sorting a heap's thousands of begins reads no contact or proxy.
  struct BegunContact {
    uint64_t serial[2];
    QueuedContact queued;
  };

  // Registration (PhysicsWorld.cpp).
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c, bool tellParties);
  void BodyChanged(Rigidbody2D& b, bool effective);
  void RemoveBody(Rigidbody2D& b, bool tellParties);
  int32_t BodySlotOf(Rigidbody2D& b);
  void SetBodyEffective(int32_t slot, bool effective, bool tellParties);
  void ReresolveBelow(Rigidbody2D& b);
  void Park(int32_t proxy);
  void Unpark(int32_t proxy);
  void MarkDirty(int32_t proxy);
  void AttachToBody(int32_t proxy, int32_t slot);
  void RemoveFromTree(int32_t proxy);
  void FindNear(int32_t proxy);
  void AddNear(int32_t proxy, NearProxy near);
  bool IsCurrent(const NearProxy& near) const { return treeStamps_[near.proxy] == near.stamp; }

  // Keeping proxies in step with their transforms (PhysicsWorldSync.cpp).
  void Sync();
  void Refresh(int32_t proxy);
  void ResolveBody(int32_t proxy);
  void MarkMoved(int32_t proxy);

  // The step (PhysicsWorldStep.cpp).
  void IntegrateBodies(float dt);
  Vec2 ResolveSolids(Body& body, Vec2 displacement, Vec2& velocity);
  void UpdateContacts();
  void FindNewContacts(int32_t proxy);
  void RecheckContact(int32_t contact);
  void QueueStays();
  bool MayPair(int32_t a, int32_t b) const;
  bool PartyAlive(const Proxy& p) const;
  bool StillTouching(int32_t contact) const;
  void EndContact(int32_t contact, std::vector<EndedContact>& into);
  void EndContactsOf(int32_t proxy, std::vector<EndedContact>& into);
  ContactSide SideOf(int32_t proxy) const;
  void SortStepEvents();
  void DeliverStep();
  void DeliverEnded(const std::vector<EndedContact>& ended);
  static bool GoneWithTheScene(const ContactSide& side);
  void DeliverQueued(const QueuedContact& q, ContactPhase phase);
  bool HearsStay(const Proxy& self) const;
  void HandOverFallen();

  // Queries (PhysicsWorldQueries.cpp).
  void SortNearestFirst(std::vector<int32_t>& proxies) const;
  bool MatchesMask(int32_t proxy, uint32_t layerMask) const;

  World& world_;
  BroadPhase broadPhase_;
  ContactTable contacts_;
  std::vector<Proxy> proxies_;
  std::vector<int32_t> freeProxies_;
  // Per proxy slot, kept when the slot is reused: bumped whenever its fat bounds change or it
  // leaves the tree, which makes every NearProxy naming the old bounds stale.
  std::vector<uint32_t> treeStamps_;
  // Per proxy slot: equal to markRound_ while it is a partner of the proxy being updated.
  std::vector<uint64_t> partnerMarks_;
  uint64_t markRound_ = 0;
  std::vector<ScanEntry> scan_;
  std::vector<int32_t> dirty_, moved_, toPark_;
  std::vector<Body> bodies_;
  std::vector<int32_t> freeBodies_;
  std::vector<int32_t> activeBodies_;
  std::vector<int32_t> recheck_;
  std::vector<EndedContact> stepEnded_;
  std::vector<BegunContact> stepBegun_;
  std::vector<QueuedContact> stepStays_;
  std::vector<uint32_t> layerMatrix_;  // bit b of entry a: layers a and b pair
  bool allLayersCollide_ = true;       // layerMatrix_ is all ones: no need to read layers
  uint64_t step_ = 0;
  uint64_t nextSerial_ = 1;
  float fallLimit_ = -std::numeric_limits<float>::infinity();
  std::function<void(Rigidbody2D&)> fallHandler_;
  std::vector<Ref<Rigidbody2D>> fellBelow_;
};

}  // namespace dh
