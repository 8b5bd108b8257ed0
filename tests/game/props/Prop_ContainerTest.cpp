// Containers and the washing machine's drum: slots filled from the bottom up and emptied from the
// top down, what they refuse, and what the drum keeps in the play state across loads.
#include <string>
#include <vector>

#include "PropScene.h"
#include "game/props/MACHINE_Container.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Container.h"
#include "game/props/Prop_Costume.h"
#include "game/state/PERSISTENCE.h"

namespace props_test {
namespace {

// Puts props into baskets and drums mostly by calling AddProp directly, then checks the slots,
// each prop's place and box, and who may be touched. ContainerTest supplies the basket and a row
// of loose props; DrumTest builds on it with a play state and a washing machine drum. Taking a
// prop out goes either through RemoveProp or through the prop's own OnTouchBegan, which must reach
// its container. The two kinds differ in ownership: a basket becomes the parent of its props,
// whereas props in the drum stay under the prop list and the play state mirrors the slots.
class ContainerTest : public PropSceneTest {
 protected:
  Prop_Container* Basket(dh::Vec3 at) {
    dh::GameObject* o = Area("Basket", at, {2, 1.5f}, 0, std::string(Tag::kContainer));
    // An offset other than zero makes the tests notice if a prop's box is lined up with the
    // basket's origin instead of its collider.
    o->GetComponent<dh::BoxCollider2D>()->offset = {0.1f, 0.2f};
    dh::GameObject* mask = Area("Mask", at, {2, 1.5f}, 0, std::string(Tag::kPropMask));
    mask->SetParent(o);
    auto* box = o->AddComponent<Prop_Container>();
    box->myPropMask = mask->GetComponent<dh::BoxCollider2D>();
    // An empty basket starts with its mask off; the basket turns it on when the last slot fills.
    mask->GetComponent<dh::BoxCollider2D>()->SetEnabled(false);
    // The area was already live before the container was added, so the object is awakened again
    // once the component and its mask are in place.
    world.Awaken(o);
    return box;
  }

  // The row starts at x 10, clear of a basket at the origin. Each Prop call runs a frame, so the
  // props have started and know the prop list as the parent they return to.
  std::vector<Prop_Controller*> Props(int n) {
    std::vector<Prop_Controller*> props;
    for (int i = 0; i < n; ++i)
      props.push_back(Prop({10.0f + i, 0, -3}, "Untagged", "Prop" + std::to_string(i)));
    return props;
  }

