/*
 * Takes the run-wide camera through scene loads, edge scrolls, drawer glides and resets, in worlds
 * whose scenes are built in code. BuildScene gives each scene its own camera, touch router and
 * doll list, and the fixture registers eight such scenes. Load then changes scene and runs a
 * frame, after which the tests read the surviving camera through its static instance. Because that
 * camera outlives the loads, whatever a test sets on it between two loads is still there when the
 * second one arrives, and many checks depend on this.
 */
#include "game/input/Camera_Controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/input/CameraCollider.h"
#include "game/input/InputHooks.h"
#include "game/input/Input_Controller.h"
#include "game/props/Prop_Controller.h"
#include "tests/game/GameTestKit.h"
#include "tests/game/input/InputHookFakes.h"

namespace {

using inputtest::DrawerTabsSpy;

// No two of these points are alike, so a camera sent to the wrong one fails the comparison. They
// share the depth of -100.
constexpr dh::Vec3 kElevators{11, 0, -100}, kRedCar{12, 0, -100}, kYellowCar{13, 0, -100};
constexpr dh::Vec3 kScene02{21, 0, -100}, kSplash{31, 0, -100}, kCar{32, 0, -100}, kScene04{41, 0, -100};

// The edge is a child of the camera, so it travels with the view.
dh::BoxCollider2D* EdgeCollider(dh::World& w, dh::GameObject* camera, const char* tag) {
  dh::GameObject* edge = w.CreateObject(tag, camera);
  edge->tag = tag;
  auto* box = edge->AddComponent<dh::BoxCollider2D>();
  box->isTrigger = true;
  return box;
}

// The doll list with two dolls, as the run-wide file every scene includes carries it.
void BuildDollList(dh::World& w) {
  dh::GameObject* listObject = w.CreateObject("PERSIST_DOLLS");
  auto* list = listObject->AddComponent<PERSIST_DOLLS>();
  for (const char* name : {"doll 1", "doll 2"}) {
    // The dolls hang under the list object, so those of the first list stay alive across loads
    // together with it.
    dh::GameObject* doll = w.CreateObject(name, listObject);
    doll->AddComponent<Doll_Controller>();
    list->allDolls.push_back(doll);
  }
}

// Every scene carries its own camera, as shipped scenes do; only the first one loaded survives.
// The scene's touch router comes after the camera unless `routerFirst`.
void BuildScene(dh::World& w, bool routerFirst) {
  if (routerFirst) w.CreateObject("Input")->AddComponent<Input_Controller>();
  dh::GameObject* cameraObject = w.CreateObject("Main Camera");
  auto* camera = cameraObject->AddComponent<Camera_Controller>();
  camera->leftScreenCollider = EdgeCollider(w, cameraObject, "LeftEdge");
  camera->rightScreenCollider = EdgeCollider(w, cameraObject, "RightEdge");
  cameraObject->AddComponent<CameraCollider>()->myBoxCollider =
      cameraObject->AddComponent<dh::BoxCollider2D>();
  camera->cameraPosScene01_Elevators = kElevators;
  camera->cameraPosScene01_RedCar = kRedCar;
  camera->cameraPosScene01_YellowCar = kYellowCar;
  camera->cameraPosScene02 = kScene02;
  camera->cameraPosScene03_Splash = kSplash;
  camera->cameraPosScene03_Car = kCar;
  camera->cameraPosScene04 = kScene04;
  dh::GameObject* drawer = w.CreateObject("CharacterDrawer", cameraObject);
  drawer->AddComponent<DrawerTabsSpy>();
  camera->CharacterDrawer = drawer;
  if (!routerFirst) w.CreateObject("Input")->AddComponent<Input_Controller>();
  BuildDollList(w);
}

// Gives BuildScene the one-argument form that a CodeScene calls, with the router placed after the
// camera.
void BuildCamera(dh::World& w) {
  BuildScene(w, false);
}

class CameraControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::shared_ptr<dh::SceneSource>> build;
    // Eight scenes give the indices 0 to 7: the start scene, which has no limits of its own, and
    // the seven that have.
    for (int i = 0; i < 8; ++i) build.push_back(std::make_shared<dh::CodeScene>("scene", BuildCamera));
    world.Scenes().SetBuild(build);
  }
  // The request is followed by a whole frame, so the load has been carried out and the camera has
  // been placed by the time this returns.
  void Load(int index) {
    world.Scenes().LoadScene(index);
    world.Frame();
  }
  // Follows the instance without a check, so a scene must have been loaded first.
  Camera_Controller& Camera() { return *Camera_Controller::instance->Get(); }
  dh::Vec3 CameraPosition() { return Camera().transform().Position(); }
  // Counts 60 frames to the second and rounds to the nearest: 0.25 s gives 15 frames and 0.55 s
  // gives 33. A plain cast could lose a frame to a product that falls just short of a whole
  // number.
  void RunSeconds(double seconds) { world.Frames(static_cast<int>(seconds * 60 + 0.5)); }

  dh::World world;
};

