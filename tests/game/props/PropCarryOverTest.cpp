// Props across scene loads: shown with the scene they belong to, hidden and inert elsewhere, left
// alone while a doll holds them; and the one rule by which a creator registers a new prop.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "PropFakes.h"
#include "PropScene.h"
#include "engine/core/SceneManager.h"
#include "game/dolls/Doll_Controller.h"
#include "game/props/Prop_Food_PizzaSlice.h"
#include "game/props/Prop_PizzaBox_Open.h"
#include "game/props/Shop_Trolley.h"

namespace props_test {
namespace {

constexpr int kScenes = 8;

// Sets up a build of eight scenes that are empty unless a test fills in a builder. A test makes
// its props, calls Load and looks at what the pass over the list did to them.
class PropCarryOverTest : public PropSceneTest {
 protected:
  void SetUp() override {
    std::vector<std::shared_ptr<dh::SceneSource>> scenes;
    for (int i = 0; i < kScenes; ++i)
      scenes.push_back(std::make_shared<dh::CodeScene>("scene " + std::to_string(i), [this, i](dh::World&) {
        // Looked up when the scene loads, so a test may set a builder after SetUp. The check
        // matters because calling an empty std::function throws.
        if (builders_[i]) builders_[i]();
      }));
    world.Scenes().SetBuild(scenes);
    // Scene 1 is loaded before the base SetUp makes its objects, so they are created in it rather
    // than swept away by this load.
    ASSERT_TRUE(world.Scenes().LoadNow(1).empty());
    PropSceneTest::SetUp();
  }

  std::array<std::function<void()>, kScenes> builders_{};

  PERSIST_PROPS& List() { return *propList->GetComponent<PERSIST_PROPS>(); }

  // Puts the prop straight into allProps. RegisterProp would also change its parent and, when told
  // to, overwrite the level set here with the current scene's.
  Prop_Controller* ListedProp(int level, dh::Vec3 at = {0, 0.5f, -11}) {
    Prop_Controller* prop = Prop(at);
    prop->propIsOnLevel = level;
    List().allProps.emplace_back(&prop->gameObject());
    return prop;
  }

  // LoadScene asks for the load and the frame carries it out, so on return the list has already
  // dealt with its props.
  void Load(int buildIndex) {
    world.Scenes().LoadScene(buildIndex);
    world.Frame(kFrame);
  }

