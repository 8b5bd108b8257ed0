// Point and ray queries: what they find and in which order (the touch router's pick).
#include "tests/engine/physics/PhysicsTestScene.h"

namespace dh::test {
namespace {

// Most tests here query without running a step, so they also show that queries do not depend on
// one.
class PhysicsQuery : public PhysicsScene {
 protected:
  // The box reaches 1 unit from its centre to each side, and z serves only as depth. The layer is
  // set before Awaken, so the object goes live on it.
  GameObject* At(const std::string& name, Vec3 position, int layer = 0, bool trigger = true) {
    GameObject* o = Object(name, position);
    o->layer = layer;
    AddBox(o, {2, 2}, trigger);
    world.Awaken(o);
    return o;
  }
  // Keeps the order of the query's result, so comparing names checks the order as well.
  std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (Collider2D* c : found) names.push_back(c->gameObject().name);
    return names;
  }
};

// Front, middle and back all cover the origin and come out by rising z: -3, 0, 5. Aside has the
// smallest z, -9, but spans x 4 to 6 and is not found.
TEST_F(PhysicsQuery, OverlapPointFindsTriggersAndSolidsNearestTheCameraFirst) {
  At("back", {0, 0, 5});
  At("front", {0.5f, 0, -3}, 0, false);
  At("middle", {-0.5f, 0, 0});
  At("aside", {5, 0, -9});
  EXPECT_EQ(Names(Physics().OverlapPointAll({0, 0})), (std::vector<std::string>{"front", "middle", "back"}));
  EXPECT_EQ(Physics().Pick({0, 0})->gameObject().name, "front");
  EXPECT_EQ(Physics().Pick({20, 0}), nullptr);
}

TEST_F(PhysicsQuery, EqualDepthGoesToTheLaterCreatedObject) {
  GameObject* first = At("first", {0, 0, 0});
  At("second", {0.5f, 0, 0});
  EXPECT_EQ(Physics().Pick({0, 0})->gameObject().name, "second");
  // Moving the earlier one does not change which was created later.
  first->transform.SetPosition({0.2f, 0, 0});
  EXPECT_EQ(Physics().Pick({0, 0})->gameObject().name, "second");
}

TEST_F(PhysicsQuery, LayerMaskSelects) {
  At("doll", {0, 0, 0}, 12);
  At("prop", {0, 0, -1}, 17);
  // The prop is nearer at z -1, but the mask admits layer 12 only, so the doll behind it is
  // picked.
  EXPECT_EQ(Physics().Pick({0, 0}, 1u << 12)->gameObject().name, "doll");
  EXPECT_EQ(Names(Physics().OverlapPointAll({0, 0}, (1u << 12) | (1u << 17))),
            (std::vector<std::string>{"prop", "doll"}));
  EXPECT_EQ(Physics().Pick({0, 0}, 1u << 3), nullptr);
}

TEST_F(PhysicsQuery, SeesMovesAtOnceAndSkipsWhatIsOutOfPhysics) {
  GameObject* a = At("a", {0, 0});
  a->transform.SetPosition({10, 0, 0});
  EXPECT_EQ(Physics().Pick({0, 0}), nullptr);
  EXPECT_EQ(Physics().Pick({10, 0}), a->GetComponent<BoxCollider2D>());
  a->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Physics().Pick({10, 0}), nullptr);
  a->GetComponent<BoxCollider2D>()->SetEnabled(true);
  // A zero on one axis is enough to hide the box.
  a->transform.SetLocalScale({0, 1, 1});
  EXPECT_EQ(Physics().Pick({10, 0}), nullptr) << "scale 0 hides";
  a->transform.SetLocalScale({1, 1, 1});
  world.Destroy(a);
  // No frame has run since Destroy, so the query itself has to skip the object.
  EXPECT_EQ(Physics().Pick({10, 0}), nullptr) << "destroyed reads as gone at once";
}

TEST_F(PhysicsQuery, AMoveSeenByAQueryStillCountsForTheNextStep) {
  Box("floor", {0, 0}, {2, 1}, true, BodyKind::Static);
  GameObject* prop = Box("prop", {0, 5});
  Step();
  prop->transform.SetPosition({0, 0.5f, 0});
  // The query has to take in the move to answer, as y 0.8 is inside the moved prop and above the
  // floor. If that used up the record of the move, the next step would miss the new contact.
  ASSERT_NE(Physics().Pick({0, 0.8f}), nullptr);
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter prop", "prop enter floor"}));
}

TEST_F(PhysicsQuery, RaycastMeetsTheFirstColliderAlongTheRay) {
  At("near", {4, 0});  // spans x 3..5
  At("far", {10, 0});
  const RaycastHit2D hit = Physics().Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "near");
  // Near's left side is at x 4 - 1 = 3, and the normal points back towards the origin of the ray.
  EXPECT_NEAR(hit.distance, 3, 1e-4f);
  EXPECT_NEAR(hit.point.x, 3, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  // The limit of 2.5 ends before the side at 3.
  EXPECT_FALSE(Physics().Raycast({0, 0}, {1, 0}, 2.5f)) << "too short";
  EXPECT_FALSE(Physics().Raycast({0, 0}, {-1, 0}));
  EXPECT_EQ(Physics().Raycast({0, 0}, {1, 0}, 100, 1u << 5).collider, nullptr) << "layer mask";
}

TEST_F(PhysicsQuery, RaycastFromInsideOrWithoutDirectionIsThePick) {
  At("back", {0, 0, 2});
  At("front", {0.5f, 0, -2});
  // The origin lies inside both boxes, front spanning x -0.5 to 1.5, so depth decides and the
  // distance is 0.
  const RaycastHit2D inside = Physics().Raycast({0, 0}, {1, 0});
  EXPECT_EQ(inside.collider->gameObject().name, "front");
  EXPECT_EQ(inside.distance, 0);
  const RaycastHit2D still = Physics().Raycast({0, 0}, {0, 0});
  EXPECT_EQ(still.collider->gameObject().name, "front");
  EXPECT_EQ(still.point, (Vec2{0, 0}));
}

TEST_F(PhysicsQuery, RaycastHitsCirclesAndCapsules) {
  GameObject* c = Object("circle", {5, 0});
  c->AddComponent<CircleCollider2D>()->radius = 1;
  world.Awaken(c);
  GameObject* k = Object("capsule", {0, 5});
  auto* capsule = k->AddComponent<CapsuleCollider2D>();
  capsule->size = {1, 3};  // radius 0.5, segment from y 4 to 6
  world.Awaken(k);
  // The circle's near side is at 5 - 1 = 4.
  EXPECT_NEAR(Physics().Raycast({0, 0}, {1, 0}).distance, 4, 1e-4f);
  // The capsule's lower end is at 4 - 0.5 = 3.5.
  EXPECT_NEAR(Physics().Raycast({0, 0}, {0, 1}).distance, 3.5f, 1e-4f) << "the rounded end";
  // At y 5 the ray meets the straight side at x -0.5, which is 2.5 from its start at -3.
  const RaycastHit2D side = Physics().Raycast({-3, 5}, {1, 0});
  EXPECT_EQ(side.collider, capsule);
  EXPECT_NEAR(side.distance, 2.5f, 1e-4f) << "the straight side";
}

}  // namespace
}  // namespace dh::test
