// The shopping trolley: which doll takes it when it is let go against the doll's body, where it
// sits for a child or an adult, and how the doll lets go of it again.
#include <gtest/gtest.h>

#include "PropScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "game/dolls/Doll_Controller.h"
#include "game/props/Prop_Container.h"
#include "game/props/Shop_Trolley.h"

namespace props_test {
namespace {

constexpr dh::Vec3 kChildPlace{0.9f, -0.4f, -0.1f}, kAdultPlace{1.2f, -0.6f, -0.1f};
constexpr dh::Vec3 kChildHandle{0.7f, 0.7f, 1}, kAdultHandle{1, 1, 1};

// The fixture builds one trolley with two children: the handle bar, whose picture and scale
// change, and a sensor that carries the Shop_Trolley under test. Tests add a doll with Doll(),
// then move and release the trolley through its Prop_Controller, so the sensor learns of the doll
// from trigger contact as it would in play.
class ShopTrolleyTest : public PropSceneTest {
 protected:
  Prop_Controller* trolley = nullptr;
  Shop_Trolley* handleSide = nullptr;
  dh::GameObject* handle = nullptr;
  // Two empty sprites are enough, because the tests compare pointers: which object the handle's
  // renderer holds tells whether the trolley is held.
  std::shared_ptr<dh::Sprite> held = std::make_shared<dh::Sprite>(), unheld = std::make_shared<dh::Sprite>();

  void SetUp() override {
    PropSceneTest::SetUp();
    trolley = Prop({0, 0, -11}, std::string(Tag::kTrolley), "Trolley");
    handle = world.CreateObject("Handle", &trolley->gameObject());
    handle->AddComponent<dh::SpriteRenderer>();
    dh::GameObject* sensor = world.CreateObject("DollSensor", &trolley->gameObject());
    sensor->transform.SetLocalPosition({0, 0, 0.05f});
    gametest::AddTriggerBox(*sensor, {1, 1});
    handleSide = sensor->AddComponent<Shop_Trolley>();
    // The sensor wakes before its fields are filled below, so nothing it does while waking can
    // depend on the handle, the sprites or the places.
    world.Awaken({handle, sensor});
    handleSide->handleBar = handle;
    handleSide->handleBarSpriteRenderer = handle->GetComponent<dh::SpriteRenderer>();
    handleSide->heldHandleBarSprite = held;
    handleSide->unheldHandleBarSprite = unheld;
    handleSide->pushedPositionChild = kChildPlace;
    handleSide->HandleBarScaleForChild = kChildHandle;
    handleSide->pushedPositionAdult = kAdultPlace;
    handleSide->HandleBarScaleForAdult = kAdultHandle;
  }

  /// A doll standing at `at` with a body collider tagged "DollBody".
  Doll_Controller* Doll(dh::Vec3 at, Doll_Controller::species kind) {
    // The layer goes on the root while the "DollBody" tag and the trigger box go on a child, so
    // whoever touches the body has to find the controller on its parent.
    dh::GameObject* root = world.CreateObject("Doll");
    root->layer = Layer::kDoll;
    root->transform.SetPosition(at);
    // A kinematic body is not pulled down by gravity, so the doll stays at `at` while frames run
    // during a carry.
    root->AddComponent<dh::Rigidbody2D>()->isKinematic = true;
    dh::GameObject* body = world.CreateObject("Body", root);
    body->tag = std::string(Tag::kDollBody);
    gametest::AddTriggerBox(*body, {0.9f, 1});
    auto* doll = root->AddComponent<Doll_Controller>();
    // The species is set before the doll wakes, so waking code already sees the right kind.
    doll->thisDoll = kind;
    world.Awaken(root);
    return doll;
  }

