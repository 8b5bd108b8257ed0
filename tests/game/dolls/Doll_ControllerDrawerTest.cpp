// A doll released over the drawer: its flight home to its slot or tab, its push back out when the
// drawer refuses it, and what stops a flight.
#include <gtest/gtest.h>

#include "DollTestScene.h"
#include "engine/media/ParticleSystem.h"

namespace dolltest {
namespace {

// Lets a doll go over the drawer and advances the scene in steps of 0.02 s to look at it before,
// during and after its flight. While myCDSlotActive is true the doll flies to its slot; otherwise
// it flies to its tab and is then put out of sight below the slot. The slot records its reports in
// order, so a finished flight reads as free, then occupied, while a stopped or refused one lacks
// the occupied report.
constexpr dh::Vec3 kSlotAt{4, -6.6f, 0};
constexpr dh::Vec3 kTabAt{-2, -9.7f, -36};

class DollDrawerTest : public ::testing::Test {
 protected:
  // Members are initialised in the order written: the doll needs the scene, and tab is read from
  // the doll's own drawer tab.
  DollScene scene;
  TestDoll t = scene.AddDoll({.position = {kSlotAt.x + 10, -8, -3}, .withDrawerSlot = true});
  FixedTab* tab = t.doll->myCharacterDrawerTab->GetComponent<FixedTab>();
  dh::BoxCollider2D* cameraCollider = nullptr;

  void SetUp() override {
    t.doll->myCharacterDrawerSlot->transform.SetPosition(kSlotAt);
    t.doll->myCharacterDrawerTab->transform.SetPosition(kTabAt);
    dh::GameObject* camera = scene.world.CreateObject("Camera");
    cameraCollider = camera->AddComponent<dh::BoxCollider2D>();
    scene.world.Awaken(camera);
    t.doll->CameraCollider = cameraCollider;
    // Set by hand because the fixture has no drawer area whose contact would set it.
    t.doll->overCharacterDrawer = true;
  }

