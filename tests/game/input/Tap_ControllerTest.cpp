// The tap dispatcher: which fixture a flag reaches, where it is looked up, what a tap does when the
// fixture is missing or the object was put away since the finger went down.
#include "game/input/Tap_Controller.h"

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/dolls/ENV_Bathtub.h"
#include "game/input/InputHooks.h"
#include "game/props/ENV_Bin.h"
#include "tests/game/fixtures/FixtureScene.h"

namespace tap_test {

using Calls = std::vector<std::string>;

// Doubles answering to the type names the table looks hooks up by; each notes the call it gets.
class TestSceneChange : public dh::Component, public SceneChangeHook {
  // The table finds hooks by type name, so the double has to carry the name in
  // inputhook::kSceneChange to be found in place of the real button.
  GAMETEST_HOOK_DOUBLE(TestSceneChange, inputhook::kSceneChange)
  Calls* calls = nullptr;
  // Writes through `calls` unchecked, so a test points it at its list before the first tap.
  void ChangeScene() override { calls->push_back("ChangeScene"); }
  void ChangeSceneWithElevator() override { calls->push_back("ChangeSceneWithElevator"); }
  // Noted under a shorter name than the method's; the expected string in the ElevatorWithNumber
  // case has to match it.
  void ChangeSceneWithElevator_FloorNumbers() override { calls->push_back("FloorNumbers"); }
};

class TestDrawerTab : public dh::Component, public DrawerTabHook {
  GAMETEST_HOOK_DOUBLE(TestDrawerTab, inputhook::kDrawerTab)
  Calls* calls = nullptr;
  void ShowPanel() override { calls->push_back("ShowPanel"); }
};

namespace {

class TapControllerTest : public fixture_test::FixtureScene {
 protected:
  // Call this before Start() when the tap should reach the button, because the dispatcher looks
  // its fixture up only once.
  TestSceneChange* SceneChange(dh::GameObject& object) {
    auto* button = object.AddComponent<TestSceneChange>();
    button->calls = &calls;
    return button;
  }
  // Shared by all doubles of a test, so it also shows the order of calls. GoogleTest builds a new
  // fixture object per test, so it starts empty each time.
  Calls calls;
};

// The flag is a pointer to member, which lets one test body set a different bool of Tap_Controller
// for each case.
struct SceneChangeFlag {
  std::string name;
  bool Tap_Controller::*flag;
  std::string call;
};
void PrintTo(const SceneChangeFlag& c, std::ostream* os) {
  *os << c.name;
}

class SceneChangeFlagTest : public TapControllerTest, public testing::WithParamInterface<SceneChangeFlag> {};

TEST_P(SceneChangeFlagTest, TheFlagCallsItsOperationOfTheButton) {
  dh::GameObject* button = Tappable("button", {0, 0, 0});
  SceneChange(*button);
  TapWith(*button, GetParam().flag);
  Start();
  TapAt({0, 0});
  // Compares the whole list, so a second call or a call to another operation fails as well.
  EXPECT_EQ(calls, Calls{GetParam().call});
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SceneChangeFlagTest,
    testing::Values(SceneChangeFlag{"Staircase", &Tap_Controller::triggerStaircaseButton, "ChangeScene"},
                    SceneChangeFlag{"Elevator", &Tap_Controller::triggerElevator, "ChangeSceneWithElevator"},
                    SceneChangeFlag{"ElevatorWithNumber", &Tap_Controller::triggerElevatorWithNumber,
                                    "FloorNumbers"}),
    [](const auto& info) { return info.param.name; });

// The staircase flag is declared before the tab's, but the table puts the tab first.
TEST_F(TapControllerTest, OfTwoFlagsTheFirstInTableOrderActs) {
  dh::GameObject* object = Tappable("both", {0, 0, 0});
  SceneChange(*object);
  // Both flags have their fixture on the object, so the staircase loses by table order and not
  // because its button is missing. The single entry also shows that the dispatcher stops at the
  // first match.
  object->AddComponent<TestDrawerTab>()->calls = &calls;
  Tap_Controller* tap = TapWith(*object, &Tap_Controller::triggerStaircaseButton);
  tap->triggerTab = true;
  Start();
  TapAt({0, 0});
  EXPECT_EQ(calls, Calls{"ShowPanel"});
}

TEST_F(TapControllerTest, ADoorLikeFixtureIsFoundOnAnAncestor) {
  dh::GameObject* tub = world.CreateObject("tub");
  auto* bathtub = tub->AddComponent<ENV_Bathtub>();
  // The tap hangs under the pipes, which hang under the tub, so the lookup has to climb two
  // levels; checking just the direct parent would miss the bathtub.
  dh::GameObject* tap = Tappable("tap", {0, 0, 0}, world.CreateObject("pipes", tub));
  TapWith(*tap, &Tap_Controller::triggerBathtub);
  Start();
  TapAt({0, 0});
  EXPECT_TRUE(bathtub->bathtubIsActive);
}

// Unlike the bathtub, the bin is looked up on the tapped object alone. The lid's direct parent has
// one, yet it stays closed and the lookup logs a problem.
TEST_F(TapControllerTest, ASelfFixtureOnTheParentIsNotFound) {
  dh::GameObject* bin = world.CreateObject("bin");
  ENV_Bin* fixture = bin->AddComponent<ENV_Bin>();
  dh::GameObject* lid = Tappable("lid", {0, 0, 0}, bin);
  TapWith(*lid, &Tap_Controller::triggerBin);
  Start();
  TapAt({0, 0});
  EXPECT_FALSE(fixture->binOpen);
  EXPECT_TRUE(Logged("Problem inside Tap_Controller > Awake: 'lid' has triggerBin but no ENV_Bin"));
}

// Three ways to end up without a fixture: triggerPanel is set but has no row in the table, the
// second object has no flag set, and triggerElevator has a row but its button is absent. Only the
// last is logged, once, at start.
TEST_F(TapControllerTest, FlagsThatSelectNothingAndMissingFixturesLeaveTheTapHarmless) {
  dh::GameObject* panel = Tappable("panel", {-3, 0, 0});
  TapWith(*panel, &Tap_Controller::triggerPanel);
  dh::GameObject* none = Tappable("none", {3, 0, 0});
  none->AddComponent<Tap_Controller>();
  dh::GameObject* lost = Tappable("lost", {0, 2, 0});
  TapWith(*lost, &Tap_Controller::triggerElevator);
  Start();
  EXPECT_TRUE(world.GetLog().Lines().size() == 1u &&
              Logged("'lost' has triggerElevator but no UI_SceneChange"))
      << "only the flag without its fixture is a mistake";
  // The objects stand apart, so each tap lands on a different one.
  TapAt({-3, 0});
  TapAt({3, 0});
  TapAt({0, 2});
  EXPECT_EQ(panel->GetComponent<Tap_Controller>()->Fixture(), nullptr);
  EXPECT_EQ(world.GetLog().Lines().size(), 1u) << "taps log nothing further";
}

// The fixture is resolved on creation; one added afterwards is not seen.
TEST_F(TapControllerTest, AFixtureAddedAfterCreationIsNotSeen) {
  dh::GameObject* button = Tappable("button", {0, 0, 0});
  TapWith(*button, &Tap_Controller::triggerStaircaseButton);
  Start();
  // Added after Start() on purpose: the tap must use the result of the earlier lookup, which was
  // empty, and not search again.
  SceneChange(*button);
  TapAt({0, 0});
  EXPECT_TRUE(calls.empty());
}

// `act` has to be its own inverse, since the test calls it once to put the object away and again
// to bring it back.
struct PutAway {
  std::string name;
  void (*act)(dh::GameObject&);
};
void PrintTo(const PutAway& c, std::ostream* os) {
  *os << c.name;
}

class PutAwayTest : public TapControllerTest, public testing::WithParamInterface<PutAway> {};

// Two fingers on one surprise box: the first tap puts the box away, the second must do nothing.
TEST_P(PutAwayTest, ATapOnAnObjectPutAwaySinceTheTouchBeganDoesNothing) {
  dh::GameObject* button = Tappable("button", {0, 0, 0});
  SceneChange(*button);
  TapWith(*button, &Tap_Controller::triggerStaircaseButton);
  Start();
  fingers.Down(0, {0, 0});
  // This frame lets the press register while the object is still available; the change then falls
  // between press and release, so the check has to happen when the finger lifts.
  world.Frame();
  GetParam().act(*button);
  fingers.Up(0);
  world.Frame();
  EXPECT_TRUE(calls.empty());
  GetParam().act(*button);  // undone
  TapAt({0, 0});
  // Exactly one entry: the tap that was dropped is not kept and replayed once the object returns.
  EXPECT_EQ(calls, Calls{"ChangeScene"}) << "put back, it answers again";
}

INSTANTIATE_TEST_SUITE_P(Ways, PutAwayTest,
                         testing::Values(PutAway{"Deactivated",
                                                 [](dh::GameObject& o) { o.SetActive(!o.ActiveSelf()); }},
                                         PutAway{"ColliderOff",
                                                 [](dh::GameObject& o) {
                                                   // The object itself stays active here, so checking
                                                   // only its active state would let this tap through.
                                                   auto* box = o.GetComponent<dh::BoxCollider2D>();
                                                   box->SetEnabled(!box->enabled());
                                                 }}),
                         [](const auto& info) { return info.param.name; });

// Needs no scene, as Routes() is static. Adding, removing or moving a row means changing this list
// too. The order is behaviour: where two flags are set the earlier row wins, as triggerTab in
// sixth place beats triggerStaircaseButton in eighteenth. triggerPanel is absent because it
// selects nothing.
TEST(TapControllerTable, EveryFlagWithBehaviourHasOneRowAndTheRowsKeepTheTableOrder) {
  const std::vector<std::string> expected = {"triggerAnimation",
                                             "triggerLamp",
                                             "triggerBin",
                                             "triggerDoor",
                                             "triggerHob",
                                             "triggerTab",
                                             "triggerWindow",
                                             "triggerSE",
                                             "triggerDoubleDoor",
                                             "triggerBathtub",
                                             "triggerToiletPaper",
                                             "triggerOpenBag",
                                             "triggerXmasTree",
                                             "triggerFireplace",
                                             "triggerRadio",
                                             "triggerXmasPresent",
                                             "triggerXmasServingDish",
                                             "triggerStaircaseButton",
                                             "triggerElevator",
                                             "triggerElevatorWithNumber",
                                             "triggerPE",
                                             "triggerTicketMachine",
                                             "triggerNumberCounter",
                                             "triggerSlidingDoors",
                                             "triggerPrinter",
                                             "triggerGrill",
                                             "triggerDuckMachine",
                                             "triggerBowlingLane",
                                             "triggerPEwithButton"};
  std::vector<std::string> rows;
  // Copied into strings so that the rows are compared by their text.
  for (const Tap_Controller::Route& route : Tap_Controller::Routes()) rows.emplace_back(route.flagName);
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace tap_test