  // Carries the trolley to half a unit right of the doll and lets go there. For a doll at x = 5
  // the trolley stops at 5.5: the body box spans 4.55 to 5.45 and the sensor 5 to 6, so they
  // overlap by 0.45 when the touch ends.
  void LetGoAgainst(const Doll_Controller& doll) {
    const dh::Vec3 at = doll.transform().Position();
    CarryTo(*trolley, {at.x + 0.5f, at.y});
    trolley->OnTouchEnded();
  }
};

struct Pusher {
  const char* name;
  Doll_Controller::species kind;
  dh::Vec3 place, handleScale;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const Pusher& c, std::ostream* os) {
  *os << c.name;
}

class TrolleyPusher : public ShopTrolleyTest, public ::testing::WithParamInterface<Pusher> {};

// The place is local to the doll, so the parent check belongs with it: for the kitten at (5, -2)
// the local (0.9, -0.4) puts the trolley at about (5.9, -2.4), not where it was dropped at x =
// 5.5.
TEST_P(TrolleyPusher, LetGoAgainstAFreeDollTheTrolleyGoesToItsPushingPlace) {
  Doll_Controller* doll = Doll({5, -2, -11}, GetParam().kind);
  LetGoAgainst(*doll);
  EXPECT_TRUE(doll->isPushingTrolley);
  EXPECT_EQ(trolley->gameObject().Parent(), &doll->gameObject());
  EXPECT_EQ(trolley->transform().LocalPosition(), GetParam().place);
  EXPECT_EQ(handle->transform.LocalScale(), GetParam().handleScale);
  EXPECT_EQ(handle->GetComponent<dh::SpriteRenderer>()->sprite, held);
  EXPECT_TRUE(trolley->myRigidbody2D->isKinematic) << "it rides with the doll instead of falling";
}

// Two species share each expected row, so a species that falls into the wrong size group fails on
// both place and handle scale.
INSTANTIATE_TEST_SUITE_P(
    Species, TrolleyPusher,
    ::testing::Values(Pusher{"Kitten", Doll_Controller::species::kitten, kChildPlace, kChildHandle},
                      Pusher{"BunnyChild", Doll_Controller::species::BunnyChild, kChildPlace, kChildHandle},
                      Pusher{"Cat", Doll_Controller::species::cat, kAdultPlace, kAdultHandle},
                      Pusher{"BunnyAdult", Doll_Controller::species::BunnyAdult, kAdultPlace, kAdultHandle}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case sets a single flag, so a failure names the one condition that no longer keeps the doll
// from pushing.
struct Busy {
  const char* name;
  bool leftPaw, rightPaw, inCar, seated;
};

void PrintTo(const Busy& c, std::ostream* os) {
  *os << c.name;
}

class BusyDoll : public ShopTrolleyTest, public ::testing::WithParamInterface<Busy> {};

TEST_P(BusyDoll, ADollWithAPawFullOrSeatedOrInACarDoesNotTakeTheTrolley) {
  // Same spot and species as the "Cat" case above, where the doll does take the trolley; the flag
  // set next is the difference that decides.
  Doll_Controller* doll = Doll({5, -2, -11}, Doll_Controller::species::cat);
  doll->holdingPropInLeftPaw = GetParam().leftPaw;
  doll->holdingPropInRightPaw = GetParam().rightPaw;
  doll->inCar = GetParam().inCar;
  doll->OnChair = GetParam().seated;
  LetGoAgainst(*doll);
  EXPECT_FALSE(doll->isPushingTrolley);
  EXPECT_EQ(trolley->gameObject().Parent(), propList) << "loose, and it falls";
  EXPECT_FALSE(trolley->myRigidbody2D->isKinematic);
}

INSTANTIATE_TEST_SUITE_P(Cases, BusyDoll,
                         ::testing::Values(Busy{"LeftPaw", true, false, false, false},
                                           Busy{"RightPaw", false, true, false, false},
                                           Busy{"InACar", false, false, true, false},
                                           Busy{"Seated", false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTrolleyTest, LetGoAwayFromAnyDollItForgetsTheDollItOnceTouched) {
  Doll_Controller* doll = Doll({5, -2, -11}, Doll_Controller::species::cat);
  // The first carry brings the sensor over the doll's body and the second takes it far off, so
  // contact has begun and ended before the touch does. Both the flag and the stored collider must
  // be cleared, or the release would act on a doll that is no longer there.
  CarryTo(*trolley, {5.5f, -2});
  CarryTo(*trolley, {-5, 3});
  trolley->OnTouchEnded();
  EXPECT_FALSE(handleSide->touchingADoll);
  EXPECT_FALSE(handleSide->colliderOnDoll);
  EXPECT_FALSE(doll->isPushingTrolley);
}

TEST_F(ShopTrolleyTest, ADollStandingAgainstALooseTrolleyIsNotNotedUntilTheTrolleyIsCarried) {
  // At x = 0.3 the doll's box reaches from -0.15 to 0.75, well inside the sensor's -0.5 to 0.5, so
  // the boxes do overlap in this frame. The flag stays false because nobody carries the trolley.
  Doll({0.3f, 0, -11}, Doll_Controller::species::cat);
  world.Frame(kFrame);
  EXPECT_FALSE(handleSide->touchingADoll);
}

TEST_F(ShopTrolleyTest, PickingTheTrolleyUpAgainLetsItsPusherGo) {
  Doll_Controller* doll = Doll({5, -2, -11}, Doll_Controller::species::kitten);
  LetGoAgainst(*doll);
  ASSERT_TRUE(doll->isPushingTrolley);
  // No frame runs after this call, so the doll is let go within the touch handler itself and not
  // on a later update.
  trolley->OnTouchBegan();
  EXPECT_FALSE(doll->isPushingTrolley);
  EXPECT_EQ(trolley->gameObject().Parent(), propList);
  EXPECT_EQ(handle->GetComponent<dh::SpriteRenderer>()->sprite, unheld);
}

// The detach is called directly, with the touching state set by hand and no doll in the scene, so
// it has to work without a pusher to notify.
TEST_F(ShopTrolleyTest, DetachingForgetsTheDollAndClearsThePropsInTheBasketOfIt) {
  auto* basket = trolley->gameObject().AddComponent<Prop_Container>();
  handleSide->myContainer = basket;
  Prop_Controller* apple = Prop({3, 3, -11}, "Untagged", "Apple");
  apple->overDoll = true;
  // The apple is known to the basket through this slot and not by being its child; clearing
  // overDoll therefore has to go through the container's slots.
  basket->firstProp = &apple->gameObject();
  handleSide->touchingADoll = true;
  handleSide->heldHandleBarSprite = held;
  handleSide->DetachFromDoll();
  EXPECT_FALSE(handleSide->touchingADoll);
  EXPECT_FALSE(apple->overDoll);
  EXPECT_EQ(handle->GetComponent<dh::SpriteRenderer>()->sprite, unheld);
}

}  // namespace
}  // namespace props_test
