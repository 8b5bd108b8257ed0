// Gravity, kinematic bodies, falling through floor triggers, and solid colliders.
#include "tests/engine/physics/PhysicsTestScene.h"

namespace dh::test {
namespace {

using BodyMotion = PhysicsScene;

TEST_F(BodyMotion, DynamicBodiesFallWithGravityTimesTheirScaleKinematicOnesStay) {
  struct Case {
    BodyKind kind;
    float gravityScale;
    Vec2 velocity;
  };
  const Case cases[] = {{BodyKind::Dynamic, 1, {}},   {BodyKind::Dynamic, 2, {}},
                        {BodyKind::Dynamic, 0, {}},   {BodyKind::Dynamic, 0, {1, 0}},
                        {BodyKind::Kinematic, 1, {}}, {BodyKind::Kinematic, 1, {1, 0}}};
  std::vector<Rigidbody2D*> bodies;
  for (const Case& c : cases) {
    // All cases share one place and one run. No collider is added, so the bodies cannot disturb
    // each other, and the depth of 2 shows whether physics touches z.
    GameObject* o = Object("b", {0, 0, 2});
    Rigidbody2D* body = AddBody(o, c.kind);
    body->gravityScale = c.gravityScale;
    body->velocity = c.velocity;
    world.Awaken(o);
    bodies.push_back(body);
  }
  const int steps = 10;
  Step(steps);
  const float dt = world.Time().fixedDeltaTime;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const Case& c = cases[i];
    const Vec3 p = bodies[i]->transform().Position();
    SCOPED_TRACE(std::string(Name(c.kind)) + " scale " + std::to_string(c.gravityScale));
    if (c.kind == BodyKind::Kinematic) {
      EXPECT_EQ(p, (Vec3{0, 0, 2})) << "kinematic bodies move only when their transform is set";
      continue;
    }
    // Velocity first, then position, each step.
    const float g = -9.81f * c.gravityScale;
    // Velocity grows by g * dt in each step, so after 10 steps it is 10 * g * dt, whatever order
    // velocity and position are updated in.
    EXPECT_NEAR(bodies[i]->velocity.y, g * dt * steps, 1e-4f);
    // After step k the velocity is g * dt * k, so the fall is g * dt * dt times 1 + 2 + ... + 10 =
    // 55. Updating position before velocity would give 45 instead, and the continuous formula 50.
    EXPECT_NEAR(p.y, g * dt * dt * steps * (steps + 1) / 2, 1e-4f);
    EXPECT_NEAR(p.x, c.velocity.x * dt * steps, 1e-4f);
    EXPECT_EQ(p.z, 2) << "depth is the drawing order's, not physics'";
  }
}

TEST_F(BodyMotion, GravityCanBeChanged) {
  // Gravity along x shows that the whole vector is used: the body gains x while y stays at exactly
  // 0.
  Physics().gravity = {1, 0};
  GameObject* o = Object("b", {0, 0});
  AddBody(o, BodyKind::Dynamic)->gravityScale = 1;
  world.Awaken(o);
  Step();
  EXPECT_GT(o->transform.Position().x, 0);
  EXPECT_EQ(o->transform.Position().y, 0);
}

// A released prop falls through three floor triggers stacked one above the other, its foot
// meeting and leaving each in turn.
TEST_F(BodyMotion, PropFallsThroughThreeStackedFloorTriggers) {
  // The floors lie at y 0, -2 and -4 and are 0.3 thick, which leaves 1.7 of free air between
  // neighbours. The foot is only 0.05 high, so it leaves one floor before it meets the next, and
  // the events cannot interleave.
  for (int level = 0; level < 3; ++level)
    Box("floor" + std::to_string(level), {0, -2.0f * level}, {6, 0.3f}, true, BodyKind::Static);
  GameObject* prop = Object("prop", {0, 1.5f});
  AddBody(prop, BodyKind::Dynamic)->gravityScale = 1;
  AddBox(prop, {1.4f, 0.7f})->isTrigger = true;
  prop->GetComponent<BoxCollider2D>()->SetEnabled(false);  // only the foot matters here
  GameObject* foot = Object("foot", {0, -0.35f}, prop);
  AddBox(foot, {1, 0.05f});
  world.Awaken(prop);
  Step(150);
  Events heard;
  // The log holds what every listener heard. Only lines that start with the foot as listener are
  // kept, and stays are dropped because their number depends on how fast the prop falls.
  for (const std::string& e : Take())
    if (e.rfind("foot ", 0) == 0 && e.find(" stay ") == std::string::npos) heard.push_back(e);
  EXPECT_EQ(heard, (Events{"foot enter floor0", "foot exit floor0", "foot enter floor1", "foot exit floor1",
                           "foot enter floor2", "foot exit floor2"}));
  EXPECT_LT(prop->transform.Position().y, -5);
}

TEST_F(BodyMotion, SolidFloorStopsAFallingBodyAndTriggersDoNot) {
  Box("trigger", {0, 0}, {6, 0.5f}, true, BodyKind::Static);
  Box("ground", {0, -3}, {6, 0.5f}, false, BodyKind::Static);
  GameObject* crate = Object("crate", {0, 2});
  AddBody(crate, BodyKind::Dynamic)->gravityScale = 1;
  AddBox(crate, {1, 1}, false);
  world.Awaken(crate);
  Step(200);
  // The ground's centre at -3, plus half its height 0.25, plus half the crate 0.5, makes -2.25.
  // The crate starts at 2 and so has to pass through the trigger at 0 to get there.
  EXPECT_NEAR(crate->transform.Position().y, -3 + 0.25f + 0.5f, 0.02f) << "rests on the ground";
  EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->velocity.y, 0, 0.25f);
  EXPECT_EQ(crate->transform.Position().x, 0);
}

