// The buttons that change scenes: the curtain and the sound pause, the waits, the scene each loads,
// the drawer and the fingers before the load, and one change at a time.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/dolls/Doll_Controller.h"
#include "game/input/Camera_Controller.h"
#include "game/input/InputHooks.h"
#include "game/input/Input_Controller.h"
#include "game/state/PERSISTENCE.h"
#include "game/ui/UI_BoatButton.h"
#include "game/ui/UI_BonusLevelButton.h"
#include "game/ui/UI_Button_Map.h"
#include "game/ui/UI_Map.h"
#include "game/ui/UI_SceneChange.h"
#include "game/ui/UI_SceneChange_School.h"
#include "tests/game/GameTestKit.h"
#include "tests/game/input/InputHookFakes.h"

namespace {

constexpr int kScenes = 9;
constexpr int kBrokenScene = 8;  // its file has a mistake: it never loads

// A scene of the test build; a broken one reports a problem as a broken scene file would.
class SceneOf : public dh::CodeScene {
 public:
  SceneOf(bool broken, std::function<void(dh::World&)> build)
      : CodeScene("scene", std::move(build)), broken_(broken) {}
  std::vector<std::string> Prepare() override {
    if (!broken_) return {};
    return {"b/broken.json: /objects/0/components/0: there is no component type 'Lamp'"};
  }

 private:
  bool broken_;
};
constexpr double kFrame = 1.0 / 60;

using inputtest::DrawerTabsSpy;

// Every scene but the start scene has a scene-change button (a staircase to scene 2) and a touch
// router; the run-wide objects (camera with its drawer, play state with the interface) come first.
class SceneChangeTest : public ::testing::Test {
 protected:
  dh::World world;
  Camera_Controller* camera = nullptr;
  DrawerTabsSpy* drawerTabs = nullptr;
  PERSISTENCE* state = nullptr;
  dh::GameObject* curtain = nullptr;
  dh::GameObject* drawerButton = nullptr;
  UI_BonusLevelButton* bonus = nullptr;
  dh::Button* bonusButton = nullptr;
  std::shared_ptr<const dh::Sprite> bonusPicture = std::make_shared<dh::Sprite>();
  std::shared_ptr<const dh::Sprite> backPicture = std::make_shared<dh::Sprite>();

  void SetUp() override {
    std::vector<std::shared_ptr<dh::SceneSource>> scenes;
    for (int i = 0; i < kScenes; ++i)
      scenes.push_back(
          std::make_shared<SceneOf>(i == kBrokenScene, [this, i](dh::World&) { BuildScene(i); }));
    world.Scenes().SetBuild(scenes);
    BuildRunWide();
    ASSERT_TRUE(world.Scenes().LoadNow(1).empty());
    world.Frame(kFrame);
  }

  void BuildRunWide() {
    dh::GameObject* cameraObject = world.CreateObject("Camera");
    camera = cameraObject->AddComponent<Camera_Controller>();
    dh::GameObject* drawer = world.CreateObject("CharacterDrawer", cameraObject);
    drawerTabs = drawer->AddComponent<DrawerTabsSpy>();
    camera->CharacterDrawer = drawer;
    dh::GameObject* stateObject = world.CreateObject("PlayState");
    state = stateObject->AddComponent<PERSISTENCE>();
    curtain = world.CreateObject("LoadingCurtain", stateObject);
    curtain->SetActive(false);
    drawerButton = world.CreateObject("DrawerButton", stateObject);
    dh::GameObject* bonusObject = world.CreateObject("BonusButton", stateObject);
    bonusButton = bonusObject->AddComponent<dh::Button>();
    dh::ButtonBinding press;
    press.target = bonusObject;
    press.component = "UI_BonusLevelButton";
    press.method = "TriggerSceneChange";
    bonusButton->onPress.push_back(press);
    auto* image = bonusObject->AddComponent<dh::Image>();
    image->sprite = bonusPicture;
    bonus = bonusObject->AddComponent<UI_BonusLevelButton>();
    bonus->myButton = bonusButton;
    bonus->myImage = image;
    bonus->bonusLevelSprite = bonusPicture;
    bonus->backButtonSprite = backPicture;
    state->LoadingCurtain = curtain;
    state->CDButton = drawerButton;
    world.Awaken({cameraObject, stateObject});
  }

