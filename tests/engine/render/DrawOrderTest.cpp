/*
 * Checks the back to front order in which sprites reach the draw list. Each case is a table of
 * placements from which DrawnNames builds a fresh world, runs one frame and returns the names of
 * the drawn objects, to be compared with the expected list. The cases cover layer, order in layer,
 * depth, creation order and sorting groups, alone and against each other. A last test keeps one
 * world and changes it between frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace dh {
namespace {

// The sorting key of a group as a whole, seen from outside it.
struct GroupPlace {
  std::string layer;
  int order;
};

// One object of a draw-order case: where it hangs, what it draws, how it groups.
struct Placement {
  std::string name;
  // A parent has to be listed before its children, as DrawnNames looks it up among the objects
  // made so far.
  std::string parent;  // empty: a root
  std::string layer = "Default";
  int order = 0;
  // Relative to the parent, so a child's world depth is the sum along its chain.
  float z = 0;  // local
  // If false, the object gets no renderer at all and serves only as a parent or group.
  bool draws = true;
  // Independent of draws: an object may have a renderer, a group, both or neither.
  std::optional<GroupPlace> group = std::nullopt;
};

struct OrderCase {
  std::string title;
  std::vector<Placement> objects;
  std::vector<std::string> expected;  // names of drawn objects, back to front
};

// Lets the test framework print a case by its title when one fails.
std::ostream& operator<<(std::ostream& os, const OrderCase& c) {
  return os << c.title;
}

// A default sprite will do, since the tests read only names and their order.
std::shared_ptr<const Sprite> Square() {
  return std::make_shared<Sprite>();
}

// Builds the case's scene, runs a frame and reads the names off the draw list.
std::vector<std::string> DrawnNames(const std::vector<Placement>& placements) {
  World world;
  // Listed from back to front. The layer named Default is in the middle, so a case can place
  // things on either side of it.
  world.System<SortingLayers>().SetOrder({"Back", "Default", "Front"});
  std::map<std::string, GameObject*> byName;
  std::vector<GameObject*> roots;
  for (const Placement& s : placements) {
    // at() throws for a parent that is not listed earlier, so a mistake in a table fails the test
    // instead of making a root.
    GameObject* o = world.CreateObject(s.name, s.parent.empty() ? nullptr : byName.at(s.parent));
    o->transform.SetLocalPosition({0, 0, s.z});
    byName[s.name] = o;
    // Only roots are collected, as awakening a root brings its children to life with it.
    if (s.parent.empty()) roots.push_back(o);
    if (s.draws) {
      auto* r = o->AddComponent<SpriteRenderer>();
      r->sprite = Square();
      r->sortingLayerName = s.layer;
      r->sortingOrder = s.order;
    }
    if (s.group) {
      auto* g = o->AddComponent<SortingGroup>();
      g->sortingLayerName = s.group->layer;
      g->sortingOrder = s.group->order;
    }
  }
  world.Awaken(roots);
  world.Frame();
  std::vector<std::string> names;
  for (const DrawItem& item : world.System<RenderSystem>().LastDrawList().items)
    names.push_back(item.object->name);
  // The names are copies, so they outlive the world, which ends with this function.
  return names;
}

class DrawOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrder, BackToFront) {
  EXPECT_EQ(DrawnNames(GetParam().objects), GetParam().expected);
}

// Lies in front of the Back and Default layers, so a case can tell the group's own place from the
// Back layer of its children.
const GroupPlace kFront0{"Front", 0};

// In GroupsSortByDepthToo, n lies at world z -5 + 30 = 25 and f at 5 - 30 = -25, yet f is drawn
// first, because the depths of the groups, 5 and -5, decide. In TwoGroupsWithEqualKeysStayApart,
// g1b with order 1 comes before g2a with order -5, as orders inside different groups are not
// compared. In GroupObjectOwnRendererSortsInsideGroup, the body's Front 5 counts only against the
// arm, while the group as a unit at Default 0 goes behind other at Default 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    testing::Values(
        OrderCase{"LayerBeatsOrder",
                  {{"front", "", "Front", -50}, {"back", "", "Back", 50}, {"default", "", "Default", 0}},
                  {"back", "default", "front"}},
        OrderCase{"OrderInLayer",
                  {{"b", "", "Front", 2}, {"a", "", "Front", -1}, {"c", "", "Front", 7}},
                  {"a", "b", "c"}},
        OrderCase{
            "DepthFartherFirst",
            {{"near", "", "Default", 0, -10}, {"far", "", "Default", 0, 5}, {"mid", "", "Default", 0, -3}},
            {"far", "mid", "near"}},
        OrderCase{"OrderBeatsDepth",
                  {{"near1", "", "Default", 1, -10}, {"far0", "", "Default", 0, -20}},
                  {"far0", "near1"}},
        // Two swapped pairs around two items already in place.
        OrderCase{"SeveralCyclesOfPlaces",
                  {{"d", "", "Default", 3},
                   {"b", "", "Default", 1},
                   {"c", "", "Default", 2},
                   {"a", "", "Default", 0},
                   {"f", "", "Default", 5},
                   {"e", "", "Default", 4}},
                  {"a", "b", "c", "d", "e", "f"}},
        OrderCase{"CreationOrderBreaksTies",
                  {{"first", ""}, {"second", ""}, {"third", ""}},
                  {"first", "second", "third"}},
        OrderCase{"UnknownLayerSortsAsDefault",
                  {{"typo", "", "Frnt", 0}, {"back", "", "Back", 0}, {"front", "", "Front", 0}},
                  {"back", "typo", "front"}},
        OrderCase{
            "NothingDrawnWithoutSprite", {{"empty", "", "Default", 0, 0, false}, {"drawn", ""}}, {"drawn"}},
        // The group draws at Front 0 as a unit; its children's Back layer only counts inside it.
        OrderCase{"GroupDrawsItsChildrenAsOneUnit",
                  {{"group", "", "Default", 0, 0, false, kFront0},
                   {"child1", "group", "Back", 100},
                   {"child2", "group", "Back", 99},
                   {"behind", "", "Front", -1},
                   {"before", "", "Front", 1},
                   {"backLayer", "", "Back", 1000}},
                  {"backLayer", "behind", "child2", "child1", "before"}},
        OrderCase{"GroupObjectOwnRendererSortsInsideGroup",
                  {{"body", "", "Front", 5, 0, true, GroupPlace{"Default", 0}},
                   {"arm", "body", "Default", 4},
                   {"other", "", "Default", 1}},
                  {"arm", "body", "other"}},
        // Outer group at Default 0 holds `a` (order 5) and group `inner` (order 3) with h1, h2.
        OrderCase{"NestedGroupsSortInsideTheirGroup",
                  {{"outer", "", "Default", 0, 0, false, GroupPlace{"Default", 0}},
                   {"a", "outer", "Default", 5},
                   {"inner", "outer", "Default", 0, 0, false, GroupPlace{"Default", 3}},
                   {"h1", "inner", "Front", 100},
                   {"h2", "inner", "Back", -100},
                   {"after", "", "Default", 1},
                   {"before", "", "Default", -1}},
                  {"before", "h2", "h1", "a", "after"}},
        OrderCase{"TwoGroupsWithEqualKeysStayApart",
                  {{"g1", "", "Default", 0, 0, false, GroupPlace{"Default", 0}},
                   {"g1a", "g1", "Default", 0},
                   {"g2", "", "Default", 0, 0, false, GroupPlace{"Default", 0}},
                   {"g2a", "g2", "Default", -5},
                   {"g1b", "g1", "Default", 1}},
                  {"g1a", "g1b", "g2a"}},
        OrderCase{"GroupsSortByDepthToo",
                  {{"nearGroup", "", "Default", 0, -5, false, GroupPlace{"Default", 0}},
                   {"n", "nearGroup", "Default", 0, 30},
                   {"farGroup", "", "Default", 0, 5, false, GroupPlace{"Default", 0}},
                   {"f", "farGroup", "Default", 0, -30}},
                  {"f", "n"}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.title; });

// Objects that stop drawing, or a group that is switched off, change the order at the next frame.
TEST(DrawOrderChanges, DisabledRenderersInactiveObjectsAndDisabledGroups) {
  World world;
  world.System<SortingLayers>().SetOrder({"Back", "Default", "Front"});
  GameObject* group = world.CreateObject("group");
  auto* sortingGroup = group->AddComponent<SortingGroup>();
  // The group is in front of plain while the child's own layer is behind it, so the order shows
  // whether the group is in effect.
  sortingGroup->sortingLayerName = "Front";
  GameObject* child = world.CreateObject("child", group);
  auto* childRenderer = child->AddComponent<SpriteRenderer>();
  childRenderer->sprite = Square();
  childRenderer->sortingLayerName = "Back";
  GameObject* plain = world.CreateObject("plain");
  auto* plainRenderer = plain->AddComponent<SpriteRenderer>();
  plainRenderer->sprite = Square();
  world.Awaken({group, plain});
  // Each call runs a frame first, so every check below sees the changes made just before it.
  auto names = [&] {
    world.Frame();
    std::vector<std::string> out;
    for (const DrawItem& item : world.System<RenderSystem>().LastDrawList().items)
      out.push_back(item.object->name);
    return out;
  };
  // The group places the child at Front; its Back layer would matter only against others in the
  // same group.
  EXPECT_EQ(names(), (std::vector<std::string>{"plain", "child"}));
  // Without the group the child sorts by its own Back layer and moves behind plain.
  sortingGroup->SetEnabled(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"child", "plain"}));
  plainRenderer->SetEnabled(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"child"}));
  // The child's renderer is still enabled, but its parent is inactive, and with plain disabled
  // nothing is left to draw.
  group->SetActive(false);
  EXPECT_TRUE(names().empty());
  group->SetActive(true);
  plainRenderer->SetEnabled(true);
  // The group is active again but has no renderer of its own, so without the child only plain is
  // drawn.
  world.Destroy(child);
  EXPECT_EQ(names(), (std::vector<std::string>{"plain"}));
}

}  // namespace
}  // namespace dh
