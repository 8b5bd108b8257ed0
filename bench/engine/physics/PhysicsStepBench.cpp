// One physics step of a prop-filled scene, on our contact system and on Box2D's own world, side
// by side. 36 floor triggers cover a 100 x 20 area; each prop is a 1.4 x 0.7 box trigger with a
// small foot trigger below it, and one in ten falls (wrapping to the top when it drops out).
//
// Layouts: "Rows" puts props side by side along floors and shelves, each overlapping its two
// neighbours (rows beyond the area's 18 continue in further 100-wide blocks without floors);
// "Dense" scatters them at random points of the area. "Drag" adds 10 kinematic bodies moved
// every step, each over about five props (a bar along a row; in the dense layout a square sized
// to the props' density). The counters are per step: touching pairs, begin, stay and end events
// heard, and the props a dragger touches.
//
// Box2D models resting props as dynamic bodies with gravity scale 0 (its world makes no contacts
// between kinematic and static bodies) with sleep allowed; its listener counts begins and ends
// and each step walks the touching contacts, as our stay events do.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using dh::Vec2;

constexpr float kStep = 0.02f;
constexpr Vec2 kPropSize{1.4f, 0.7f};
constexpr Vec2 kFootSize{1.0f, 0.1f};
constexpr Vec2 kFootOffset{0, -0.35f};
constexpr float kBottom = -3, kTop = 21;  // a falling prop below kBottom starts again at kTop
constexpr int kWarmUpSteps = 60;          // past Box2D's time to sleep, and the first begins

enum class Layout { Rows, Dense };

struct Rect {
  Vec2 center, size;
};
struct PropPlace {
  Vec2 position;
  bool falls;
};
struct DraggerPath {
  Vec2 home, size;
  bool circles;  // sways in a small circle rather than along x
};

struct Scenario {
  std::vector<Rect> floors;
  std::vector<PropPlace> props;
  std::vector<DraggerPath> draggers;

  // Draggers sway along x (and, in the dense layout, in a small circle) a little every step.
  static Vec2 DraggerAt(const DraggerPath& d, int i, int step) {
    const float t = 0.05f * static_cast<float>(step) + static_cast<float>(i);
    return {d.home.x + 3 * std::sin(t), d.home.y + (d.circles ? 0.5f * std::cos(t) : 0)};
  }
};

// A small generator of our own, so both engines see the same points on every platform.
struct Lcg {
  uint64_t state = 42;
  float Next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
  }
};

std::vector<Rect> Floors() {
  std::vector<Rect> floors;
  for (int level = 0; level < 6; ++level)
    for (int column = 0; column < 6; ++column)
      floors.push_back({{100.0f / 6 * (column + 0.5f), 0.2f + 3.4f * level}, {16, 0.4f}});
  return floors;
}

// Rows rest with the foot on a floor (or a shelf 1.1 or 2.2 above it); 1.3 apart, so that each
// box overlaps its two neighbours by 0.1.
Vec2 RowSlot(int index) {
  const int perRow = 76, rowsPerBlock = 18;
  const int row = index / perRow, block = row / rowsPerBlock, rowInBlock = row % rowsPerBlock;
  const float floorTop = 0.4f + 3.4f * static_cast<float>(rowInBlock / 3);
  const float y = floorTop + 1.1f * static_cast<float>(rowInBlock % 3) + 0.35f;
  return {100.0f * static_cast<float>(block) + 0.7f + 1.3f * static_cast<float>(index % perRow), y};
}

Scenario MakeScenario(Layout layout, int count, bool drag) {
  Scenario s;
  s.floors = Floors();
  Lcg random;
  for (int i = 0; i < count; ++i) {
    const Vec2 at = layout == Layout::Rows ? RowSlot(i) : Vec2{100 * random.Next(), 20 * random.Next()};
    s.props.push_back({at, i % 10 == 5});
  }
  if (!drag) return s;
  for (int i = 0; i < 10; ++i) {
    // Over about five props: a bar over four boxes of a row, or a square that meets five prop
    // boxes and feet at the dense layout's density:
    // ((1.4 + side) * (0.7 + side) + (1 + side) * (0.1 + side)) * count / 2000 = 5.
    if (layout == Layout::Rows) {
      s.draggers.push_back({RowSlot(count / 10 * i + 2), {5.2f, 0.5f}, false});
    } else {
      const float c = 1.08f - 5 * 2000.0f / static_cast<float>(count);
      const float side = std::max(0.1f, (-3.2f + std::sqrt(3.2f * 3.2f - 8 * c)) / 4);  // 10,000: a dot
      s.draggers.push_back({{8 + 9.0f * i, 4 + 1.3f * i}, {side, side}, true});
    }
  }
  return s;
}

