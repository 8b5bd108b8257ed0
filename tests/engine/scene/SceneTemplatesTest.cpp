// References by id path, template instances with overrides, includes, and templates that fields
// name for cloning at run time.
#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/scene/ObjectIds.h"

namespace {

using namespace scenetest;

// Runs each test on a single scene: the test writes its files under "b/", Load puts them into the
// test's own world, and At looks up the objects to check. The files must be written before Load,
// which opens the build and reads scene 0 at once.
class SceneTemplatesTest : public ContentFixture {
 protected:
  // Returns void because ASSERT_TRUE needs to return from the function it stands in. A failure
  // there ends Load but not the test that called it.
  void Load(dh::World& world) {
    auto build = OpenBuild();
    build->Install(world);
    std::vector<std::string> problems = world.Scenes().LoadNow(0);
    // The message is evaluated only when the assertion fails, so problems[0] is not touched while
    // the list is empty.
    ASSERT_TRUE(problems.empty()) << problems[0];
  }
  // Uses EXPECT because a function with a result cannot hold an ASSERT. A missing path is recorded
  // as a failure and the null pointer is still returned.
  static dh::GameObject* At(dh::World& world, std::string_view path) {
    dh::GameObject* o = world.System<dh::ObjectIds>().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
};

// Paths are tried from house/switch. There "../door" gives house/door, and "./../../house/door"
// stays, climbs to house, climbs to the top level and comes down to the same door.
TEST_F(SceneTemplatesTest, ReferencesResolveByAbsoluteAndRelativePathsAndComponentType) {
  Write("b/scene.json", R"({"objects": [
    {"id": "house", "components": [{"type": "Lamp"}, {"type": "Bulb"}, {"type": "Bulb", "fields": {"watts": 60}}],
     "children": [
       {"id": "door", "components": [{"type": "Lamp", "fields": {"label": "door lamp"}}]},
       {"id": "switch", "components": [{"type": "Switch", "fields": {
          "target": "../door", "lamp": "house/door", "bulb": "..:Bulb[2]", "any": "house:Bulb",
          "templates": [".", "house", "./../../house/door", null]}}]}]}]})");
  dh::World world;
  Load(world);
  dh::GameObject* house = At(world, "house");
  dh::GameObject* door = At(world, "house/door");
  Switch* s = At(world, "house/switch")->GetComponent<Switch>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->target.Get(), door);
  // The path names only an object; the field's type, a reference to a Lamp, picks the component on
  // it.
  EXPECT_EQ(s->lamp->label, "door lamp");
  // The index counts from 1: house has a Bulb with the default 40 watts and then one with 60, and
  // "..:Bulb[2]" reaches the second.
  EXPECT_EQ(s->bulb->watts, 60);
  // This field accepts whichever component it is given, so the path has to name the type. Without
  // an index the first Bulb is taken.
  EXPECT_EQ(s->any.Get(), house->GetComponents<Bulb>()[0]);
  ASSERT_EQ(s->templates.size(), 4u);
  EXPECT_EQ(s->templates[0].Get(), &s->gameObject());
  EXPECT_EQ(s->templates[1].Get(), house);
  EXPECT_EQ(s->templates[2].Get(), door);
  EXPECT_EQ(s->templates[3].Get(), nullptr);
}