  // Hidden is not the opposite of this: a prop with its scale back but its body still not
  // simulated is neither, so a half-done change fails under both.
  static bool Shown(const Prop_Controller& prop) {
    return prop.transform().LocalScale() == prop.OriginalScale && prop.myBoxCollider2D->enabled() &&
           prop.myRigidbody2D->simulated;
  }
  static bool Hidden(const Prop_Controller& prop) {
    return prop.transform().LocalScale() == dh::Vec3{} && !prop.myBoxCollider2D->enabled() &&
           !prop.myRigidbody2D->simulated;
  }
};

// ---------------------------------------------------------------- which scene shows which prop

enum class Seen { Shown, Hidden, AsItWas };

struct SceneCase {
  const char* name;
  int scene;
  int propIsOnLevel;
  Seen expected;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const SceneCase& c, std::ostream* os) {
  *os << c.name;
}

class PropSceneTable : public PropCarryOverTest, public ::testing::WithParamInterface<SceneCase> {};

// A prop expected shown or left as it was starts hidden, one expected hidden starts shown, so each
// outcome differs from where it began.
TEST_P(PropSceneTable, ShowsHidesOrLeavesThePropByItsLevel) {
  const SceneCase& c = GetParam();
  Prop_Controller* prop = ListedProp(c.propIsOnLevel);
  if (c.expected != Seen::Hidden) prop->HideWithScene();
  Load(c.scene);
  switch (c.expected) {
    case Seen::Shown:
      EXPECT_TRUE(Shown(*prop));
      break;
    // Both outcomes end hidden but start apart: a level 2 prop in scene 1 begins shown and must be
    // hidden, a level 7 prop was hidden above and must not be shown.
    case Seen::Hidden:
    case Seen::AsItWas:
      EXPECT_TRUE(Hidden(*prop));
      break;
  }
}

// Level 0 tells the hiding rules apart: scene 1 leaves it as it was, scene 4 hides it. Scene 4
// hides its own level too, while scenes 0, 5 and 7 leave the levels tried here alone.
INSTANTIATE_TEST_SUITE_P(Levels, PropSceneTable,
                         ::testing::Values(SceneCase{"GroundFloorShowsItsOwn", 1, 1, Seen::Shown},
                                           SceneCase{"GroundFloorHidesTheUpperFloors", 1, 2, Seen::Hidden},
                                           SceneCase{"GroundFloorHidesTheBonusLevels", 1, 4, Seen::Hidden},
                                           SceneCase{"GroundFloorHidesLevelSix", 1, 6, Seen::Hidden},
                                           SceneCase{"GroundFloorLeavesLevelSeven", 1, 7, Seen::AsItWas},
                                           SceneCase{"GroundFloorLeavesANeverSetLevel", 1, 0, Seen::AsItWas},
                                           SceneCase{"UpperFloorShowsItsOwn", 2, 2, Seen::Shown},
                                           SceneCase{"UpperFloorHidesTheGroundFloors", 2, 1, Seen::Hidden},
                                           SceneCase{"HouseShowsItsOwn", 3, 3, Seen::Shown},
                                           SceneCase{"HouseHidesTheGroundFloors", 3, 1, Seen::Hidden},
                                           SceneCase{"BonusLevelHidesItsOwnToo", 4, 4, Seen::Hidden},
                                           SceneCase{"BonusLevelHidesANeverSetLevel", 4, 0, Seen::Hidden},
                                           SceneCase{"SceneFiveLeavesEveryProp", 5, 5, Seen::AsItWas},
                                           SceneCase{"SceneSevenLeavesEveryProp", 7, 1, Seen::AsItWas},
                                           SceneCase{"TheStartSceneLeavesEveryProp", 0, 1, Seen::AsItWas}),
                         [](const ::testing::TestParamInfo<SceneCase>& info) {
                           return std::string(info.param.name);
                         });

// ---------------------------------------------------------------- main paths

TEST_F(PropCarryOverTest, APropOfTheGroundFloorIsHiddenUpstairsAndBackAtItsPlaceWhenItReturns) {
  // The floor made below goes with scene 1, so the builder has to lay it again on return, or the
  // prop would have nothing to stand on.
  builders_[1] = [this] { Surface(1, 0); };
  Surface(1, 0);
  Prop_Controller* prop = ListedProp(1);
  Run(0.1);
  const dh::Vec3 place = At(*prop);
  const std::string layer = LayerOf(*prop);

  Load(2);
  EXPECT_TRUE(Hidden(*prop));
  EXPECT_EQ(At(*prop), place) << "hidden props keep their place";
  // Hidden props are inert: nothing picks them and nothing touches them.
  EXPECT_EQ(world.System<dh::PhysicsWorld>().Pick({place.x, place.y}), nullptr);

  Load(1);
  Run(0.1);
  EXPECT_TRUE(Shown(*prop));
  EXPECT_EQ(At(*prop).xy(), place.xy());
  EXPECT_EQ(LayerOf(*prop), layer);
  EXPECT_EQ(prop->cupboardCount, 0);
}

// The flag alone marks the prop as held; no doll is needed. Scene 4 must not hide it, and scene 1,
// which would show a level 1 prop, must not bring it back once it is hidden by hand.
TEST_F(PropCarryOverTest, APropInAPawTravelsWithItsDollAndIsNeitherShownNorHidden) {
  Prop_Controller* held = ListedProp(1);
  held->isChildedToDoll = true;
  Load(4);
  EXPECT_TRUE(Shown(*held));
  held->HideWithScene();
  Load(1);
  EXPECT_TRUE(Hidden(*held)) << "the pass leaves a held prop as it is";
}

TEST_F(PropCarryOverTest, FoodOnAPlateCountsAsHeldOnlyWhileADollCarriesThePlate) {
  dh::GameObject* doll = world.CreateObject("Doll");
  doll->AddComponent<Doll_Controller>();
  world.Awaken(doll);
  world.DontDestroyOnLoad(doll);
  Prop_Controller* carried = ListedProp(1);
  Prop_Controller* onShelf = ListedProp(1);
  // Both are on a plate and differ in their ancestors. The test leaves isChildedToDoll unset, so
  // the load itself has to find the doll above the carried one and set the flag before deciding
  // what to hide.
  carried->onPlate = onShelf->onPlate = true;
  carried->gameObject().SetParent(doll, true);

  Load(2);
  EXPECT_TRUE(carried->isChildedToDoll);
  EXPECT_TRUE(Shown(*carried));
  EXPECT_FALSE(onShelf->isChildedToDoll) << "its plate lies under the prop list";
  EXPECT_TRUE(Hidden(*onShelf));
}

TEST_F(PropCarryOverTest, ATrolleyLeavesItsDollOnEveryLoadAndIsThenShownOrHiddenLikeAnyProp) {
  dh::GameObject* doll = world.CreateObject("Doll");
  world.Awaken(doll);
  world.DontDestroyOnLoad(doll);
  Prop_Controller* trolley = ListedProp(1);
  auto* handle = trolley->gameObject().AddComponent<Shop_Trolley>();
  handle->touchingADoll = true;
  trolley->gameObject().SetParent(doll, true);
  // Still set when a level 1 prop meets scene 2, isChildedToDoll would exempt the trolley from
  // hiding. That it ends hidden shows that it is let go before props are shown or hidden.
  trolley->isChildedToDoll = trolley->overDoll = true;

  Load(2);
  EXPECT_FALSE(handle->touchingADoll) << "detached from its doll";
  EXPECT_EQ(trolley->gameObject().Parent(), propList);
  EXPECT_FALSE(trolley->isChildedToDoll);
  EXPECT_FALSE(trolley->overDoll);
  EXPECT_TRUE(Hidden(*trolley));
}

TEST_F(PropCarryOverTest, ScenesOfOtherLocationsOnlyLetTrolleysGoAndMarkCarriedPlates) {
  dh::GameObject* doll = world.CreateObject("Doll");
  doll->AddComponent<Doll_Controller>();
  world.Awaken(doll);
  world.DontDestroyOnLoad(doll);
  Prop_Controller* trolley = ListedProp(6);
  trolley->gameObject().AddComponent<Shop_Trolley>();
  trolley->gameObject().SetParent(doll, true);
  Prop_Controller* plateFood = ListedProp(6);
  plateFood->onPlate = true;
  plateFood->gameObject().SetParent(doll, true);
  // Level 5 does not match scene 6, yet the prop stays shown: this scene does not hide by level.
  Prop_Controller* lying = ListedProp(5);

  Load(6);
  EXPECT_EQ(trolley->gameObject().Parent(), propList);
  EXPECT_TRUE(plateFood->isChildedToDoll);
  EXPECT_TRUE(Shown(*trolley));
  EXPECT_TRUE(Shown(*lying));
}

TEST_F(PropCarryOverTest, OnTheGroundFloorAShownPropFindsTheWashingMachineAndTheTrayItsFood) {
  PERSISTENCE* state = gametest::AddPlayState(world);
  dh::GameObject* machine = nullptr;
  builders_[1] = [&] {  // the new scene's machine stores itself in the play state when created
    machine = world.CreateObject("Washing machine");
    state->WashingMachine = machine;
  };
  Prop_Controller* washing = ListedProp(1);
  washing->inMachine = true;
  Prop_Controller* tray = ListedProp(1);
  tray->isFoodTray = true;
  auto* trayKind = tray->gameObject().AddComponent<TestKind>();
  trayKind->type = "HOSPITAL_Tray";

  Load(1);
  // Without this, a machine that was not built would equal an empty machineObject and the next
  // check would prove nothing.
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(washing->machineObject.Get(), machine);
  EXPECT_EQ(trayKind->calls, std::vector<std::string>{"reposition"});
}

// ---------------------------------------------------------------- the list itself

TEST_F(PropCarryOverTest, EntriesThatAreGoneOrAreNoPropsLeaveTheList) {
  // Four entries go in: a live prop, a destroyed one, a live object without a Prop_Controller and
  // an empty reference. The sign is kept through the load so that it is dropped for being no prop,
  // not for being gone.
  Prop_Controller* kept = ListedProp(1);
  Prop_Controller* destroyed = ListedProp(1);
  dh::GameObject* notAProp = world.CreateObject("Sign");
  world.Awaken(notAProp);
  world.DontDestroyOnLoad(notAProp);
  List().allProps.emplace_back(notAProp);
  List().allProps.emplace_back();
  world.Destroy(&destroyed->gameObject());
  world.Frame(kFrame);

  Load(2);
  ASSERT_EQ(List().allProps.size(), 1u);
  EXPECT_EQ(List().allProps[0].Get(), &kept->gameObject());
}

// A bonus-level prop keeps the parent of reference authored in its scene; carried out of that
// scene in a paw, it would belong to no list when the scene is gone.
TEST_F(PropCarryOverTest, APropWhoseParentOfReferenceWentWithItsSceneJoinsTheList) {
  // Loaded first so that bonusProps belongs to scene 4 and is destroyed with it by Load(1).
  Load(4);
  dh::GameObject* bonusProps = world.CreateObject("BonusProps");
  world.Awaken(bonusProps);
  dh::GameObject* doll = world.CreateObject("Doll");
  world.Awaken(doll);
  world.DontDestroyOnLoad(doll);
  // Made with Prop, not ListedProp: the ball starts outside allProps, so the load has to find it
  // by other means than the list.
  Prop_Controller* ball = Prop({0, 0.5f, -11});
  ball->gameObject().SetParent(doll, true);
  ball->propIsOnLevel = 4;
  ball->Props = bonusProps;
  ball->isChildedToDoll = true;

  Load(1);
  EXPECT_EQ(ball->Props.Get(), propList);
  ASSERT_EQ(List().allProps.size(), 1u);
  EXPECT_EQ(List().allProps[0].Get(), &ball->gameObject());
  EXPECT_EQ(ball->gameObject().Parent(), doll) << "still in its paw";
}

// The slice waiting in a kept pizza box is part of the box, not a prop of its own yet: it gets the
// list as its parent of reference, for when it is taken, but joins the list only then.
TEST_F(PropCarryOverTest, ASliceWaitingInItsPizzaBoxIsNotAdoptedIntoTheList) {
  Load(1);
  Prop_Controller* box = ListedProp(1);
  box->gameObject().AddComponent<Prop_PizzaBox_Open>();
  // Like the ball above, the slice is unlisted and without a parent of reference. What sets it
  // apart is that it still waits in the box named by PizzaBox, so it gets the reference but no
  // entry.
  Prop_Controller* slice = Prop({0, 0.5f, -11});
  slice->gameObject().SetParent(&box->gameObject(), true);
  slice->gameObject().AddComponent<Prop_Food_PizzaSlice>()->PizzaBox = &box->gameObject();
  slice->Props.Reset();  // as a box authored in the loading scene has it, before its first frame
  Load(2);
  EXPECT_EQ(slice->Props.Get(), propList);
  ASSERT_EQ(List().allProps.size(), 1u);
  EXPECT_EQ(List().allProps[0].Get(), &box->gameObject());
}

TEST_F(PropCarryOverTest, ARegisteredPropIsListedLooseBelongsToTheSceneAndMayFall) {
  Load(3);
  dh::GameObject* shelf = world.CreateObject("Station shelf");
  shelf->transform.SetPosition({10, 2, 0});
  world.Awaken(shelf);
  Prop_Controller* made = Prop({11, 3, -12});
  // Keeps the world place, so the local one becomes (1, 1, -12); registering then has to keep (11,
  // 3, -12) while changing parents.
  made->gameObject().SetParent(shelf, true);
  made->propIsOnLevel = 1;
  Prop_Controller* authored = Prop({0, 0, -12});
  authored->propIsOnLevel = 2;

  // The first flag gives the prop the current scene as its level, 1 becoming 3; the second lets it
  // fall, so it is no longer kinematic. The call with false leaves level 2 and the kinematic body
  // alone.
  List().RegisterProp(made->gameObject(), true, true);
  EXPECT_TRUE(PERSIST_PROPS::Register(authored->gameObject(), false));
  ASSERT_EQ(List().allProps.size(), 2u);
  EXPECT_EQ(List().allProps[0].Get(), &made->gameObject());
  EXPECT_EQ(List().allProps[1].Get(), &authored->gameObject());
  EXPECT_EQ(made->gameObject().Parent(), propList);
  EXPECT_EQ(At(*made), dh::Vec3(11, 3, -12)) << "keeps its place in the world";
  EXPECT_EQ(made->propIsOnLevel, 3);
  EXPECT_FALSE(Kinematic(*made));
  EXPECT_EQ(authored->propIsOnLevel, 2) << "a creator that does not know the scene leaves the level";
  EXPECT_TRUE(Kinematic(*authored));
}

TEST_F(PropCarryOverTest, RegisteringPrefersThePlayStatesPropsParent) {
  PERSISTENCE* state = gametest::AddPlayState(world);
  dh::GameObject* other = world.CreateObject("Other props parent");
  world.Awaken(other);
  // With PropsParent set, the registered prop goes under that object instead of the list's own.
  state->PropsParent = other;
  Prop_Controller* made = Prop({0, 0, -12});
  List().RegisterProp(made->gameObject());
  EXPECT_EQ(made->gameObject().Parent(), other);
}

TEST_F(PropCarryOverTest, WithoutAListRegisteringSaysSo) {
  world.Destroy(propList);
  // Once the list is gone, the static Register has no instance to use and must report it by
  // returning false.
  world.Frame(kFrame);
  dh::GameObject* loose = world.CreateObject("Loose");
  world.Awaken(loose);
  EXPECT_FALSE(PERSIST_PROPS::Register(*loose));
}

}  // namespace
}  // namespace props_test
