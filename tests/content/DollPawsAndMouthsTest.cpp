// The main build's dolls, fed and handed props by a finger: food let go against a mouth is eaten
// by every species, not taken into the paw beside it, and a prop given to a paw stays held until a
// finger takes it out again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneBuild.h"
#include "game/GameComponents.h"
#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Mouth.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Food.h"

namespace {

const std::filesystem::path kMainBuild = std::filesystem::path(DH_SOURCE_DIR) / "content" / "main";
// The four dolls standing on the ground floor: a cat, a kitten, a bunny and a bunny child.
const std::vector<std::string> kStandingDolls{"Dolls/T1S1", "Dolls/T1S2", "Dolls/T1S3", "Dolls/T1S4"};

class DollPawsAndMouths : public ::testing::Test {
 protected:
  void SetUp() override {
    dh::RegisterEngineComponents(registry_);
    RegisterGameComponents(registry_);
    dh::Problems problems;
    build_ = dh::SceneBuild::Open(kMainBuild, registry_, problems);
    ASSERT_TRUE(problems.Empty()) << problems.List().front().Text();
  }

  /// A fresh world on the mall's ground floor, settled.
  std::unique_ptr<dh::World> GroundFloor() {
    auto world = std::make_unique<dh::World>();
    world->System<dh::Screen>().SetSize(1280, 800);
    build_->Install(*world);
    std::vector<std::string> problems = world->Scenes().LoadNow(1);
    EXPECT_TRUE(problems.empty()) << problems.front();
    world->Frames(30);
    return world;
  }

  static dh::GameObject& Object(dh::World& world, const std::string& path) {
    dh::GameObject* o = world.System<dh::ObjectIds>().Find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }

  /// One of each food of the ground floor (the first found of each name).
  static std::vector<dh::GameObject*> OneOfEachFood(dh::World& world) {
    std::map<std::string, dh::GameObject*> byName;
    for (Prop_Food* food : Object(world, "Props/GroundFloor").GetComponentsInChildren<Prop_Food>())
      // (A candy leaves its refill where it was taken, which is where each food here is taken.)
      if (Prop_Controller* prop = food->myPropController.Get(); prop && !prop->isCandy)
        byName.emplace(prop->gameObject().name, &prop->gameObject());
    std::vector<dh::GameObject*> foods;
    for (const auto& [name, prop] : byName) foods.push_back(prop);
    return foods;
  }

  /// A finger takes `prop`, brought beside the doll first, carries it in small steps so that its
  /// centre comes to `target`, and lets go there.
  static void CarryTo(dh::World& world, dh::GameObject& prop, dh::Vec2 from, dh::Vec2 target) {
    prop.transform.SetPosition({from.x, from.y, prop.transform.Position().z});
    world.Frames(2);
    auto screen = [&](dh::Vec2 p) {
      const dh::Vec3 s = dh::Camera::Main(world)->WorldToScreenPoint({p.x, p.y, 0});
      return dh::Vec2{s.x, s.y};
    };
    dh::Input& input = world.System<dh::Input>();
    input.FingerDown(0, screen(from));
    world.Frames(1);
    input.FingerMove(0, screen(from));
    world.Frames(1);
    // The carried prop hangs above the finger by its own offset.
    const dh::Vec3 hang = prop.transform.Position();
    const dh::Vec2 offset{hang.x - from.x, hang.y - from.y};
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
      const float t = static_cast<float>(step) / kSteps;
      const dh::Vec2 at{from.x + (target.x - from.x) * t - offset.x,
                        from.y + (target.y - from.y) * t - offset.y};
      input.FingerMove(0, screen(at));
      world.Frames(1);
    }
    world.Frames(1);
    const dh::Vec3 carried = prop.transform.Position();
    EXPECT_NEAR(carried.x, target.x, 0.12) << prop.name << " was carried elsewhere";
    EXPECT_NEAR(carried.y, target.y, 0.02) << prop.name << " was carried elsewhere";
    input.FingerUp(0);
    world.Frames(3);
  }

