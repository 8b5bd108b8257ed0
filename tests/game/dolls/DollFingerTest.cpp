// Dolls under real fingers: the touch router picks a doll, carries it keeping the point at which it
// was grasped, lets it go; the doll falls, settles on the floor below with that floor's sorting
// layer, the front-most order and the matching depth, and a carried doll at the screen edge scrolls
// the camera.
#include <gtest/gtest.h>

#include <vector>

#include "DollTestScene.h"
#include "engine/render/RenderSystem.h"
#include "game/input/Camera_Controller.h"
#include "game/input/Input_Controller.h"
#include "game/state/PERSISTENCE.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {
namespace {

using Mask = ENV_FloorCollider::FloorCollidesWith;

// A camera at the origin (80 pixels to the unit on the default 1280 x 800 screen) and a touch
// router whose drag area is wide enough for every test.
class DollsUnderFingers : public testing::Test {
 protected:
  DollsUnderFingers() {
    dh::World& world = scene.world;
    cameraObject = gametest::AddMainCamera(world);
    cameraController = cameraObject->AddComponent<Camera_Controller>();
    world.Awaken(cameraObject);
    router = gametest::AddRouter(world, -30, 30, 4);
    world.Awaken(&router->gameObject());
  }

  /// Frames until the doll stands still again (kinematic) or the budget runs out.
  bool StepUntilSettled(TestDoll& t, int maxSteps = 300) {
    for (int i = 0; i < maxSteps; ++i) {
      scene.Steps(1);
      if (t.body->isKinematic) return true;
    }
    return false;
  }

  /// Picks the doll up at `grasp`, carries it so that point comes to `to`, and lets go.
  void CarryAndDrop(dh::Vec2 grasp, dh::Vec2 to, int finger = 0) {
    fingers.Down(finger, grasp);
    scene.Steps(1);
    fingers.Move(finger, to);
    scene.Steps(1);
    fingers.Up(finger);
    scene.Steps(1);
  }

  /// Where the doll comes in the frame's draw list, back to front; -1 when it is not drawn.
  int DrawIndex(const TestDoll& t) {
    const dh::DrawList& list = scene.world.System<dh::RenderSystem>().Rebuild();
    for (std::size_t i = 0; i < list.items.size(); ++i)
      if (list.items[i].object == &t.doll->gameObject()) return static_cast<int>(i);
    return -1;
  }

  /// A doll hanging in mid-air, away from every floor.
  TestDoll AddLooseDoll(dh::Vec3 position) { return scene.AddDoll({.position = position}); }

