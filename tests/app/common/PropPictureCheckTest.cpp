/*
 * Checks that sprites shown by props are reported when they have no picture file. The fixture
 * writes a build of two scenes that mixes props with a picture, props without one, a clear sprite
 * and scenery. One test opens a session and calls the check directly, to see each problem's place
 * and words; the other sees the runner's `check` command fail on the same build.
 */
#include "app/common/PropPictureCheck.h"

#include <gtest/gtest.h>

#include "app/AppTestKit.h"
#include "app/runner/Runner.h"
#include "game/core/GameSortingLayers.h"

namespace {

const std::string kApple =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><circle cx='5' cy='5' r='4' "
    "fill='#e84a4a'/></svg>";

// A build "b" of two scenes: the first has a pictured apple, a cake drawn as a labelled shape and a
// sensor no one sees; the second shows the cake again, and a plate as a plain shape in a child.
class PropPictureCheckTest : public apptest::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    std::filesystem::create_directories(folder / "b");
    Write("b/apple.svg", kApple);
    std::string layers;  // every layer the game sets, so that the build is sound but for its pictures
    for (const std::string& layer : GameSortingLayers())
      layers += (layers.empty() ? "\"" : ", \"") + layer + "\"";
    // The last two digits of a colour are its alpha: `sensor` is fully clear, so its lack of a
    // picture must not be reported.
    Write("b/build.json", R"({"sortingLayers": [)" + layers + R"(], "scenes": ["b/one.json", "b/two.json"],
      "sprites": {
        "apple": {"file": "b/apple.svg", "size": [1, 1]},
        "cake": {"shape": "Rectangle", "color": "#ffcc88", "label": "cake"},
        "plate": {"shape": "Ellipse", "color": "#ffffff"},
        "sensor": {"shape": "Rectangle", "color": "#00000000"}}})");
    // The clear sprite hangs on a child of the apple, inside a prop, so only its being unseen
    // keeps it out of the problems. The plate here belongs to no prop.
    Write("b/one.json", R"({"objects": [
      {"id": "apple", "components": [{"type": "Prop_Controller"},
        {"type": "SpriteRenderer", "fields": {"sprite": "apple"}}],
       "children": [{"id": "foot", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sensor"}}]}]},
      {"id": "cake", "name": "Cake", "components": [{"type": "Prop_Controller"},
        {"type": "SpriteRenderer", "fields": {"sprite": "cake"}}]},
      {"id": "scenery", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "plate"}}]}]})");
    // The cake comes back to show that a second scene adds no second report. The tray has no
    // renderer of its own; its plate is on a child.
    Write("b/two.json", R"({"objects": [
      {"id": "cake", "name": "Cake", "components": [{"type": "Prop_Controller"},
        {"type": "SpriteRenderer", "fields": {"sprite": "cake"}}]},
      {"id": "tray", "name": "Tray", "components": [{"type": "Prop_Controller"}],
       "children": [{"id": "plate", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "plate"}}]}]}]})");
  }
};

TEST_F(PropPictureCheckTest, EveryShownSpriteOfAPropWithoutAPictureIsNamedOnceAtItsPlace) {
  dh::Problems opening;
  auto session = dh::app::GameSession::Open(folder / "b", 1, opening);
  ASSERT_TRUE(session) << opening.Texts().at(0);
  const dh::Problems problems = dh::app::CheckPropPictures(*session);
  // Four sprites leave two problems: the apple has its file, the sensor is clear, and the cake
  // counts once for both scenes.
  ASSERT_EQ(problems.Count(), 2u);
  const auto& cake = problems.List()[0];
  EXPECT_EQ(cake.where.file, "b/build.json");
  EXPECT_EQ(cake.where.pointer, "/sprites/cake");
  // The cake is in both scenes, and the message names the first.
  EXPECT_NE(cake.message.find("'Cake' (scene 0) has no picture file"), std::string::npos) << cake.message;
  const auto& plate = problems.List()[1];
  EXPECT_EQ(plate.where.pointer, "/sprites/plate")
      << "a plate outside a prop is scenery; in the tray it counts";
  // The message names the prop above the plate, not the child that shows it.
  EXPECT_NE(plate.message.find("'Tray' (scene 1)"), std::string::npos) << plate.message;
}

TEST_F(PropPictureCheckTest, TheRunnersCheckRefusesTheBuild) {
  std::ostringstream out, err;
  EXPECT_EQ(dh::app::RunRunner({"check", (folder / "b").string()}, out, err), 1);
  // The runner prints the build's path, the sprite's place in it and then the message, in one
  // line.
  EXPECT_NE(out.str().find("b/build.json: /sprites/cake: the sprite 'cake' of the prop 'Cake'"),
            std::string::npos)
      << out.str() << err.str();
}

}  // namespace
