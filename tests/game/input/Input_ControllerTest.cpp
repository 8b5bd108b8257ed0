#include "game/input/Input_Controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "game/dolls/Doll_Controller.h"
#include "game/input/Camera_Controller.h"
#include "game/input/Tap_Controller.h"
#include "game/props/ENV_Bin.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Costume.h"
#include "game/props/Prop_Food.h"
#include "game/props/Prop_Toiletry.h"
#include "tests/game/GameTestKit.h"

namespace {

using Calls = std::vector<std::string>;

// The router talks to real dolls and props; what they were told is read off their state after each
// frame (and before each kind handler's own call), so that tests see which calls came and in what
// order.
class CallLog {
 public:
  void Track(const Doll_Controller& doll) { dolls_.push_back({&doll, false}); }
  void Track(const Prop_Controller& prop) { props_.push_back({&prop, false}); }
  /// Notes every pick-up and release since the last look.
  void Sync() {
    for (auto& [doll, selected] : dolls_)
      if (doll) Note(doll->isSelected, selected, "doll");
    for (auto& [prop, selected] : props_)
      if (prop) Note(prop->isSelected, selected, "prop");
  }
  void Push(std::string call) {
    Sync();
    calls.push_back(std::move(call));
  }
  Calls calls;

 private:
  void Note(bool now, bool& before, const char* what) {
    if (now != before) calls.push_back(std::string(what) + (now ? " began" : " ended"));
    before = now;
  }
  // Weak, since a test may destroy what it tracks.
  std::vector<std::pair<dh::Ref<const Doll_Controller>, bool>> dolls_;
  std::vector<std::pair<dh::Ref<const Prop_Controller>, bool>> props_;
};

// A perfume kind whose release turns the prop into another kind, as a prop's own release may.
class RetaggingPerfume : public Prop_Toiletry {
  DH_COMPONENT(RetaggingPerfume)
  std::string tagAfterRelease;
  void SprayPerfume(bool isSpraying) override {
    if (!isSpraying) gameObject().tag = tagAfterRelease;
  }
};

// Counts the physics steps in which a carried prop touches the right screen edge.
class StandInEdgeSensor : public dh::Component {
  DH_COMPONENT(StandInEdgeSensor)
  int stays = 0;
  void OnTriggerStay2D(dh::Collider2D& other) override {
    if (other.gameObject().tag == "RightEdge") ++stays;
  }
};

// A costume and a food that note the router's calls instead of acting on them.
class StandInCostume : public Prop_Costume {
  DH_COMPONENT(StandInCostume)
  CallLog* log = nullptr;
  void OnTouchBegan() override { log->Push("costume began"); }
  void OnTouchEnded() override { log->Push("costume ended"); }
};

class StandInFood : public Prop_Food {
  DH_COMPONENT(StandInFood)
  CallLog* log = nullptr;
  void OnTouchEnded() override { log->Push("food ended"); }
};

// A scene of one camera (with its controller) at the origin and one touch router; the screen is
// 1280 x 800 (aspect 1.6) and shows 10 units in height, so 80 pixels make one unit.
class InputControllerTest : public testing::Test {
 protected:
  InputControllerTest() {
    world.System<dh::Screen>().SetSize(1280, 800);
    cameraObject = gametest::AddMainCamera(world);
    cameraObject->AddComponent<Camera_Controller>();
    router = gametest::AddRouter(world, -20, 20, 3);
    router->LeftEdgeBoundary4x3 = -10;
    router->RightEdgeBoundary4x3 = 30;
    world.CreateObject("Props")->AddComponent<PERSIST_PROPS>();
  }

  // Wakes what the test built and runs the first frame, as a scene load does.
  void Start() { gametest::WakeAll(world); }

