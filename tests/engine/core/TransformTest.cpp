/*
 * Checks how world position, rotation and scale follow from the local values of an object and its
 * ancestors, and what reparenting keeps. Tables of cases feed two fixtures, each test with a fresh
 * World; the tests set local values and read world values back, or the other way round. Later
 * steps build on the state left by earlier ones, so their order matters. Rotations are in degrees,
 * and 90 turns +x to +y.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace dh {
namespace {

// Allows 1e-4 per component, because floating-point sines and cosines leave small remainders where
// exact zeros are expected. The text in what tells failures apart, since gtest reports the line
// inside this helper and not the caller's.
void ExpectNear(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

struct Pose {
  Vec3 position;
  float rotation;
  Vec3 scale;
};

struct ChildCase {
  const char* name;
  friend void PrintTo(const ChildCase& c, std::ostream* os) { *os << c.name; }
  Pose parent;
  Pose childLocal;
  Vec3 world;
  float rotation;
  Vec3 lossyScale;
};

class TransformChildTest : public ::testing::TestWithParam<ChildCase> {
 protected:
  World world;
};

TEST_P(TransformChildTest, WorldValuesComeThroughTheParent) {
  const ChildCase& c = GetParam();
  GameObject* parent = world.CreateObject("parent");
  parent->transform.SetLocalPosition(c.parent.position);
  parent->transform.SetLocalRotation(c.parent.rotation);
  parent->transform.SetLocalScale(c.parent.scale);
  GameObject* child = world.CreateObject("child", parent);
  child->transform.SetLocalPosition(c.childLocal.position);
  child->transform.SetLocalRotation(c.childLocal.rotation);
  child->transform.SetLocalScale(c.childLocal.scale);

  ExpectNear(child->transform.Position(), c.world, "world position");
  EXPECT_NEAR(child->transform.Rotation(), c.rotation, 1e-4);
  ExpectNear(child->transform.LossyScale(), c.lossyScale, "lossy scale");

  // Mapping back and forth, and setting world values, agree with the derived ones.
  const Vec3 probe{0.5f, -1.5f, 2};
  // The inverse exists only while no scale component of the parent is zero, which holds for the
  // cases below. In AllThree the probe is scaled to (1, -1.5, 2), turned to (1.5, 1, 2) and moved
  // to (6.5, 6, 2), then has to come back.
  ExpectNear(parent->transform.InverseTransformPoint(parent->transform.TransformPoint(probe)), probe,
             "round trip");
  // The world value has to be turned into a local one through the parent: under Flipped, (7, -3,
  // 1) needs the local position (-7, -3, 1).
  child->transform.SetPosition({7, -3, 1});
  ExpectNear(child->transform.Position(), {7, -3, 1}, "set world position");
  child->transform.SetRotation(45);
  EXPECT_NEAR(child->transform.Rotation(), 45, 1e-4);
  ExpectNear(child->transform.Position(), {7, -3, 1}, "rotation leaves position");
}

// AllThree fixes the order scale, turn, move: local (1, 1) becomes (2, 1), then (-1, 2), then (4,
// 7) after adding (5, 5). Scaled shows that lossy scale multiplies by component: 2 * 0.5 = 1 and 3
// * 2 = 6.
INSTANTIATE_TEST_SUITE_P(
    Core, TransformChildTest,
    ::testing::Values(
        ChildCase{"Identity", {{0, 0, 0}, 0, {1, 1, 1}}, {{1, 2, 3}, 5, {1, 1, 1}}, {1, 2, 3}, 5, {1, 1, 1}},
        ChildCase{
            "Translated", {{10, -5, 1}, 0, {1, 1, 1}}, {{1, 2, 3}, 0, {1, 1, 1}}, {11, -3, 4}, 0, {1, 1, 1}},
        ChildCase{
            "Rotated", {{0, 0, 0}, 90, {1, 1, 1}}, {{1, 0, 0}, 10, {1, 1, 1}}, {0, 1, 0}, 100, {1, 1, 1}},
        ChildCase{"Scaled", {{0, 0, 0}, 0, {2, 3, 1}}, {{1, 1, 0}, 0, {0.5f, 2, 1}}, {2, 3, 0}, 0, {1, 6, 1}},
        ChildCase{
            "AllThree", {{5, 5, 0}, 90, {2, 1, 1}}, {{1, 1, 0}, 0, {1, 1, 1}}, {4, 7, 0}, 90, {2, 1, 1}},
        ChildCase{
            "Flipped", {{0, 0, 0}, 0, {-1, 1, 1}}, {{2, 0, 0}, 0, {1, 1, 1}}, {-2, 0, 0}, 0, {-1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformTest, MovingAnAncestorMovesDescendantsAndBumpsTheirVersion) {
  World world;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b", a);
  GameObject* c = world.CreateObject("c", b);
  b->transform.SetLocalPosition({1, 0, 0});
  c->transform.SetLocalPosition({1, 0, 0});
  ExpectNear(c->transform.Position(), {2, 0, 0}, "before");  // fills the caches
  const uint32_t version = c->transform.Version();

  // From here on c is two levels below the object that changes, so a position still cached from
  // the first read would fail the next check.
  a->transform.SetRotation(90);
  ExpectNear(c->transform.Position(), {0, 2, 0}, "after turning the root");
  a->transform.SetLocalScale({3, 3, 1});
  ExpectNear(c->transform.Position(), {0, 6, 0}, "after scaling the root");
  // The step is taken along unturned, unscaled axes: (0, 6) becomes (1, 7). Along the axes of a,
  // which is turned by 90, x would have gone down instead.
  a->transform.Translate({1, 1, 0});
  ExpectNear(c->transform.Position(), {1, 7, 0}, "after moving the root");
  EXPECT_GT(c->transform.Version(), version);
}

struct ReparentCase {
  const char* name;
  friend void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }
  Pose parent;
  bool worldPositionStays;
};

class ReparentTest : public ::testing::TestWithParam<ReparentCase> {
 protected:
  World world;
};

TEST_P(ReparentTest, KeepsWorldOrLocalPoseAsAsked) {
  const ReparentCase& c = GetParam();
  GameObject* parent = world.CreateObject("parent");
  parent->transform.SetLocalPosition(c.parent.position);
  parent->transform.SetLocalRotation(c.parent.rotation);
  parent->transform.SetLocalScale(c.parent.scale);
  GameObject* o = world.CreateObject("o");
  o->transform.SetPosition({3, 4, -2});
  o->transform.SetRotation(20);
  o->transform.SetLocalScale({2, 2, 1});

  // Keeping the world pose means finding new local values. Under TurnedScaledKeep the offset (7,
  // 2, -3) is turned back to (2, -7, -3) and divided by the scale, giving local (1, -14, -3).
  o->SetParent(parent, c.worldPositionStays);
  ASSERT_EQ(o->Parent(), parent);
  if (c.worldPositionStays) {
    ExpectNear(o->transform.Position(), {3, 4, -2}, "world position kept");
    EXPECT_NEAR(o->transform.Rotation(), 20, 1e-4);
    ExpectNear(o->transform.LossyScale(), {2, 2, 1}, "world scale kept");
  } else {
    ExpectNear(o->transform.LocalPosition(), {3, 4, -2}, "local position kept");
    EXPECT_NEAR(o->transform.LocalRotation(), 20, 1e-4);
    // TurnedScaledLocal puts the object at (-6, 8, -1): (3, 4, -2) scaled to (6, 2, -2), turned to
    // (-2, 6, -2), then moved by (-4, 2, 1).
    ExpectNear(o->transform.Position(), parent->transform.TransformPoint({3, 4, -2}),
               "moved with the parent");
  }

  // And back to the root keeping the world pose.
  const Vec3 before = o->transform.Position();
  const float rotationBefore = o->transform.Rotation();
  o->SetParent(nullptr, true);
  ExpectNear(o->transform.LocalPosition(), before, "root local is world");
  EXPECT_NEAR(o->transform.LocalRotation(), rotationBefore, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Core, ReparentTest,
    ::testing::Values(ReparentCase{"PlainKeep", {{0, 0, 0}, 0, {1, 1, 1}}, true},
                      ReparentCase{"TurnedScaledKeep", {{-4, 2, 1}, 90, {2, 0.5f, 1}}, true},
                      ReparentCase{"TurnedScaledLocal", {{-4, 2, 1}, 90, {2, 0.5f, 1}}, false},
                      ReparentCase{"MovedLocal", {{10, 0, 0}, 0, {1, 1, 1}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformTest, ReparentingRefusesCyclesAndKeepsChildLists) {
  World world;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b", a);
  GameObject* c = world.CreateObject("c", b);
  // Since c descends from a, this would close a loop, and the next call would make a its own
  // parent. Both leave a at the root.
  a->SetParent(c);
  a->SetParent(a);
  EXPECT_EQ(a->Parent(), nullptr);
  // The move takes c out of the list of b and puts it at the end of the list of a, after b.
  c->SetParent(a);
  EXPECT_EQ(a->Children(), (std::vector<GameObject*>{b, c}));
  EXPECT_TRUE(b->Children().empty());
  EXPECT_TRUE(c->IsChildOf(a));
  EXPECT_FALSE(a->IsChildOf(c));
  EXPECT_EQ(c->Root(), a);
}

}  // namespace
}  // namespace dh
