// A doll's arm: the holding flags it writes on its doll, its bent and straight pictures, and when
// it straightens again.
#include "game/dolls/Doll_Arm.h"

#include <gtest/gtest.h>

#include "DollTestScene.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {
namespace {

class DollArm : public testing::Test {
 protected:
  DollArm() { scene.Steps(1); }
  static std::string Fur(const Doll_Arm* arm) { return TestDoll::Shows(arm->mySpriteRenderer.Get()); }
  static std::string Sleeve(const Doll_Arm* arm) {
    return TestDoll::Shows(arm->mySleeve->mySpriteRenderer.Get());
  }

  DollScene scene;
  PERSISTENCE* state = scene.AddPlayState();
  TestDoll t = scene.AddDoll();
};

TEST_F(DollArm, HoldingStatusIsWrittenOnTheDollsFlagsOfThatPaw) {
  t.rightArm->isPropUnpurchased = true;
  t.rightArm->UpdateHoldingStatus(true);
  t.leftArm->UpdateHoldingStatus(true);
  EXPECT_TRUE(t.rightArm->currentlyHoldingProp);
  EXPECT_TRUE(t.doll->holdingPropInRightPaw && t.doll->unpurchasedPropInRightPaw);
  EXPECT_TRUE(t.doll->holdingPropInLeftPaw);
  EXPECT_FALSE(t.doll->unpurchasedPropInLeftPaw);
  t.rightArm->UpdateHoldingStatus(false);
  EXPECT_FALSE(t.rightArm->currentlyHoldingProp);
  EXPECT_FALSE(t.doll->holdingPropInRightPaw || t.doll->unpurchasedPropInRightPaw);
  EXPECT_TRUE(t.doll->holdingPropInLeftPaw);
}

TEST_F(DollArm, BendingShowsTheBentFurAndSleeveOfTheArmsOutfit) {
  t.leftArm->currentOutfitIndex = 1;
  t.leftArm->BendArm(true);
  EXPECT_TRUE(t.leftArm->armIsBent);
  EXPECT_EQ(Fur(t.leftArm), "bent arm");
  EXPECT_EQ(Sleeve(t.leftArm), "bent sleeve 1");
  t.leftArm->BendArm(false);
  EXPECT_EQ(Fur(t.leftArm), "straight arm");
  EXPECT_EQ(Sleeve(t.leftArm), "straight sleeve 1");
  t.leftArm->BendArm(true);
  t.leftArm->RemoveArmOutfit();  // bare fur in the same pose; the sleeve stays
  EXPECT_EQ(Fur(t.leftArm), "bent arm");
  EXPECT_EQ(Sleeve(t.leftArm), "bent sleeve 1");
}

TEST_F(DollArm, ASleeveOutsideTheListsIsLoggedAndLeftAsItIs) {
  t.leftArm->BendArm(false);
  t.leftArm->mySleeve->ChangeArmOutfit(7);
  EXPECT_EQ(Sleeve(t.leftArm), "straight sleeve 0");
  EXPECT_EQ(t.leftArm->currentOutfitIndex, 0);
  EXPECT_EQ(scene.LogCount("Problem inside Doll_Sleeve > ChangeArmOutfit"), 1);
}

TEST_F(DollArm, ShownAgainTheArmBendsAsThePawFlagSays) {
  t.doll->holdingPropInRightPaw = true;
  t.rightArm->gameObject().SetActive(false);
  t.leftArm->gameObject().SetActive(false);
  t.rightArm->gameObject().SetActive(true);
  t.leftArm->gameObject().SetActive(true);
  EXPECT_TRUE(t.rightArm->armIsBent);
  EXPECT_FALSE(t.leftArm->armIsBent);
}

// The prop dragged out of the paw has had its holding status cleared; the arm stays bent until the
// prop is out of the arm's trigger. Costumes and the trolley passing by change nothing.
TEST_F(DollArm, ItStraightensOnlyWhenTheHeldPropOrAnythingFromAnEmptyPawLeaves) {
  gametest::AddTriggerBox(t.rightArm->gameObject(), {0.4f, 0.6f});
  dh::GameObject* prop = scene.AddArea("Prop", {0.5f, 0.1f, 0}, {0.2f, 0.2f});
  dh::GameObject* costume = scene.AddArea("Costume", {0.5f, 0.1f, 0}, {0.2f, 0.2f});
  dh::GameObject* other = scene.AddArea("Prop", {0.5f, 0.1f, 0}, {0.2f, 0.2f});
  scene.Steps(1);
  t.rightArm->itemBeingHeld = prop;
  t.rightArm->isPropUnpurchased = true;
  t.rightArm->UpdateHoldingStatus(true);
  t.rightArm->BendArm(true);

  costume->transform.SetPosition({30, 0, 0});
  other->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_TRUE(t.rightArm->armIsBent);

  t.rightArm->UpdateHoldingStatus(false);
  EXPECT_TRUE(t.rightArm->armIsBent);
  prop->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_FALSE(t.rightArm->armIsBent);
  EXPECT_EQ(t.rightArm->itemBeingHeld.Get(), nullptr);
  EXPECT_FALSE(t.rightArm->isPropUnpurchased);

  t.rightArm->BendArm(true);  // an empty paw straightens for anything leaving
  costume->transform.SetPosition({0.5f, 0.1f, 0});
  other->transform.SetPosition({0.5f, 0.1f, 0});
  scene.Steps(1);
  costume->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_TRUE(t.rightArm->armIsBent);
  other->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_FALSE(t.rightArm->armIsBent);
}

// A prop put in the paw may sit where the paw's place for it says, outside the arm's trigger: it is
// still held, so the paw stays bent and busy and no second prop is taken into it.
TEST_F(DollArm, APropMovedToItsPlaceInThePawOutsideTheTriggerIsStillHeld) {
  gametest::AddTriggerBox(t.leftArm->gameObject(), {0.4f, 0.6f});
  dh::GameObject* prop = scene.AddArea("Prop", {-0.5f, 0.1f, 0}, {0.2f, 0.2f});
  scene.Steps(1);
  prop->SetParent(&t.leftArm->gameObject());
  prop->transform.SetLocalPosition({-2, 0, 0});
  t.leftArm->itemBeingHeld = prop;
  t.leftArm->UpdateHoldingStatus(true);
  t.leftArm->BendArm(true);
  scene.Steps(1);
  EXPECT_TRUE(t.leftArm->currentlyHoldingProp);
  EXPECT_TRUE(t.leftArm->armIsBent);
  EXPECT_EQ(t.leftArm->itemBeingHeld.Get(), prop);
  EXPECT_TRUE(t.doll->holdingPropInLeftPaw);
}

}  // namespace
}  // namespace dolltest
