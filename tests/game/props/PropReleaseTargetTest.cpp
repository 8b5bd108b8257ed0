// Where a carried prop goes when the finger lifts does not depend on how fast it was carried there:
// a prop whose box still overlaps a drop target at the release goes into it, even when its foot
// crossed the target on the way and left it again (a slow drag from above).
#include <tuple>

#include "PropFakes.h"
#include "PropScene.h"
#include "engine/render/Screen.h"
#include "game/input/Input_Controller.h"
#include "game/props/MACHINE_Container.h"
#include "game/props/Prop_Container.h"
#include "tests/game/GameTestKit.h"

namespace props_test {
namespace {

enum class Target { Bin, Toilet, Paw, Head, Plate, Container, Machine, Drawer };

const char* NameOf(Target target) {
  switch (target) {
    case Target::Bin:
      return "Bin";
    case Target::Toilet:
      return "Toilet";
    case Target::Paw:
      return "Paw";
    case Target::Head:
      return "Head";
    case Target::Plate:
      return "Plate";
    case Target::Container:
      return "Container";
    case Target::Machine:
      return "Machine";
    case Target::Drawer:
      return "Drawer";
  }
  return "?";
}

void PrintTo(Target target, std::ostream* os) {
  *os << NameOf(target);
}

// A target whose area reaches 1 unit around the origin; the prop is carried straight down from
// (0, 4) to (0, -1.4), where its box (1 x 1) still overlaps the area by 0.1 but its foot, along the
// box's bottom edge, lies below it. Carried in one frame, the foot never meets the area; carried in
// many, it passes through the area and leaves it before the release.
class PropReleaseSpeed : public PropSceneTest, public ::testing::WithParamInterface<std::tuple<Target, int>> {
 protected:
  void SetUp() override {
    PropSceneTest::SetUp();
    world.System<dh::Screen>().SetSize(1280, 800);
    world.Awaken(gametest::AddMainCamera(world));
    world.Awaken(&gametest::AddRouter(world, -20, 20, 6)->gameObject());
  }

  dh::GameObject* TargetArea(const std::string& tag, int layer = 0) {
    return Area("Target", {0, 0, 0}, {2, 2}, layer, tag);
  }

  TestReceiver* Receiver(const std::string& tag, const std::string& type) {
    auto* receiver = TargetArea(tag)->AddComponent<TestReceiver>();
    receiver->type = type;
    return receiver;
  }

  // Carries the prop under finger 0 from where it rests at (0, 4) in `frames` equal moves, then
  // lifts the finger. The prop hangs one unit above the finger. Where it was let go.
  dh::Vec3 CarryDownAndRelease(int frames) {
    const dh::Vec2 from{0, 3}, to{0, -2.4f};
    fingers.Down(0, {0, 4});
    world.Frame(kFrame);
    for (int i = 1; i <= frames; ++i) {
      fingers.Move(0, from + (to - from) * (static_cast<float>(i) / frames));
      world.Frame(kFrame);
    }
    const dh::Vec3 released = At(*carried);
    fingers.Up(0);
    world.Frame(kFrame);
    return released;
  }

  gametest::Fingers fingers{world};
  Prop_Controller* carried = nullptr;
};

TEST_P(PropReleaseSpeed, APropReleasedWithItsBoxOverATargetGoesIntoIt) {
  const auto [target, frames] = GetParam();
  Surface(1, -6);
  const bool toiletPaper = target == Target::Toilet;
  const bool hat = target == Target::Head;
  ENV_Bin* bin = target == Target::Bin ? Bin({0, 0, 0}, true) : nullptr;
  if (target == Target::Toilet) Toilet({0, 0, 0})->GetComponent<dh::BoxCollider2D>()->size = {2, 2};
  Doll_Arm* paw = nullptr;
  if (target == Target::Paw) {
    paw = TargetArea(std::string(Tag::kDollArm), Layer::kDollPaw)->AddComponent<Doll_Arm>();
    paw->thisArm = Doll_Arm::side::left;
  }
  dh::GameObject* head = hat ? TargetArea(std::string(Tag::kDollHead)) : nullptr;
  if (head) head->AddComponent<Doll_Head>();
  TestReceiver* receiver = nullptr;
  if (target == Target::Plate) receiver = Receiver(std::string(Tag::kPlate), "XMAS_Plate");
  Prop_Container* container = nullptr;
  if (target == Target::Container)
    container = TargetArea(std::string(Tag::kContainer))->AddComponent<Prop_Container>();
  MACHINE_Container* drum = nullptr;
  if (target == Target::Machine)
    drum = TargetArea(std::string(Tag::kMachine))->AddComponent<MACHINE_Container>();
  if (target == Target::Drawer) TargetArea(std::string(Tag::kCharacterDrawer));
  Prop_Controller* prop = Prop({0, 4, -11}, toiletPaper ? std::string(Tag::kToiletPaper)
                                            : hat       ? std::string(Tag::kHat)
                                                        : "Untagged");
  if (hat) prop->gameObject().AddComponent<Prop_Hat>();

  carried = prop;
  EXPECT_NEAR(CarryDownAndRelease(frames).y, -1.4f, 1e-3) << "released where the box overlaps the target";
  switch (target) {
    case Target::Bin:
      EXPECT_FALSE(prop->gameObject().ActiveSelf()) << "thrown away";
      EXPECT_TRUE(bin->myParticleSystem->IsPlaying());
      break;
    case Target::Toilet:
      EXPECT_FALSE(prop->gameObject().ActiveSelf()) << "flushed";
      break;
    case Target::Paw:
      EXPECT_EQ(prop->gameObject().Parent(), &paw->gameObject());
      EXPECT_TRUE(paw->currentlyHoldingProp);
      break;
    case Target::Head:
      EXPECT_EQ(prop->gameObject().Parent(), head) << "worn";
      break;
    case Target::Plate:
      EXPECT_EQ(receiver->added, std::vector<dh::GameObject*>{&prop->gameObject()});
      break;
    case Target::Container:
      EXPECT_TRUE(container->Holds(prop->gameObject()));
      break;
    case Target::Machine:
      EXPECT_TRUE(drum->Holds(prop->gameObject()));
      break;
    case Target::Drawer:
      EXPECT_TRUE(Kinematic(*prop)) << "it slides into the drawer instead of falling";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(TargetsAndSpeeds, PropReleaseSpeed,
                         ::testing::Combine(::testing::Values(Target::Bin, Target::Toilet, Target::Paw,
                                                              Target::Head, Target::Plate, Target::Container,
                                                              Target::Machine, Target::Drawer),
                                            ::testing::Values(1, 2, 5, 20, 40)),
                         [](const auto& info) {
                           return std::string(NameOf(std::get<0>(info.param))) + "In" +
                                  std::to_string(std::get<1>(info.param)) + "Frames";
                         });

}  // namespace
}  // namespace props_test
