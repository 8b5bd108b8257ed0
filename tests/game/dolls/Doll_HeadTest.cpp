// A doll's head: its blinking rhythm, closed eyes in bed, ears under hats and wigs, and the hat
// that lies down with a sleeping doll.
#include "game/dolls/Doll_Head.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DollHookFakes.h"
#include "DollTestScene.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {
namespace {

// Seconds between consecutive blinks over `seconds` of play, seen in frames of a quarter second
// (every pause is whole seconds, so each blink falls on a frame).
std::vector<double> BlinkGaps(DollScene& scene, Doll_Head& head, double seconds) {
  dh::Animator& animator = *head.myAnimator;
  animator.ResetTrigger("Blink");  // a blink before the first frame has no time of its own here
  std::vector<double> blinks;
  // A step of 0.25 is exact in binary, so the loop count and the recorded times gather no rounding
  // error, and callers may compare gaps with whole numbers. 600 seconds make 2400 frames.
  for (double t = 0; t < seconds; t += 0.25) {
    scene.world.Frame(0.25);
    if (!animator.IsTriggerSet("Blink")) continue;
    blinks.push_back(scene.world.Time().Now());
    // Clearing the trigger lets the next frame that finds it set count as a new blink.
    animator.ResetTrigger("Blink");
  }
  std::vector<double> gaps;
  // Starting at 1 keeps this valid for an empty list: no blink or a single one gives no gaps.
  // Blinks at 6, 13 and 21 seconds would give 7 and 8.
  for (std::size_t i = 1; i < blinks.size(); ++i) gaps.push_back(blinks[i] - blinks[i - 1]);
  return gaps;
}

// The upper delay is exclusive, so a pause of ten seconds must not turn up.
TEST(DollHeadBlinks, WithTheDefaultDelaysEveryPauseIsSixToNineSecondsNeverTen) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  const std::vector<double> gaps = BlinkGaps(scene, *t.head, 600);
  // Even if every pause were the longest, 9 seconds, 600 seconds would hold 66 blinks, so more
  // than 50 gaps is a bound that luck in the draw cannot break.
  ASSERT_GT(gaps.size(), 50u);
  std::set<double> seen(gaps.begin(), gaps.end());
  // Comparing whole sets checks both sides: no other pause occurs, and each of the four is drawn
  // at least once, which is why the run is so long.
  EXPECT_EQ(seen, (std::set<double>{6, 7, 8, 9}));
}

// A pair of delays that leaves nothing to draw, because the maximum is exclusive and not above the
// minimum.
struct EmptyRange {
  const char* name;
  int minimumDelay, maximumDelay;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const EmptyRange& c, std::ostream* os) {
  *os << c.name;
}

class DollHeadEmptyBlinkRange : public testing::TestWithParam<EmptyRange> {};

// With nothing to draw, the pause falls back to the minimum: 4 and 4 gives 4 seconds, 5 and 2
// gives 5. The head is switched off and on after the delays change, because the cycle begun in
// AddDoll may already have drawn a pause from the old range.
TEST_P(DollHeadEmptyBlinkRange, BlinksAtTheMinimum) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.head->minimumDelay = GetParam().minimumDelay;
  t.head->maximumDelay = GetParam().maximumDelay;
  t.head->gameObject().SetActive(false);  // a new cycle draws its pauses from the new range
  t.head->gameObject().SetActive(true);
  const std::vector<double> gaps = BlinkGaps(scene, *t.head, 60);
  // An empty list would let the loop below pass without checking a single pause.
  ASSERT_FALSE(gaps.empty());
  for (double gap : gaps) EXPECT_EQ(gap, GetParam().minimumDelay);
}

