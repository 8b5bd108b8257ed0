// Which pairs touch, and the begin / stay / end sequence of one pair.
#include <tuple>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace dh::test {
namespace {

struct Party {
  BodyKind kind;
  bool trigger;
};

std::string Describe(Party p) {
  return std::string(Name(p.kind)) + (p.trigger ? "Trigger" : "Solid");
}
void PrintTo(const Party& p, std::ostream* os) {
  *os << Describe(p);
}

class PairRules : public PhysicsScene, public ::testing::WithParamInterface<std::tuple<Party, Party>> {};

const Party kParties[] = {
    {BodyKind::Static, false},   {BodyKind::Static, true},   {BodyKind::Kinematic, false},
    {BodyKind::Kinematic, true}, {BodyKind::Dynamic, false}, {BodyKind::Dynamic, true},
};

// Overlapping from the start: a pair touches when one is a trigger and not both are static, and
// then both hear begin, stay while overlapping, and end once apart.
TEST_P(PairRules, TouchWhenOneIsATriggerAndNotBothStatic) {
  const auto [a, b] = GetParam();
  const bool touches =
      (a.trigger || b.trigger) && !(a.kind == BodyKind::Static && b.kind == BodyKind::Static);
  GameObject* oa = Box("a", {0, 0}, {1, 1}, a.trigger, a.kind);
  Box("b", {0.5f, 0.5f}, {1, 1}, b.trigger, b.kind);

  Step();
  if (!touches) {
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(Physics().ContactCount(), 0u);
    return;
  }
  EXPECT_EQ(Take(), (Events{"a enter b", "b enter a"}));
  Step();
  EXPECT_EQ(Take(), (Events{"a stay b", "b stay a"}));
  oa->transform.SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Events{"a exit b", "b exit a"}));
  Step();
  EXPECT_EQ(Take(), Events{});
}

INSTANTIATE_TEST_SUITE_P(AllBodyTypes, PairRules,
                         ::testing::Combine(::testing::ValuesIn(kParties), ::testing::ValuesIn(kParties)),
                         [](const auto& info) {
                           return Describe(std::get<0>(info.param)) + "_" + Describe(std::get<1>(info.param));
                         });

using ContactRules = PhysicsScene;

TEST_F(ContactRules, BeginsInTheFirstStepOfOverlapAndEndsInTheFirstStepApart) {
  Box("floor", {0, 0}, {4, 1}, true, BodyKind::Static);
  GameObject* mover = Box("mover", {0, 3});
  Step();
  EXPECT_EQ(Take(), Events{});
  mover->transform.SetPosition({0, 0.9f, 0});  // 0.1 into the floor
  EXPECT_EQ(Take(), Events{}) << "a move is seen by the next step, not at once";
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter mover", "mover enter floor"}));
  mover->transform.SetPosition({1, 0.5f, 0});
  Step(2);
  EXPECT_EQ(Take(), (Events{"floor stay mover", "mover stay floor", "floor stay mover", "mover stay floor"}));
  mover->transform.SetPosition({0, 1.01f, 0});  // just clear of it
  Step();
  EXPECT_EQ(Take(), (Events{"floor exit mover", "mover exit floor"}));
}

TEST_F(ContactRules, EdgesThatMeetCountAsTouching) {
  Box("a", {0, 0}, {1, 1}, true, BodyKind::Static);
  Box("b", {1, 0});
  Step();
  EXPECT_EQ(Take(), (Events{"a enter b", "b enter a"}));
}

TEST_F(ContactRules, CollidersOfOneBodyNeverTouch) {
  GameObject* doll = Object("doll", {0, 0});
  AddBody(doll, BodyKind::Kinematic);
  AddBox(doll, {1, 1});
  GameObject* arm = Object("arm", {0.2f, 0}, doll);
  AddBox(arm, {1, 1});
  world.Awaken(doll);
  Step(2);
  EXPECT_EQ(Take(), Events{});
}

TEST_F(ContactRules, CollidersOfTwoBodiesOnParentAndChildDoTouch) {
  GameObject* doll = Object("doll", {0, 0});
  AddBody(doll, BodyKind::Kinematic);
  AddBox(doll, {1, 1});
  GameObject* prop = Object("prop", {0.2f, 0}, doll);  // a prop held in a paw keeps its own body
  AddBody(prop, BodyKind::Kinematic);
  AddBox(prop, {1, 1});
  world.Awaken(doll);
  Step();
  EXPECT_EQ(Take(), (Events{"doll enter prop", "prop enter doll"}));
}

TEST_F(ContactRules, LayersFilterPairsOnlyWhereTold) {
  GameObject* a = Box("a", {0, 0}, {1, 1}, true, BodyKind::Static);
  GameObject* b = Object("b", {0.5f, 0});
  b->layer = 17;
  AddBody(b, BodyKind::Kinematic);
  AddBox(b, {1, 1});
  world.Awaken(b);
  a->layer = 10;
  Step();
  EXPECT_EQ(Take(), (Events{"a enter b", "b enter a"}));

  Physics().SetLayerCollision(10, 17, false);
  Step();
  EXPECT_EQ(Take(), (Events{"a exit b", "b exit a"})) << "a new rule applies to resting pairs";
  b->transform.SetPosition({0.4f, 0, 0});
  Step();
  EXPECT_EQ(Take(), Events{});
  EXPECT_FALSE(Physics().LayersCollide(17, 10));

  Physics().SetLayerCollision(17, 10, true);
  Step();
  EXPECT_EQ(Take(), (Events{"a enter b", "b enter a"})) << "resting pairs are found again";
}

TEST_F(ContactRules, LayerOutOfRangeIsLoggedAndIgnored) {
  Physics().SetLayerCollision(3, 32, false);
  EXPECT_TRUE(world.GetLog().Contains("SetLayerCollision: layers are 0 to 31, not 3 and 32"));
  EXPECT_TRUE(Physics().LayersCollide(3, 31));
}

// In one step the mover leaves one trigger and enters the one beside it: the end goes out first,
// so that a flag cleared on leaving is set again by the new surface.
TEST_F(ContactRules, EndsOfAStepGoOutBeforeItsBegins) {
  Box("left", {0, 0}, {1, 1}, true, BodyKind::Static);
  Box("right", {2, 0}, {1, 1}, true, BodyKind::Static);
  GameObject* mover = Box("mover", {0, 0}, {0.5f, 0.5f});
  Step();
  Take();
  mover->transform.SetPosition({2, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Events{"left exit mover", "mover exit left", "right enter mover", "mover enter right"}));
}

TEST_F(ContactRules, ContactCountFollowsTouchingPairs) {
  Box("floor", {0, 0}, {10, 1}, true, BodyKind::Static);
  for (int i = 0; i < 5; ++i) Box("p" + std::to_string(i), {i * 1.0f, 0.5f}, {0.9f, 0.9f});
  Step();
  EXPECT_EQ(Physics().ContactCount(), 5u);  // each prop on the floor; 0.9 wide at 1.0 apart: no neighbours
}

}  // namespace
}  // namespace dh::test