  // A container blocks a covered prop by disabling its box, so the collider's state tells whether
  // a finger could pick it.
  static bool Touchable(const Prop_Controller& prop) { return prop.myBoxCollider2D->enabled(); }
};

TEST_F(ContainerTest, SlotsFillInOrderTheBoxCoversTheBasketAndOnlyTheTopCanBeTouched) {
  Prop_Container* basket = Basket({0, 0, 0});
  auto props = Props(3);
  for (Prop_Controller* p : props) basket->AddProp(&p->gameObject());
  EXPECT_EQ(basket->slotsFilled, 3);
  EXPECT_EQ(basket->thirdProp.Get(), &props[2]->gameObject());
  const Prop_Controller& third = *props[2];
  EXPECT_EQ(third.gameObject().Parent(), &basket->gameObject());
  // Slots in a row lie 0.4 apart in x and one unit nearer in z: the first is at x -0.4, the second
  // at 0 and the third at 0.4, with z -3.
  EXPECT_EQ(third.transform().LocalPosition(), dh::Vec3(0.4f, 0.6f, -3));
  EXPECT_EQ(third.myBoxCollider2D->size, dh::Vec2(2, 1.5f));
  // The offset undoes the slot's position so that the box stays on the basket: 0.4 + (0.1 - 0.4) =
  // 0.1 in x and 0.6 + (0.2 - 0.6) = 0.2 in y, the basket's own offset.
  const dh::Vec2 offset = third.myBoxCollider2D->offset;
  EXPECT_FLOAT_EQ(offset.x, 0.1f - 0.4f);
  EXPECT_FLOAT_EQ(offset.y, 0.2f - 0.6f);
  EXPECT_TRUE(third.inContainer);
  EXPECT_FALSE(third.mySortingGroup->enabled()) << "drawn inside the basket";
  EXPECT_FALSE(Touchable(*props[0]));
  EXPECT_FALSE(Touchable(*props[1]));
  EXPECT_TRUE(Touchable(*props[2]));
}

TEST_F(ContainerTest, TheEleventhPropIsRefusedAndTakingTheTopOutOfAFullBasketMakesRoomInSlotTen) {
  Prop_Container* basket = Basket({0, 0, 0});
  auto props = Props(11);
  for (Prop_Controller* p : props) basket->AddProp(&p->gameObject());
  EXPECT_EQ(basket->slotsFilled, 10);
  EXPECT_TRUE(basket->containerIsFull);
  EXPECT_TRUE(basket->myPropMask->enabled()) << "nothing settles on a full basket";
  EXPECT_FALSE(props[10]->inContainer);
  EXPECT_EQ(props[10]->gameObject().Parent(), propList) << "refused: it stays a loose prop";

  // The basket is not called here: picking the prop up is enough to free its slot, lower the full
  // flag and switch the mask off.
  props[9]->OnTouchBegan();
  EXPECT_FALSE(basket->containerIsFull);
  EXPECT_FALSE(basket->myPropMask->enabled());
  EXPECT_TRUE(Touchable(*props[8])) << "the new top can be taken";
  EXPECT_EQ(props[9]->gameObject().Parent(), propList);
  // The prop refused earlier is accepted now and takes the slot just freed.
  basket->AddProp(&props[10]->gameObject());
  EXPECT_EQ(basket->tenthProp.Get(), &props[10]->gameObject());
}

TEST_F(ContainerTest, ContainersShoppingBagsAndPropsAlreadyInsideAreRefused) {
  Prop_Container* basket = Basket({0, 0, 0});
  Prop_Container* other = Basket({5, 0, 0});
  Prop_Controller* bag = Prop({10, 0, -3}, std::string(Tag::kShoppingBag));
  Prop_Controller* prop = Prop({11, 0, -3});
  basket->AddProp(&other->gameObject());
  basket->AddProp(&bag->gameObject());
  basket->AddProp(&prop->gameObject());
  basket->AddProp(&prop->gameObject());
  // Four calls fill one slot: the other basket and the bag are turned away, and the second call
  // with the same prop does not count it twice.
  EXPECT_EQ(basket->slotsFilled, 1);
  other->AddProp(&prop->gameObject());
  EXPECT_EQ(other->slotsFilled, 0) << "a prop never lies in two containers";
}

TEST_F(ContainerTest, APropTakenFromBelowTheTopLeavesNoStaleSlot) {
  Prop_Container* basket = Basket({0, 0, 0});
  auto props = Props(3);
  for (Prop_Controller* p : props) basket->AddProp(&p->gameObject());
  // A finger could not do this, since the lower props' boxes are disabled, so the test calls
  // RemoveProp itself. The props above must close the gap, or the count and the slots would
  // disagree.
  basket->RemoveProp(&props[0]->gameObject());
  EXPECT_EQ(basket->slotsFilled, 2);
  EXPECT_EQ(basket->firstProp.Get(), &props[1]->gameObject());
  EXPECT_EQ(basket->secondProp.Get(), &props[2]->gameObject());
  EXPECT_FALSE(basket->thirdProp);
  EXPECT_EQ(props[2]->transform().LocalPosition(), dh::Vec3(0, 0.6f, -2)) << "moved down a slot";
  EXPECT_TRUE(Touchable(*props[2]));
  EXPECT_FALSE(props[0]->inContainer);
}

TEST_F(ContainerTest, ADroppedPropFallsIntoTheBasketAndTheBasketCarriesItToAnotherPlace) {
  Prop_Container* basket = Basket({0, 0, 0});
  Prop_Controller* prop = Prop({10, 0, -3});
  CarryTo(*prop, {0, 0});
  prop->OnTouchEnded();
  // No frame has run since the release, so the basket takes the prop within OnTouchEnded.
  ASSERT_TRUE(basket->Holds(prop->gameObject()));
  basket->transform().SetPosition({4, 2, 0});
  // The prop lies in the first slot, at (-0.4, 0.6) from the basket, and follows as its child to
  // (3.6, 2.6).
  EXPECT_FLOAT_EQ(prop->transform().Position().x, 4 - 0.4f);
  EXPECT_FLOAT_EQ(prop->transform().Position().y, 2 + 0.6f);
}

class DrumTest : public ContainerTest {
 protected:
  PERSISTENCE* state = nullptr;
  MACHINE_Container* drum = nullptr;

  void SetUp() override {
    ContainerTest::SetUp();
    // The play state must exist before the drum, which links itself to it while waking.
    state = gametest::AddPlayState(world);
    drum = Drum();
  }