  dh::GameObject* Object(const std::string& name, int layer, dh::Vec3 position, dh::Vec2 size = {1, 1}) {
    dh::GameObject* object = world.CreateObject(name);
    object->layer = layer;
    object->transform.SetPosition(position);
    object->AddComponent<dh::BoxCollider2D>()->size = size;
    return object;
  }
  // A doll without a body, so that it stays where the finger leaves it.
  Doll_Controller* Doll(dh::Vec3 position) {
    dh::GameObject* object = Object("doll", 12, position, {2, 2});
    auto* doll = object->AddComponent<Doll_Controller>();
    doll->scalesWhenSelected = false;
    log.Track(*doll);
    return doll;
  }
  // A prop without a body that hangs one unit above the finger and stays where it is let go.
  Prop_Controller* Prop(dh::Vec3 position, const std::string& tag = "Untagged") {
    dh::GameObject* object = Object("prop", 17, position);
    object->tag = tag;
    object->AddComponent<dh::SortingGroup>();
    auto* prop = object->AddComponent<Prop_Controller>();
    prop->moveUpBy = -1;
    prop->scalesWhenSelected = false;
    log.Track(*prop);
    return prop;
  }
  // A tappable fixture: a bin whose lid each tap flips.
  ENV_Bin* TappableBin(dh::GameObject& object) {
    auto* bin = object.AddComponent<ENV_Bin>();
    object.AddComponent<Tap_Controller>()->triggerBin = true;
    return bin;
  }
  // The kind handlers sit on a child, as they may in scenes.
  void AddKindHandlers(Prop_Controller& prop) {
    dh::GameObject* kind = world.CreateObject("kind", &prop.gameObject());
    kind->AddComponent<StandInCostume>()->log = &log;
    kind->AddComponent<StandInFood>()->log = &log;
  }

  void Frame() {
    world.Frame();
    log.Sync();
  }
  dh::Vec3 PositionOf(const dh::Component& c) { return c.transform().Position(); }
  dh::Vec3 CameraPosition() { return cameraObject->transform.Position(); }