TEST_F(BodyMotion, SolidRampPushesAlongItsNormal) {
  GameObject* ramp = Box("ramp", {0, 0}, {10, 1}, false, BodyKind::Static);
  // A positive angle turns counter-clockwise, so the normal of the ramp's top points to about
  // (-0.5, 0.87) and pushes the ball towards negative x.
  ramp->transform.SetRotation(30);
  GameObject* ball = Object("ball", {0, 2});
  AddBody(ball, BodyKind::Dynamic)->gravityScale = 1;
  ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
  world.Awaken(ball);
  Step(100);
  EXPECT_LT(ball->transform.Position().x, -0.5f) << "slides down the slope";
  // Sliding alone would not prove contact, so the ball's centre must also still be outside the
  // turned box.
  EXPECT_FALSE(ramp->GetComponent<BoxCollider2D>()->WorldShape().Contains(ball->transform.Position().xy()));
}

TEST_F(BodyMotion, DynamicSolidsDoNotStopEachOther) {
  Box("other", {0, 0}, {6, 0.5f}, false, BodyKind::Dynamic);
  GameObject* crate = Object("crate", {0, 2});
  AddBody(crate, BodyKind::Dynamic)->gravityScale = 1;
  AddBox(crate, {1, 1}, false);
  world.Awaken(crate);
  Step(100);
  EXPECT_LT(crate->transform.Position().y, -5);
}

}  // namespace
}  // namespace dh::test

namespace dh::test {
namespace {

// The fall limit hands over the dynamic bodies that fall below it, after the step's events, each
// step they are still below and moving; the handler may move the body, which the next step sees.
TEST_F(BodyMotion, ABodyFallingBelowTheFallLimitIsHandedOverAfterTheStep) {
  Box("floor", {0, -10}, {4, 1}, true, BodyKind::Static);
  // Starts 0.001 above the limit used below, so that falling, not its starting place, takes it
  // past -5.
  GameObject* faller = Object("faller", {0, -4.999f});
  Rigidbody2D* body = AddBody(faller, BodyKind::Dynamic);
  body->gravityScale = 1;
  AddBox(faller, {1, 1});
  world.Awaken(faller);
  // Far below the limit but kinematic: its absence from the list shows that depth alone is not
  // enough.
  GameObject* resting = Object("resting", {3, -20});
  AddBody(resting, BodyKind::Kinematic);
  world.Awaken(resting);
  Step();
  std::vector<std::string> handed;
  // The limit is set after the first step, so that step hands nobody over. The handler captures
  // the list by reference, and its size tells the calls apart.
  Physics().SetFallLimit(-5, [&](Rigidbody2D& fallen) {
    // Take empties the log, so a non-empty result means that this step's contact events went out
    // before the handler ran.
    handed.push_back(fallen.gameObject().name + (Take().empty() ? "" : " after the events"));
    // On the second call the step's contacts are already found, so the move raises no event yet.
    // The third step finds the faller inside the floor, and its events precede the third call.
    if (handed.size() == 2) fallen.transform().SetPosition({0, -10, 0});  // into the floor
  });
  Step();
  EXPECT_EQ(handed, std::vector<std::string>{"faller"}) << "below -5 after the step, and no one else";
  Step();
  EXPECT_EQ(handed.size(), 2u) << "still falling below the limit";
  Step();
  ASSERT_EQ(handed.size(), 3u);
  EXPECT_EQ(handed.back(), "faller after the events") << "the move is seen by the next step";
  body->SetKinematic(true);
  Step(3);
  EXPECT_EQ(handed.size(), 3u) << "a kinematic body is never handed over";
  // Dynamic again and still below the limit, so only the missing handler can keep the count at 3.
  body->SetKinematic(false);
  Physics().SetFallLimit(-5, nullptr);
  Step(3);
  EXPECT_EQ(handed.size(), 3u) << "nor anything without a handler";
}

}  // namespace
}  // namespace dh::test
