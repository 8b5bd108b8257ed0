// Collider geometry at the object's pose, bodies they belong to, and their scene fields.
#include <set>

#include "engine/physics/ShapeGeometry.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace dh::test {
namespace {

using Colliders = PhysicsScene;

TEST_F(Colliders, BoxFollowsPositionRotationScaleAndOffset) {
  GameObject* doll = Object("doll", {10, 0});
  auto* box = AddBox(doll, {1, 3});
  box->offset = {0, 1};
  world.Awaken(doll);
  // The offset puts the box's centre at (10, 1), so it spans x 9.5 to 10.5 and y -0.5 to 2.5: a
  // height of 2.4 is inside, an x of 11 is not.
  EXPECT_TRUE(box->OverlapPoint({10, 2.4f}));
  EXPECT_FALSE(box->OverlapPoint({11, 1}));

  doll->transform.SetRotation(90);  // a doll in bed lies on its side: the offset turns too
  // The offset (0, 1) has turned to (-1, 0), which moves the centre to (9, 0). The box now spans x
  // 7.5 to 10.5 and y -0.5 to 0.5, so the point that was inside before is out.
  EXPECT_TRUE(box->OverlapPoint({8.6f, 0}));
  EXPECT_FALSE(box->OverlapPoint({10, 2.4f}));
  const Bounds2D turned = box->Bounds();
  EXPECT_NEAR(turned.Size().x, 3, 1e-4f);
  EXPECT_NEAR(turned.Size().y, 1, 1e-4f);
  EXPECT_NEAR(turned.Center().x, 9, 1e-4f);

  doll->transform.SetRotation(0);
  doll->transform.SetLocalScale({2, -1, 1});  // flipped vertically: the offset flips with it
  // The y scale of -1 takes the centre to (10, -1), and the x scale of 2 doubles the half width
  // from 0.5 to 1. The box spans x 9 to 11 and y -2.5 to 0.5; a negative scale must flip the
  // offset without turning the size negative.
  EXPECT_NEAR(box->Bounds().Center().y, -1, 1e-4f);
  EXPECT_NEAR(box->Bounds().Extents().x, 1, 1e-4f);
  EXPECT_TRUE(box->OverlapPoint({10.9f, -2.4f}));
}

TEST_F(Colliders, ScaleFromParentsApplies) {
  GameObject* shelf = Object("shelf", {0, 0});
  shelf->transform.SetLocalScale({2, 2, 1});
  GameObject* item = Object("item", {1, 0}, shelf);
  auto* circle = item->AddComponent<CircleCollider2D>();
  circle->radius = 0.5f;
  world.Awaken(shelf);
  // The shelf's scale of 2 moves the item from x 1 to 2 and doubles its radius to 1, so the circle
  // reaches x 3 and is 2 across.
  EXPECT_TRUE(circle->OverlapPoint({2.9f, 0}));
  EXPECT_NEAR(circle->Bounds().Size().x, 2, 1e-4f);
}

TEST_F(Colliders, ScaleZeroOnEitherAxisOverlapsNothing) {
  // The first scale flattens both axes, the others one each, since a single zero already leaves no
  // area. Props of earlier rounds stay in the world, but each check asks only the new box.
  for (Vec3 scale : {Vec3{0, 0, 0}, Vec3{0, 1, 1}, Vec3{1, 0, 1}}) {
    GameObject* prop = Object("prop", {0, 0});
    auto* box = AddBox(prop, {1, 1});
    prop->transform.SetLocalScale(scale);
    world.Awaken(prop);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_EQ(box->Bounds().Size(), (Vec2{0, 0}));
    EXPECT_EQ(box->Bounds().Center(), (Vec2{0, 0})) << "bounds of a hidden prop sit where it is";
  }
}

TEST_F(Colliders, CapsuleRoundsItsEndsAlongItsDirection) {
  GameObject* o = Object("mask", {0, 0});
  auto* capsule = o->AddComponent<CapsuleCollider2D>();
  capsule->size = {1, 3};
  world.Awaken(o);
  // Upright, the capsule ends in half circles of radius 0.5 around y 1 and -1. The point (0.45,
  // 1.45) is 0.64 from the upper centre and so outside, while (0.45, 0.9) lies beside the straight
  // part.
  EXPECT_TRUE(capsule->OverlapPoint({0, 1.45f}));
  EXPECT_FALSE(capsule->OverlapPoint({0.45f, 1.45f})) << "the corner is rounded off";
  EXPECT_TRUE(capsule->OverlapPoint({0.45f, 0.9f}));
  capsule->direction = CapsuleDirection2D::Horizontal;  // 1 wide and 3 tall: the circle inside it
  // What is left is a circle of radius 0.5: (0.45, 0) is inside, (0.4, 0.4) is 0.57 away and
  // outside, and (0, 0.9) shows that the height of 3 no longer stretches the shape.
  EXPECT_TRUE(capsule->OverlapPoint({0.45f, 0}));
  EXPECT_FALSE(capsule->OverlapPoint({0.4f, 0.4f}));
  EXPECT_FALSE(capsule->OverlapPoint({0, 0.9f}));
}

TEST_F(Colliders, AttachedRigidbodyIsTheNearestOnTheObjectOrAbove) {
  GameObject* doll = Object("doll", {0, 0});
  Rigidbody2D* dollBody = AddBody(doll, BodyKind::Kinematic);
  GameObject* paw = Object("paw", {0, 0}, doll);
  auto* pawBox = AddBox(paw, {1, 1});
  // The prop hangs below the doll's paw but has a body of its own, which wins over the doll's
  // further up. The paw has none and falls back to the doll's.
  GameObject* prop = Object("prop", {0, 0}, paw);
  Rigidbody2D* propBody = AddBody(prop, BodyKind::Kinematic);
  auto* propBox = AddBox(prop, {1, 1});
  GameObject* loose = Object("loose", {0, 0});
  auto* looseBox = AddBox(loose, {1, 1});
  world.Awaken({doll, loose});
  EXPECT_EQ(pawBox->AttachedRigidbody(), dollBody);
  EXPECT_EQ(propBox->AttachedRigidbody(), propBody);
  EXPECT_EQ(looseBox->AttachedRigidbody(), nullptr);
}

// Records the names a component reports, in the order it reports them, and ignores the values.
// Each name is copied into a string because a string_view does not own its text.
struct FieldNames : Reflector {
  std::vector<std::string> names;
  void Field(std::string_view name, const FieldRef&) override { names.emplace_back(name); }
};

TEST(PhysicsReflection, EachTypeListsItsSceneFields) {
  // The rvalue reference binds the temporaries below without slicing them, so Reflect runs on the
  // concrete type. The lists are compared element by element, so a changed field order fails as
  // well.
  auto names = [](Component&& c) {
    FieldNames r;
    c.Reflect(r);
    return r.names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(BoxCollider2D{}), (Names{"isTrigger", "offset", "size"}));
  EXPECT_EQ(names(CircleCollider2D{}), (Names{"isTrigger", "offset", "radius"}));
  EXPECT_EQ(names(CapsuleCollider2D{}), (Names{"isTrigger", "offset", "size", "direction"}));
  EXPECT_EQ(names(Rigidbody2D{}), (Names{"isKinematic", "simulated", "gravityScale"}));
}

// Shapes against each other, turned and placed, through Box2D's overlap test.
struct OverlapCase {
  // Becomes part of the test's name, so it must be unique and keep to the letters, digits and
  // underscores GoogleTest accepts.
  const char* name;
  ShapeGeometry a, b;
  bool overlap;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << c.name;
}

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, MatchesTheGeometry) {
  const OverlapCase& c = GetParam();
  // Asked in both orders, so that a mixed pair such as circle and box is tested from either side.
  EXPECT_EQ(c.a.Overlaps(c.b), c.overlap);
  EXPECT_EQ(c.b.Overlaps(c.a), c.overlap);
}

