// A doll's body: the pose it shows, the outfits of the play state's lists, and an outfit index the
// lists do not hold.
#include "game/dolls/Doll_Body.h"

#include <gtest/gtest.h>

#include "DollTestScene.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {
namespace {

class DollBody : public testing::Test {
 protected:
  // Members are built before this body runs, so the play state and the doll already exist when the
  // first frame starts them.
  DollBody() { scene.Steps(1); }
  std::string Body() const { return TestDoll::Shows(t.bodyPart->mySpriteRenderer.Get()); }
  std::string Sleeve(const Doll_Arm* arm) const {
    return TestDoll::Shows(arm->mySleeve->mySpriteRenderer.Get());
  }
  // The fur has its own renderer beside the one Body() reads: with outfit 0 the body shows
  // "sitting 0" while this one shows "fur sitting".
  const dh::SpriteRenderer& Fur() const { return *t.bodyPart->myBodySpriteRenderer; }

  // Declaration order matters here: the scene must be built first because the two initialisers
  // below add to its world.
  DollScene scene;
  PERSISTENCE* state = scene.AddPlayState();
  TestDoll t = scene.AddDoll();
};

TEST_F(DollBody, PlainFurFollowsThePose) {
  EXPECT_EQ(Body(), "fur standing");
  t.bodyPart->DollHasBeenSeated(true);
  EXPECT_TRUE(t.bodyPart->isSitting);
  EXPECT_FALSE(t.bodyPart->isStandingOnFloor);
  EXPECT_EQ(Body(), "fur sitting");
  t.bodyPart->DollHasBeenSeated(false);
  EXPECT_EQ(Body(), "fur standing");
}

// The three flags are what the kit's outfit lists are expected to say for that index: fur drawn
// beneath, a cape picture, and a cast that hides the right arm.
struct OutfitCase {
  const char* name;
  int outfit;
  bool furShows, cape, cast;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const OutfitCase& c, std::ostream* os) {
  *os << c.name;
}

class DollBodyOutfit : public DollBody, public testing::WithParamInterface<OutfitCase> {};

// The doll is seated first, so the picture has to come from the sitting set. Outfit 1, for
// example, must give "sitting 1", "cape 1" and "straight sleeve 1", with the fur renderer off and
// the right arm still active.
TEST_P(DollBodyOutfit, PuttingItOnShowsItsPicturesFlagsAndArms) {
  const OutfitCase& c = GetParam();
  const std::string n = std::to_string(c.outfit);
  t.bodyPart->DollHasBeenSeated(true);
  t.bodyPart->ChangeBodyOutfit(c.outfit);

  EXPECT_EQ(Body(), "sitting " + n);
  EXPECT_EQ(t.bodyPart->currentOutfitIndex, c.outfit);
  EXPECT_EQ(t.bodyPart->isShowingFur, c.furShows);
  EXPECT_EQ(Fur().enabled(), c.furShows);
  // With the fur renderer disabled, the picture it still holds does not matter, so it is compared
  // only for outfits that let the fur show.
  if (c.furShows) {
    EXPECT_EQ(TestDoll::Shows(&Fur()), "fur sitting");
  }
  EXPECT_EQ(TestDoll::Shows(t.bodyPart->myCapeSpriteRenderer.Get()), c.cape ? "cape " + n : "");
  EXPECT_EQ(t.rightArm->gameObject().ActiveSelf(), !c.cast);
  // Sleeve and index are read from the left arm because a cast deactivates the right one.
  EXPECT_EQ(Sleeve(t.leftArm), "straight sleeve " + n);
  EXPECT_EQ(t.leftArm->currentOutfitIndex, c.outfit);
  EXPECT_TRUE(t.bodyPart->myParticleSystem->IsPlaying());
  EXPECT_EQ(t.bodyPart->myAudioSource->PlayCount(), 1u);
  EXPECT_TRUE(t.head->myAnimator->IsTriggerSet("Yummy"));
  // Only the body's start marks the body as wearing an outfit.
  EXPECT_FALSE(t.bodyPart->isWearingCostume);
}

// The lambda turns each case name into part of the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Outfits, DollBodyOutfit,
                         testing::Values(OutfitCase{"FurShowsBeneath", 0, true, false, false},
                                         OutfitCase{"WithACape", 1, false, true, false},
                                         OutfitCase{"WithACastTheRightArmGoes", 2, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollBody, AnOutfitTheListsDoNotHoldIsLoggedAndChangesNothing) {
  state->wearingCastCostume.pop_back();  // outfit 2 now lacks one list's entry
  // Index 2 is now missing from a single list, 3 lies past the end of them all, and -1 is below
  // the start. Each call must be refused before anything is changed, and each logs one line, which
  // makes the three counted below.
  for (int outfit : {2, 3, -1}) {
    t.bodyPart->ChangeBodyOutfit(outfit);
    EXPECT_EQ(Body(), "fur standing") << outfit;
    EXPECT_EQ(t.bodyPart->currentOutfitIndex, 0) << outfit;
    EXPECT_TRUE(t.rightArm->gameObject().ActiveSelf()) << outfit;
    EXPECT_FALSE(t.bodyPart->myParticleSystem->IsPlaying()) << outfit;
  }
  EXPECT_EQ(scene.LogCount("Problem inside Doll_Body > ChangeBodyOutfit"), 3);
}

// The two fields are written directly, which redraws nothing; picking the doll up makes the body
// show outfit 1 standing, and seating it then swaps in the sitting picture of the same index.
TEST_F(DollBody, AWornOutfitSwitchesToTheSamePictureInTheOtherPose) {
  t.bodyPart->isWearingCostume = true;
  t.bodyPart->currentOutfitIndex = 1;
  t.doll->OnTouchBegan();
  EXPECT_EQ(Body(), "standing 1");
  EXPECT_EQ(Sleeve(t.rightArm), "straight sleeve 1");
  EXPECT_FALSE(Fur().enabled());
  t.bodyPart->DollHasBeenSeated(true);
  EXPECT_EQ(Body(), "sitting 1");
}

// Seated before dressing, so a removal that fell back to the standing fur would fail here.
TEST_F(DollBody, RemovingTheOutfitShowsThePlainFurOfThePose) {
  t.bodyPart->DollHasBeenSeated(true);
  t.bodyPart->ChangeBodyOutfit(1);
  t.bodyPart->RemoveBodyOutfit();
  EXPECT_EQ(Body(), "fur sitting");
}

// The two wearing flags are the value set before the first frame and the value expected after it;
// they differ in the last case.
struct StartCase {
  const char* name;
  bool wearingCostume, onChair;
  const char* picture;
  bool wearingAfterStart;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

// Not derived from DollBody, whose constructor already runs a frame: the starts would be over
// before a case could set its fields.
class DollBodyStart : public testing::TestWithParam<StartCase> {};

// The doll's outfit index reaches the body before the body's start reads it, in whichever order
// the two starts run.
TEST_P(DollBodyStart, ShowsTheDollsOutfitOrFurInItsPose) {
  const StartCase& c = GetParam();
  DollScene scene;
  scene.AddPlayState();
  TestDoll t = scene.AddDoll();
  // Index 2 is given to the doll alone, so finding it on the body after the first frame shows that
  // it was handed over, even in the cases that show fur.
  t.doll->currentCostume = 2;
  t.doll->OnChair = c.onChair;
  t.bodyPart->isWearingCostume = c.wearingCostume;
  scene.Steps(1);
  EXPECT_EQ(t.bodyPart->currentOutfitIndex, 2);
  EXPECT_EQ(TestDoll::Shows(t.bodyPart->mySpriteRenderer.Get()), c.picture);
  EXPECT_EQ(t.bodyPart->isSitting, c.onChair);
  EXPECT_EQ(t.bodyPart->isWearingCostume, c.wearingAfterStart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DollBodyStart,
    testing::Values(StartCase{"OutfitStanding", true, false, "standing 2", true},
                    StartCase{"OutfitSitting", true, true, "sitting 2", true},
                    StartCase{"FurStanding", false, false, "fur standing", false},
                    // The start marks a body without an outfit as wearing one when it sits.
                    StartCase{"FurSitting", false, true, "fur sitting", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both half-unit areas overlap the unit box added to the body at the origin. Moving them to x = 30
// takes them far outside it, but the flags clear only once the next frame has run the physics,
// hence the second step.
TEST_F(DollBody, CostumesAndTheTrolleyTouchingTheBodyAreNoted) {
  gametest::AddTriggerBox(t.bodyPart->gameObject(), {1, 1});
  dh::GameObject* costume = scene.AddArea("Costume", {0, 0, 0}, {0.5f, 0.5f});
  dh::GameObject* trolley = scene.AddArea("Trolley", {0, 0, 0}, {0.5f, 0.5f});
  scene.Steps(1);
  EXPECT_TRUE(t.bodyPart->overBody);
  EXPECT_TRUE(t.bodyPart->trolleyCollision);
  costume->transform.SetPosition({30, 0, 0});
  trolley->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_FALSE(t.bodyPart->overBody);
  EXPECT_FALSE(t.bodyPart->trolleyCollision);
}

}  // namespace
}  // namespace dolltest