// ---------------------------------------------------------------- ours

struct Counts {
  int64_t begins = 0, stays = 0, ends = 0;
  int64_t draggerStays = 0;  // stays heard by the draggers
};
Counts gOurCounts;

/// Counts what a prop hears, as a game component on it would.
class ContactCounter : public dh::Component {
  DH_COMPONENT(ContactCounter)
  bool onDragger = false;
  void OnTriggerEnter2D(dh::Collider2D&) override { ++gOurCounts.begins; }
  void OnTriggerStay2D(dh::Collider2D&) override {
    ++gOurCounts.stays;
    gOurCounts.draggerStays += onDragger;
  }
  void OnTriggerExit2D(dh::Collider2D&) override { ++gOurCounts.ends; }
};

class OurScene {
 public:
  explicit OurScene(const Scenario& s) : scenario_(s) {
    for (const Rect& f : s.floors) {
      dh::GameObject* o = world_.CreateObject("floor");
      o->transform.SetPosition(f.center);
      AddTrigger(*o, f.size, {});
      world_.Awaken(o);
    }
    for (const PropPlace& p : s.props) {
      dh::Rigidbody2D* body = AddProp(p.position, kPropSize);
      body->isKinematic = !p.falls;
      if (p.falls) falling_.push_back(body);
    }
    for (const DraggerPath& d : s.draggers) draggers_.push_back(&AddDragger(d)->transform);
    physics_ = &world_.System<dh::PhysicsWorld>();
  }

  void Step() {
    ++step_;
    for (std::size_t i = 0; i < draggers_.size(); ++i)
      draggers_[i]->SetPosition(Scenario::DraggerAt(scenario_.draggers[i], static_cast<int>(i), step_));
    for (dh::Rigidbody2D* body : falling_) {
      const dh::Vec3 p = body->transform().Position();
      if (p.y >= kBottom) continue;
      body->transform().SetPosition({p.x, kTop, 0});
      body->velocity = {};
    }
    physics_->PhysicsStep(world_);
  }
  std::size_t TouchingPairs() const { return physics_->ContactCount(); }

 private:
  static void AddTrigger(dh::GameObject& o, Vec2 size, Vec2 offset) {
    auto* box = o.AddComponent<dh::BoxCollider2D>();
    box->size = size;
    box->offset = offset;
    box->isTrigger = true;
  }
  dh::Rigidbody2D* AddProp(Vec2 at, Vec2 size) {
    dh::GameObject* prop = world_.CreateObject("prop");
    prop->transform.SetPosition(at);
    prop->AddComponent<ContactCounter>();
    auto* body = prop->AddComponent<dh::Rigidbody2D>();
    AddTrigger(*prop, size, {});
    dh::GameObject* foot = world_.CreateObject("foot", prop);
    foot->transform.SetLocalPosition(kFootOffset);
    AddTrigger(*foot, kFootSize, {});
    world_.Awaken(prop);
    return body;
  }
  dh::GameObject* AddDragger(const DraggerPath& d) {
    dh::GameObject* o = world_.CreateObject("dragger");
    o->transform.SetPosition(d.home);
    o->AddComponent<ContactCounter>()->onDragger = true;
    o->AddComponent<dh::Rigidbody2D>()->isKinematic = true;
    AddTrigger(*o, d.size, {});
    world_.Awaken(o);
    return o;
  }

  const Scenario& scenario_;
  dh::World world_;
  dh::PhysicsWorld* physics_ = nullptr;
  std::vector<dh::Rigidbody2D*> falling_;
  std::vector<dh::Transform*> draggers_;
  int step_ = 0;
};

// ---------------------------------------------------------------- Box2D's world

// Props and draggers listen, floors do not: a contact is heard once by each moving side, as
// ContactCounter hears ours.
int Listeners(const b2Contact& c) {
  return (c.GetFixtureA()->GetBody()->GetType() != b2_staticBody) +
         (c.GetFixtureB()->GetBody()->GetType() != b2_staticBody);
}

class CountingListener : public b2ContactListener {
 public:
  Counts counts;
  void BeginContact(b2Contact* c) override { counts.begins += Listeners(*c); }
  void EndContact(b2Contact* c) override { counts.ends += Listeners(*c); }
};

class Box2DScene {
 public:
  explicit Box2DScene(const Scenario& s) : scenario_(s), world_({0, -9.81f}) {
    world_.SetAllowSleeping(true);
    world_.SetContactListener(&listener_);
    for (const Rect& f : s.floors) AddSensor(*AddBody(b2_staticBody, f.center, 0), f.size, {});
    for (const PropPlace& p : s.props) {
      b2Body* body = AddBody(b2_dynamicBody, p.position, p.falls ? 1.0f : 0.0f);
      AddSensor(*body, kPropSize, {});
      AddSensor(*body, kFootSize, kFootOffset);
      if (p.falls) falling_.push_back(body);
    }
    for (const DraggerPath& d : s.draggers) {
      draggers_.push_back(AddBody(b2_kinematicBody, d.home, 0));
      AddSensor(*draggers_.back(), d.size, {});
    }
  }