// Overrides are merged into the template. Components pair up by type and by their order within
// that type, children pair up by id, and whatever finds no partner is added.
TEST_F(SceneTemplatesTest, InstancesTakeOverridesOfValuesComponentsAndChildren) {
  Write("b/cake.json", R"({"id": "cake", "tag": "Food", "layer": 17,
    "components": [{"type": "Lamp", "fields": {"brightness": 2, "label": "cake"}}, {"type": "Bulb"},
                   {"type": "Bulb", "fields": {"watts": 60}}],
    "children": [{"name": "icing", "components": [{"type": "Lamp"}]}, {"name": "plate"},
                 {"template": "b/candle.json"}]})");
  Write("b/candle.json", R"({"name": "candle", "transform": {"position": [0, 1]}})");
  Write("b/bigcake.json", R"({"template": "b/cake.json", "id": "bigcake", "transform": {"scale": 2}})");
  Write("b/scene.json", R"({"objects": [
    {"template": "b/cake.json", "name": "Birthday cake", "transform": {"position": [3, 0]},
     "components": [{"type": "Lamp", "fields": {"brightness": 9}}, {"type": "Bulb"},
                    {"type": "Bulb", "enabled": false, "fields": {"watts": 100}}, {"type": "Switch"}],
     "children": [{"id": "icing", "tag": "Sweet", "components": [{"type": "Lamp", "fields": {"on": true}}]},
                  {"id": "candle", "transform": {"position": [0, 2]}}, {"name": "flag"}]},
    {"template": "b/cake.json"},
    {"template": "b/bigcake.json"}]})");
  dh::World world;
  Load(world);
  // The first instance gives a name but no id, and that name takes the place of the template's id
  // "cake" in paths. This leaves "cake" free for the second instance.
  EXPECT_EQ(world.System<dh::ObjectIds>().ChildIds(nullptr),
            (std::vector<std::string>{"Birthday cake", "cake", "bigcake"}));

  dh::GameObject* birthday = At(world, "Birthday cake");
  EXPECT_EQ(birthday->name, "Birthday cake");
  EXPECT_EQ(birthday->tag, "Food");
  EXPECT_EQ(birthday->layer, 17);
  EXPECT_EQ(birthday->transform.LocalPosition(), (dh::Vec3{3, 0, 0}));
  // Three components come from the template and only the Switch is new; appending instead of
  // merging would give seven.
  ASSERT_EQ(birthday->Components().size(), 4u);
  Lamp* lamp = birthday->GetComponent<Lamp>();
  EXPECT_EQ(lamp->brightness, 9);
  EXPECT_EQ(lamp->label, "cake");  // fields the instance leaves out keep the template's values
  std::vector<Bulb*> bulbs = birthday->GetComponents<Bulb>();
  ASSERT_EQ(bulbs.size(), 2u);
  // The instance's first Bulb entry is empty, so it changes nothing but takes the first place. The
  // entry after it therefore lands on the template's second Bulb and turns 60 watts into 100.
  EXPECT_EQ(bulbs[0]->watts, 40);
  EXPECT_TRUE(bulbs[0]->enabled());
  EXPECT_EQ(bulbs[1]->watts, 100);
  EXPECT_FALSE(bulbs[1]->enabled());
  EXPECT_NE(birthday->GetComponent<Switch>(), nullptr);
  // The template's children keep their order even when overridden, and the added "flag" follows
  // them.
  EXPECT_EQ(world.System<dh::ObjectIds>().ChildIds(birthday),
            (std::vector<std::string>{"icing", "plate", "candle", "flag"}));
  dh::GameObject* icing = At(world, "Birthday cake/icing");
  EXPECT_EQ(icing->tag, "Sweet");
  EXPECT_TRUE(icing->GetComponent<Lamp>()->on);
  EXPECT_EQ(At(world, "Birthday cake/candle")->transform.LocalPosition(), (dh::Vec3{0, 2, 0}));

  dh::GameObject* plain = At(world, "cake");
  EXPECT_EQ(plain->name, "cake");
  // The birthday cake set its own brightness to 9, so finding 2 here shows that overrides on one
  // instance leave the template and its other instances alone.
  EXPECT_EQ(plain->GetComponent<Lamp>()->brightness, 2);
  EXPECT_FALSE(plain->GetComponent<Lamp>()->on);
  EXPECT_EQ(At(world, "cake/candle")->transform.LocalPosition(), (dh::Vec3{0, 1, 0}));
  // A single number scales x and y and leaves z at 1.
  EXPECT_EQ(At(world, "bigcake")->transform.LocalScale(), (dh::Vec3{2, 2, 1}));
  // The tag passes through two templates, from cake.json to bigcake.json to the instance.
  EXPECT_EQ(At(world, "bigcake")->tag, "Food");
}