  // Pick-up and release follow each other with no step between, so the flight starts from where
  // the doll stands.
  void Release() {
    t.doll->OnTouchBegan();
    t.doll->OnTouchEnded();
  }
  // Runs whole steps of 0.02 s. The 1e-9 absorbs rounding in the sum: for 0.2 s, ten additions can
  // end just under 0.2 and would otherwise cause an eleventh step.
  void RunSeconds(double seconds) {
    for (double s = 0; s < seconds - 1e-9; s += 0.02) scene.Steps(1);
  }
  std::vector<bool> Reports() const {
    std::vector<bool> occupied;
    for (const auto& call : t.slot->calls) occupied.push_back(call.occupied);
    return occupied;
  }
  dh::ParticleSystem* AddEffect(const char* name) {
    dh::GameObject* o = scene.world.CreateObject(name, &t.doll->gameObject());
    auto* effect = o->AddComponent<dh::ParticleSystem>();
    scene.world.Awaken(o);
    return effect;
  }
};

TEST_F(DollDrawerTest, ReleasedTenBesideItsShownSlotItFliesHalfASecondShrinkingAndRestsInTheSlot) {
  t.doll->myCDSlotActive = true;
  Release();
  EXPECT_EQ(t.Layer(), "CharacterDrawer");
  EXPECT_TRUE(t.body->isKinematic);
  EXPECT_FALSE(cameraCollider->enabled()) << "off for the flight";

  RunSeconds(0.26);
  // The flight covers 10 units in 0.5 s, so 0.26 s is about 5.2 of them, inside the tolerance. The
  // scale goes from 1 to 0.8 over the same time and is near 0.9 here.
  EXPECT_NEAR(t.Position().x, kSlotAt.x + 5, 0.25) << "halfway after a quarter second";
  EXPECT_NEAR(t.doll->transform().LocalScale().x, 0.9f, 0.02f);
  EXPECT_EQ(t.doll->gameObject().Parent(), nullptr);

  RunSeconds(0.3);
  EXPECT_EQ(t.doll->gameObject().Parent(), t.doll->myCharacterDrawerSlot.Get());
  // Relative to the slot: the world height is -6.6 - 1.4 = -8, the height the doll was released
  // at, so this flight is level.
  EXPECT_EQ(t.doll->transform().LocalPosition(), (dh::Vec3{0, -1.4f, -35}));
  EXPECT_FLOAT_EQ(t.doll->transform().LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(t.doll->transform().LocalScale().y, 0.8f);
  EXPECT_TRUE(cameraCollider->enabled());
  EXPECT_EQ(Reports(), (std::vector<bool>{false, true})) << "free on release, home on arrival";
  EXPECT_EQ(t.slot->calls.back().tab, 3);
  EXPECT_TRUE(t.doll->isInCD);
}

TEST_F(DollDrawerTest, ADollOfAHiddenTabFliesToItsTabWhichSparklesAndRestsOutOfSightBelowItsSlot) {
  Release();
  EXPECT_TRUE(cameraCollider->enabled()) << "only the flight to a shown slot turns it off";
  RunSeconds(0.2);
  // The tab is 16 units to the side, which takes 0.8 s at the same 20 units a second. After 0.2 s
  // a quarter of the drop from -8 to -9.7 is done, giving about -8.43.
  EXPECT_NEAR(t.Position().y, -8 + (kTabAt.y + 8) * 0.2f / 0.8f, 0.1f) << "on the way to the tab";
  RunSeconds(0.7);
  EXPECT_EQ(tab->sparkles, 1);
  EXPECT_EQ(t.doll->gameObject().Parent(), t.doll->myCharacterDrawerSlot.Get());
  // On arrival the doll leaves the tab's place and is parked 13 below its slot, at y -6.6 - 13 =
  // -19.6, while still being the slot's child.
  EXPECT_EQ(t.Position(), (dh::Vec3{kSlotAt.x, kSlotAt.y - 13, -35}));
  EXPECT_EQ(Reports(), (std::vector<bool>{false, true}));
}

// A doll let go right above its slot arrives at once, yet is reported home only after the release
// has reported the slot free, so the slot ends occupied.
TEST_F(DollDrawerTest, ADollLetGoRightAboveItsSlotEndsReportedHome) {
  t.doll->myCDSlotActive = true;
  // This is already the resting place in x and y, so there is no distance left to fly; just the
  // depth differs.
  t.doll->transform().SetPosition({kSlotAt.x, -8, -3});
  t.doll->CameraCollider = nullptr;  // before the first scene load there is none
  Release();
  EXPECT_EQ(Reports(), (std::vector<bool>{false}));
  scene.Steps(1);
  EXPECT_EQ(Reports(), (std::vector<bool>{false, true}));
  EXPECT_EQ(t.doll->gameObject().Parent(), t.doll->myCharacterDrawerSlot.Get());
}

TEST_F(DollDrawerTest, ATabShownOrHiddenDuringTheFlightDecidesWhereTheDollRests) {
  t.doll->myCDSlotActive = true;
  Release();
  RunSeconds(0.2);
  // The flag is read again on arrival, so a flight begun towards a shown slot can still end in the
  // hidden resting place.
  t.doll->myCDSlotActive = false;  // the player chose another tab meanwhile
  RunSeconds(0.4);
  EXPECT_EQ(t.Position(), (dh::Vec3{kSlotAt.x, kSlotAt.y - 13, -35}))
      << "out of sight, not over another doll";
}

// The drop area can leave the doll on its way (the drawer shut at once before a load); the doll
// that arrives is stored all the same, so that a load leaves it in its slot.
TEST_F(DollDrawerTest, ADollThatLostTheDropAreaOnItsWayArrivesStored) {
  t.doll->myCDSlotActive = true;
  Release();
  RunSeconds(0.2);
  t.doll->overCharacterDrawer = false;
  RunSeconds(0.4);
  EXPECT_EQ(t.doll->gameObject().Parent(), t.doll->myCharacterDrawerSlot.Get());
  // Arrival sets this flag itself, as no contact in this test could bring it back.
  EXPECT_TRUE(t.doll->overCharacterDrawer);
  EXPECT_TRUE(t.doll->isInCD);
}

TEST_F(DollDrawerTest, AFingerTakingTheDollDuringTheFlightStopsIt) {
  t.doll->myCDSlotActive = true;
  Release();
  RunSeconds(0.2);
  t.doll->OnTouchBegan();
  const dh::Vec3 held = t.Position();
  // Longer than the 0.3 s the flight had left, so a flight still running would have moved the doll
  // and put it in the slot.
  RunSeconds(0.6);
  EXPECT_EQ(t.Position(), held);
  EXPECT_EQ(t.doll->gameObject().Parent(), nullptr);
  EXPECT_TRUE(cameraCollider->enabled()) << "switched back on when the flight stopped";
  EXPECT_EQ(Reports(), (std::vector<bool>{false})) << "never reported home";
}

// One reason for the drawer to turn a doll away, with the others left false, and the world height
// its push ends at.
struct Refusal {
  const char* name;
  bool pushing, shopDoll, leftUnbought, rightUnbought;
  float risesTo;
};

void PrintTo(const Refusal& c, std::ostream* os) {
  *os << c.name;
}

class DollDrawerRefusal : public DollDrawerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DollDrawerRefusal, ThePushOutTakesAFifthOfASecondAndPlaysTheUnboughtPawsEffect) {
  const Refusal& c = GetParam();
  dh::ParticleSystem* left = AddEffect("LeftUnbought");
  dh::ParticleSystem* right = AddEffect("RightUnbought");
  t.doll->leftHandUnpurchased = left;
  t.doll->rightHandUnpurchased = right;
  t.doll->isPushingTrolley = c.pushing;
  t.doll->isShopDoll = c.shopDoll;
  t.doll->unpurchasedPropInLeftPaw = c.leftUnbought;
  t.doll->unpurchasedPropInRightPaw = c.rightUnbought;
  t.doll->myCDSlotActive = true;
  Release();
  // The effect starts with the release itself, before a step has run, and just for the paw that
  // holds the unbought prop.
  EXPECT_EQ(left->IsPlaying(), c.leftUnbought);
  EXPECT_EQ(right->IsPlaying(), c.rightUnbought);
  RunSeconds(0.1);
  // Half of the 0.2 s push has passed, so a doll that jumped straight to its end height would fail
  // here.
  EXPECT_LT(t.Position().y, c.risesTo);
  RunSeconds(0.12);
  EXPECT_EQ(t.doll->gameObject().Parent(), nullptr) << "never taken into the slot";
  EXPECT_FALSE(t.doll->isInCD) << "a refused doll is not one kept in the drawer";
  EXPECT_NEAR(t.Position().y, c.risesTo, 0.35f) << "it rose there and now falls as the floors take it";
  // The push goes straight up: from y -8 it rises 3 units, or 3.5 with the trolley, and x stays as
  // it was.
  EXPECT_EQ(t.Position().x, kSlotAt.x + 10);
  for (const auto& call : t.slot->calls) EXPECT_FALSE(call.occupied);
}

INSTANTIATE_TEST_SUITE_P(Cases, DollDrawerRefusal,
                         ::testing::Values(Refusal{"PushingTheTrolley", true, false, false, false, -4.5f},
                                           Refusal{"ShopDoll", false, true, false, false, -5},
                                           Refusal{"UnboughtInTheLeftPaw", false, false, true, false, -5},
                                           Refusal{"UnboughtInTheRightPaw", false, false, false, true, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollDrawerTest, ADollWhoseTabCannotBeShownIsRefused) {
  // No other reason for a refusal is set, so the tab's number alone turns the doll away, even with
  // its slot marked as shown.
  tab->number = 7;
  t.doll->myCDSlotActive = true;
  Release();
  RunSeconds(0.3);
  EXPECT_EQ(t.doll->gameObject().Parent(), nullptr);
  EXPECT_FALSE(t.doll->isInCD);
  EXPECT_EQ(tab->sparkles, 0);
}

}  // namespace
}  // namespace dolltest
