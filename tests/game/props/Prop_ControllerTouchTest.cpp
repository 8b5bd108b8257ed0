// Picking a prop up, carrying it and the release's choice of where it goes.
#include "PropFakes.h"
#include "PropScene.h"
#include "game/props/MACHINE_Container.h"
#include "game/props/Prop_Container.h"
#include "game/props/Shop_Trolley.h"

namespace props_test {
namespace {

using PropTouch = PropSceneTest;

TEST_F(PropTouch, PickUpLiftsThePropAndReleaseLetsItDown) {
  Prop_Controller* prop = Prop({1, 2, -11});
  prop->propRotates = true;
  prop->rotationWhenSelected = {0, 0, 30};
  prop->ExpandWhenSelected = true;
  // Two separate sprite objects, so that the comparisons below can tell which of them is being
  // drawn.
  prop->ExpandedStateSprite = std::make_shared<dh::Sprite>();
  prop->CompressedStateSprite = std::make_shared<dh::Sprite>();
  prop->myBoxCollider2D->size = {3, 3};  // as a container may have left it

  prop->OnTouchBegan();
  EXPECT_TRUE(prop->isSelected);
  EXPECT_EQ(LayerOf(*prop), "Selected");
  // The lift enlarges x and y by a tenth and leaves z at 1.
  EXPECT_EQ(prop->transform().LocalScale(), dh::Vec3(1.1f, 1.1f, 1));
  EXPECT_FLOAT_EQ(prop->transform().Rotation(), 30);
  EXPECT_TRUE(Kinematic(*prop));
  EXPECT_EQ(prop->gameObject().Parent(), propList);
  EXPECT_EQ(prop->mySpriteRenderer->sprite, prop->ExpandedStateSprite);
  // Picking up restores the box to 1 x 1, so a size left by a container does not affect what the
  // carried prop touches.
  EXPECT_EQ(prop->myBoxCollider2D->size, dh::Vec2(1, 1));
  EXPECT_EQ(prop->myAudioSource->PlayCount(), 1u);

  prop->OnTouchEnded();
  EXPECT_FALSE(prop->isSelected);
  EXPECT_TRUE(prop->hasBeenReleased);
  EXPECT_EQ(prop->transform().LocalScale(), dh::Vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(prop->transform().Rotation(), 0);
  EXPECT_EQ(prop->mySpriteRenderer->sprite, prop->CompressedStateSprite);
  EXPECT_EQ(prop->myAudioSource->PlayCount(), 2u);
}

TEST_F(PropTouch, LiftVectorAndPawOffsetComeFromTheAuthoredValuesAndTheDepthAtCreation) {
  // Built by hand because the authored values must be in place before Awaken, which derives the
  // vectors and OriginalScale from them. The z of -12 in both vectors is the object's own depth at
  // that moment.
  dh::GameObject* o = world.CreateObject("Tall prop", propList);
  o->transform.SetPosition({0, 0, -12});
  auto* prop = o->AddComponent<Prop_Controller>();
  prop->moveUpBy = -2.5f;
  prop->xPosInPaw = -0.7f;
  prop->yPosInPaw = 0.2f;
  prop->scaleFrom = 0.5f;
  world.Awaken(o);
  EXPECT_EQ(prop->moveUpByVector, dh::Vec3(0, -2.5f, -12));
  EXPECT_EQ(prop->heldPropOffsetVector, dh::Vec3(-0.7f, 0.2f, -12));
  EXPECT_EQ(prop->OriginalScale, dh::Vec3(0.5f, 0.5f, 1));
}

TEST_F(PropTouch, PickUpTakesThePropOutOfAPawAndRecordsTheScene) {
  // Scenes are numbered from zero, so LoadNow(2) brings up the third, "floor 2", and the pick-up
  // stores that number in propIsOnLevel.
  world.Scenes().SetBuild({std::make_shared<dh::CodeScene>("start", [](dh::World&) {}),
                           std::make_shared<dh::CodeScene>("floor 1", [](dh::World&) {}),
                           std::make_shared<dh::CodeScene>("floor 2", [](dh::World&) {})});
  ASSERT_TRUE(world.Scenes().LoadNow(2).empty());
  Prop_Controller* prop = Prop({0, 0, -3});
  dh::GameObject* arm = world.CreateObject("Arm");
  arm->tag = std::string(Tag::kDollArm);
  arm->layer = Layer::kDollPaw;
  auto* paw = arm->AddComponent<Doll_Arm>();
  paw->thisArm = Doll_Arm::side::left;
  paw->currentlyHoldingProp = true;
  world.Awaken(arm);
  // Sets up the held state by hand: the parent link, the prop's flag and the paw's flag.
  // itemBeingHeld stays unset, so the pick-up has to reach the paw through the prop's parent, and
  // must do so before it moves the prop back to the list.
  prop->gameObject().SetParent(arm);
  prop->isChildedToDoll = true;

  prop->OnTouchBegan();
  EXPECT_FALSE(paw->currentlyHoldingProp) << "the paw lets go";
  EXPECT_EQ(prop->gameObject().Parent(), propList);
  EXPECT_FALSE(prop->isChildedToDoll);
  EXPECT_EQ(prop->propIsOnLevel, 2);
}

TEST_F(PropTouch, APropDroppedOverTheDrawerSlidesDownToItAndStaysThere) {
  // This floor lies below the end of the slide at y = -7, so a prop that started to fall would
  // have somewhere to go and would fail the last check.
  Surface(1, -9);
  Area("Drawer", {0, -5, 0}, {10, 2}, 0, std::string(Tag::kCharacterDrawer));
  Prop_Controller* prop = Prop({0, 2, -3});
  CarryTo(*prop, {3, -5});
  ASSERT_TRUE(prop->overCD);
  prop->OnTouchEnded();
  // A tenth of a second in, the prop must be strictly between -5 and -7, which shows a movement
  // over time and not a jump. By 0.4 s it has arrived, with x kept at 3 and z set to 0.
  Run(0.1);
  EXPECT_LT(At(*prop).y, -5);
  EXPECT_GT(At(*prop).y, -7);
  Run(0.3);
  EXPECT_EQ(At(*prop), dh::Vec3(3, -7, 0));
  EXPECT_TRUE(Kinematic(*prop));
  Run(1);
  EXPECT_EQ(At(*prop), dh::Vec3(3, -7, 0)) << "it does not fall";
}

TEST_F(PropTouch, ACarriedPropAtAScreenEdgeMovesTheCameraOneStepPerPhysicsStep) {
  int right = 0, left = 0;
  Prop_Controller::MoveCameraRight->Subscribe([&] { ++right; });
  Prop_Controller::MoveCameraLeft->Subscribe([&] { ++left; });
  Area("Right edge", {10, 0, 0}, {2, 20}, 0, std::string(Tag::kRightEdge));
  Prop_Controller* prop = Prop({0, 0, -3});
  CarryTo(*prop, {10, 0});  // the prop's box and its foot both touch the edge
  // The frames run by CarryTo may already have raised the event, so counting starts afresh here.
  right = 0;
  Run(0.1);
  // 0.1 s holds five physics steps of 0.02 s. Box and foot both touch the edge, yet each step must
  // count once; counting each contact would give ten.
  EXPECT_EQ(right, 5);
  EXPECT_EQ(left, 0);
  prop->OnTouchEnded();
  right = 0;
  Run(0.1);
  EXPECT_EQ(right, 0) << "a prop that is let go no longer scrolls";
}

// Two paws of one doll under the prop: the left paw takes it.
class PropPawRelease : public PropSceneTest {
 protected:
  // A `side` of 1 makes a left paw, any other value a right one. The paw is a 1 x 1 area on the
  // paw layer with the arm tag, without a doll above it unless the test adds one.
  Doll_Arm* Paw(int side, dh::Vec3 at) {
    dh::GameObject* arm =
        Area(side == 1 ? "Left arm" : "Right arm", at, {1, 1}, Layer::kDollPaw, std::string(Tag::kDollArm));
    auto* paw = arm->AddComponent<Doll_Arm>();
    paw->thisArm = side == 1 ? Doll_Arm::side::left : Doll_Arm::side::right;
    return paw;
  }
};

TEST_F(PropPawRelease, APropOverBothPawsGoesIntoTheLeftOne) {
  Doll_Arm* left = Paw(1, {0, 0, 0});
  Doll_Arm* right = Paw(0, {0.2f, 0, 0});
  Prop_Controller* prop = Prop({5, 0, -3});
  // At x = 0.1 the prop overlaps both paws, centred on 0 and 0.2, so the choice rests on the order
  // in which the release tries them and not on which one it touches.
  CarryTo(*prop, {0.1f, 0});
  ASSERT_TRUE(prop->overLeftPaw && prop->overRightPaw);
  prop->OnTouchEnded();
  EXPECT_EQ(prop->gameObject().Parent(), &left->gameObject());
  EXPECT_EQ(prop->transform().LocalPosition(), prop->heldPropOffsetVector);
  EXPECT_TRUE(prop->isChildedToDoll);
  EXPECT_TRUE(prop->propSavedState.isBeingHeld);
  EXPECT_TRUE(left->currentlyHoldingProp && left->armIsBent);
  EXPECT_EQ(left->itemBeingHeld.Get(), &prop->gameObject());
  EXPECT_FALSE(right->currentlyHoldingProp);
  // The note of the paw that was not chosen is cleared as well, so it cannot act on a later
  // release.
  EXPECT_FALSE(prop->overRightPaw);
  EXPECT_EQ(LayerOf(*prop), "Characters");
  EXPECT_TRUE(Kinematic(*prop)) << "a held prop does not fall";
}

TEST_F(PropPawRelease, TheRightPawTurnsThePropToFaceTheOtherWay) {
  Doll_Arm* right = Paw(0, {0, 0, 0});
  Prop_Controller* prop = Prop({5, 0, -3});
  // The half turn mirrors the prop, which also reverses the sense of its tilt: 20 degrees becomes
  // -20.
  prop->rotationWhenSelected = {0, 0, 20};
  CarryTo(*prop, {0, 0});
  prop->OnTouchEnded();
  ASSERT_EQ(prop->gameObject().Parent(), &right->gameObject());
  EXPECT_LT(prop->transform().LocalScale().x, 0) << "mirrored: half a turn about the vertical axis";
  EXPECT_FLOAT_EQ(prop->transform().Rotation(), -20);
}

struct RefusedCase {
  const char* tag;
  bool pawHolding;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.tag;
}

class PropPawRefusal : public PropPawRelease, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PropPawRefusal, ARefusedPropFallsAndSettlesAsUsual) {
  // A floor below the paw gives the refused prop a place to land, so the test shows that it goes
  // on as an ordinary release and does not merely stay out of the paw.
  Surface(1, -3);
  Doll_Arm* paw = Paw(1, {0, 0, 0});
  Prop_Controller* prop = Prop({5, 0, -3}, GetParam().tag);
  CarryTo(*prop, {0, 0});
  paw->currentlyHoldingProp = GetParam().pawHolding;  // taken by another prop since it was noted
  prop->OnTouchEnded();
  EXPECT_EQ(prop->gameObject().Parent(), propList);
  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_EQ(LayerOf(*prop), "Floor01");
}

// Two cases are refused for their tag although the paw is free; the third has an ordinary tag and
// is refused because the paw is taken.
INSTANTIATE_TEST_SUITE_P(Refusals, PropPawRefusal,
                         ::testing::Values(RefusedCase{"CannotBeHeld", false}, RefusedCase{"Costume", false},
                                           RefusedCase{"Untagged", true}),
                         [](const auto& info) {
                           return std::string(info.param.tag) +
                                  (info.param.pawHolding ? "PawTaken" : "PawFree");
                         });

// A doll built as props find it: the paw's parent draws the body, its grandparent is the doll.
class PropPawOfDoll : public PropPawRelease {
 protected:
  Doll_Controller* doll = nullptr;
  dh::SortingGroup* body = nullptr;
  Doll_Arm* paw = nullptr;