// The file with the camera is reached three times, twice directly and once through more.json, yet
// it must yield one camera.
TEST_F(SceneTemplatesTest, IncludedObjectsComeFirstOnceAndShareTheScenesPaths) {
  Write("b/runwide.json", R"({"objects": [{"id": "camera", "components": [{"type": "Switch",
                               "fields": {"target": "house"}}]}]})");
  Write("b/more.json", R"({"include": ["b/runwide.json"], "objects": [{"id": "extra"}]})");
  Write("b/scene.json", R"({"include": ["b/runwide.json", "b/more.json", "b/runwide.json"],
    "objects": [{"id": "house", "components": [{"type": "Switch", "fields": {"target": "camera"}}]}]})");
  dh::World world;
  Load(world);
  EXPECT_EQ(world.System<dh::ObjectIds>().ChildIds(nullptr),
            (std::vector<std::string>{"camera", "extra", "house"}));
  // The camera comes before the house it names, so this holds only if references are resolved
  // after the objects of all included files exist.
  EXPECT_EQ(At(world, "camera")->GetComponent<Switch>()->target.Get(), At(world, "house"));
  EXPECT_EQ(At(world, "house")->GetComponent<Switch>()->target.Get(), At(world, "camera"));
}

// Four fields name templates but only two files are meant, so two copies are expected.
TEST_F(SceneTemplatesTest, FieldsNamingTemplatesGetOneInactiveCopyEachThatClonesActive) {
  Write("b/cake.json", R"({"id": "cake", "children": [{"id": "icing", "components": [{"type": "Lamp"}]}],
    "components": [{"type": "Lamp", "fields": {"label": "cake lamp"}},
                   {"type": "Switch", "fields": {"target": "./icing", "lamp": "./icing", "bulb": "house"}}]})");
  Write("b/cup.json", R"({"id": "cake", "tag": "Cup"})");  // the same id as another template
  Write("b/scene.json", R"({"objects": [
    {"id": "house", "components": [{"type": "Bulb"}]},
    {"id": "station", "components": [{"type": "Switch", "fields": {
       "templates": [{"template": "b/cake.json"}, {"template": "b/cup.json"}, {"template": "b/./cake.json"}],
       "lamp": {"template": "b/cake.json"}}}]}]})");
  dh::World world;
  Load(world);
  auto& ids = world.System<dh::ObjectIds>();
  EXPECT_EQ(ids.ChildIds(nullptr), (std::vector<std::string>{"house", "station", "Templates"}));
  dh::GameObject* holder = At(world, "Templates");
  EXPECT_FALSE(holder->ActiveSelf());
  // Both templates have the id "cake", so the second copy gets "#2" to keep its path distinct.
  EXPECT_EQ(ids.ChildIds(holder), (std::vector<std::string>{"cake", "cake#2"}));
  dh::GameObject* cake = At(world, "Templates/cake");
  // Only the holder is switched off. The copy's own flag stays on, which is why a clone placed
  // outside the holder is active without further steps.
  EXPECT_TRUE(cake->ActiveSelf());
  EXPECT_FALSE(cake->ActiveInHierarchy());
  EXPECT_EQ(At(world, "Templates/cake#2")->tag, "Cup");

  Switch* station = At(world, "station")->GetComponent<Switch>();
  ASSERT_EQ(station->templates.size(), 3u);
  EXPECT_EQ(station->templates[0].Get(), cake);
  // "b/./cake.json" is another spelling of the same file and must lead to the same copy.
  EXPECT_EQ(station->templates[2].Get(), cake);
  // A component field naming a template gets the component on the copy's root; the Lamp on the
  // icing child has no label.
  EXPECT_EQ(station->lamp->label, "cake lamp");

  // A station clones the template into the scene: the clone is active, its own references point
  // into the clone, and references to the scene stay.
  dh::GameObject* clone = world.Instantiate(*station->templates[0], dh::Vec3{5, 0, 0}, 0);
  EXPECT_TRUE(clone->ActiveInHierarchy());
  Switch* copy = clone->GetComponent<Switch>();
  // In the copy this pointed at the copy's own icing; cloning has to redirect it to the clone's
  // child.
  EXPECT_EQ(copy->target.Get(), clone->Children()[0]);
  EXPECT_EQ(copy->lamp.Get(), clone->Children()[0]->GetComponent<Lamp>());
  // The house lies outside the cloned tree, so this reference keeps its object.
  EXPECT_EQ(copy->bulb.Get(), At(world, "house")->GetComponent<Bulb>());
}

}  // namespace
