// A released prop does not settle on a loose doll; several props carried at once keep their own
// state, and one paw takes only one of them.
#include "PropFakes.h"
#include "PropScene.h"

namespace props_test {
namespace {

class PropOverDoll : public PropSceneTest {
 protected:
  // A doll whose body (tagged "Doll") covers the floor of level 1 at y = 2; the room's floor of
  // level 2 lies below it at y = -2, clear of the doll.
  Doll_Controller* DollOverUpperFloor() {
    // The line at y = 2 lies within the doll's body, which is centred on 2.5, so a falling prop
    // meets the doll before its foot reaches this floor.
    Surface(1, 2);
    Surface(2, -2);
    return LooseDoll({0, 2.5f, 0});
  }
};

TEST_F(PropOverDoll, APropReleasedOntoALooseDollFallsPastItAndSettlesBelow) {
  DollOverUpperFloor();
  Prop_Controller* prop = Prop({0, 5, -3});
  prop->OnTouchBegan();
  prop->OnTouchEnded();
  // Stops in mid-fall at about y = 3, above the 2.5 at which the pivot would rest on the upper
  // floor, so the doll contact can be read while it lasts. The limit of 100 frames ends the loop
  // if the prop never falls.
  for (int i = 0; i < 100 && At(*prop).y > 3; ++i) world.Frame(kFrame);
  ASSERT_TRUE(prop->overDoll) << "the doll contact began after the release";
  EXPECT_EQ(prop->dollObject->name, "Doll body");
  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_EQ(LayerOf(*prop), "Floor02");
  EXPECT_FALSE(prop->overDoll) << "the contact ended on the way down";
}

TEST_F(PropOverDoll, ASeatedDollDoesNotStopAPropFromSettling) {
  // This flag is the one difference from the scene of the test above, so landing on Floor01
  // instead of Floor02 comes from the doll being seated.
  DollOverUpperFloor()->OnChair = true;
  Prop_Controller* prop = Prop({0, 5, -3});
  prop->OnTouchBegan();
  prop->OnTouchEnded();
  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_EQ(LayerOf(*prop), "Floor01");
  EXPECT_FALSE(prop->overDoll);
}

TEST_F(PropOverDoll, ADollMetWhileCarriedDoesNotCountAfterTheRelease) {
  DollOverUpperFloor();
  // Starts at x = 6, clear of the doll at x = 0, so that the contact begins during the carry. Such
  // a contact must leave overDoll false, or the release would refuse the floor under the foot.
  Prop_Controller* prop = Prop({6, 5, -3});
  CarryTo(*prop, {0, 2.5f});  // the foot is on the upper floor, the box inside the doll
  ASSERT_FALSE(prop->overDoll);
  prop->OnTouchEnded();
  EXPECT_EQ(LayerOf(*prop), "Floor01") << "settled at once, without falling";
}

using PropsCarriedTogether = PropSceneTest;

TEST_F(PropsCarriedTogether, TwoCarriedPropsEachGoWhereTheyWereReleased) {
  Surface(1, -2);
  ENV_Bin* bin = Bin({-4, 0, 0}, true);
  Prop_Controller* wrapper = Prop({-8, 0, -3}, "Untagged", "Wrapper");
  Prop_Controller* cup = Prop({8, 0, -3}, "Untagged", "Cup");
  wrapper->OnTouchBegan();
  cup->OnTouchBegan();
  // Both props move before the single frame below, so their contacts are found while both are
  // carried; state shared between them would give both the same overOpenBin.
  wrapper->transform().SetPosition({-4, 0, -3});
  cup->transform().SetPosition({4, 0, -3});
  world.Frame(kFrame);
  EXPECT_TRUE(wrapper->overOpenBin);
  EXPECT_FALSE(cup->overOpenBin);
  EXPECT_EQ(LayerOf(*cup), "Selected");

  cup->OnTouchEnded();
  EXPECT_TRUE(wrapper->isSelected) << "letting go of one prop leaves the other carried";
  EXPECT_EQ(LayerOf(*wrapper), "Selected");
  ASSERT_TRUE(RunUntilSettled(*cup));
  EXPECT_EQ(LayerOf(*cup), "Floor01");
  EXPECT_TRUE(Kinematic(*wrapper)) << "the carried prop does not fall meanwhile";
  EXPECT_FLOAT_EQ(At(*wrapper).y, 0);

  wrapper->OnTouchEnded();
  EXPECT_FALSE(wrapper->gameObject().ActiveSelf());
  EXPECT_TRUE(bin->myParticleSystem->IsPlaying());
  EXPECT_TRUE(cup->gameObject().ActiveSelf());
}

TEST_F(PropsCarriedTogether, TwoPropsReleasedOverOnePawInOneFrame_TheSecondFalls) {
  Surface(1, -3);
  dh::GameObject* arm = Area("Left arm", {0, 0, 0}, {1, 1}, Layer::kDollPaw, std::string(Tag::kDollArm));
  auto* paw = arm->AddComponent<Doll_Arm>();
  paw->thisArm = Doll_Arm::side::left;
  Prop_Controller* first = Prop({-6, 0, -3}, "Untagged", "First");
  Prop_Controller* second = Prop({6, 0, -3}, "Untagged", "Second");
  first->OnTouchBegan();
  second->OnTouchBegan();
  first->transform().SetPosition({0, 0, -3});
  second->transform().SetPosition({0.2f, 0, -3});
  world.Frame(kFrame);
  ASSERT_TRUE(first->overLeftPaw && second->overLeftPaw) << "both noted the free paw";

  first->OnTouchEnded();
  // No frame runs between the releases, so the second prop's note of a free paw is out of date
  // here. The release has to look at the paw again, which by now holds the first prop.
  second->OnTouchEnded();
  EXPECT_EQ(first->gameObject().Parent(), arm);
  EXPECT_EQ(paw->itemBeingHeld.Get(), &first->gameObject());
  EXPECT_EQ(second->gameObject().Parent(), propList);
  EXPECT_FALSE(second->isChildedToDoll);
  ASSERT_TRUE(RunUntilSettled(*second));
  EXPECT_EQ(LayerOf(*second), "Floor01");
}

}  // namespace
}  // namespace props_test