// Unit vectors for the direction in which a box's own x axis points: unturned, and turned by 45
// degrees.
const Vec2 kX{1, 0};
const Vec2 kDiagonal{0.70710678f, 0.70710678f};

// Boxes take half extents, so two of {1, 1} meet at a distance of 2: 2.1 is apart, 1.9 overlaps.
// The turned box reaches 1.41, and with the other's 1 that covers 2.3. The circle at (1.6, 1.6) is
// 0.85 from the corner (1, 1), more than its radius of 0.8. Capsules take half the length of their
// middle line, then the radius: the side case has a distance of 1 against 0.5 + 0.55, the end case
// 1.41 from (0, 1) to the corner (1, 2) against a radius of 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeOverlap,
    ::testing::Values(OverlapCase{"BoxesApart", ShapeGeometry::Box({0, 0}, kX, {1, 1}),
                                  ShapeGeometry::Box({2.1f, 0}, kX, {1, 1}), false},
                      OverlapCase{"BoxesOverlap", ShapeGeometry::Box({0, 0}, kX, {1, 1}),
                                  ShapeGeometry::Box({1.9f, 0}, kX, {1, 1}), true},
                      // A box turned by 45 degrees reaches sqrt(2) along x.
                      OverlapCase{"TurnedBoxReachesFurther", ShapeGeometry::Box({0, 0}, kDiagonal, {1, 1}),
                                  ShapeGeometry::Box({2.3f, 0}, kX, {1, 1}), true},
                      OverlapCase{"TurnedBoxCornerMisses", ShapeGeometry::Box({0, 0}, kDiagonal, {1, 1}),
                                  ShapeGeometry::Box({2.3f, 2.3f}, kX, {1, 1}), false},
                      OverlapCase{"CircleNearBoxCorner", ShapeGeometry::Circle({1.6f, 1.6f}, 0.8f),
                                  ShapeGeometry::Box({0, 0}, kX, {1, 1}), false},
                      OverlapCase{"CircleOnBoxSide", ShapeGeometry::Circle({1.7f, 0}, 0.8f),
                                  ShapeGeometry::Box({0, 0}, kX, {1, 1}), true},
                      OverlapCase{"CapsuleSideTouchesCircle", ShapeGeometry::Capsule({0, 0}, {0, 1}, 2, 0.5f),
                                  ShapeGeometry::Circle({1, 1.5f}, 0.55f), true},
                      OverlapCase{"CapsuleEndMissesBoxCorner", ShapeGeometry::Capsule({0, 0}, {0, 1}, 1, 1),
                                  ShapeGeometry::Box({1.5f, 2.5f}, kX, {0.5f, 0.5f}), false},
                      OverlapCase{"EmptyOverlapsNothing", ShapeGeometry{},
                                  ShapeGeometry::Box({0, 0}, kX, {5, 5}), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dh::test
