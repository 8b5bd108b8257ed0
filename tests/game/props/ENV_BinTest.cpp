// Bins and toilets: the lid, throwing props away and flushing toilet paper.
#include "PropScene.h"

namespace props_test {
namespace {

using PropDisposal = PropSceneTest;

// Two flips from a closed start cover both directions: the first must bring the open sprite, clip
// and collider, the second the closed ones again. The circle collider is the drop area, so a lid
// shut without disabling it would go on catching props.
TEST_F(PropDisposal, EachFlipOfTheLidSwapsPictureSoundAndDropArea) {
  ENV_Bin* bin = Bin({0, 0, 0}, false);
  EXPECT_FALSE(bin->myCircleCollider2D->enabled()) << "a closed bin has no drop area";
  bin->FlipBinLid();
  EXPECT_TRUE(bin->binOpen);
  EXPECT_EQ(bin->mySpriteRenderer->sprite, bin->openLid);
  EXPECT_EQ(bin->myAudioSource->clip, bin->openClip);
  EXPECT_TRUE(bin->myAudioSource->IsPlaying());
  EXPECT_TRUE(bin->myCircleCollider2D->enabled());
  bin->FlipBinLid();
  EXPECT_FALSE(bin->binOpen);
  EXPECT_EQ(bin->mySpriteRenderer->sprite, bin->closedLid);
  EXPECT_EQ(bin->myAudioSource->clip, bin->closeClip);
  EXPECT_FALSE(bin->myCircleCollider2D->enabled());
}

TEST_F(PropDisposal, APropDroppedIntoAnOpenBinVanishesWithTheBinsSoundAndEffect) {
  Surface(1, -2);
  ENV_Bin* bin = Bin({0, 0, 0}, true);
  Prop_Controller* prop = Prop({5, 0, -3});
  CarryTo(*prop, {0, 0});
  ASSERT_TRUE(prop->overOpenBin);
  // Counted after the carry, so the +1 below can come from the release alone, and a second play
  // would fail as well.
  const uint64_t soundsBefore = bin->myAudioSource->PlayCount();
  prop->OnTouchEnded();
  EXPECT_FALSE(prop->gameObject().ActiveSelf());
  EXPECT_EQ(bin->myAudioSource->PlayCount(), soundsBefore + 1);
  EXPECT_TRUE(bin->myParticleSystem->IsPlaying());
  EXPECT_FALSE(prop->propSavedState.isDisabled) << "only flushing marks the record";
  // The children of the list object are counted, not the entries of allProps: throwing away
  // deactivates the prop but neither destroys nor unparents it.
  ASSERT_EQ(PERSIST_PROPS::instance->Get()->gameObject().Children().size(), 1u) << "the prop stays listed";
}

TEST_F(PropDisposal, APropReleasedOverAClosedBinSettlesOnTheFloorBeneath) {
  Surface(1, -2);
  ENV_Bin* bin = Bin({0, 0, 0}, false);
  Prop_Controller* prop = Prop({5, 0, -3});
  // A closed lid means no drop collider, so the same carry as above leaves overOpenBin false and
  // the release takes the ordinary path to the floor at y = -2.
  CarryTo(*prop, {0, 0});
  EXPECT_FALSE(prop->overOpenBin);
  prop->OnTouchEnded();
  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_TRUE(prop->gameObject().ActiveSelf());
  EXPECT_EQ(LayerOf(*prop), "Floor01");
  EXPECT_FALSE(bin->myParticleSystem->IsPlaying());
}

TEST_F(PropDisposal, ABinThatLosesItsReferenceDoesNothingOnRelease) {
  Surface(1, -2);
  ENV_Bin* bin = Bin({0, 0, 0}, true);
  Prop_Controller* prop = Prop({5, 0, -3});
  CarryTo(*prop, {0, 0});
  world.Destroy(&bin->gameObject());
  // The frame lets the destruction finish and the contact end before the flag is forced, which
  // leaves overOpenBin true with no bin behind it.
  world.Frame(kFrame);
  prop->overOpenBin = true;  // as if the contact had not ended
  prop->OnTouchEnded();
  EXPECT_TRUE(prop->gameObject().ActiveSelf());
}

// Deactivating the prop ends its foot's contact with the floor at once, so the rest of the release
// finds nothing to settle on.
TEST_F(PropDisposal, APropThrownAwayWithItsFootOnTheFloorDoesNotSettleAsWell) {
  // A prop rests half a unit above its floor, so at y = 0 its foot meets the floor at -0.5 while
  // it is over the bin.
  Surface(1, -0.5f);
  ENV_Bin* bin = Bin({0, 0, 0}, true);
  // This one settles first, away from the bin, as a witness: a settling prop steps the others back
  // one order, so an unwanted settle of the wrapper would lower its order by one.
  Prop_Controller* resting = Prop({-5, 0, -3}, "Untagged", "Resting");
  CarryTo(*resting, {-5, 0});
  resting->OnTouchEnded();
  ASSERT_EQ(LayerOf(*resting), "Floor01");
  Prop_Controller* wrapper = Prop({5, 0, -3}, "Untagged", "Wrapper");
  CarryTo(*wrapper, {0, 0});
  ASSERT_TRUE(wrapper->overOpenBin && wrapper->collidingWithFloor);
  const dh::Vec3 record = wrapper->propSavedState.position;
  const int restingOrder = resting->myOrderInLayer;

  wrapper->OnTouchEnded();
  Run(0.3);
  EXPECT_FALSE(wrapper->gameObject().ActiveSelf());
  EXPECT_TRUE(bin->myParticleSystem->IsPlaying());
  EXPECT_EQ(resting->myOrderInLayer, restingOrder) << "a prop that is gone takes no place in the order";
  EXPECT_EQ(wrapper->propSavedState.position, record);
  for (const std::string& line : world.GetLog().Lines())
    EXPECT_EQ(line.find("Routine not started"), std::string::npos) << line;
}

TEST_F(PropDisposal, ToiletPaperIsFlushedAndAnyOtherPropSettlesBelowTheToilet) {
  Surface(1, -2);
  dh::GameObject* toilet = Toilet({0, 0, 0});
  Prop_Controller* sheet = Prop({5, 0, -3}, std::string(Tag::kToiletPaper));
  Prop_Controller* cup = Prop({-5, 0, -3});
  CarryTo(*sheet, {0, 0});
  sheet->OnTouchEnded();
  EXPECT_FALSE(sheet->gameObject().ActiveSelf());
  EXPECT_TRUE(sheet->propSavedState.isDisabled);
  EXPECT_EQ(toilet->GetComponent<dh::AudioSource>()->PlayCount(), 1u);
  EXPECT_TRUE(toilet->GetComponent<dh::ParticleSystem>()->IsPlaying());

  // The cup reaches the same toilet contact as the sheet, so it is the tag that decides between
  // flushing and settling.
  CarryTo(*cup, {0, 0});
  ASSERT_TRUE(cup->overToilet);
  cup->OnTouchEnded();
  ASSERT_TRUE(RunUntilSettled(*cup));
  EXPECT_TRUE(cup->gameObject().ActiveSelf());
  EXPECT_FALSE(cup->propSavedState.isDisabled);
  EXPECT_EQ(LayerOf(*cup), "Floor01");
}

}  // namespace
}  // namespace props_test