INSTANTIATE_TEST_SUITE_P(Ranges, DollHeadEmptyBlinkRange,
                         testing::Values(EmptyRange{"MaximumEqualsMinimum", 4, 4},
                                         EmptyRange{"MaximumBelowMinimum", 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hiding the head ends its blink cycle, and showing it begins a new one that blinks at once.
TEST(DollHeadBlinks, AHiddenHeadStopsBlinkingAndStartsAgainWhenShown) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.head->gameObject().SetActive(false);
  // Clears a blink left from before the head was hidden, so the trigger found set after showing it
  // again can only come from the new cycle.
  t.head->myAnimator->ResetTrigger("Blink");
  EXPECT_TRUE(BlinkGaps(scene, *t.head, 30).empty());
  t.head->gameObject().SetActive(true);
  // Read before any frame runs: the first blink comes with the activation itself, not after a
  // pause.
  EXPECT_TRUE(t.head->myAnimator->IsTriggerSet("Blink"));
  EXPECT_FALSE(BlinkGaps(scene, *t.head, 30).empty());
}

TEST(DollHeadBlinks, AWigStandNeverBlinksAndKeepsItsPicture) {
  DollScene scene;
  dh::GameObject* stand = scene.world.CreateObject("WigStand");
  auto* head = stand->AddComponent<Doll_Head>();
  // Set before the stand is woken, so that no blink cycle is begun for it.
  head->isWigStand = true;
  head->myAnimator = stand->AddComponent<dh::Animator>();
  head->mySpriteRenderer = stand->AddComponent<dh::SpriteRenderer>();
  head->mySpriteRenderer->sprite = Picture("stand");
  // Gives HideEars a picture it could switch to, so that still showing "stand" afterwards means
  // the call left the stand alone.
  head->headForHat = Picture("head for hat");
  scene.world.Awaken(stand);
  EXPECT_TRUE(BlinkGaps(scene, *head, 30).empty());
  EXPECT_FALSE(head->myAnimator->IsTriggerSet("Blink"));
  head->HideEars(true, false);
  EXPECT_EQ(TestDoll::Shows(head->mySpriteRenderer.Get()), "stand");
}

// One call of HideEars and the picture it must leave. The wig head needs all three flags at once:
// a dog, a wig, and ears to hide. Hiding in the other cases gives the hat head, and not hiding
// gives the plain head.
struct EarsCase {
  const char* name;
  bool isdog, propIsWig, hideThem;
  const char* picture;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const EarsCase& c, std::ostream* os) {
  *os << c.name;
}

class DollHeadEars : public testing::TestWithParam<EarsCase> {};

TEST_P(DollHeadEars, ThePictureFitsWhatIsWorn) {
  const EarsCase& c = GetParam();
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.head->isdog = c.isdog;
  // The starting picture depends on isdog, which is why that is set first: a dog starts with "head
  // for wig", another doll with "head for hat".
  t.head->HideEars(true, true);  // start from something other than the plain head
  // The order differs from the struct: hiding comes first, then whether the prop is a wig.
  t.head->HideEars(c.hideThem, c.propIsWig);
  EXPECT_EQ(TestDoll::Shows(t.head->mySpriteRenderer.Get()), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DollHeadEars,
    testing::Values(EarsCase{"HatTucksTheEars", false, false, true, "head for hat"},
                    EarsCase{"HatOnADogTucksTheEarsToo", true, false, true, "head for hat"},
                    EarsCase{"WigTucksTheEars", false, true, true, "head for hat"},
                    EarsCase{"WigOnADogUsesTheWigHead", true, true, true, "head for wig"},
                    EarsCase{"HatOffShowsTheEars", false, false, false, "head with ears"},
                    EarsCase{"WigOffADogShowsTheEars", true, true, false, "head with ears"}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing swaps the eye pictures and disables the animator; opening undoes both. The open pictures
// must be remembered on the first close only: a second close that stored what it saw would store
// "closed eye", and opening would then bring that back.
TEST(DollHeadEyes, ClosedEyesStopTheAnimatorAndOpenEyesComeBack) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.head->CloseEyes(true);
  t.head->CloseEyes(true);  // closing twice keeps the open pictures to come back to
  EXPECT_FALSE(t.head->myAnimator->enabled());
  EXPECT_EQ(TestDoll::Shows(t.head->leftEye.Get()), "closed eye");
  EXPECT_EQ(TestDoll::Shows(t.head->rightEye.Get()), "closed eye");
  t.head->CloseEyes(false);
  EXPECT_TRUE(t.head->myAnimator->enabled());
  EXPECT_EQ(TestDoll::Shows(t.head->leftEye.Get()), "open eye");
  EXPECT_EQ(TestDoll::Shows(t.head->rightEye.Get()), "open eye");
}

// The head passes its sleeping state on to the hat it wears, within the call itself, so no frame
// or step is needed.
TEST(DollHeadHat, AWornHatLiesDownWithTheSleeperAndStandsUpWithIt) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  dh::GameObject* hatObject = scene.world.CreateObject("Hat");
  auto* hat = hatObject->AddComponent<FakeHat>();
  scene.world.Awaken(hatObject);
  t.head->isWearingHat = true;
  t.head->hatOnHead = hatObject;

  t.head->SleepyTime(true, 1);
  EXPECT_TRUE(t.head->dollIsSleeping);
  EXPECT_EQ(t.head->directionDollIsSleeping, 1);
  EXPECT_TRUE(hat->isRotated);
  EXPECT_EQ(hat->hatDirection, 1);

  // The direction given on waking is 0, unlike the 1 used for lying down, to show that it is
  // ignored: both the head and the hat keep 1.
  t.head->SleepyTime(false, 0);
  EXPECT_FALSE(t.head->dollIsSleeping);
  EXPECT_FALSE(hat->isRotated);
  EXPECT_EQ(hat->hatDirection, 1);
  EXPECT_EQ(t.head->directionDollIsSleeping, 1);
}

TEST(DollHeadHat, AHatWornFromTheStartIsPutOnTheHeadAndTheHeadKnowsItsSpecies) {
  DollScene scene;
  dh::GameObject* hatObject = scene.world.CreateObject("Hat");
  auto* hat = hatObject->AddComponent<FakeHat>();
  scene.world.Awaken(hatObject);
  dh::GameObject* doll = scene.world.CreateObject("Doll");
  doll->AddComponent<Doll_Controller>()->thisDoll = Doll_Controller::species::BunnyChild;
  dh::GameObject* headObject = scene.world.CreateObject("Head", doll);
  auto* head = headObject->AddComponent<Doll_Head>();
  head->isWearingHat = true;
  head->hatOnHead = hatObject;
  // Waking the doll wakes the head below it, which then reads the species from its parent and puts
  // on the hat already in its slot.
  scene.world.Awaken(doll);
  EXPECT_EQ(head->dollSpecies, Doll_Controller::species::BunnyChild);
  // Comparing the whole list checks that the hat was put on exactly once and on the head object,
  // not on the doll.
  EXPECT_EQ(hat->wornOn, std::vector<dh::GameObject*>{headObject});
}

TEST(DollHeadHat, TheHatLeavingTheHeadIsNoLongerWorn) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  gametest::AddTriggerBox(t.head->gameObject(), {1, 1});
  // A second hat with the same tag and place, but not in the head's slot. When it leaves first,
  // the worn hat must stay, so the head has to compare the leaving object with hatOnHead and not
  // go by the tag.
  dh::GameObject* other = scene.AddArea("Hat", {0, 0, 0}, {0.5f, 0.5f});
  dh::GameObject* hat = scene.AddArea("Hat", {0, 0, 0}, {0.5f, 0.5f});
  t.head->isWearingHat = true;
  t.head->hatOnHead = hat;
  scene.Steps(1);
  other->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_TRUE(t.head->isWearingHat);
  hat->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_FALSE(t.head->isWearingHat);
  EXPECT_EQ(t.head->hatOnHead.Get(), nullptr);
}

TEST(DollHeadLooks, EatingAndWashing) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.head->JustEaten();
  EXPECT_TRUE(t.head->myAnimator->IsTriggerSet("Yummy"));
  t.head->WashHair();
  EXPECT_TRUE(t.head->shampooPE->IsPlaying());
}

}  // namespace
}  // namespace dolltest