  DollScene scene;
  gametest::Fingers fingers{scene.world};
  dh::GameObject* cameraObject = nullptr;
  Camera_Controller* cameraController = nullptr;
  Input_Controller* router = nullptr;
};

TEST_F(DollsUnderFingers, PickedUpItGrowsAndFollowsTheFingerAtItsGraspPoint) {
  TestDoll t = AddLooseDoll({0, 2, -12.03f});
  fingers.Down(0, {0.3f, 2.5f});  // grasped right of and above its centre
  scene.Steps(1);
  ASSERT_TRUE(t.doll->isSelected);
  EXPECT_EQ(t.Layer(), "Selected");
  EXPECT_EQ(t.doll->transform().LocalScale(), (dh::Vec3{1.3f, 1.3f, 1}));

  fingers.Move(0, {5.3f, 0.5f});
  scene.Steps(1);
  EXPECT_NEAR(t.Position().x, 5, 1e-4);
  EXPECT_NEAR(t.Position().y, 0, 1e-4);
  EXPECT_FLOAT_EQ(t.Position().z, -3);

  fingers.Move(0, {-2.3f, -20});  // far below the drag area: held at its lowest line
  scene.Steps(1);
  EXPECT_NEAR(t.Position().x, -2.6f, 1e-4);
  EXPECT_NEAR(t.Position().y, -6.5f, 1e-4);
}

TEST_F(DollsUnderFingers, DroppedItFallsThroughAPropsFloorAndSettlesOnTheFloorBelow) {
  scene.AddFloor(9, Mask::Prop, {0, 1, 0});
  scene.AddFloor(3, Mask::Both, {0, -2, 0});
  for (int i = 0; i < 4; ++i) AddLooseDoll({20.0f + 3 * i, 10, -11});
  TestDoll t = AddLooseDoll({-4, 3, -11});
  ASSERT_EQ(*PERSISTENCE::dollCount, 5);

  CarryAndDrop({-4, 3}, {2, 3});
  EXPECT_FALSE(t.doll->isSelected);
  EXPECT_EQ(t.doll->transform().LocalScale(), (dh::Vec3{1, 1, 1}));
  ASSERT_FALSE(t.body->isKinematic) << "released in mid-air it falls";
  ASSERT_TRUE(StepUntilSettled(t));

  EXPECT_EQ(t.Layer(), "Floor03");
  EXPECT_EQ(t.doll->FloorLayer, 3);
  EXPECT_NEAR(t.Position().x, 2, 1e-4);
  EXPECT_NEAR(t.Position().y, -2 + 0.9f, 1e-4);
  EXPECT_EQ(t.doll->myOrderInLayer, 5);
  EXPECT_EQ(t.group->sortingOrder, 5);
  EXPECT_NEAR(t.Position().z, -13.05f, 1e-4);
  EXPECT_TRUE(t.bodyPart->isStandingOnFloor);
  EXPECT_EQ(t.head->dollSortingGroup, "Floor03");
  EXPECT_EQ(t.persistence->lastSortingLayer, "Floor03");
}

TEST_F(DollsUnderFingers, TheDollDroppedLastStandsInFront) {
  scene.AddFloor(3, Mask::Both, {0, -2, 0});
  for (int i = 0; i < 3; ++i) AddLooseDoll({20.0f + 3 * i, 10, -11});
  TestDoll a = AddLooseDoll({-4, 3, -11});
  TestDoll b = AddLooseDoll({4, 3, -11});

  CarryAndDrop({-4, 3}, {-1, 3});
  ASSERT_TRUE(StepUntilSettled(a));
  CarryAndDrop({4, 3}, {1, 3});
  ASSERT_TRUE(StepUntilSettled(b));
  EXPECT_EQ(b.doll->myOrderInLayer, 5);
  EXPECT_NEAR(b.Position().z, -13.05f, 1e-4);
  EXPECT_EQ(a.doll->myOrderInLayer, 4);
  EXPECT_EQ(a.group->sortingOrder, 4);
  EXPECT_NEAR(a.Position().z, -13.04f, 1e-4);
  ASSERT_GE(DrawIndex(a), 0);
  EXPECT_GT(DrawIndex(b), DrawIndex(a)) << "b is drawn over a";

  // Picked up where it stands and put down again, doll a comes to the front.
  CarryAndDrop({-1, -1.1f}, {-1.5f, -1.1f});
  EXPECT_TRUE(a.body->isKinematic) << "released with its foot on the floor it settles at once";
  EXPECT_EQ(a.doll->myOrderInLayer, 5);
  EXPECT_NEAR(a.Position().z, -13.05f, 1e-4);
  EXPECT_EQ(b.doll->myOrderInLayer, 4);
  EXPECT_NEAR(b.Position().z, -13.04f, 1e-4);
  EXPECT_GT(DrawIndex(a), DrawIndex(b)) << "a is drawn over b";
}

TEST_F(DollsUnderFingers, TwoFingersCarryTwoDollsToTwoFloors) {
  scene.AddFloor(2, Mask::Both, {-10, 0, 0}, {8, 0.4f});
  dh::GameObject* stairs = scene.AddFloor(55, Mask::Both, {10, 0, 0}, {8, 0.4f});
  stairs->tag = "Staircase";
  TestDoll a = AddLooseDoll({-3, 3, -11});
  TestDoll b = AddLooseDoll({3, 3, -11});

  fingers.Down(0, {-3, 3});
  fingers.Down(1, {3.2f, 3.4f});
  scene.Steps(1);
  fingers.Move(0, {-10, 3});
  fingers.Move(1, {10.2f, 3.4f});
  scene.Steps(1);
  EXPECT_NEAR(a.Position().x, -10, 1e-4);
  EXPECT_NEAR(b.Position().x, 10, 1e-4);
  EXPECT_NEAR(b.Position().y, 3, 1e-4);
  fingers.Up(0);
  fingers.Up(1);
  scene.Steps(1);
  ASSERT_TRUE(StepUntilSettled(a));
  ASSERT_TRUE(StepUntilSettled(b));
  EXPECT_EQ(a.Layer(), "Floor02");
  EXPECT_EQ(b.Layer(), "Staircase02");
  EXPECT_TRUE(b.doll->isOnStaircase);
  EXPECT_TRUE(b.doll->collidingWithStaircase);
  EXPECT_GT(b.Position().z, -10);  // the staircase's depth band: order steps keep a staircase depth
  EXPECT_LE(b.Position().z, -9);

  // Picking it up again clears the staircase mark.
  fingers.Down(1, {10, 0.9f});
  scene.Steps(1);
  EXPECT_FALSE(b.doll->isOnStaircase);
}

TEST_F(DollsUnderFingers, ACarriedDollAtTheRightEdgeScrollsTheCameraOneStepPerPhysicsStep) {
  dh::GameObject* edge = scene.world.CreateObject("RightEdge", cameraObject);
  edge->tag = "RightEdge";
  edge->transform.SetLocalPosition({7.5f, 0, 100});
  auto* box = edge->AddComponent<dh::BoxCollider2D>();
  box->size = {1, 10};
  box->isTrigger = true;
  scene.world.Awaken(edge);
  cameraController->rightScreenLimit = 0.5f;
  scene.AddFloor(4, Mask::Both, {0, 1.1f, 0}, {40, 0.4f});  // under the carried doll's foot
  TestDoll t = AddLooseDoll({0, 2, -11});

  fingers.Down(0, {0, 2});
  scene.Steps(1);
  fingers.Move(0, {7.5f, 2});
  scene.Steps(2);  // the doll reaches the edge, then its contact begins
  const float startX = cameraObject->transform.Position().x;
  scene.Steps(3);
  EXPECT_NEAR(cameraObject->transform.Position().x, startX + 0.3f, 1e-4)
      << "one 0.1 step per physics step, however many of the doll's colliders touch the edge";
  scene.Steps(10);
  EXPECT_NEAR(cameraObject->transform.Position().x, 0.5f, 0.1f + 1e-4) << "refused at the limit";
  const float atLimit = cameraObject->transform.Position().x;
  scene.Steps(3);
  EXPECT_FLOAT_EQ(cameraObject->transform.Position().x, atLimit);

  fingers.Up(0);
  scene.Steps(2);
  ASSERT_EQ(t.Layer(), "Floor04") << "let go over the floor, it stands at the edge";
  const float afterRelease = cameraObject->transform.Position().x;
  cameraController->rightScreenLimit = 20;
  scene.Steps(3);
  EXPECT_FLOAT_EQ(cameraObject->transform.Position().x, afterRelease)
      << "a doll that is let go scrolls nothing";
}

}  // namespace
}  // namespace dolltest