  MACHINE_Container* Drum() {
    dh::GameObject* o = Area("Drum", {58.8f, -12.26f, 0}, {1.5f, 1.5f}, 0, std::string(Tag::kMachine));
    auto* machine = o->AddComponent<MACHINE_Container>();
    world.Awaken(o);
    return machine;
  }
};

TEST_F(DrumTest, PropsLieInTheDrumByTheTableAndTheSixthIsRefused) {
  auto props = Props(6);
  for (Prop_Controller* p : props) drum->AddProp(&p->gameObject());
  // The three columns lie 0.4 left of the drum's centre at x 58.8, on it and 0.4 right of it; the
  // fourth prop starts again at the left. All lie one unit below the centre, at -12.26 - 1 =
  // -13.26, and differ in depth from -1 to -5.
  const float xs[] = {58.4f, 58.8f, 59.2f, 58.4f, 58.8f};
  for (int i = 0; i < 5; ++i) {
    const dh::Vec3 at = props[i]->transform().LocalPosition();
    EXPECT_NEAR(at.x, xs[i], 1e-4f);
    EXPECT_NEAR(at.y, -13.26f, 1e-4f);
    EXPECT_EQ(at.z, static_cast<float>(-1 - i));
    EXPECT_EQ(props[i]->gameObject().Parent(), propList) << "a prop in the drum stays a loose prop";
    EXPECT_TRUE(props[i]->inMachine);
    EXPECT_TRUE(Kinematic(*props[i]));
  }
  EXPECT_TRUE(drum->containerIsFull);
  EXPECT_FALSE(props[5]->inMachine);
  EXPECT_EQ(state->slotsFilled, 5);
  EXPECT_EQ(state->fifthProp.Get(), &props[4]->gameObject());
}

TEST_F(DrumTest, ADrumStandingElsewhereLaysItsPropsTheSameWayBelowItself) {
  // The drum is moved after it woke, so places must be worked out from where it stands when a prop
  // is added: x 10 - 0.4 = 9.6 and y 2 - 1 = 1.
  drum->transform().SetPosition({10, 2, 0});
  auto props = Props(2);
  for (Prop_Controller* p : props) drum->AddProp(&p->gameObject());
  EXPECT_NEAR(props[0]->transform().Position().x, 9.6f, 1e-4f);
  EXPECT_NEAR(props[1]->transform().Position().y, 1, 1e-4f);
  const dh::BoxCollider2D& box = *props[1]->myBoxCollider2D;
  EXPECT_EQ(box.size, dh::Vec2(1.5f, 1.5f)) << "the prop's box covers the drum's";
  // The prop lies one unit below the drum, so its box needs an offset of 1 upward to be centred on
  // the drum again.
  EXPECT_NEAR(props[1]->transform().Position().y + box.offset.y, 2, 1e-4f);
}

TEST_F(DrumTest, ANewDrumTakesOverWhatThePlayStateKept) {
  auto props = Props(2);
  for (Prop_Controller* p : props) drum->AddProp(&p->gameObject());
  // The props survive this because they are children of the prop list, not of the drum.
  world.Destroy(&drum->gameObject());
  world.Frame(kFrame);
  MACHINE_Container* next = Drum();
  // Checked without running a frame: the new drum registers itself and takes over the kept slots
  // while it wakes.
  EXPECT_EQ(state->WashingMachine.Get(), &next->gameObject());
  EXPECT_EQ(next->slotsFilled, 2);
  EXPECT_EQ(next->secondProp.Get(), &props[1]->gameObject());
  // The pick-up must reach the new drum rather than the destroyed one, and the play state must
  // drop the prop too, or the next drum would take it over again.
  props[1]->OnTouchBegan();
  EXPECT_EQ(next->slotsFilled, 1);
  EXPECT_EQ(state->slotsFilled, 1);
  EXPECT_FALSE(state->secondProp);
}

TEST_F(DrumTest, WashingFoldsTheCostumesAndNamesEverySlot) {
  auto props = Props(3);
  auto* costume = props[1]->gameObject().AddComponent<Prop_Costume>();
  costume->isFolded = false;  // crumpled
  if (PERSISTENCE* state = PERSISTENCE::instance->Get())
    state->foldedOutfitList.resize(1);  // its folded picture
  for (Prop_Controller* p : props) drum->AddProp(&p->gameObject());
  drum->WashProps();
  EXPECT_TRUE(costume->isFolded);
  const auto& lines = world.GetLog().Lines();
  // Only three props were added, yet five lines are expected, so empty slots are named as well.
  // They must be the last lines logged; anything written after them would shift this window.
  std::vector<std::string> slots(lines.end() - 5, lines.end());
  EXPECT_EQ(slots, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

}  // namespace
}  // namespace props_test
