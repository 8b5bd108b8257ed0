// Dolls across scene loads: back at their spot on their own floor, riding in with the car they sat
// in, parked in their drawer slot, walked over the stairs.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "DollTestScene.h"
#include "engine/core/SceneManager.h"
#include "game/dolls/DollHooks.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/dolls/PERSIST_Doll_01.h"
#include "game/dolls/PERSIST_Doll_02.h"
#include "game/dolls/PERSIST_Doll_03.h"
#include "game/state/PERSISTENCE.h"

namespace dolltest {
namespace {

constexpr int kScenes = 8;
constexpr dh::Vec3 kSlotAt{10, -6.6f, 0};
constexpr dh::Vec3 kSpot{3, -2, -11.2f};

/// The camera as the dolls see it: the colour of the car last driven.
class CarColourDouble : public dh::Component, public DrivenCar {
  GAMETEST_HOOK_DOUBLE(CarColourDouble, dollhook::kCamera)
  paintColour colour = paintColour::yellow;
  paintColour CarColourDriven() const override { return colour; }
};

class DollCarryOverTest : public ::testing::Test {
 protected:
  DollScene scene;
  dh::World& world = scene.world;
  std::array<std::function<void()>, kScenes> builders{};
  PERSIST_DOLLS* list = nullptr;
  PERSISTENCE* state = nullptr;
  CarColourDouble* camera = nullptr;
  dh::GameObject* drawer = nullptr;

  void SetUp() override {
    std::vector<std::shared_ptr<dh::SceneSource>> scenes;
    for (int i = 0; i < kScenes; ++i)
      scenes.push_back(std::make_shared<dh::CodeScene>("scene", [this, i](dh::World&) {
        if (builders[i]) builders[i]();
      }));
    world.Scenes().SetBuild(scenes);
    ASSERT_TRUE(world.Scenes().LoadNow(1).empty());
    dh::GameObject* stateObject = world.CreateObject("PlayState");
    state = stateObject->AddComponent<PERSISTENCE>();
    dh::GameObject* looseProps = world.CreateObject("Props");
    world.Awaken({stateObject, looseProps});
    world.DontDestroyOnLoad(looseProps);
    state->PropsParent = looseProps;
    state->carSeatLocation01 = {1, -1};
    state->carSeatLocation02 = {2, -1};
    state->carSeatLocation03 = {3, -1};
    state->carSeatLocation04 = {4, -1};
    state->carSeatLocation05 = {5, -1};
    state->carSeatLocation06 = {6, -1};
    dh::GameObject* cameraObject = world.CreateObject("Camera");
    camera = cameraObject->AddComponent<CarColourDouble>();
    drawer = world.CreateObject("Drawer", cameraObject);
    world.Awaken(cameraObject);
    world.DontDestroyOnLoad(cameraObject);
    dh::GameObject* listObject = world.CreateObject("Dolls");
    list = listObject->AddComponent<PERSIST_DOLLS>();
    world.Awaken(listObject);
  }

  /// A doll of the run-wide list with its own slot and tab in the drawer, standing at `kSpot` on
  /// `level` (its carry-over record says it was left there on "Floor05").
  TestDoll ListedDoll(int level, const char* tabName = "Tab (1)") {
    TestDoll t = scene.AddDoll({kSpot, false, true});
    t.doll->gameObject().SetParent(&list->gameObject(), true);
    t.doll->myCharacterDrawerSlot->SetParent(drawer, false);
    t.doll->myCharacterDrawerSlot->transform.SetPosition(kSlotAt);
    t.doll->myCharacterDrawerTab->SetParent(drawer, false);
    t.doll->myCharacterDrawerTab->name = tabName;
    t.doll->dollID = static_cast<int>(list->allDolls.size());
    list->allDolls.emplace_back(&t.doll->gameObject());
    t.doll->currentLevel = level;
    t.group->sortingLayerName = "Floor05";
    t.persistence->lastPosition = kSpot;
    t.persistence->lastSortingLayer = "Floor05";
    return t;
  }

