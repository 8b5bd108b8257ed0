// Props worked by simulated fingers through the touch router: picked up, carried, dropped, fallen
// and settled, thrown into a bin or flushed; two fingers at once, each with its own prop.
#include "PropScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "game/input/Input_Controller.h"
#include "tests/game/GameTestKit.h"

namespace props_test {
namespace {

// The prop scene seen by a camera at the origin on a 1280 x 800 screen, with a touch router whose
// drag area reaches well beyond the props.
class PropFingers : public PropSceneTest {
 protected:
  void SetUp() override {
    PropSceneTest::SetUp();
    world.System<dh::Screen>().SetSize(1280, 800);
    world.Awaken(gametest::AddMainCamera(world));
    router = gametest::AddRouter(world, -20, 20, 5);
    world.Awaken(&router->gameObject());
  }
  // Two frames: the router moves what the fingers hold, then a physics step reports what lies under it.
  void Carry() {
    world.Frame(kFrame);
    world.Frame(kFrame);
  }

  // Where the prop's picture comes in the frame's draw list (back to front), or -1.
  int DrawIndex(const Prop_Controller& prop) {
    const dh::DrawList& list = world.System<dh::RenderSystem>().Rebuild();
    for (std::size_t i = 0; i < list.items.size(); ++i)
      if (list.items[i].object == &prop.gameObject()) return static_cast<int>(i);
    return -1;
  }
  void PutDown(Prop_Controller& prop, dh::Vec2 at, dh::Vec2 to) {
    fingers.Down(0, at);
    world.Frame(kFrame);
    fingers.Move(0, to);
    Carry();
    fingers.Up(0);
    world.Frame(kFrame);
    ASSERT_TRUE(RunUntilSettled(prop));
  }

  gametest::Fingers fingers{world};
  Input_Controller* router = nullptr;
};

TEST_F(PropFingers, AFingerPicksAPropCarriesItAndDropsItToFallAndSettle) {
  Surface(2, -3);
  Prop_Controller* prop = Prop({0, 2, -12});
  fingers.Down(0, {0.3f, 2.3f});  // off the prop's centre
  world.Frame(kFrame);
  ASSERT_TRUE(prop->isSelected);
  EXPECT_EQ(LayerOf(*prop), "Selected");

  fingers.Move(0, {4, 0});
  Carry();
  // The lift vector (0, -1) keeps the prop one unit above the finger, wherever it was touched.
  EXPECT_NEAR(At(*prop).x, 4, 1e-3);
  EXPECT_NEAR(At(*prop).y, 1, 1e-3);
  EXPECT_FLOAT_EQ(At(*prop).z, -3);
  EXPECT_TRUE(Kinematic(*prop));

  fingers.Up(0);
  world.Frame(kFrame);
  EXPECT_FALSE(prop->isSelected);
  EXPECT_EQ(LayerOf(*prop), "Floor20");
  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_EQ(LayerOf(*prop), "Floor02");
  EXPECT_NEAR(At(*prop).x, 4, 1e-3);
  EXPECT_NEAR(At(*prop).z, -12 - prop->myOrderInLayer / 100.0f, 1e-4);
  Run(0.3);  // after the hop
  EXPECT_NEAR(At(*prop).y, -2.5f, 1e-4);
}

TEST_F(PropFingers, TwoFingersEachCarryTheirOwnProp) {
  Surface(1, -3);
  ENV_Bin* bin = Bin({-6, 0, 0}, true);
  Prop_Controller* cup = Prop({3, 2, -11}, "Untagged", "Cup");
  Prop_Controller* wrapper = Prop({-3, 2, -11}, "Untagged", "Wrapper");
  fingers.Down(0, {3, 2});
  fingers.Down(1, {-3, 2});
  world.Frame(kFrame);
  ASSERT_TRUE(cup->isSelected && wrapper->isSelected);

  fingers.Move(0, {6, -1});
  fingers.Move(1, {-6, -1});
  Carry();
  EXPECT_NEAR(At(*cup).x, 6, 1e-3);
  EXPECT_NEAR(At(*wrapper).x, -6, 1e-3);
  EXPECT_TRUE(wrapper->overOpenBin);
  EXPECT_FALSE(cup->overOpenBin);

  fingers.Up(1);
  world.Frame(kFrame);
  EXPECT_FALSE(wrapper->gameObject().ActiveSelf()) << "thrown into the bin";
  EXPECT_TRUE(bin->myParticleSystem->IsPlaying());
  EXPECT_TRUE(cup->isSelected) << "the other finger still carries its prop";

  fingers.Move(0, {7, -1});
  Carry();
  EXPECT_NEAR(At(*cup).x, 7, 1e-3);
  fingers.Up(0);
  world.Frame(kFrame);
  ASSERT_TRUE(RunUntilSettled(*cup));
  EXPECT_EQ(LayerOf(*cup), "Floor01");
  EXPECT_NEAR(At(*cup).x, 7, 1e-3);
}

TEST_F(PropFingers, ToiletPaperCarriedToTheToiletIsFlushed) {
  dh::GameObject* toilet = Toilet({5, 0, 0});
  Prop_Controller* sheet = Prop({0, 0, -11}, std::string(Tag::kToiletPaper));
  fingers.Down(0, {0, 0});
  world.Frame(kFrame);
  fingers.Move(0, {5, -1});
  Carry();
  ASSERT_TRUE(sheet->overToilet);
  fingers.Up(0);
  world.Frame(kFrame);
  EXPECT_FALSE(sheet->gameObject().ActiveSelf());
  EXPECT_TRUE(sheet->propSavedState.isDisabled);
  EXPECT_TRUE(toilet->GetComponent<dh::ParticleSystem>()->IsPlaying());
}

TEST_F(PropFingers, ThePropPutDownLastIsDrawnOverTheOthersAndACarriedOneOverAll) {
  world.System<dh::SortingLayers>().SetOrder({"Default", "Shelves", "Floor01", "Floor20", "Selected"});
  Surface(1, -3);
  Surface(0, 1, Carries::Prop, Layer::kPropSurface);
  Prop_Controller* plate = Prop({-8, 3, -11}, "Untagged", "Plate");
  Prop_Controller* cup = Prop({8, 3, -11}, "Untagged", "Cup");
  Prop_Controller* jar = Prop({0, 3, -11}, "Untagged", "Jar");
  PutDown(*jar, {0, 3}, {0, 1.5f});  // onto the shelf
  PutDown(*cup, {8, 3}, {2, -2});    // on the floor, partly before the plate
  PutDown(*plate, {-8, 3}, {2.3f, -2});
  EXPECT_EQ(LayerOf(*jar), "Shelves");
  EXPECT_GT(DrawIndex(*plate), DrawIndex(*cup)) << "put down last, drawn over";
  EXPECT_GT(DrawIndex(*cup), DrawIndex(*jar)) << "the floor's layer lies before the shelves'";

  fingers.Down(0, {2.2f, -2.5f});  // where the plate overlaps the cup
  world.Frame(kFrame);
  ASSERT_TRUE(plate->isSelected) << "the finger picks the prop drawn in front";
  EXPECT_FALSE(cup->isSelected);
  fingers.Down(1, {0, 2});
  world.Frame(kFrame);
  ASSERT_TRUE(jar->isSelected);
  // Both carried props come after every resting one, the jar now over the cup it lay behind.
  EXPECT_GT(DrawIndex(*jar), DrawIndex(*cup));
  EXPECT_GT(DrawIndex(*plate), DrawIndex(*cup));
}

}  // namespace
}  // namespace props_test