  void Step() {
    ++step_;
    for (std::size_t i = 0; i < draggers_.size(); ++i) {
      const Vec2 p = Scenario::DraggerAt(scenario_.draggers[i], static_cast<int>(i), step_);
      draggers_[i]->SetTransform({p.x, p.y}, 0);
      draggers_[i]->SetAwake(true);  // a moved kinematic body must not sleep through its contacts
    }
    for (b2Body* body : falling_) {
      const b2Vec2 p = body->GetPosition();
      if (p.y >= kBottom) continue;
      body->SetTransform({p.x, kTop}, 0);
      body->SetLinearVelocity({0, 0});
    }
    world_.Step(kStep, 8, 3);
    touching_ = 0;
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
      if (!c->IsTouching()) continue;
      ++touching_;
      listener_.counts.stays += Listeners(*c);
      listener_.counts.draggerStays += (c->GetFixtureA()->GetBody()->GetType() == b2_kinematicBody) +
                                       (c->GetFixtureB()->GetBody()->GetType() == b2_kinematicBody);
    }
  }
  std::size_t TouchingPairs() const { return touching_; }
  const Counts& Heard() const { return listener_.counts; }

 private:
  b2Body* AddBody(b2BodyType type, Vec2 at, float gravityScale) {
    b2BodyDef def;
    def.type = type;
    def.position = {at.x, at.y};
    def.gravityScale = gravityScale;
    return world_.CreateBody(&def);
  }
  static void AddSensor(b2Body& body, Vec2 size, Vec2 offset) {
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2, {offset.x, offset.y}, 0);
    b2FixtureDef def;
    def.shape = &box;
    def.isSensor = true;
    def.density = 1;  // a body of sensors alone has no mass, and gravity moves only mass
    body.CreateFixture(&def);
  }

  const Scenario& scenario_;
  CountingListener listener_;
  b2World world_;
  std::vector<b2Body*> falling_, draggers_;
  int step_ = 0;
  std::size_t touching_ = 0;  // found by the walk of the last step
};

// ---------------------------------------------------------------- the benchmarks

Counts Heard(OurScene&) {
  return gOurCounts;
}
Counts Heard(Box2DScene& s) {
  return s.Heard();
}

template <class Scene>
void StepScene(benchmark::State& state, Layout layout, bool drag) {
  const Scenario scenario = MakeScenario(layout, static_cast<int>(state.range(0)), drag);
  auto scene = std::make_unique<Scene>(scenario);
  for (int i = 0; i < kWarmUpSteps; ++i) scene->Step();
  const Counts before = Heard(*scene);
  double pairs = 0;
  for (auto _ : state) {
    scene->Step();
    pairs += static_cast<double>(scene->TouchingPairs());
  }
  const Counts after = Heard(*scene);
  const auto perStep = [&](int64_t Counts::*field) {
    return benchmark::Counter(static_cast<double>(after.*field - before.*field),
                              benchmark::Counter::kAvgIterations);
  };
  state.counters["pairs"] = benchmark::Counter(pairs, benchmark::Counter::kAvgIterations);
  state.counters["begins"] = perStep(&Counts::begins);
  state.counters["stays"] = perStep(&Counts::stays);
  state.counters["ends"] = perStep(&Counts::ends);
  if (!scenario.draggers.empty()) {
    state.counters["perDragger"] =
        benchmark::Counter(static_cast<double>(after.draggerStays - before.draggerStays) /
                               static_cast<double>(scenario.draggers.size()),
                           benchmark::Counter::kAvgIterations);
  }
}

void Register() {
  const struct {
    const char* name;
    Layout layout;
    bool drag;
  } kinds[] = {{"Rows", Layout::Rows, false},
               {"RowsDrag", Layout::Rows, true},
               {"Dense", Layout::Dense, false},
               {"DenseDrag", Layout::Dense, true}};
  for (const auto& k : kinds) {
    for (int64_t n : {100, 1000, 10000}) {
      const std::string suffix = std::string(k.name);
      benchmark::RegisterBenchmark(("Ours/" + suffix).c_str(), StepScene<OurScene>, k.layout, k.drag)
          ->Arg(n)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("Box2DWorld/" + suffix).c_str(), StepScene<Box2DScene>, k.layout, k.drag)
          ->Arg(n)
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

const bool kRegistered = (Register(), true);

}  // namespace