  void BuildScene(int index) {
    if (index == 0) return;
    world.CreateObject("Router")->AddComponent<Input_Controller>();
    dh::GameObject* stairs = world.CreateObject("Stairs");
    auto* change = stairs->AddComponent<UI_SceneChange>();
    change->SceneIndex = 2;
    change->myAudioSource = stairs->AddComponent<dh::AudioSource>();
    change->myAudioSource->clip = std::make_shared<dh::AudioClip>();
    stairs->AddComponent<UI_SceneChange_School>();
  }

  UI_SceneChange& Stairs() { return *world.FindObjectOfType<UI_SceneChange>(); }
  bool SoundPaused() { return world.System<dh::Audio>().IsPaused(); }
  int Active() { return world.Scenes().ActiveSceneIndex(); }
  void Run(double seconds) { world.Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  std::size_t SceneChangeEvents() {
    std::size_t n = 0;
    for (const auto& e : world.GetAnalytics().Memory().Events()) n += e.name == "SceneChange";
    return n;
  }
};

// ---------------------------------------------------------------- a scene-change button

TEST_F(SceneChangeTest, APressShowsTheCurtainPausesSoundWaitsHalfASecondAndTheNewSceneLiftsBoth) {
  Stairs().ChangeScene();
  EXPECT_TRUE(curtain->ActiveSelf());
  EXPECT_TRUE(SoundPaused());
  EXPECT_TRUE(Stairs().myAudioSource->IsPlaying());
  ASSERT_EQ(SceneChangeEvents(), 1u);
  const auto& event = world.GetAnalytics().Memory().Events().back();
  EXPECT_EQ(std::get<int64_t>(event.values.at("SceneIndex")), 2);

  Run(0.45);
  EXPECT_EQ(Active(), 1) << "still waiting";
  Run(0.1);
  EXPECT_EQ(Active(), 2);
  EXPECT_FALSE(curtain->ActiveSelf()) << "the new scene's button lifts the curtain";
  EXPECT_FALSE(SoundPaused());
}

// A broken scene file shows the child nothing new: the running scene plays on, its curtain lifted
// and its sound playing, and the next change goes ahead.
TEST_F(SceneChangeTest, AChangeToASceneThatCannotLoadLeavesTheRunningScenePlayable) {
  Stairs().SceneIndex = kBrokenScene;
  Stairs().ChangeScene();
  Run(0.6);
  EXPECT_EQ(Active(), 1);
  EXPECT_FALSE(curtain->ActiveSelf());
  EXPECT_FALSE(SoundPaused());
  EXPECT_TRUE(
      world.GetLog().Contains("b/broken.json: /objects/0/components/0: there is no component type 'Lamp'"));
  Stairs().SceneIndex = 2;
  Stairs().ChangeScene();
  Run(0.6);
  EXPECT_EQ(Active(), 2);
}

TEST_F(SceneChangeTest, ACarButtonTellsTheCameraWhichCarWasDriven) {
  Stairs().isCar = true;
  Stairs().carColour = paintColour::red;
  Stairs().SceneIndex = 3;
  Stairs().ChangeScene();
  EXPECT_EQ(camera->CarColour, paintColour::red);
  Run(0.6);
  EXPECT_EQ(Active(), 3);
}

// A second press (or a second finger on the same staircase) while the first change waits would
// load again from the new scene, which the camera would take for the scene it came from.
TEST_F(SceneChangeTest, APressWhileAChangeIsOnItsWayIsDropped) {
  Stairs().ChangeScene();
  Run(0.3);
  Stairs().ChangeScene();
  bonus->TriggerSceneChange();
  EXPECT_EQ(SceneChangeEvents(), 1u);
  Run(0.3);
  EXPECT_EQ(Active(), 2);
  EXPECT_EQ(camera->lastScene, 1);
  Run(1);
  EXPECT_EQ(Active(), 2) << "nothing loads a second time";
  EXPECT_EQ(camera->lastScene, 1);
  EXPECT_FALSE(curtain->ActiveSelf());
  EXPECT_FALSE(SoundPaused());

  Stairs().SceneIndex = 1;
  Stairs().ChangeScene();
  Run(0.6);
  EXPECT_EQ(Active(), 1) << "once loaded, the next change goes ahead";
}

TEST_F(SceneChangeTest, AChangeWhoseButtonWentAwayBeforeItsLoadBlocksNothing) {
  Stairs().ChangeScene();
  Stairs().gameObject().SetActive(false);  // its routine stops with it
  Run(0.6);
  EXPECT_EQ(Active(), 1);
  world.FindObjectOfType<UI_SceneChange>(true)->gameObject().SetActive(true);
  Stairs().SceneIndex = 3;
  Stairs().ChangeScene();
  Run(0.6);
  EXPECT_EQ(Active(), 3);
}

TEST_F(SceneChangeTest, AnOpenDrawerIsClosedAtOnceBeforeTheLoad) {
  camera->OpenCharacterDrawer();
  Run(0.6);
  ASSERT_TRUE(camera->drawerIsOpen);
  Stairs().ChangeScene();
  Run(0.6);
  EXPECT_EQ(Active(), 2);
  EXPECT_FALSE(camera->drawerIsOpen);
  EXPECT_FLOAT_EQ(camera->transform().Position().y, 0);
  EXPECT_EQ(drawerTabs->closes, 1);
}

TEST_F(SceneChangeTest, WhatFingersHoldIsLetGoOfBeforeTheLoad) {
  dh::GameObject* dollObject = world.CreateObject("Doll");
  dollObject->layer = Layer::kDoll;
  auto* doll = dollObject->AddComponent<Doll_Controller>();
  world.Awaken(dollObject);
  world.DontDestroyOnLoad(dollObject);
  auto* router = world.FindObjectOfType<Input_Controller>();
  router->touchedObjects[3] = dollObject;
  doll->OnTouchBegan();
  ASSERT_TRUE(doll->isSelected);
  Stairs().ChangeScene();
  Run(0.6);
  EXPECT_EQ(Active(), 2);
  EXPECT_FALSE(doll->isSelected);
  EXPECT_EQ(doll->currentLevel, 1) << "let go in the scene it was held in";
}

// ---------------------------------------------------------------- the school's building button

struct SchoolCase {
  const char* name;
  int from, to;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const SchoolCase& c, std::ostream* os) {
  *os << c.name;
}

class SchoolBuilding : public SceneChangeTest, public ::testing::WithParamInterface<SchoolCase> {};

TEST_P(SchoolBuilding, LeadsFromEitherFloorToTheOtherBuildingAndBack) {
  if (GetParam().from != 1) {
    world.Scenes().LoadScene(GetParam().from);
    world.Frame(kFrame);
  }
  camera->OpenCharacterDrawer();
  world.FindObjectOfType<UI_SceneChange_School>()->ChangeScene();
  EXPECT_FALSE(camera->drawerIsOpen) << "closed at the press";
  EXPECT_TRUE(curtain->ActiveSelf());
  EXPECT_TRUE(SoundPaused());
  Run(0.6);
  EXPECT_EQ(Active(), GetParam().to);
  EXPECT_FALSE(curtain->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Floors, SchoolBuilding,
                         ::testing::Values(SchoolCase{"GroundFloorToBuilding", 1, 3},
                                           SchoolCase{"TopFloorToBuilding", 2, 3},
                                           SchoolCase{"BuildingToGroundFloor", 3, 1},
                                           SchoolCase{"ElsewhereToGroundFloor", 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the bonus-level button

TEST_F(SceneChangeTest, TheBonusButtonLeadsToTheBonusLevelAndBackHidingTheDrawerButtonMeanwhile) {
  world.Scenes().LoadScene(2);
  world.Frame(kFrame);
  bonusButton->Press();
  EXPECT_FALSE(bonusButton->interactable);
  EXPECT_TRUE(curtain->ActiveSelf());
  EXPECT_FALSE(SoundPaused()) << "the bonus button does not pause sound";
  world.Frame(kFrame);
  EXPECT_EQ(Active(), 4);
  EXPECT_FALSE(drawerButton->ActiveSelf());
  EXPECT_EQ(bonus->myImage->sprite, backPicture);
  bonusButton->Press();
  Run(0.1);
  EXPECT_EQ(Active(), 4) << "refused while its curtain shows";
  Run(2.9);
  EXPECT_TRUE(bonusButton->interactable);
  EXPECT_FALSE(curtain->ActiveSelf());

  bonusButton->Press();
  world.Frame(kFrame);
  EXPECT_EQ(Active(), 1);
  EXPECT_TRUE(drawerButton->ActiveSelf());
  EXPECT_EQ(bonus->myImage->sprite, bonusPicture);
  Run(3);
  EXPECT_TRUE(bonusButton->interactable);
}

TEST_F(SceneChangeTest, FromAnyOtherSceneTheBonusButtonOnlyShowsItsCurtainForThreeSeconds) {
  world.Scenes().LoadScene(0);
  world.Frame(kFrame);
  bonusButton->Press();
  world.Frame(kFrame);
  EXPECT_EQ(Active(), 0);
  EXPECT_TRUE(curtain->ActiveSelf());
  Run(3);
  EXPECT_FALSE(curtain->ActiveSelf());
  EXPECT_TRUE(drawerButton->ActiveSelf());
}

// Left by the map, the bonus level must not leave the drawer button hidden in the main scenes.
TEST_F(SceneChangeTest, TheDrawerButtonAndThePictureFollowTheSceneHoweverTheBonusLevelIsLeftOrReached) {
  dh::GameObject* mapObject = world.CreateObject("Map");
  auto* map = mapObject->AddComponent<UI_Map>();
  mapObject->AddComponent<UI_Button_Map>();
  world.Awaken(mapObject);
  world.DontDestroyOnLoad(mapObject);
  map->LoadScene(4);
  world.Frame(kFrame);
  EXPECT_FALSE(drawerButton->ActiveSelf());
  EXPECT_EQ(bonus->myImage->sprite, backPicture);
  world.FindObjectOfType<UI_Button_Map>()->LoadMap();
  world.Frame(kFrame);
  EXPECT_EQ(Active(), 0);
  EXPECT_TRUE(drawerButton->ActiveSelf());
  EXPECT_EQ(bonus->myImage->sprite, bonusPicture);
}

// ---------------------------------------------------------------- the boat and the map

TEST_F(SceneChangeTest, TheBoatButtonWaitsASecondShowsTheDrawerButtonAndReturnsToTheHotel) {
  world.Scenes().LoadScene(5);
  world.Frame(kFrame);
  drawerButton->SetActive(false);
  dh::GameObject* boatObject = world.CreateObject("Boat");
  auto* boat = boatObject->AddComponent<UI_BoatButton>();
  boat->myButton = boatObject->AddComponent<dh::Button>();
  world.Awaken(boatObject);
  boat->ReturnToHotel();
  EXPECT_FALSE(boat->myButton->interactable);
  EXPECT_TRUE(curtain->ActiveSelf());
  Run(0.9);
  EXPECT_EQ(Active(), 5);
  Run(0.2);
  EXPECT_EQ(Active(), 1);
  EXPECT_TRUE(drawerButton->ActiveSelf());
}

// The map loads at once; during another change's wait it would leave that change's curtain over
// the map, with nothing in the start scene to lift it.
TEST_F(SceneChangeTest, TheMapLoadsAtOnceButNotWhileAnotherChangeWaits) {
  dh::GameObject* mapObject = world.CreateObject("Map");
  auto* map = mapObject->AddComponent<UI_Button_Map>();
  world.Awaken(mapObject);
  world.DontDestroyOnLoad(mapObject);
  Stairs().ChangeScene();
  map->LoadMap();
  Run(0.6);
  EXPECT_EQ(Active(), 2);
  EXPECT_FALSE(curtain->ActiveSelf());
  map->LoadMap();
  world.Frame(kFrame);
  EXPECT_EQ(Active(), 0);
}

}  // namespace
