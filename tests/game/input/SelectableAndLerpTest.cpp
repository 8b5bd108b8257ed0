// The pointer-carried toy (grows while held, rests inside the screen, sits on a seat) and the glide
// to a surface edge at a fixed vertical speed.
#include "engine/physics/Rigidbody2D.h"
#include "game/input/Lerp_Behaviour.h"
#include "game/input/Selectable.h"
#include "game/props/ENV_SurfaceEdge.h"
#include "tests/game/fixtures/FixtureScene.h"

namespace {

// The screen is 1280 x 800 and shows 10 units in height: the view reaches x -8 .. 8, y -5 .. 5.
class SelectableTest : public fixture_test::FixtureScene {
 protected:
  // Calls Start() itself, so whatever else a test puts in the scene is created before this call.
  Selectable* Toy(dh::Vec3 at) {
    dh::GameObject* o = world.CreateObject("toy");
    o->transform.SetPosition(at);
    gametest::AddTriggerBox(*o, {1, 1});
    o->AddComponent<dh::Rigidbody2D>()->isKinematic = true;
    auto* toy = o->AddComponent<Selectable>();
    toy->mySpriteRenderer = Renderer(*o);
    Start();
    return toy;
  }
  // Leaves finger 0 down. The press gets a frame of its own before the move, so the toy is grasped
  // at `from` and then dragged; the caller lifts the finger and runs a frame to release it.
  void Carry(dh::Vec2 from, dh::Vec2 to) {
    fingers.Down(0, from);
    world.Frame(0.02);
    fingers.Move(0, to);
    world.Frame(0.02);
  }
};

TEST_F(SelectableTest, HeldItGrowsAndFollowsThePointerAndReleasedPastTheEdgeItRestsInside) {
  Selectable* toy = Toy({0, 0, 0});
  // Grasped 0.2 right of and above its centre, the toy trails the pointer by that much: 12 - 0.2 =
  // 11.8 and 2 - 0.2 = 1.8. On release x is pulled back to 8 - 1 = 7, while y is already inside
  // and stays.
  Carry({0.2f, 0.2f}, {12, 2});
  EXPECT_EQ(toy->mySpriteRenderer->sortingLayerName, "Selected");
  EXPECT_FLOAT_EQ(toy->transform().LocalScale().x, 1.3f);
  EXPECT_NEAR(toy->transform().Position().x, 11.8f, 1e-3f) << "the grasp point stays under the pointer";
  fingers.Up(0);
  world.Frame(0.02);
  EXPECT_NEAR(toy->transform().Position().x, 7, 1e-3f) << "one unit inside the right edge";
  EXPECT_NEAR(toy->transform().Position().y, 1.8f, 1e-3f);
  EXPECT_EQ(toy->transform().Position().z, 0);
  EXPECT_FLOAT_EQ(toy->transform().LocalScale().x, 1);
  EXPECT_EQ(toy->mySpriteRenderer->sortingLayerName, "Default");
  EXPECT_EQ(toy->gameObject().GetComponent<dh::Rigidbody2D>()->gravityScale, 1);
}

TEST_F(SelectableTest, ReleasedOverASeatItSitsExactlyOnTheSeat) {
  gametest::AddTrigger(world, "chair", std::string(Tag::kChair), 0, {-3, -1.2f, 0}, {2, 2});
  Selectable* toy = Toy({3, 0, 0});
  // Grasped at its centre, the toy is let go at (-3.4, -1), 0.4 left of and 0.2 above the seat's
  // position, so only a snap can give the exact match below.
  Carry({3, 0}, {-3.4f, -1});
  EXPECT_TRUE(toy->OnChair);
  fingers.Up(0);
  world.Frame(0.02);
  EXPECT_EQ(toy->transform().Position(), (dh::Vec3{-3, -1.2f, 0}));
}

TEST_F(SelectableTest, HeldAgainstAScreenEdgeItAsksTheCameraToMove) {
  gametest::AddTrigger(world, "edge", std::string(Tag::kRightEdge), 0, {8, 0, 0}, {1, 10});
  int rightMoves = 0;
  Selectable::MoveCameraRight->Subscribe([&] { ++rightMoves; });
  Toy({0, 0, 0});
  Carry({0, 0}, {7.8f, 0});
  // The count per held frame is left open. Taken before the release, it also covers the frame that
  // handles the release, which must not raise the event either.
  const int whileHeld = rightMoves;
  EXPECT_GT(whileHeld, 0);
  fingers.Up(0);
  world.Frames(5, 0.02);
  EXPECT_EQ(rightMoves, whileHeld) << "released, it no longer scrolls";
}

// The duration is the height divided by the speed, with the sign of the speed ignored: a rise of
// 4.905 at -9.81 still takes 0.5 s.
struct Glide {
  const char* name;
  float startY, edgeY, speed;
  double seconds;  ///< how long the glide takes; 0: none at all
};
void PrintTo(const Glide& g, std::ostream* os) {
  *os << g.name;
}

class LerpTest : public fixture_test::FixtureScene, public testing::WithParamInterface<Glide> {};

TEST_P(LerpTest, TheGlideCoversItsHeightAtTheSpeed) {
  const Glide& g = GetParam();
  dh::GameObject* o = world.CreateObject("prop");
  o->transform.SetPosition({0, g.startY, -3});
  gametest::AddTriggerBox(*o, {2, 1});
  auto* glide = o->AddComponent<Lerp_Behaviour>();
  glide->targetSpeed = g.speed;
  dh::GameObject* edge = world.CreateObject("edge");
  edge->AddComponent<ENV_SurfaceEdge>()->edgePosition = {5, g.edgeY};
  glide->GOonSurfaceEdgeCollider = edge;
  // The contact with the edge is set by hand instead of through a collision. Side 1 puts the goal
  // to the right of the edge: 5 + 2 / 2 = 6.
  glide->overSurfaceEdge = 1;
  glide->surfaceEdgeSide = 1;
  world.Awaken(o);
  world.Awaken(edge);
  glide->OnTouchEnded();
  if (g.seconds == 0) {
    EXPECT_FALSE(glide->_isLerping);
    world.Frames(10, 0.02);
    EXPECT_EQ(o->transform.Position(), (dh::Vec3{0, g.startY, -3})) << "no glide, and nothing moves";
    return;
  }
  EXPECT_NEAR(glide->timeTakenDuringLerp, g.seconds, 1e-4);
  // Adding 0.5 rounds the quotient before the cast truncates it. One second gives 50 - 1 = 49
  // frames, or 0.98 s; the two frames further down reach 1.02 s, so the test does not depend on
  // which side of the end frame 50 falls.
  world.Frames(static_cast<int>(g.seconds / 0.02 + 0.5) - 1, 0.02);
  EXPECT_TRUE(glide->_isLerping) << "still on its way a step before the end";
  world.Frames(2, 0.02);
  EXPECT_FALSE(glide->_isLerping);
  EXPECT_NEAR(o->transform.Position().x, 6, 1e-3f) << "half its width beside the edge";
  EXPECT_NEAR(o->transform.Position().y, g.edgeY, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Glides, LerpTest,
                         testing::Values(Glide{"Drop981TakesOneSecond", 9.81f, 0, -9.81f, 1.0},
                                         Glide{"Rise4905TakesHalfASecond", 0, 4.905f, -9.81f, 0.5},
                                         Glide{"NoHeightIsNoGlide", 2, 2, -9.81f, 0},
                                         Glide{"NoSpeedIsNoGlide", 3, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
