// Stacks of props and shopping bags: an authored stack comes apart when a prop in it is taken, a
// carried prop notes the prop it could lie on, and a tapped bag lets its items out.
#include <string>

#include "PropScene.h"
#include "engine/core/MethodCall.h"
#include "engine/render/Sprite.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_ShoppingBag.h"
#include "game/props/Prop_Stackable.h"
#include "game/props/Shop_Bag.h"

namespace props_test {
namespace {

// Stacks are written by hand here because carrying a prop onto another does not stack them. Part()
// gives a prop its stacking component, and Stack() then fills in both ends of the link between two
// such parts.
class StackTest : public PropSceneTest {
 protected:
  /// The stacking part a prop carries on a child of a child, with a small trigger of its own.
  Prop_Stackable* Part(Prop_Controller& prop, bool canBeStackedOn, bool canStackOnOthers) {
    dh::GameObject* holder = world.CreateObject("Stacking", &prop.gameObject());
    dh::GameObject* o = world.CreateObject("Part", holder);
    gametest::AddTriggerBox(*o, {0.6f, 0.6f});
    auto* part = o->AddComponent<Prop_Stackable>();
    part->canBeStackedOn = canBeStackedOn;
    part->canStackOnOtherProps = canStackOnOthers;
    // Waking comes last, so the part wakes with its trigger, flags and parents in place. Stack()
    // depends on this step, as it reads myPropController, which is not set by hand here.
    world.Awaken(holder);
    return part;
  }