  void Load(int buildIndex) {
    world.Scenes().LoadScene(buildIndex);
    world.Frame(0.02);
  }

  bool Parked(const TestDoll& t) const {
    return t.doll->gameObject().Parent() == t.doll->myCharacterDrawerSlot.Get() &&
           t.doll->overCharacterDrawer && t.Layer() == "CharacterDrawer" &&
           t.doll->transform().LocalScale() == dh::Vec3(0.8f, 0.8f, 1);
  }
  static bool AtItsSpot(const TestDoll& t) {
    return t.Position() == kSpot && t.Layer() == "Floor05" && !t.doll->overCharacterDrawer &&
           t.doll->transform().LocalScale() == dh::Vec3(1, 1, 1);
  }
};

// ---------------------------------------------------------------- on its floor, in the drawer

TEST_F(DollCarryOverTest, ADollOfTheGroundFloorIsParkedUpstairsAndBackAtItsSpotWithItsLayer) {
  TestDoll t = ListedDoll(1);
  t.doll->myCDSlotActive = true;
  Load(2);
  EXPECT_TRUE(Parked(t));
  EXPECT_EQ(t.Position(), dh::Vec3(kSlotAt.x, kSlotAt.y - 1.4f, -35))
      << "shown in its slot: its tab is the one shown";
  EXPECT_TRUE(t.body->isKinematic);
  ASSERT_EQ(t.slot->calls.size(), 1u);
  EXPECT_TRUE(t.slot->calls[0].occupied);

  Load(1);
  EXPECT_TRUE(AtItsSpot(t));
  EXPECT_EQ(t.doll->gameObject().Parent(), nullptr);
  ASSERT_EQ(t.slot->calls.size(), 2u);
  EXPECT_FALSE(t.slot->calls[1].occupied) << "a restored doll reports its slot free";
}

// A park leaves the doll as a tab change would: in view exactly when its tab is the one shown.
// The drawer keeps the tab it was closed on, so a doll of tab 1 parked while tab 4 is the one
// shown must not lie in view over tab 4's doll of the same slot.
TEST_F(DollCarryOverTest, ADollIsParkedInViewOnlyWhenItsTabIsTheOneShown) {
  struct Case {
    const char* tab;
    bool tabShown;
    float belowSlot;
  };
  for (const Case& c : {Case{"Tab (1)", true, 1.4f}, Case{"Tab (1)", false, 13}, Case{"Tab (3)", true, 1.4f},
                        Case{"Tab (3)", false, 13}}) {
    TestDoll t = ListedDoll(1, c.tab);
    t.doll->myCDSlotActive = c.tabShown;
    Load(3);
    EXPECT_TRUE(Parked(t)) << c.tab;
    EXPECT_EQ(t.Position(), dh::Vec3(kSlotAt.x, kSlotAt.y - c.belowSlot, -35))
        << c.tab << " shown " << c.tabShown;
    Load(1);
  }
}

TEST_F(DollCarryOverTest, ADollThePlayerPutInTheDrawerStaysThereWhenItsOwnFloorLoads) {
  TestDoll t = ListedDoll(1);
  t.doll->isInCD = t.doll->overCharacterDrawer = true;
  const dh::Vec3 inDrawer{kSlotAt.x, kSlotAt.y - 1.4f, -35};
  t.doll->transform().SetPosition(inDrawer);
  Load(1);
  EXPECT_EQ(t.Position(), inDrawer);
  EXPECT_TRUE(t.doll->isInCD);
  EXPECT_TRUE(t.slot->calls.empty());
}

// A load that comes while a doll flies home ends the flight in the slot at once, whatever the load
// then does with the doll (parks it again, or leaves it home): it never hangs where the flight
// stopped, the flight never resumes, its slot ends reported home, and the camera's collider, off
// for the flight, is on again.
TEST_F(DollCarryOverTest, ALoadDuringAFlightHomeLandsTheDollInItsSlot) {
  for (const int build : {2, 1, 0}) {
    SCOPED_TRACE("load of scene " + std::to_string(build));
    TestDoll t = ListedDoll(1);
    dh::GameObject* cameraCollider = world.CreateObject("ViewBox");
    auto* box = cameraCollider->AddComponent<dh::BoxCollider2D>();
    world.Awaken(cameraCollider);
    world.DontDestroyOnLoad(cameraCollider);
    t.doll->CameraCollider = box;
    t.doll->myCDSlotActive = true;
    t.doll->overCharacterDrawer = true;
    t.doll->OnTouchBegan();
    t.doll->OnTouchEnded();  // 7 units beside its slot: a flight of 0.35 s
    scene.Steps(5);
    ASSERT_FALSE(box->enabled()) << "off for the flight";
    ASSERT_EQ(t.doll->gameObject().Parent(), nullptr) << "still on its way";

    Load(build);
    const dh::Vec3 home{kSlotAt.x, kSlotAt.y - 1.4f, -35};
    EXPECT_EQ(t.doll->gameObject().Parent(), t.doll->myCharacterDrawerSlot.Get());
    EXPECT_EQ(t.Position(), home);
    EXPECT_TRUE(box->enabled());
    for (int i = 0; i < 30; ++i) world.Frame(0.02);
    EXPECT_EQ(t.Position(), home) << "the stopped flight moves it no more";
    EXPECT_TRUE(t.slot->calls.back().occupied);
    Load(1);
    t.doll->gameObject().SetParent(nullptr, true);  // out of the way of the next case
    t.doll->currentLevel = 7;
  }
}

// A doll of a tab not shown flies to that tab, which lies outside the drawer's drop area: its
// contact with the area ends on the way. Home in its slot it is stored all the same, and the load
// of its own floor leaves it there instead of setting it at its old spot while it hangs from the
// slot.
TEST_F(DollCarryOverTest, ADollThatLeftTheDropAreaOnItsWayToItsTabStaysInTheDrawerWhenItsFloorLoads) {
  TestDoll t = ListedDoll(1, "Tab (3)");
  t.doll->myCharacterDrawerTab->transform.SetPosition({kSpot.x - 9, kSpot.y, -36});
  scene.AddArea(std::string(Tag::kCharacterDrawer), kSpot, {2, 4});
  t.doll->OnTouchBegan();
  scene.Steps(1);
  ASSERT_TRUE(t.doll->overCharacterDrawer);
  t.doll->OnTouchEnded();  // a flight of 0.45 s to its tab
  scene.Steps(40);
  const dh::Vec3 hidden{kSlotAt.x, kSlotAt.y - 13, -35};
  ASSERT_EQ(t.doll->gameObject().Parent(), t.doll->myCharacterDrawerSlot.Get());
  ASSERT_EQ(t.Position(), hidden);
  EXPECT_TRUE(t.doll->overCharacterDrawer) << "stored in its slot";

  Load(1);
  EXPECT_EQ(t.doll->gameObject().Parent(), t.doll->myCharacterDrawerSlot.Get());
  EXPECT_EQ(t.Position(), hidden);
  EXPECT_TRUE(t.doll->isInCD);
  EXPECT_TRUE(t.slot->calls.back().occupied);
}

struct BonusCase {
  const char* name;
  int level;
  bool storedInDrawer;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const BonusCase& c, std::ostream* os) {
  *os << c.name;
}

class BonusLevelParks : public DollCarryOverTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusLevelParks, EveryDollWhateverItsLevel) {
  TestDoll t = ListedDoll(GetParam().level);
  t.doll->isInCD = t.doll->overCharacterDrawer = GetParam().storedInDrawer;
  Load(4);
  EXPECT_TRUE(Parked(t));
}

INSTANTIATE_TEST_SUITE_P(Levels, BonusLevelParks,
                         ::testing::Values(BonusCase{"NeverReleased", 0, false},
                                           BonusCase{"GroundFloor", 1, false}, BonusCase{"House", 3, false},
                                           BonusCase{"OtherLocation", 6, false},
                                           BonusCase{"StoredInTheDrawer", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollCarryOverTest, ADollNeverReleasedKeepsItsPlaceAndOtherLocationsScenesMoveNoDoll) {
  TestDoll never = ListedDoll(0);
  const dh::Vec3 authored{7, -1, -11};
  never.doll->transform().SetPosition(authored);
  TestDoll upstairs = ListedDoll(2);
  Load(1);
  EXPECT_EQ(never.Position(), authored);
  Load(6);
  EXPECT_TRUE(Parked(upstairs)) << "parked at the ground floor, and scene 6 leaves it there";
  EXPECT_EQ(never.Position(), authored);
}

TEST_F(DollCarryOverTest, ASleeperParkedInTheDrawerWakesAndItsBedRecordStays) {
  TestDoll t = ListedDoll(3);
  dh::GameObject* blanket = world.CreateObject("Blanket", &t.doll->gameObject());
  dh::GameObject* leftArm = world.CreateObject("LeftArm", &t.doll->gameObject());
  dh::GameObject* rightArm = world.CreateObject("RightArm", &t.doll->gameObject());
  world.Awaken({blanket, leftArm, rightArm});
  t.doll->myBlanket = blanket;
  t.doll->myLeftArm = leftArm;
  t.doll->myRightArm = rightArm;
  leftArm->SetActive(false);
  rightArm->SetActive(false);
  t.bodyPart->gameObject().SetActive(false);
  t.doll->dollIsSleeping = t.doll->OnBed = true;
  t.doll->newBedDirection = 1;  // right: lies at -90
  t.doll->transform().SetRotation(-90);
  state->isOccupiedBed02 = true;
  state->dollInBed02 = t.doll->dollID;

  Load(1);
  EXPECT_TRUE(Parked(t));
  EXPECT_FALSE(t.doll->dollIsSleeping);
  EXPECT_FLOAT_EQ(t.doll->transform().Rotation(), 0) << "upright again";
  EXPECT_FALSE(blanket->ActiveSelf());
  EXPECT_TRUE(leftArm->ActiveSelf());
  EXPECT_TRUE(rightArm->ActiveSelf());
  EXPECT_TRUE(t.bodyPart->gameObject().ActiveSelf());
  EXPECT_TRUE(state->isOccupiedBed02);
  EXPECT_EQ(state->dollInBed02, t.doll->dollID);
  EXPECT_TRUE(t.doll->OnBed) << "the bed it lay in is only gone with its scene";

  Load(3);
  EXPECT_EQ(t.Position(), kSpot);
  EXPECT_EQ(t.Layer(), "HiddenDoll") << "back in its bed";
}

// ---------------------------------------------------------------- cars

struct CarCase {
  const char* name;
  paintColour car;
  int seat;
  int build;
  int location;  // 0: parked in the drawer, -1: no move
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const CarCase& c, std::ostream* os) {
  *os << c.name;
}

class CarRide : public DollCarryOverTest, public ::testing::WithParamInterface<CarCase> {};

TEST_P(CarRide, TheRiderArrivesAtItsSeatInTheCarShownOrInTheDrawer) {
  const CarCase& c = GetParam();
  TestDoll t = ListedDoll(c.build == 3 ? 1 : 3);
  t.doll->inCar = t.doll->OnChair = true;
  t.doll->carSeatNumber = c.seat;
  camera->colour = c.car;
  t.doll->transform().SetPosition({-20, -1, -10});
  Load(c.build);
  if (c.location == 0) {
    EXPECT_TRUE(Parked(t));
  } else if (c.location < 0) {
    EXPECT_EQ(t.Position(), dh::Vec3(-20, -1, -10));
  } else {
    EXPECT_EQ(t.Position(), dh::Vec3(static_cast<float>(c.location), -1, 0));
    EXPECT_EQ(t.doll->gameObject().Parent(), &list->gameObject());
  }
  if (c.build == 1 || c.build == 3) {
    EXPECT_EQ(t.doll->currentLevel, c.build);
    EXPECT_EQ(t.persistence->dollIsOnLevel, c.build);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seats, CarRide,
    ::testing::Values(CarCase{"YellowSeatFiveToTheHouse", paintColour::yellow, 5, 3, 1},
                      CarCase{"RedSeatFiveToTheHouseIsParked", paintColour::red, 5, 3, 0},
                      CarCase{"YellowSeatThreeToTheHouseIsParked", paintColour::yellow, 3, 3, 0},
                      CarCase{"RedSeatFourToTheHouse", paintColour::red, 4, 3, 2},
                      CarCase{"RedHouseSeatOneToTheMall", paintColour::red, 1, 1, 3},
                      CarCase{"YellowHouseSeatTwoToTheMall", paintColour::yellow, 2, 1, 6},
                      CarCase{"RedSeatSixToTheMallStays", paintColour::red, 6, 1, -1},
                      CarCase{"ARiderOnTheUpperFloorIsParked", paintColour::yellow, 1, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollCarryOverTest, TheHouseCarsOtherColourSeatsLogWhereTheDollShouldBe) {
  TestDoll t = ListedDoll(1);
  t.doll->inCar = true;
  t.doll->carSeatNumber = 6;
  camera->colour = paintColour::red;
  Load(3);
  EXPECT_TRUE(world.GetLog().Contains("THE DOLL SHOULD BE IN THE CHARACTER DRAWER ... Red car visible"));
}

// ---------------------------------------------------------------- the trolley

TEST_F(DollCarryOverTest, ADollPushingTheTrolleyLetsGoOfItBeforeItIsParked) {
  TestDoll t = ListedDoll(1);
  dh::GameObject* trolley = world.CreateObject("Trolley", &t.bodyPart->gameObject());
  trolley->tag = "Trolley";
  world.Awaken(trolley);
  t.doll->PushTrolley(true);
  ASSERT_EQ(t.Layer(), "Floor12");
  Load(2);
  EXPECT_FALSE(t.doll->isPushingTrolley);
  EXPECT_EQ(trolley->Parent(), state->PropsParent.Get()) << "not carried into the drawer";
  EXPECT_TRUE(Parked(t));
}

// ---------------------------------------------------------------- the stairs

struct StairCase {
  const char* name;
  int build;
  int level;
  dh::Vec3 expected;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const StairCase& c, std::ostream* os) {
  *os << c.name;
}

class StairWalk : public DollCarryOverTest, public ::testing::WithParamInterface<StairCase> {};

// From x 45 on the staircase of one floor to the staircase of the other.
TEST_P(StairWalk, ADollOnAStaircaseArrivesOnTheOtherFloorsStaircase) {
  const StairCase& c = GetParam();
  TestDoll t = ListedDoll(1);
  auto* walker = t.doll->gameObject().AddComponent<PERSIST_Doll_01>();
  walker->MyDoll = t.doll;
  t.doll->isOnStaircase = true;
  t.doll->FloorLayer = c.level;
  t.doll->transform().SetPosition({45, -1, -10});
  Load(c.build);
  EXPECT_EQ(t.Position(), c.expected);
  EXPECT_EQ(walker->dollIsOnLevel, c.build);
  EXPECT_EQ(t.persistence->dollIsOnLevel, c.build);
  EXPECT_FALSE(Parked(t));
}

INSTANTIATE_TEST_SUITE_P(Levels, StairWalk,
                         ::testing::Values(StairCase{"UpOn54", 2, 54, {52.82f, -1.34f, -3}},
                                           StairCase{"UpOn55", 2, 55, {53.42f, -1.86f, -3}},
                                           StairCase{"UpOn56", 2, 56, {54.05f, -2.34f, -3}},
                                           StairCase{"DownOn55", 1, 55, {36.58f, -0.39f, -3}},
                                           StairCase{"NotAStairLevelStays", 2, 3, {45, -1, -10}},
                                           StairCase{"TheHouseKeepsItWhereItIs", 3, 55, {45, -1, -10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollCarryOverTest, OnTheBonusLevelADollOnAStaircaseIsParked) {
  TestDoll t = ListedDoll(1);
  t.doll->isOnStaircase = true;
  Load(4);
  EXPECT_TRUE(Parked(t));
}

// ---------------------------------------------------------------- the per-doll components

// Without the general record, the per-doll component alone carries its doll between the floors.
TEST_F(DollCarryOverTest, APerDollComponentAloneParksItsDollAndPutsItBack) {
  TestDoll t = ListedDoll(1);
  world.Destroy(t.persistence);
  world.Frame(0.02);
  auto* own = t.doll->gameObject().AddComponent<PERSIST_Doll_02>();
  own->MyDoll = t.doll;
  EXPECT_EQ(own->lastPosition, kSpot) << "its own place when created";
  Load(2);
  EXPECT_TRUE(Parked(t));
  EXPECT_EQ(own->lastPosition, kSpot);
  Load(1);
  EXPECT_EQ(t.Position(), kSpot);
  EXPECT_FALSE(t.doll->overCharacterDrawer);
  EXPECT_EQ(t.doll->gameObject().Parent(), nullptr);
  EXPECT_EQ(t.Layer(), "CharacterDrawer") << "the component keeps no sorting layer";
}

// A sleeper of the upper floor parked by its own component wakes in the drawer; back upstairs it is
// tucked in again because its bed record still names it.
TEST_F(DollCarryOverTest, APerDollComponentTucksItsSleeperInAgainWhereABedRecordNamesIt) {
  TestDoll t = ListedDoll(2);
  world.Destroy(t.persistence);
  world.Frame(0.02);
  t.doll->gameObject().AddComponent<PERSIST_Doll_03>()->MyDoll = t.doll;
  dh::GameObject* blanket = world.CreateObject("Blanket", &t.doll->gameObject());
  world.Awaken(blanket);
  t.doll->myBlanket = blanket;
  t.doll->dollIsSleeping = true;
  state->isOccupiedBed04 = true;
  state->dollInBed04 = t.doll->dollID;

  Load(1);
  EXPECT_TRUE(Parked(t));
  EXPECT_FALSE(t.doll->dollIsSleeping);
  Load(2);
  EXPECT_TRUE(t.doll->dollIsSleeping) << "tucked in by its bed's reset";
  EXPECT_TRUE(blanket->ActiveSelf());
  EXPECT_EQ(t.Layer(), "HiddenDoll");
  EXPECT_EQ(t.doll->gameObject().Parent(), nullptr);
}

// A doll that carries both the general record and a per-doll component is parked once and comes
// back to its spot, not to the drawer place a second park would have noted.
TEST_F(DollCarryOverTest, ADollWithBothRecordsComesBackToItsSpot) {
  TestDoll t = ListedDoll(1);
  t.doll->gameObject().AddComponent<PERSIST_Doll_01>()->MyDoll = t.doll;
  Load(2);
  EXPECT_TRUE(Parked(t));
  EXPECT_EQ(t.slot->calls.size(), 1u);
  Load(1);
  EXPECT_TRUE(AtItsSpot(t));
}

TEST_F(DollCarryOverTest, EachPerDollClassKeepsItsOwnFirstInstance) {
  TestDoll a = ListedDoll(1);
  TestDoll b = ListedDoll(1);
  auto* first = a.doll->gameObject().AddComponent<PERSIST_Doll_01>();
  auto* other = b.doll->gameObject().AddComponent<PERSIST_Doll_02>();
  EXPECT_EQ(PERSIST_Doll_01::instance->Get(), first);
  EXPECT_EQ(PERSIST_Doll_02::instance->Get(), other);
  dh::GameObject* copy = world.CreateObject("copy");
  copy->AddComponent<PERSIST_Doll_01>();
  world.Awaken(copy);
  const dh::Ref<dh::GameObject> copyRef(copy);
  world.Frame(0.02);
  EXPECT_FALSE(copyRef) << "a later copy of the same class destroys itself";
  EXPECT_EQ(PERSIST_Doll_01::instance->Get(), first);
}

// ---------------------------------------------------------------- what the list skips

TEST_F(DollCarryOverTest, ADollWithoutItsRecordIsLeftAsItIs) {
  TestDoll t = ListedDoll(1);
  world.Destroy(t.persistence);
  list->allDolls.emplace_back();  // an entry that is gone
  world.Frame(0.02);
  const dh::Vec3 at{8, -2, -11};
  t.doll->transform().SetPosition(at);
  Load(2);
  EXPECT_EQ(t.Position(), at);
}

TEST_F(DollCarryOverTest, AShopDollOnTheBonusLevelIsParkedWithoutASlotOrTab) {
  TestDoll shop = scene.AddDoll({kSpot, true, false});
  shop.doll->gameObject().SetParent(&list->gameObject(), true);
  list->allDolls.emplace_back(&shop.doll->gameObject());
  shop.doll->currentLevel = 1;
  Load(4);
  EXPECT_TRUE(shop.doll->overCharacterDrawer);
  EXPECT_EQ(shop.Layer(), "CharacterDrawer");
  EXPECT_EQ(shop.doll->gameObject().Parent(), &list->gameObject()) << "it has no slot to go to";
}

TEST_F(DollCarryOverTest, ADollNumberTheListDoesNotHoldIsLoggedAndGivesNone) {
  TestDoll t = ListedDoll(1);
  EXPECT_EQ(list->DollNumber(0), t.doll);
  EXPECT_EQ(list->DollNumber(5), nullptr);
  EXPECT_EQ(list->DollNumber(-1), nullptr);
  EXPECT_TRUE(world.GetLog().Contains("PERSIST_DOLLS: no doll number 5 in allDolls"));
}

// ---------------------------------------------------------------- pushing the trolley

struct PushCase {
  const char* name;
  const char* before;
  bool push;
  const char* after;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const PushCase& c, std::ostream* os) {
  *os << c.name;
}

class PushLayer : public DollCarryOverTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushLayer, StartingAndStoppingMovesTheFloorLayerBySeven) {
  TestDoll t = ListedDoll(1);
  t.group->sortingLayerName = GetParam().before;
  t.doll->PushTrolley(GetParam().push);
  EXPECT_EQ(t.Layer(), GetParam().after);
  EXPECT_EQ(t.doll->isPushingTrolley, GetParam().push);
  EXPECT_FLOAT_EQ(t.doll->myFeet->transform.LocalPosition().y, GetParam().push ? -2.6f : -0.9f);
}

INSTANTIATE_TEST_SUITE_P(Layers, PushLayer,
                         ::testing::Values(PushCase{"StartOnFloor03", "Floor03", true, "Floor10"},
                                           PushCase{"StopOnFloor10", "Floor10", false, "Floor03"},
                                           PushCase{"StartOnFloor13", "Floor13", true, "Floor20"},
                                           PushCase{"StartOnFloor20Stays", "Floor20", true, "Floor20"},
                                           PushCase{"StopOnFloor05Stays", "Floor05", false, "Floor05"},
                                           PushCase{"StartOnAStaircaseStays", "Staircase01", true,
                                                    "Staircase01"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dolltest