// One trip between two scenes and the car colour remembered on the way. The colour decides the
// place on the way from 3 to 1: yellow ends at x = 13, red at x = 12.
struct Arrival {
  const char* name;
  int from, to;
  paintColour car;
  std::optional<dh::Vec3> expected;  // none: the camera stays where it was
};
// GoogleTest finds this by argument-dependent lookup when it prints a failing case, so it has to
// stay in the namespace of the struct.
void PrintTo(const Arrival& a, std::ostream* os) {
  *os << a.name;
}

class CameraArrivalTest : public CameraControllerTest, public testing::WithParamInterface<Arrival> {};

TEST_P(CameraArrivalTest, PlacesTheCameraByWhereThePlayerCameFrom) {
  const Arrival& a = GetParam();
  Load(a.from);
  Camera().CarColour = a.car;
  const dh::Vec3 before{-3, 0, -100};
  // The first load may itself have moved the camera, so it is put at a point that is none of the
  // arrival points. For the yellow trip from 3 to 1, x goes from 31 to -3 and must end at 13;
  // where no place is expected, it must still be -3.
  Camera().transform().SetPosition(before);

  Load(a.to);

  EXPECT_EQ(Camera().lastScene, a.from);
  EXPECT_EQ(Camera().thisScene, a.to);
  EXPECT_EQ(CameraPosition(), a.expected.value_or(before));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, CameraArrivalTest,
    testing::Values(Arrival{"FloorTwoToOneByLift", 2, 1, paintColour::yellow, kElevators},
                    Arrival{"BonusToOne", 4, 1, paintColour::yellow, kElevators},
                    Arrival{"HouseToOneInYellowCar", 3, 1, paintColour::yellow, kYellowCar},
                    Arrival{"HouseToOneInRedCar", 3, 1, paintColour::red, kRedCar},
                    Arrival{"FiveToOneStays", 5, 1, paintColour::yellow, std::nullopt},
                    Arrival{"StartToOneStays", 0, 1, paintColour::yellow, std::nullopt},
                    Arrival{"OneToTwo", 1, 2, paintColour::yellow, kScene02},
                    Arrival{"HouseToTwo", 3, 2, paintColour::red, kScene02},
                    Arrival{"OneToHouseByCar", 1, 3, paintColour::yellow, kCar},
                    Arrival{"StartToHouse", 0, 3, paintColour::yellow, kSplash},
                    Arrival{"TwoToHouseStays", 2, 3, paintColour::yellow, std::nullopt},
                    Arrival{"OneToBonus", 1, 4, paintColour::yellow, kScene04},
                    Arrival{"OneToSixStays", 1, 6, paintColour::yellow, std::nullopt},
                    Arrival{"OneToStartStays", 1, 0, paintColour::yellow, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenLimits {
  const char* name;
  int width, height;
  float left, right;  // the mall's first floor: -15.4 / 66.6 on a 4:3 screen
};
void PrintTo(const ScreenLimits& c, std::ostream* os) {
  *os << c.name;
}

class CameraLimitsTest : public CameraControllerTest, public testing::WithParamInterface<ScreenLimits> {};

TEST_P(CameraLimitsTest, SceneLimitsMoveInOnWiderScreens) {
  const ScreenLimits& c = GetParam();
  // The size is set before the load, so that it is in force when the scene's limits are taken.
  world.System<dh::Screen>().SetSize(c.width, c.height);
  Load(1);
  EXPECT_FLOAT_EQ(Camera().leftScreenLimit, c.left);
  EXPECT_FLOAT_EQ(Camera().rightScreenLimit, c.right);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraLimitsTest,
                         testing::Values(ScreenLimits{"OnePointFour", 1400, 1000, -15.4f, 66.6f},
                                         ScreenLimits{"OnePointSix", 1600, 1000, -13.4f, 64.6f},
                                         ScreenLimits{"OnePointSixOne", 1610, 1000, -12.4f, 63.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each of the seven scenes of a build takes its own pair of limits from the camera's scene data.
TEST_F(CameraControllerTest, EveryBuiltSceneTakesItsOwnLimits) {
  // A 4:3 screen takes the limits as they stand, so the numbers written below can be compared
  // directly.
  world.System<dh::Screen>().SetSize(1024, 768);
  Load(1);
  Camera_Controller& c = Camera();
  const std::pair<float*, float*> limits[] = {{&c.LeftEdgeBoundaryScene1, &c.RightEdgeBoundaryScene1},
                                              {&c.LeftEdgeBoundaryScene2, &c.RightEdgeBoundaryScene2},
                                              {&c.LeftEdgeBoundaryScene3, &c.RightEdgeBoundaryScene3},
                                              {&c.LeftEdgeBoundaryScene4, &c.RightEdgeBoundaryScene4},
                                              {&c.LeftEdgeBoundaryScene5, &c.RightEdgeBoundaryScene5},
                                              {&c.LeftEdgeBoundaryScene6, &c.RightEdgeBoundaryScene6},
                                              {&c.LeftEdgeBoundaryScene7, &c.RightEdgeBoundaryScene7}};
  for (int scene = 1; scene <= 7; ++scene) {
    *limits[scene - 1].first = -10.0f * scene;
    *limits[scene - 1].second = 10.0f * scene;
  }
  // Scene 1 is already loaded, so counting down from 7 makes each load a real change. A scene that
  // failed to take its own pair would show that of the scene before it: scene 6 would still read
  // -70 and 70 in place of -60 and 60.
  for (int scene = 7; scene >= 1; --scene) {
    Load(scene);
    EXPECT_FLOAT_EQ(Camera().leftScreenLimit, -10.0f * scene) << "scene " << scene;
    EXPECT_FLOAT_EQ(Camera().rightScreenLimit, 10.0f * scene) << "scene " << scene;
  }
}

// Scene 0 has no pair of its own, so the limits taken in scene 2 must still stand after it.
TEST_F(CameraControllerTest, SceneWithoutLimitsOfItsOwnKeepsThoseInForce) {
  world.System<dh::Screen>().SetSize(1024, 768);
  Load(2);
  Load(0);
  EXPECT_FLOAT_EQ(Camera().leftScreenLimit, -15.7f);
  EXPECT_FLOAT_EQ(Camera().rightScreenLimit, 52.08f);
}

// The world is fresh and nothing was loaded before, yet scene 3 must place the camera as on a trip
// from scene 0, at the splash point and not at the car.
TEST_F(CameraControllerTest, FirstSceneOfTheRunCountsAsComingFromTheStart) {
  Load(3);
  EXPECT_EQ(Camera().lastScene, 0);
  EXPECT_EQ(CameraPosition(), kSplash);
  EXPECT_EQ(Camera().CarColour, paintColour::yellow);
}

TEST_F(CameraControllerTest, LaterCopiesOfTheCameraDestroyThemselves) {
  Load(1);
  Camera_Controller* first = &Camera();
  Load(2);
  // A further frame leaves time for the copy that scene 2 brought along to be gone before the
  // cameras are counted.
  world.Frame();
  EXPECT_EQ(&Camera(), first);
  EXPECT_EQ(world.FindObjectsOfType<Camera_Controller>().size(), 1u);
}

// One step is 0.1. From 0.95 the camera is still short of the limit 1, so it moves to 1.05; the
// next call finds it past the limit and leaves it there.
TEST_F(CameraControllerTest, EdgeScrollStepsUntilTheLimitIsReachedOrPassed) {
  Load(1);
  Camera().leftScreenLimit = -1;
  Camera().rightScreenLimit = 1;
  Camera().transform().SetPosition({0.95f, 0, -100});

  Camera().MoveCameraRightMethod();
  EXPECT_NEAR(CameraPosition().x, 1.05f, 1e-5) << "the test comes before the step";
  Camera().MoveCameraRightMethod();
  EXPECT_NEAR(CameraPosition().x, 1.05f, 1e-5) << "beyond the limit: no scroll";

  Camera().transform().SetPosition({1, 0, -100});
  Camera().MoveCameraRightMethod();
  EXPECT_FLOAT_EQ(CameraPosition().x, 1) << "exactly at the limit: no scroll";

  Camera().transform().SetPosition({0, 0, -100});
  Camera().MoveCameraLeftMethod();
  EXPECT_NEAR(CameraPosition().x, -0.1f, 1e-5);
  // At -0.1 the camera is far from its left limit of -1, so only this flag can be what stops the
  // next scroll.
  Camera().cameraIsMoving = true;
  Camera().MoveCameraLeftMethod();
  EXPECT_NEAR(CameraPosition().x, -0.1f, 1e-5) << "a moving camera refuses left scrolls";
}

TEST_F(CameraControllerTest, EachEdgeEventOfDollsAndPropsIsOneStepWhileTheCameraIsEnabled) {
  Load(1);
  Camera().leftScreenLimit = -10;
  Camera().rightScreenLimit = 10;
  // Dolls and props raise separate events, and the camera must listen to both. Three steps to the
  // right from 0 give 0.3, and two to the left bring it back to 0.1.
  Doll_Controller::MoveCameraRight->Raise();
  Prop_Controller::MoveCameraRight->Raise();
  Prop_Controller::MoveCameraRight->Raise();
  EXPECT_NEAR(CameraPosition().x, 0.3f, 1e-5);
  Doll_Controller::MoveCameraLeft->Raise();
  Prop_Controller::MoveCameraLeft->Raise();
  EXPECT_NEAR(CameraPosition().x, 0.1f, 1e-5);

  Camera().SetEnabled(false);
  // One event of each class is raised, since the camera has to let go of both.
  Doll_Controller::MoveCameraRight->Raise();
  Prop_Controller::MoveCameraLeft->Raise();
  EXPECT_NEAR(CameraPosition().x, 0.1f, 1e-5) << "a disabled camera no longer listens";
}

TEST_F(CameraControllerTest, DrawerGlidesDownAndUpInHalfASecond) {
  Load(1);
  Camera().transform().SetPosition({10, 0, -100});
  Input_Controller* router = world.FindObjectOfType<Input_Controller>();
  ASSERT_EQ(Camera().UIManager.Get(), router) << "the router registers itself with the camera";

  Camera().OpenCharacterDrawer();
  EXPECT_TRUE(Camera().drawerIsOpen);
  EXPECT_TRUE(router->drawerOpen);
  RunSeconds(0.25);
  EXPECT_NEAR(CameraPosition().y, -2.6f, 0.25f) << "half way down after half the glide";
  // Although it was built under the camera, the drawer does not sink with it: it takes the
  // camera's x and stays at height 0 during the glide.
  EXPECT_EQ(Camera().CharacterDrawer->transform.Position(), (dh::Vec3{10, 0, 0}));
  // This makes 0.55 s in all, a little more than the glide lasts, so the end position can be
  // compared exactly.
  RunSeconds(0.3);
  EXPECT_EQ(CameraPosition(), (dh::Vec3{10, -5.2f, -100}));
  EXPECT_FALSE(Camera()._isLerping);

  Camera().OpenCharacterDrawer();
  EXPECT_FALSE(Camera().drawerIsOpen);
  EXPECT_FALSE(router->drawerOpen);
  RunSeconds(0.55);
  EXPECT_EQ(CameraPosition(), (dh::Vec3{10, 0, -100}));
}

// The drawer button may be pressed before the scene's first frame has run (buttons are read with
// the frame's input, before any component's first update; a script's first step acts even
// earlier): the router of the scene hears it, on the first scene of the run and after a change,
// whether the router stands before or after the run-wide camera in the scene.
TEST(CameraControllerFirstFrameTest, ADrawerPressBeforeTheFirstFrameReachesTheRouter) {
  std::vector<std::shared_ptr<dh::SceneSource>> build;
  build.push_back(std::make_shared<dh::CodeScene>("router after the camera", BuildCamera));
  build.push_back(
      std::make_shared<dh::CodeScene>("router before the camera", [](dh::World& w) { BuildScene(w, true); }));
  // Each order of the two scenes gets a world of its own, so both kinds of scene are tried as the
  // first of a run and as the one changed to.
  for (const int first : {0, 1}) {
    dh::World world;
    world.Scenes().SetBuild(build);
    for (const int scene : {first, 1 - first}) {
      // LoadNow brings the scene in without running a frame, so the press below comes before the
      // first update.
      ASSERT_TRUE(world.Scenes().LoadNow(scene).empty());
      Camera_Controller& camera = *Camera_Controller::instance->Get();
      const auto routers = world.FindObjectsOfType<Input_Controller>();
      ASSERT_EQ(routers.size(), 1u);
      camera.OpenCharacterDrawer();
      EXPECT_TRUE(routers[0]->drawerOpen) << "scene " << scene << ", the run began with " << first;
      world.Frame();
      // The camera and its drawer state outlive the scene change. Left open here, the drawer would
      // be closed by the press in the next scene, and the check for an open one would fail.
      camera.CloseCDInOneFrame();
      EXPECT_FALSE(routers[0]->drawerOpen);
    }
  }
}

TEST_F(CameraControllerTest, SecondPressWithinTheGlideStartsFromTheOpenHeightAtOnce) {
  Load(1);
  Camera().OpenCharacterDrawer();
  RunSeconds(0.1);
  // Makes sure that the camera is still high up, so that the jump to the open height can be told
  // from an ordinary step of the glide.
  ASSERT_GT(CameraPosition().y, -2.0f);

  Camera().OpenCharacterDrawer();
  world.Frame();
  // The way back begins at -5.2 and not where the first glide had got to. At an even pace one
  // frame covers 5.2 / 30, about 0.17, which leaves the camera near -5.03.
  EXPECT_LT(CameraPosition().y, -4.9f);
  RunSeconds(0.55);
  EXPECT_FLOAT_EQ(CameraPosition().y, 0);
  EXPECT_FALSE(Camera().drawerIsOpen);
}

TEST_F(CameraControllerTest, CloseInOneFrameShutsTheDrawerAndItsTabsAtOnce) {
  Load(1);
  Input_Controller* router = world.FindObjectOfType<Input_Controller>();
  auto* tabs = world.FindObjectOfType<DrawerTabsSpy>();
  Camera().transform().SetPosition({7, 0, -100});
  Camera().OpenCharacterDrawer();
  RunSeconds(0.6);

  // No frame runs between this call and the checks, so the call itself must move the camera and
  // the drawer and tell the tabs and the router. The camera keeps its x of 7, while the drawer
  // returns to the origin.
  Camera().CloseCDInOneFrame();

  EXPECT_EQ(tabs->closes, 1);
  EXPECT_EQ(tabs->toggles, 0) << "the close never toggles";
  EXPECT_EQ(CameraPosition(), (dh::Vec3{7, 0, -100}));
  EXPECT_EQ(Camera().CharacterDrawer->transform.Position(), (dh::Vec3{0, 0, 0}));
  EXPECT_FALSE(Camera().drawerIsOpen);
  EXPECT_FALSE(router->drawerOpen);
}

// No frame runs between the presses, so the colliders have to move with the press itself and not
// with the glide. The third opening is there to show that the one-frame close lowers them as well.
TEST_F(CameraControllerTest, ScreenEdgeCollidersRiseWhileTheDrawerIsOpen) {
  Load(1);
  const auto offsets = [&] {
    return std::pair{Camera().leftScreenCollider->offset, Camera().rightScreenCollider->offset};
  };
  const std::pair<dh::Vec2, dh::Vec2> up{{0, 0.4f}, {0, 0.4f}}, down{};

  Camera().OpenCharacterDrawer();
  EXPECT_EQ(offsets(), up);
  Camera().OpenCharacterDrawer();
  EXPECT_EQ(offsets(), down);
  Camera().OpenCharacterDrawer();
  Camera().CloseCDInOneFrame();
  EXPECT_EQ(offsets(), down);
}

TEST_F(CameraControllerTest, EveryDollIsGivenTheCamerasColliderAfterEachLoad) {
  Load(1);
  const dh::BoxCollider2D* cameraBox = Camera().GetComponent<CameraCollider>()->myBoxCollider.Get();
  ASSERT_NE(cameraBox, nullptr);
  std::vector<Doll_Controller*> dolls;
  for (const auto& doll : PERSIST_DOLLS::instance->Get()->allDolls) {
    dolls.push_back(doll->GetComponent<Doll_Controller>());
    EXPECT_EQ(dolls.back()->CameraCollider.Get(), cameraBox);
    // Cleared so that the check after the second load can pass only if the collider is handed out
    // again. The plain pointers stay good, as these dolls belong to the list that survives.
    dolls.back()->CameraCollider = nullptr;
  }
  // Guards the loops, which would pass without checking anything on an empty list.
  ASSERT_EQ(dolls.size(), 2u);

  Load(2);  // the new scene's copies of the camera and the doll list destroy themselves
  for (Doll_Controller* doll : dolls) EXPECT_EQ(doll->CameraCollider.Get(), cameraBox);
}

// Only x and y return to 0; the depth of -100 is kept.
TEST_F(CameraControllerTest, ResetPutsTheCameraAtTheOrigin) {
  Load(1);
  Camera().transform().SetPosition({5, -5.2f, -100});
  Camera().ResetCameraPosition();
  EXPECT_EQ(CameraPosition(), (dh::Vec3{0, 0, -100}));
}

}  // namespace