  /// `top` lies on `bottom` as a scene authors it: a child of the bottom prop's part.
  void Stack(Prop_Stackable& top, Prop_Stackable& bottom) {
    // The link has two sides that must agree: the top prop hangs under the bottom part and names
    // that part's object, not the bottom prop's, while the bottom part only carries a flag.
    top.myPropController->gameObject().SetParent(&bottom.gameObject());
    top.isStacked = true;
    top.otherPropGO = &bottom.gameObject();
    bottom.hasStackedProp = true;
  }
};

TEST_F(StackTest, TakingTheTopPropLiftsItOffAndTheBottomCanCarryAgain) {
  Prop_Controller* bottom = Prop({0, 0, -3}, "Untagged", "Bottom");
  Prop_Controller* top = Prop({0, 1, -3}, "Untagged", "Top");
  Prop_Stackable* under = Part(*bottom, true, false);
  Prop_Stackable* over = Part(*top, false, true);
  Stack(*over, *under);
  top->OnTouchBegan();
  EXPECT_FALSE(over->isStacked);
  EXPECT_FALSE(under->hasStackedProp);
  // Leaving the stack also means leaving the bottom part's children, or the taken prop would still
  // move with the prop it lay on.
  EXPECT_EQ(top->gameObject().Parent(), propList) << "a loose prop in the finger";
  EXPECT_TRUE(over->mySortingGroup->enabled());
}

TEST_F(StackTest, TakingTheBottomPropLetsThePropsOnItFall) {
  Prop_Controller* bottom = Prop({0, 0, -3}, "Untagged", "Bottom");
  Prop_Controller* top = Prop({0, 1, -3}, "Untagged", "Top");
  Prop_Stackable* under = Part(*bottom, true, false);
  Prop_Stackable* over = Part(*top, false, true);
  Stack(*over, *under);
  // The bottom prop grows to 1.1 when picked up. The top one is its descendant at that moment, so
  // letting it go after the growth could leave it at 1.1 times its own size.
  bottom->scalesWhenSelected = true;
  bottom->scaleTo = 1.1f;
  bottom->OnTouchBegan();
  EXPECT_FALSE(over->isStacked);
  EXPECT_FALSE(under->hasStackedProp);
  EXPECT_EQ(top->gameObject().Parent(), propList);
  EXPECT_FALSE(Kinematic(*top)) << "it falls to settle where it lands";
  EXPECT_EQ(top->transform().LocalScale(), top->OriginalScale) << "it does not grow with the prop picked up";
  // No finger touched the top prop, yet it has to count as released, since that is the state a
  // falling prop is in.
  EXPECT_TRUE(top->hasBeenReleased);
  // If the top prop were still a child, this move would carry it from x = 0 to x = 5.
  bottom->transform().SetPosition({5, 0, -3});
  EXPECT_FLOAT_EQ(At(*top).x, 0) << "it no longer travels with the bottom prop";
}

TEST_F(StackTest, ACarriedPropNotesAFreePropToLieOnAndForgetsItWhenItLeaves) {
  Prop_Controller* bottom = Prop({0, 0, -3}, "Untagged", "Bottom");
  Prop_Controller* carried = Prop({5, 0, -3}, "Untagged", "Carried");
  Prop_Stackable* under = Part(*bottom, true, false);
  Prop_Stackable* over = Part(*carried, false, true);
  // CarryTo leaves the prop in the finger, so the test ends the touch itself further down.
  CarryTo(*carried, {0, 0});
  EXPECT_TRUE(over->overProp);
  EXPECT_EQ(over->otherPropGO.Get(), &under->gameObject());
  CarryTo(*carried, {5, 0});
  EXPECT_FALSE(over->overProp);
  EXPECT_FALSE(over->otherPropGO);
  carried->OnTouchEnded();
  EXPECT_FALSE(over->isStacked) << "a release never stacks";
}

TEST_F(StackTest, APropThatCarriesOneAlreadyIsNotNoted) {
  Prop_Controller* bottom = Prop({0, 0, -3}, "Untagged", "Bottom");
  Prop_Controller* carried = Prop({5, 0, -3}, "Untagged", "Carried");
  Prop_Stackable* under = Part(*bottom, true, false);
  // The flag is enough to make the bottom prop refuse; no third prop has to lie on it.
  under->hasStackedProp = true;
  Prop_Stackable* over = Part(*carried, false, true);
  CarryTo(*carried, {0, 0});
  EXPECT_FALSE(over->overProp);
}

class ShoppingBagTest : public PropSceneTest {};

TEST_F(ShoppingBagTest, ATapLetsEveryItemOutAtTheBagAsListedPropsAndTheBagGoes) {
  dh::GameObject* bagObject = world.CreateObject("Bag");
  bagObject->transform.SetPosition({3, 1, -2});
  // The bag is turned so that the rotation of 0 expected below shows that items take the bag's
  // position but not its angle.
  bagObject->transform.SetRotation(30);
  auto* bag = bagObject->AddComponent<Prop_ShoppingBag>();
  for (int i = 0; i < 3; ++i) {
    Prop_Controller* item = Prop({-5, 0, -3}, "Untagged", "Item" + std::to_string(i));
    item->gameObject().SetActive(false);  // what a bag holds is not in the scene
    bag->AddItemToBag(&item->gameObject());
  }
  world.Awaken(bagObject);
  // The test counts from the present length, because the list may already hold other props. The
  // three new entries are then found at listed, listed + 1 and listed + 2.
  const size_t listed = PERSIST_PROPS::instance->Get()->allProps.size();
  bag->RemoveItemsFromBag();
  const auto& props = PERSIST_PROPS::instance->Get()->allProps;
  ASSERT_EQ(props.size(), listed + 3);
  for (size_t i = listed; i < props.size(); ++i) {
    const dh::GameObject& copy = *props[i];
    // The items went into the bag switched off, so letting them out has to switch on what appears
    // in the scene.
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(copy.Parent(), propList);
    EXPECT_EQ(copy.transform.Position(), dh::Vec3(3, 1, -2));
    EXPECT_FLOAT_EQ(copy.transform.Rotation(), 0);
    EXPECT_FALSE(Kinematic(*copy.GetComponent<Prop_Controller>())) << "it falls to settle where it lands";
  }
  EXPECT_FALSE(bagObject->ActiveSelf());
}

TEST_F(ShoppingBagTest, ASixthItemIsRefusedWithALogLine) {
  auto* bag = world.CreateObject("Bag")->AddComponent<Prop_ShoppingBag>();
  dh::GameObject* item = world.CreateObject("Item");
  // The same object goes in six times. The bag does not look for duplicates, so five are counted
  // and the sixth meets the limit.
  for (int i = 0; i < 6; ++i) bag->AddItemToBag(item);
  EXPECT_EQ(bag->itemCount, 5);
  EXPECT_EQ(world.GetLog().Lines().back(), "Problem inside : Prop_ShoppingBag");
}

// The shop's bag picture is driven by scene bindings alone (a button, an animation moment), so it
// is tried here the way those call it: by the names of its operations.
TEST_F(ShoppingBagTest, TheShopsBagPictureCountsItsContentsAndShowsItselfFullWithoutItsBack) {
  dh::GameObject* bagObject = world.CreateObject("ShopBag");
  auto* picture = bagObject->AddComponent<dh::SpriteRenderer>();
  auto* bag = bagObject->AddComponent<Shop_Bag>();
  // The two sprites have no content. They are compared by pointer, so being separate objects is
  // enough to tell them apart.
  bag->emptyBag = std::make_shared<dh::Sprite>();
  bag->fullBag = std::make_shared<dh::Sprite>();
  picture->sprite = bag->emptyBag;
  bag->BackOfBag = world.CreateObject("Back", bagObject);
  world.Awaken(bagObject);
  const dh::MethodArg none = dh::MakeMethodArg(dh::ArgKind::None, 0, 0, false, "");
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(dh::CallMethod(*bag, "increaseContentCount", none), dh::CallResult::Called);
  EXPECT_EQ(bag->itemCount, 2);
  // Counting two items does not change the look of the bag. The picture changes, and the back
  // goes, when BagIsFull is called.
  EXPECT_TRUE(bag->BackOfBag->ActiveSelf());
  ASSERT_EQ(dh::CallMethod(*bag, "BagIsFull", none), dh::CallResult::Called);
  EXPECT_EQ(picture->sprite, bag->fullBag);
  EXPECT_FALSE(bag->BackOfBag->ActiveSelf());
}

}  // namespace
}  // namespace props_test
