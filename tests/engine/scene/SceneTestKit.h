/*
 * Gives scene tests their component types, a registry that knows them and a folder to load from.
 * Each type lists its loadable fields in Reflect, and TestRegistry registers the types whose names
 * scene files may use. A test derives from ContentFixture, writes its files with Write and calls
 * OpenBuild, which adds build.json and opens the folder with the fixture's registry. SetUp has to
 * run before the first Write, because root is empty until then.
 */
#pragma once
// Test-only component and asset types covering every kind of reflected field, and a fixture
// that writes a small content folder to a temporary directory.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempPath.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"

namespace scenetest {

DH_ENUM(Mood, Calm, Happy, Sleepy)

struct Picture {
  static constexpr std::string_view kAssetKind = "picture";
  // Not passed to the reflector, unlike the other two members, so it is not a field that content
  // can set through Reflect.
  std::string name;
  std::string file;
  dh::Color color;
  void Reflect(dh::Reflector& r) {
    r.field("file", file);
    r.field("color", color);
  }
};

struct Step {
  float seconds = 0;
  std::string name;
  void Reflect(dh::Reflector& r) {
    r.field("seconds", seconds);
    r.field("name", name);
  }
};

/// An interface that components implement; not a type that scene files name.
class Dimmable : public dh::Component {
 public:
  // Being pure, this keeps Dimmable abstract: it can be referred to, as Switch does, but not
  // created.
  virtual void Dim() = 0;
};

/// Carries one field of every value kind.
class Lamp : public Dimmable {
  DH_COMPONENT(Lamp)
  void Dim() override { brightness = 0; }
  bool on = false;
  int brightness = 1;
  float radius = 0.5f;
  double energy = 0;
  std::string label;
  dh::Vec2 size{1, 1};
  dh::Vec3 offset;
  dh::Color tint;
  Mood mood = Mood::Calm;
  std::shared_ptr<const Picture> picture;
  // The default has to be among the sorting layers that OpenBuild writes.
  std::string sortingLayerName = "Default";
  std::vector<int> levels;
  std::array<float, 2> pair{0, 0};
  Step step;
  std::vector<Step> steps;

  void Reflect(dh::Reflector& r) override {
    r.field("on", on);
    r.field("brightness", brightness);
    r.field("radius", radius);
    r.field("energy", energy);
    r.field("label", label);
    r.field("size", size);
    r.field("offset", offset);
    r.field("tint", tint);
    r.field("mood", mood);
    r.field("picture", picture);
    r.field("sortingLayerName", sortingLayerName);
    r.field("levels", levels);
    r.field("pair", pair);
    r.field("step", step);
    r.field("steps", steps);
  }
};

class Bulb : public dh::Component {
  DH_COMPONENT(Bulb)
  int watts = 40;
  // Left out of Reflect: it only counts calls of Flicker.
  int flickers = 0;
  void Reflect(dh::Reflector& r) override {
    r.field("watts", watts);
    // The two methods cover both shapes, one without an argument and one taking an int.
    r.method("Flicker", &Bulb::Flicker);
    r.method("SetWatts", &Bulb::SetWatts);
  }
  void Flicker() { ++flickers; }
  void SetWatts(int w) { watts = w; }
};

/// Carries references of every kind.
class Switch : public dh::Component {
  DH_COMPONENT(Switch)
  dh::Ref<dh::GameObject> target;
  dh::Ref<Lamp> lamp;
  dh::Ref<Bulb> bulb;
  dh::Ref<dh::Component> any;
  std::vector<dh::Ref<dh::GameObject>> templates;
  // Typed by the interface, so it can hold a Lamp but not a Bulb.
  dh::Ref<Dimmable> dimmer;

  void Reflect(dh::Reflector& r) override {
    r.field("target", target);
    r.field("lamp", lamp);
    r.field("bulb", bulb);
    r.field("any", any);
    r.field("templates", templates);
    r.field("dimmer", dimmer);
  }
};

// Inline because several test files include this header, and a plain function would be defined
// more than once. Dimmable is not registered.
inline dh::ComponentRegistry TestRegistry() {
  dh::ComponentRegistry registry;
  registry.Register<Lamp>();
  registry.Register<Bulb>();
  registry.Register<Switch>();
  registry.Register<dh::Button>();
  registry.Register<dh::Animator>();
  registry.RegisterAsset<Picture>();
  registry.RegisterAsset<dh::Sprite>();  // animator states name sprites
  return registry;
}

/// A content folder in a fresh temporary directory, with a build "b" in it.
class ContentFixture : public ::testing::Test {
 protected:
  // Clears the folder first so that files left by an earlier run cannot leak in. A derived SetUp
  // must call this one before it writes.
  void SetUp() override {
    root = dh::test::UniqueTempPath("dh_scene_test");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    // Replaces any earlier text. The temporary stream closes at the end of the statement, so the
    // file is complete when Write returns.
    std::ofstream(path) << text;
  }

  /// Writes b/build.json with these scenes and opens it; the build must have no problems.
  std::shared_ptr<dh::SceneBuild> OpenBuild(const std::string& scenesJson = "[\"b/scene.json\"]",
                                            const std::string& extra = "") {
    // Both arguments are pasted in as raw JSON. A non-empty extra must begin with a comma, since
    // it follows the "pictures" object directly.
    Write("b/build.json", "{\"name\": \"Test\", \"scenes\": " + scenesJson +
                              ", \"sortingLayers\": [\"Default\", \"Floor01..Floor03\", \"Selected\"]," +
                              " \"pictures\": {\"bed\": {\"color\": \"#ff0000\"}, \"cup\": {}}" + extra +
                              "}");
    dh::Problems problems;
    // Opens the build's own folder, although the scene paths inside it start from root, as in
    // "b/scene.json".
    auto build = dh::SceneBuild::Open(root / "b", registry, problems);
    EXPECT_TRUE(problems.Empty()) << (problems.Empty() ? "" : problems.List()[0].Text());
    return build;
  }

  std::filesystem::path root;
  dh::ComponentRegistry registry = TestRegistry();
};

}  // namespace scenetest