  dh::World world;
  gametest::Fingers fingers{world};
  dh::GameObject* cameraObject = nullptr;
  Input_Controller* router = nullptr;
  CallLog log;
  Calls& calls = log.calls;
};

void ExpectNear(dh::Vec3 actual, dh::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(InputControllerTest, TwoFingersEachCarryTheirPropByItsLiftVector) {
  Prop_Controller* a = Prop({0, 0, 0});
  Prop_Controller* b = Prop({5, 0, 0});
  b->moveUpBy = -2;
  Start();

  fingers.Down(0, {0.3f, 0.2f});  // off the centre: a prop hangs the same wherever it was touched
  fingers.Down(1, {5, -0.4f});
  Frame();
  EXPECT_EQ(calls, (Calls{"prop began", "prop began"}));

  fingers.Move(0, {2, 1});
  fingers.Move(1, {-3, -2});
  Frame();
  ExpectNear(PositionOf(*a), {2, 2, -3});
  ExpectNear(PositionOf(*b), {-3, 0, -3});
}

TEST_F(InputControllerTest, DollKeepsThePointAtWhichItWasGrasped) {
  Doll_Controller* doll = Doll({1, 0, 0});
  Start();

  fingers.Down(0, {1.5f, -0.5f});
  Frame();
  fingers.Move(0, {4, 1});
  Frame();

  ExpectNear(PositionOf(*doll), {3.5f, 1.5f, -3});
}

// Two fingers on one doll: when one lifts, the doll is let go (it may start flying home or sit
// down), and the finger still on it takes it over in that frame, so that the doll is never
// dragged about while it believes itself free. A canceled finger's kept slot does the same.
TEST_F(InputControllerTest, AFingerStillOnADollAnotherLetGoTakesItOver) {
  Doll_Controller* doll = Doll({0, 0, 0});
  Start();
  fingers.Down(0, {0, 0});
  Frame();
  fingers.Down(1, {0.5f, 0.5f});
  Frame();
  fingers.Up(0);
  Frame();
  EXPECT_TRUE(doll->isSelected) << "let go by finger 0 and taken over by finger 1";

  fingers.Move(1, {3, 1});
  Frame();
  EXPECT_TRUE(doll->isSelected);
  ExpectNear(PositionOf(*doll), {2.5f, 0.5f, -3});

  fingers.Input().FingerCancel(1);
  Frame();
  doll->OnTouchBegan();  // another finger picks it and lets it go meanwhile
  doll->OnTouchEnded();
  log.Sync();
  fingers.Down(1, {8, 2});  // on nothing: the canceled slot still holds the doll
  Frame();
  fingers.Move(1, {7, 2});
  Frame();
  EXPECT_TRUE(doll->isSelected) << "taken over by the kept slot's next move";
  fingers.Up(1);
  Frame();
  EXPECT_FALSE(doll->isSelected);
  EXPECT_EQ(calls.back(), "doll ended");
}

TEST_F(InputControllerTest, CarriedObjectStaysInTheDragArea) {
  Prop_Controller* prop = Prop({0, 0, 0});
  Start();
  fingers.Down(0, {0, 0});
  Frame();

  fingers.Move(0, {50, 9});
  Frame();
  ExpectNear(PositionOf(*prop), {20, 3, -3});
  fingers.Move(0, {-60, 1});
  Frame();
  ExpectNear(PositionOf(*prop), {-20, 2, -3});
}

struct LowerLimit {
  const char* name;
  bool doll, pushingTrolley, drawerOpen;
  float lowest;
};
void PrintTo(const LowerLimit& c, std::ostream* os) {
  *os << c.name;
}

class LowerDragLimitTest : public InputControllerTest, public testing::WithParamInterface<LowerLimit> {};

// The drawer opens 5.2 below the scene, and a doll pushing the trolley must stay 2 above the floor.
TEST_P(LowerDragLimitTest, DependsOnTheDrawerAndTheTrolley) {
  const LowerLimit& c = GetParam();
  dh::Component* held = nullptr;
  if (c.doll) {
    Doll_Controller* doll = Doll({0, 0, 0});
    doll->isPushingTrolley = c.pushingTrolley;
    held = doll;
  } else {
    held = Prop({0, 0, 0});
  }
  Start();
  router->drawerOpen = c.drawerOpen;

  fingers.Down(0, {0, 0});
  Frame();
  fingers.Move(0, {0, -30});
  Frame();

  EXPECT_NEAR(PositionOf(*held).y, c.lowest, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LowerDragLimitTest,
                         testing::Values(LowerLimit{"Doll", true, false, false, -6.5f},
                                         LowerLimit{"DollDrawerOpen", true, false, true, -11.7f},
                                         LowerLimit{"DollPushingTrolley", true, true, false, -4.5f},
                                         LowerLimit{"DollPushingTrolleyDrawerOpen", true, true, true, -9.7f},
                                         LowerLimit{"Prop", false, false, false, -6.5f},
                                         LowerLimit{"PropDrawerOpen", false, false, true, -11.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputControllerTest, DollThatStartsPushingTheTrolleyWhileCarriedIsHeldHigherAtOnce) {
  Doll_Controller* doll = Doll({0, 0, 0});
  Start();
  fingers.Down(0, {0, 0});
  Frame();
  fingers.Move(0, {0, -30});
  Frame();
  ASSERT_NEAR(PositionOf(*doll).y, -6.5f, 1e-4f);

  doll->isPushingTrolley = true;
  Frame();  // the finger stays where it is
  EXPECT_NEAR(PositionOf(*doll).y, -4.5f, 1e-4f);
}

// After the drawer is shut at once before a scene change, carried objects keep above the floor again.
TEST_F(InputControllerTest, DrawerClosedInOneFrameRestoresTheNormalLowerLimit) {
  Prop_Controller* prop = Prop({0, 0, 0});
  Start();
  Camera_Controller& camera = *Camera_Controller::instance->Get();
  ASSERT_EQ(camera.UIManager.Get(), router) << "the router registers itself with the camera";
  camera.OpenCharacterDrawer();
  world.Frames(40);
  ASSERT_TRUE(router->drawerOpen);

  camera.CloseCDInOneFrame();
  fingers.Down(0, {0, 0});
  Frame();
  fingers.Move(0, {0, -30});
  Frame();

  EXPECT_NEAR(PositionOf(*prop).y, -6.5f, 1e-4f);
}

TEST_F(InputControllerTest, CarriedObjectTravelsWithTheViewWhileTheFingerRests) {
  Prop_Controller* prop = Prop({0, 0, 0});
  Start();
  Camera_Controller& camera = *Camera_Controller::instance->Get();
  camera.rightScreenLimit = 10;
  fingers.Down(0, {0, 0});
  Frame();
  fingers.Move(0, {4, 0});
  Frame();
  ASSERT_NEAR(PositionOf(*prop).x, 4, 1e-4f);

  camera.MoveCameraRightMethod();
  camera.MoveCameraRightMethod();
  Frame();  // the finger is stationary

  EXPECT_NEAR(PositionOf(*prop).x, 4.2f, 1e-4f);
}

TEST_F(InputControllerTest, TapFiresWhenTheFingerLiftsEvenOffTheObject) {
  dh::GameObject* lamp = Object("lamp", 8, {0, 0, 0});
  ENV_Bin* bin = TappableBin(*lamp);
  Start();

  fingers.Down(0, {0, 0});
  Frame();
  fingers.Move(0, {6, 2});
  Frame();
  EXPECT_FALSE(bin->binOpen) << "nothing happens before the finger lifts";
  ExpectNear(lamp->transform.Position(), {0, 0, 0});

  fingers.Up(0);
  Frame();
  EXPECT_TRUE(bin->binOpen);

  fingers.Down(0, {6, 2});  // lifting again elsewhere taps nothing: the slot was emptied
  Frame();
  fingers.Up(0);
  Frame();
  EXPECT_TRUE(bin->binOpen) << "tapped once only";
}

struct ReleaseCase {
  const char* name;
  const char* tag;
  const char* tagAfterRelease;  // a perfume that its own release turns into this kind
  Calls expected;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) {
  *os << c.name;
}

class PropKindTest : public InputControllerTest, public testing::WithParamInterface<ReleaseCase> {};

// Costumes and food get their own calls after the prop's, by the prop's tag as it stands then.
TEST_P(PropKindTest, KindHandlersFollowThePropsOwnByTag) {
  const ReleaseCase& c = GetParam();
  Prop_Controller* prop = Prop({0, 0, 0}, c.tag);
  if (*c.tagAfterRelease)
    prop->gameObject().AddComponent<RetaggingPerfume>()->tagAfterRelease = c.tagAfterRelease;
  AddKindHandlers(*prop);
  Start();

  fingers.Down(0, {0, 0});
  Frame();
  fingers.Up(0);
  Frame();

  EXPECT_EQ(calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, PropKindTest,
    testing::Values(
        ReleaseCase{"Plain", "Untagged", "", {"prop began", "prop ended"}},
        ReleaseCase{"Costume", "Costume", "", {"prop began", "costume began", "prop ended", "costume ended"}},
        ReleaseCase{"Food", "Food", "", {"prop began", "prop ended", "food ended"}},
        ReleaseCase{"PerfumeThatBecomesFood", "Perfume", "Food", {"prop began", "prop ended", "food ended"}},
        ReleaseCase{"PerfumeThatBecomesACostume",
                    "Perfume",
                    "Costume",
                    {"prop began", "prop ended", "costume ended"}},
        ReleaseCase{"TagInOtherLetterCase", "costume", "", {"prop began", "prop ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputControllerTest, DollIsToldWhenItIsPickedAndLetGo) {
  Doll({0, 0, 0});
  Start();
  fingers.Down(3, {0, 0});
  Frame();
  EXPECT_EQ(calls, (Calls{"doll began"}));
  fingers.Up(3);
  Frame();
  EXPECT_EQ(calls, (Calls{"doll began", "doll ended"}));
}

struct IgnoredLayer {
  const char* name;
  int layer;
};
void PrintTo(const IgnoredLayer& c, std::ostream* os) {
  *os << c.name;
}

class IgnoredLayerTest : public InputControllerTest, public testing::WithParamInterface<IgnoredLayer> {};

// The object answers every call the router could make, so only its layer keeps the router away.
TEST_P(IgnoredLayerTest, TouchStartsNoDragAndNoTap) {
  dh::GameObject* object = Object("thing", GetParam().layer, {0, 0, 0});
  log.Track(*object->AddComponent<Prop_Controller>());
  ENV_Bin* bin = TappableBin(*object);
  Start();

  fingers.Down(0, {0, 0});
  Frame();
  fingers.Move(0, {2, 2});
  Frame();
  fingers.Up(0);
  Frame();

  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(bin->binOpen);
  ExpectNear(object->transform.Position(), {0, 0, 0});
  EXPECT_FALSE(router->touchedObjects[0]);
}

INSTANTIATE_TEST_SUITE_P(Layers, IgnoredLayerTest,
                         testing::Values(IgnoredLayer{"PropSurface", 9}, IgnoredLayer{"Floor", 10},
                                         IgnoredLayer{"DollPaw", 15}, IgnoredLayer{"Default", 0},
                                         IgnoredLayer{"DollLayerWithoutADoll", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputControllerTest, TouchThatHitsNothingLeavesTheSlotEmpty) {
  Prop_Controller* prop = Prop({0, 0, 0});
  Start();
  fingers.Down(0, {5, 2});
  Frame();
  fingers.Move(0, {0, 0});
  Frame();
  EXPECT_TRUE(calls.empty());
  ExpectNear(PositionOf(*prop), {0, 0, 0});
}

TEST_F(InputControllerTest, NearestObjectToTheCameraIsPicked) {
  Prop_Controller* behind = Prop({0, 0, -1});
  Prop_Controller* front = Prop({0.2f, 0, -2});
  Start();
  fingers.Down(0, {0.1f, 0});
  Frame();
  fingers.Move(0, {3, 0});
  Frame();
  ExpectNear(PositionOf(*front), {3, 1, -3});
  ExpectNear(PositionOf(*behind), {0, 0, -1});
}

class BackgroundTest : public InputControllerTest {
 protected:
  void SetUp() override {
    Object("background", 21, {0, 0, 10}, {500, 50});
    Start();
  }
};

TEST_F(BackgroundTest, DraggingKeepsTheWorldPointFirstTouchedUnderTheFinger) {
  fingers.Down(0, {1, 2});
  Frame();
  fingers.Move(0, {-2, -1});  // three units left, as seen with the camera where it began
  Frame();
  ExpectNear(CameraPosition(), {3, 0, -100});
  Frame();  // the finger rests: the camera stays
  ExpectNear(CameraPosition(), {3, 0, -100});
  const dh::Vec3 underFinger = dh::Camera::Main(world)->ScreenToWorldPoint(
      {fingers.Input().Touches().front().position.x, fingers.Input().Touches().front().position.y, 0});
  EXPECT_NEAR(underFinger.x, 1, 1e-4f);
}

// On this 1.6 screen the camera's range is the 4:3 one, -10 .. 30, moved in by 2 at both ends.
TEST_F(BackgroundTest, CameraStopsAtThisScreensLimits) {
  fingers.Down(0, {0, 0});
  Frame();
  fingers.Move(0, {-40, 0});
  Frame();
  EXPECT_FLOAT_EQ(CameraPosition().x, 28);
  fingers.Move(0, {40, 0});
  Frame();
  EXPECT_FLOAT_EQ(CameraPosition().x, -8);
}

TEST_F(BackgroundTest, WithTheDrawerOpenTheCameraStaysDown) {
  router->drawerOpen = true;
  cameraObject->transform.SetPosition({0, -5.2f, -100});
  fingers.Down(0, {0, -5.2f});
  Frame();
  fingers.Move(0, {-1, -5.2f});
  Frame();
  ExpectNear(CameraPosition(), {1, -5.2f, -100});
}

struct ScreenShape {
  const char* name;
  int width, height;
  float left, right;
};
void PrintTo(const ScreenShape& c, std::ostream* os) {
  *os << c.name;
}

class RouterLimitsTest : public InputControllerTest, public testing::WithParamInterface<ScreenShape> {};

TEST_P(RouterLimitsTest, CameraLimitsMoveInOnWiderScreens) {
  const ScreenShape& c = GetParam();
  world.System<dh::Screen>().SetSize(c.width, c.height);
  Start();
  EXPECT_FLOAT_EQ(router->ScreenAspectRatio, static_cast<float>(c.width) / c.height);
  EXPECT_FLOAT_EQ(router->LeftEdgeBoundary, c.left);
  EXPECT_FLOAT_EQ(router->RightEdgeBoundary, c.right);
}

INSTANTIATE_TEST_SUITE_P(Screens, RouterLimitsTest,
                         testing::Values(ScreenShape{"FourByThree", 1024, 768, -10, 30},
                                         ScreenShape{"OnePointFour", 1400, 1000, -10, 30},
                                         ScreenShape{"OnePointSix", 1600, 1000, -8, 28},
                                         ScreenShape{"OnePointSixOne", 1610, 1000, -7, 27},
                                         ScreenShape{"OnePointEightOne", 1810, 1000, -5, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputControllerTest, CanceledTouchKeepsItsObjectForTheFingersNextTouch) {
  Prop_Controller* prop = Prop({0, 0, 0});
  Prop_Controller* other = Prop({6, 0, 0});
  Start();
  fingers.Down(0, {0, 0});
  Frame();
  fingers.Input().FingerCancel(0);
  Frame();
  EXPECT_EQ(calls, (Calls{"prop began"})) << "a cancel lets nothing go";

  fingers.Down(0, {3, 2});  // on nothing: the slot keeps the prop, and the move drags it again
  Frame();
  fingers.Move(0, {2, 1});
  Frame();
  ExpectNear(PositionOf(*prop), {2, 2, -3});
  fingers.Input().FingerCancel(0);
  Frame();

  fingers.Down(0, {6, 0});  // on another prop: it takes the slot
  Frame();
  fingers.Up(0);
  Frame();
  EXPECT_EQ(calls, (Calls{"prop began", "prop began", "prop ended"}));
  ExpectNear(PositionOf(*prop), {2, 2, -3});
  ExpectNear(PositionOf(*other), {6, 0, 0});  // the finger never moved
}

TEST_F(InputControllerTest, DestroyedObjectCountsAsAnEmptySlot) {
  Prop_Controller* prop = Prop({0, 0, 0});
  Start();
  fingers.Down(0, {0, 0});
  Frame();
  world.Destroy(&prop->gameObject());
  Frame();
  fingers.Move(0, {2, 2});
  Frame();
  fingers.Up(0);
  Frame();
  EXPECT_EQ(calls, (Calls{"prop began"}));
  EXPECT_FALSE(router->touchedObjects[0]);
}

// Two props held against the right screen edge (a child of the camera) by resting fingers: the
// camera moves one step per physics step for each of them, the props travel with the view, and the
// scrolling stops once the camera has reached its limit.
TEST_F(InputControllerTest, PropsHeldAtTheScreenEdgeScrollTheCameraOneStepEachPerPhysicsStep) {
  dh::GameObject* edge = world.CreateObject("RightEdge", cameraObject);
  edge->tag = "RightEdge";
  edge->transform.SetLocalPosition({8, 0, 100});
  auto* edgeBox = edge->AddComponent<dh::BoxCollider2D>();
  edgeBox->size = {1, 10};
  edgeBox->isTrigger = true;
  std::vector<StandInEdgeSensor*> sensors;
  for (float y : {1.0f, -1.0f}) {
    Prop_Controller* prop = Prop({7.7f, y, 0});
    prop->moveUpBy = 0;
    prop->gameObject().AddComponent<dh::Rigidbody2D>()->isKinematic = true;
    sensors.push_back(prop->gameObject().AddComponent<StandInEdgeSensor>());
  }
  Start();
  Camera_Controller& camera = *Camera_Controller::instance->Get();
  camera.rightScreenLimit = 1.45f;
  fingers.Down(0, {7.7f, 1});
  fingers.Down(1, {7.7f, -1});
  Frame();

  for (int i = 0; i < 5; ++i) world.Frame(dh::World::kFixedStep);
  const int steps = sensors[0]->stays;
  ASSERT_GT(steps, 2);
  EXPECT_EQ(sensors[1]->stays, steps);
  EXPECT_NEAR(CameraPosition().x, 0.2f * steps, 1e-4f);
  EXPECT_NEAR(PositionOf(*sensors[0]).x, 7.7f + 0.2f * steps, 1e-4f) << "the prop travels with the view";

  for (int i = 0; i < 20; ++i) world.Frame(dh::World::kFixedStep);
  EXPECT_NEAR(CameraPosition().x, 1.5f, 1e-4f)
      << "each step is tested before it is made, so the last one passes the limit";
  EXPECT_GT(sensors[0]->stays, steps + 10) << "still at the edge, but the camera no longer moves";
}

class FingerIdTest : public InputControllerTest, public testing::WithParamInterface<int> {};

// Only finger ids 0..9 have a slot; a touch of any other id must leave all ten alone.
TEST_P(FingerIdTest, TouchWithoutASlotIsIgnored) {
  const int stray = GetParam();
  Prop_Controller* held = Prop({0, 0, 0});
  Prop_Controller* other = Prop({6, 0, 0});
  dh::GameObject* lamp = Object("lamp", 8, {-6, 0, 0});
  ENV_Bin* bin = TappableBin(*lamp);
  Start();
  fingers.Down(0, {0, 0});
  Frame();

  fingers.Down(stray, {6, 0});
  Frame();
  fingers.Move(stray, {-6, 0});
  fingers.Move(0, {1, 1});
  Frame();
  fingers.Up(stray);
  Frame();
  EXPECT_EQ(calls, (Calls{"prop began"}));
  EXPECT_FALSE(bin->binOpen) << "the stray finger lifted over the lamp taps nothing";
  ExpectNear(PositionOf(*other), {6, 0, 0});
  ExpectNear(PositionOf(*held), {1, 2, -3});  // finger 0 still carries its prop
  for (int finger = 1; finger < Input_Controller::kFingerSlots; ++finger)
    EXPECT_FALSE(router->touchedObjects[finger]) << "slot " << finger;

  fingers.Up(0);
  Frame();
  EXPECT_EQ(calls, (Calls{"prop began", "prop ended"}));
}

INSTANTIATE_TEST_SUITE_P(Ids, FingerIdTest, testing::Values(10, 11, 25, -1));

class InterfaceTest : public InputControllerTest {
 protected:
  // A button face over the bottom-left corner of the screen.
  void AddButton() {
    dh::GameObject* button = world.CreateObject("button");
    auto* rect = button->AddComponent<dh::ScreenRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->size = {200, 200};
    button->AddComponent<dh::Image>();
  }
};

TEST_F(InterfaceTest, NewTouchesWaitWhileTheFirstFingerIsOnTheInterface) {
  Prop_Controller* prop = Prop({0, 0, 0});
  AddButton();
  Start();

  fingers.Input().FingerDown(0, {50, 50});
  fingers.Down(1, {0, 0});
  Frame();
  EXPECT_TRUE(calls.empty());
  fingers.Move(1, {2, 2});
  Frame();
  ExpectNear(PositionOf(*prop), {0, 0, 0});
}

TEST_F(InterfaceTest, StrayFingerOnTheInterfaceHoldsNoTouchBack) {
  Prop({0, 0, 0});
  AddButton();
  Start();

  fingers.Input().FingerDown(12, {50, 50});
  fingers.Down(1, {0, 0});
  Frame();
  EXPECT_EQ(calls, (Calls{"prop began"}));
}

}  // namespace
