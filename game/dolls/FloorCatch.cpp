#include "game/dolls/FloorCatch.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/ENV_FloorCollider.h"

namespace {

using Carries = ENV_FloorCollider::FloorCollidesWith;

std::optional<dh::Bounds2D> TriggerBounds(const ENV_FloorCollider& floor) {
  const dh::Collider2D* trigger = floor.GetComponent<dh::Collider2D>();
  if (!trigger || !trigger->IsActiveAndEnabled()) return std::nullopt;
  return trigger->Bounds();
}

// Dolls stand on floors only; props also on tables and shelves.
bool IsSurface(const ENV_FloorCollider& floor) {
  const int layer = floor.gameObject().layer;
  return floor.IsActiveAndEnabled() && (layer == Layer::kFloor || layer == Layer::kPropSurface);
}

bool LandsOn(const ENV_FloorCollider& floor, bool doll) {
  if (!IsSurface(floor) || (doll && floor.gameObject().layer != Layer::kFloor)) return false;
  return floor.collidesWith == Carries::Both || floor.collidesWith == (doll ? Carries::Doll : Carries::Prop);
}

// The bounds of every collider that moves with the body: its lowest point is its foot.
std::optional<dh::Bounds2D> BodyBounds(const dh::Rigidbody2D& body) {
  std::optional<dh::Bounds2D> all;
  for (const dh::Collider2D* c : body.gameObject().GetComponentsInChildren<dh::Collider2D>()) {
    if (c->AttachedRigidbody() != &body || !c->IsActiveAndEnabled()) continue;
    const dh::Bounds2D b = c->Bounds();
    all = all ? dh::Bounds2D{{std::min(all->min.x, b.min.x), std::min(all->min.y, b.min.y)},
                             {std::max(all->max.x, b.max.x), std::max(all->max.y, b.max.y)}}
              : b;
  }
  return all;
}

}  // namespace

void FloorCatch::FloorEnabled(ENV_FloorCollider& floor) {
  floors_->emplace_back(&floor);
  UpdateFallLimit(floor.world());
}

void FloorCatch::FloorDisabled(ENV_FloorCollider& floor) {
  std::erase_if(*floors_, [&](const dh::Ref<ENV_FloorCollider>& f) { return !f || f.Get() == &floor; });
  UpdateFallLimit(floor.world());
}

// Below the bottom of the lowest floor or shelf, whatever it carries. In a scene without any (the
// start scene) whatever falls has nowhere to land: it waits in the air until floors come back.
void FloorCatch::UpdateFallLimit(dh::World& world) {
  float lowest = std::numeric_limits<float>::infinity();
  for (const dh::Ref<ENV_FloorCollider>& floor : *floors_)
    if (floor && IsSurface(*floor))
      if (std::optional<dh::Bounds2D> b = TriggerBounds(*floor)) lowest = std::min(lowest, b->min.y);
  dh::PhysicsWorld& physics = world.System<dh::PhysicsWorld>();
  if (lowest == std::numeric_limits<float>::infinity()) {
    physics.SetFallLimit(std::numeric_limits<float>::infinity(), &FloorCatch::Land);
    return;
  }
  physics.SetFallLimit(lowest - kMargin, &FloorCatch::Land);
  ResumeWaitingFalls();
}

// A body that waited where it was held falls on; one that was put somewhere meanwhile (a doll
// placed back by the scene change) stays where it was put.
void FloorCatch::ResumeWaitingFalls() {
  std::vector<Waiting> waiting;
  waiting.swap(*waiting_);
  for (const Waiting& w : waiting)
    if (w.body && w.body->isKinematic && w.body->transform().Position() == w.at) w.body->SetKinematic(false);
}

void FloorCatch::Wait(dh::Rigidbody2D& body) {
  body.SetKinematic(true);
  waiting_->push_back({&body, body.transform().Position()});
}

ENV_FloorCollider* FloorCatch::LowestCarrying(bool doll) {
  ENV_FloorCollider* lowest = nullptr;
  float lowestY = std::numeric_limits<float>::infinity();
  for (const dh::Ref<ENV_FloorCollider>& floor : *floors_) {
    if (!floor || !LandsOn(*floor, doll)) continue;
    const std::optional<dh::Bounds2D> b = TriggerBounds(*floor);
    if (b && b->min.y < lowestY) {
      lowest = floor.Get();
      lowestY = b->min.y;
    }
  }
  return lowest;
}

// The body's lowest point goes to the middle of the floor's trigger, and its middle within the
// floor's width; it keeps falling from there, at rest, so its foot meets the floor. With no floor
// that carries it, it waits where it is.
void FloorCatch::Land(dh::Rigidbody2D& body) {
  const bool doll = body.GetComponent<Doll_Controller>() != nullptr;
  const ENV_FloorCollider* floor = LowestCarrying(doll);
  const std::optional<dh::Bounds2D> extent = BodyBounds(body);
  if (!extent) return;
  if (!floor) return Wait(body);
  const dh::Bounds2D target = *TriggerBounds(*floor);
  const float middleX = extent->Center().x;
  const float halfWidth = std::min(extent->Extents().x, target.Extents().x);
  const float x = std::clamp(middleX, target.min.x + halfWidth, target.max.x - halfWidth);
  dh::Transform& t = body.transform();
  const dh::Vec3 p = t.Position();
  t.SetPosition({p.x + (x - middleX), p.y + (target.Center().y - extent->min.y), p.z});
  body.velocity = {0, 0};
}