  // Builds the chain doll, body, paw. The paw is created as a free-standing area and hung under
  // the body last, because a held prop finds the sorting layer one step above the paw and the
  // doll's ID and drawer state two steps above.
  void SetUp() override {
    PropPawRelease::SetUp();
    dh::GameObject* dollObject = world.CreateObject("Doll");
    doll = dollObject->AddComponent<Doll_Controller>();
    doll->dollID = 3;
    dh::GameObject* bodyObject = world.CreateObject("Body", dollObject);
    body = bodyObject->AddComponent<dh::SortingGroup>();
    body->sortingLayerName = "Floor01";
    world.Awaken(dollObject);
    paw = Paw(1, {0, 0, 0});
    paw->gameObject().SetParent(bodyObject);
  }
};

TEST_F(PropPawOfDoll, TheHeldPropRecordsItsDollAndDrawsWithIt) {
  // The body's layer is changed from Floor01 so that the check below can tell a layer copied from
  // the body from the "Characters" that a prop gets in a paw without one.
  body->sortingLayerName = "Selected";  // the doll is being dragged
  Prop_Controller* prop = Prop({5, 0, -3}, std::string(Tag::kUnpurchased));
  CarryTo(*prop, {0, 0});
  prop->OnTouchEnded();
  ASSERT_EQ(prop->gameObject().Parent(), &paw->gameObject());
  EXPECT_EQ(prop->propSavedState.dollBeingHeldBy, 3);
  EXPECT_TRUE(paw->isPropUnpurchased) << "an unbought item keeps the doll out of the drawer";
  EXPECT_EQ(LayerOf(*prop), "Selected");
  EXPECT_EQ(prop->transform().LocalScale(), dh::Vec3(1, 1, 1));
}

TEST_F(PropPawOfDoll, APropGivenToADollInTheDrawerIsSmaller) {
  // The drawer state is read from the doll when the paw takes the prop. The 0.8 applies to all
  // three axes, unlike the pick-up's 1.1, which leaves z alone.
  doll->isInCD = true;
  Prop_Controller* prop = Prop({5, 0, -3});
  CarryTo(*prop, {0, 0});
  prop->OnTouchEnded();
  ASSERT_EQ(prop->gameObject().Parent(), &paw->gameObject());
  EXPECT_EQ(prop->transform().LocalScale(), dh::Vec3(0.8f, 0.8f, 0.8f));
  EXPECT_FALSE(paw->isPropUnpurchased);
}

TEST_F(PropPawOfDoll, OnlyAStackedCostumeIsHeld) {
  Prop_Controller* costume = Prop({5, 0, -3}, std::string(Tag::kCostume));
  // The same tag is refused in the cases above, where the prop has no Prop_Costume; isStacked is
  // what lifts the refusal.
  costume->gameObject().AddComponent<Prop_Costume>()->isStacked = true;
  CarryTo(*costume, {0, 0});
  costume->OnTouchEnded();
  EXPECT_EQ(costume->gameObject().Parent(), &paw->gameObject());
}

TEST_F(PropPawOfDoll, APawIsNotNotedWhileThePropIsOverAPlate) {
  // The plate spans y from -1 to 7 and the paw from -0.5 to 0.5, so at y = 3 the prop touches the
  // plate alone. That order matters: overPlate must be set before the paw's contact begins, or the
  // paw would be noted.
  Area("Plate", {0, 3, 0}, {4, 8}, 0, std::string(Tag::kPlate));  // the paw lies on the plate
  Prop_Controller* prop = Prop({5, 3, -3});
  CarryTo(*prop, {0, 3});  // over the plate first
  ASSERT_TRUE(prop->overPlate);
  CarryTo(*prop, {0, 1});  // then over the paw as well
  EXPECT_FALSE(prop->overLeftPaw);
  prop->OnTouchEnded();
  EXPECT_EQ(prop->gameObject().Parent(), propList);
}

// The container takes the prop first; the machine and the paw after it leave it alone.
TEST_F(PropPawRelease, AContainerThatTakesThePropLeavesItToNoLaterTarget) {
  // Paw, drum and basket share one spot, so a single release finds all three and the result
  // depends on which is tried first and on the later ones seeing that the prop is gone.
  Doll_Arm* paw = Paw(1, {0, 0, 0});
  dh::GameObject* drum = Area("Drum", {0, 0, 0}, {1, 1}, 0, std::string(Tag::kMachine));
  auto* machine = drum->AddComponent<MACHINE_Container>();
  dh::GameObject* basket = Area("Basket", {0, 0, 0}, {1, 1}, 0, std::string(Tag::kContainer));
  auto* container = basket->AddComponent<Prop_Container>();
  Prop_Controller* prop = Prop({5, 0, -3});
  CarryTo(*prop, {0, 0});
  prop->OnTouchEnded();
  EXPECT_FALSE(machine->Holds(prop->gameObject()));
  EXPECT_TRUE(container->Holds(prop->gameObject()));
  EXPECT_TRUE(prop->inContainer);
  EXPECT_FALSE(prop->inMachine);
  EXPECT_FALSE(paw->currentlyHoldingProp);

  // The pick-up has to undo the hold on both sides, in the container's own record and in the
  // prop's flag; otherwise the basket would still count a prop that is being carried.
  prop->OnTouchBegan();
  EXPECT_FALSE(container->Holds(prop->gameObject()));
  EXPECT_FALSE(machine->Holds(prop->gameObject()));
  EXPECT_FALSE(prop->inContainer || prop->inMachine);
  EXPECT_EQ(prop->gameObject().Parent(), propList);
}

TEST_F(PropPawRelease, AHatOverAHeadGoesOnTheHeadRatherThanIntoThePaw) {
  Doll_Arm* paw = Paw(1, {0, 0, 0});
  dh::GameObject* head = Area("Head", {0, 0, 0}, {1, 1}, 0, std::string(Tag::kDollHead));
  auto* wearer = head->AddComponent<Doll_Head>();
  Prop_Controller* prop = Prop({5, 0, -3}, std::string(Tag::kHat));
  auto* hat = prop->gameObject().AddComponent<Prop_Hat>();
  // Head and paw overlap completely, so both are candidates at the release and the head has to
  // win. The link is then kept in both directions, from hat to head and from head to hat.
  CarryTo(*prop, {0, 0});
  prop->OnTouchEnded();
  EXPECT_EQ(prop->gameObject().Parent(), head);
  EXPECT_EQ(hat->thisDollsHead.Get(), wearer);
  EXPECT_EQ(wearer->hatOnHead.Get(), &prop->gameObject());
  EXPECT_TRUE(prop->isChildedToDoll);
  EXPECT_FALSE(paw->currentlyHoldingProp);
}

TEST_F(PropTouch, TheTrolleyLogsItsDetachingAndIsNotAskedOverTheDrawer) {
  Area("Drawer", {0, -5, 0}, {10, 2}, 0, std::string(Tag::kCharacterDrawer));
  Prop_Controller* trolley = Prop({0, 2, -3}, std::string(Tag::kTrolley));
  auto* handle = trolley->gameObject().AddComponent<Shop_Trolley>();
  handle->touchingADoll = true;  // as if over a doll: over the drawer it is still not taken
  CarryTo(*trolley, {0, -5});
  trolley->OnTouchEnded();
  EXPECT_TRUE(world.GetLog().Contains("detach from doll"));
  // Two separate signs show that the release passed the trolley's own handling by: its message is
  // absent from the log, and touchingADoll keeps the value set above.
  EXPECT_FALSE(world.GetLog().Contains("Trolley call from ontouchended "));
  EXPECT_TRUE(handle->touchingADoll) << "the release over the drawer never asked it";
}

TEST_F(PropTouch, KindHooksRunOnPickUpOnlyWhenTheirFlagIsSet) {
  Prop_Controller* prop = Prop({0, 0, -3});
  auto* candy = prop->gameObject().AddComponent<TestSelectHook>();
  auto* stocking = prop->gameObject().AddComponent<TestSelectHook>();
  // Both hooks sit on the same prop and differ in `type`. Only the candy flag is set, so the
  // stocking hook must stay silent even though it is present.
  stocking->type = "XMAS_Stocking";
  prop->isHalloweenCandy = true;
  prop->OnTouchBegan();
  EXPECT_EQ(candy->selects, 1);
  EXPECT_EQ(stocking->selects, 0);
}

}  // namespace
}  // namespace props_test