  static dh::Vec2 Centre(dh::GameObject& object) {
    return object.GetComponent<dh::Collider2D>()->Bounds().Center();
  }

  static int FoodEaten(dh::World& world, const std::string& food) {
    int count = 0;
    for (const auto& event : world.GetAnalytics().Memory().Events())
      if (event.name == "FoodEaten" && std::get<std::string>(event.values.at("food type")) == food) ++count;
    return count;
  }

 private:
  dh::ComponentRegistry registry_;
  std::shared_ptr<dh::SceneBuild> build_;
};

// Each food of the food court, carried in from above on either side and let go with its middle on the
// mouth, is eaten, whatever the species: the paws' triggers stay clear of the mouth.
TEST_F(DollPawsAndMouths, FoodLetGoOnTheMouthIsEatenByEverySpecies) {
  for (const std::string& dollPath : kStandingDolls) {
    for (float side : {-1.0f, 1.0f}) {
      std::unique_ptr<dh::World> world = GroundFloor();
      dh::GameObject& doll = Object(*world, dollPath);
      dh::GameObject& mouth = doll.GetComponentInChildren<Doll_Mouth>()->gameObject();
      const dh::Vec2 target = Centre(mouth);
      for (dh::GameObject* food : OneOfEachFood(*world)) {
        SCOPED_TRACE(dollPath + " fed " + food->name + (side < 0 ? " from the left" : " from the right"));
        CarryTo(*world, *food, {target.x + 1.5f * side, target.y + 1.5f}, target);
        EXPECT_FALSE(food->ActiveSelf()) << "not eaten";
        EXPECT_EQ(FoodEaten(*world, food->name), 1);
        for (Doll_Arm* arm : doll.GetComponentsInChildren<Doll_Arm>()) {
          EXPECT_FALSE(arm->currentlyHoldingProp);
          EXPECT_NE(food->Parent(), &arm->gameObject());
        }
      }
    }
  }
}

// A prop given to either paw sits in that paw's trigger: the paw stays bent and busy, a second prop
// let go there falls, and once a finger carries the first one off the arm straightens.
TEST_F(DollPawsAndMouths, APropInAPawStaysHeldUntilAFingerCarriesItOff) {
  for (const std::string& dollPath : kStandingDolls) {
    for (const char* armName : {"LeftArm", "RightArm"}) {
      SCOPED_TRACE(dollPath + "/" + armName);
      std::unique_ptr<dh::World> world = GroundFloor();
      dh::GameObject& doll = Object(*world, dollPath);
      dh::GameObject& armObject = Object(*world, dollPath + "/" + armName);
      Doll_Arm* arm = armObject.GetComponent<Doll_Arm>();
      const dh::Vec2 paw = Centre(armObject);
      const float outward = paw.x < doll.transform.Position().x ? -1.0f : 1.0f;
      dh::GameObject& cup = Object(*world, "Props/GroundFloor/Cup2");
      CarryTo(*world, cup, {paw.x + 1.2f * outward, paw.y + 2}, paw);
      world->Frames(30);
      ASSERT_EQ(cup.Parent(), &armObject);
      EXPECT_TRUE(arm->currentlyHoldingProp);
      EXPECT_TRUE(arm->armIsBent);
      EXPECT_EQ(arm->itemBeingHeld.Get(), &cup);

      dh::GameObject& apple = Object(*world, "Props/GroundFloor/Apple1");
      CarryTo(*world, apple, {paw.x + 1.2f * outward, paw.y + 2}, Centre(armObject));
      EXPECT_NE(apple.Parent(), &armObject) << "a busy paw took a second prop";
      EXPECT_EQ(arm->itemBeingHeld.Get(), &cup);

      const dh::Vec2 held = Centre(cup);
      CarryTo(*world, cup, held, {held.x, held.y + 2});
      world->Frames(30);
      EXPECT_NE(cup.Parent(), &armObject);
      EXPECT_FALSE(arm->currentlyHoldingProp);
      EXPECT_FALSE(arm->armIsBent);
    }
  }
}

}  // namespace
