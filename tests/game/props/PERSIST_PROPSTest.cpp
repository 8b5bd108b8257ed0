/*
 * Exercises the prop list as the one instance of a run and as the home of loose props. The first
 * list awakened becomes the instance and stays through scene loads, and a started prop takes it as
 * its Props reference unless its level is 4. A list therefore has to be awakened before the props
 * that should find it. Registering appends to allProps and moves the object under the list.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"

namespace {

dh::GameObject* PropList(dh::World& world) {
  dh::GameObject* o = world.CreateObject("Props");
  o->AddComponent<PERSIST_PROPS>();
  world.Awaken(o);
  return o;
}

TEST(PERSIST_PROPS, TheFirstListSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
  dh::World world;
  // Scene b builds a list of its own, so loading index 1 puts a second copy beside the surviving
  // one.
  world.Scenes().SetBuild({std::make_shared<dh::CodeScene>("a", [](dh::World&) {}),
                           std::make_shared<dh::CodeScene>("b", [](dh::World& w) { PropList(w); })});
  dh::GameObject* first = PropList(world);
  // Becomes empty if the object is destroyed, where the raw pointer would dangle unnoticed.
  dh::Ref<dh::GameObject> firstRef(first);
  auto* list = first->GetComponent<PERSIST_PROPS>();
  dh::GameObject* prop = world.CreateObject("Prop", first);
  prop->AddComponent<Prop_Controller>();
  world.Awaken(prop);
  list->allProps.push_back(prop);
  EXPECT_EQ(PERSIST_PROPS::instance->Get(), list);

  ASSERT_TRUE(world.Scenes().LoadNow(1).empty());
  world.Frame();
  ASSERT_TRUE(firstRef);
  EXPECT_EQ(PERSIST_PROPS::instance->Get(), list);
  EXPECT_EQ(world.FindObjectsOfType<PERSIST_PROPS>().size(), 1u);
  EXPECT_EQ(list->allProps.size(), 1u);
}

TEST(PERSIST_PROPS, ANewRunStartsWithoutAnInstance) {
  {
    dh::World world;
    PropList(world);
  }
  dh::World world;
  EXPECT_FALSE(*PERSIST_PROPS::instance);
}

namespace props_list_test {

class PropListTest : public ::testing::Test {
 protected:
  dh::World world;

  Prop_Controller* StartedProp(int propIsOnLevel, dh::GameObject* authoredParent) {
    dh::GameObject* o = world.CreateObject("Prop", authoredParent);
    auto* prop = o->AddComponent<Prop_Controller>();
    // Set before Awaken and the frame, during which the prop settles its parent of reference from
    // them.
    prop->propIsOnLevel = propIsOnLevel;
    prop->Props = authoredParent;
    world.Awaken(o);
    world.Frame();
    return prop;
  }
};

TEST_F(PropListTest, AddedPropsAreListedInOrderAndBecomeLooseWhereTheyStand) {
  dh::GameObject* list = PropList(world);
  dh::GameObject* shelf = world.CreateObject("Station shelf");
  shelf->transform.SetPosition({10, 2, 0});
  dh::GameObject* a = world.CreateObject("A", shelf);
  a->transform.SetLocalPosition({1, 1, -12});
  dh::GameObject* b = world.CreateObject("B");
  auto* props = list->GetComponent<PERSIST_PROPS>();
  props->RegisterProp(*a, false);
  props->RegisterProp(*b, false);
  ASSERT_EQ(props->allProps.size(), 2u);
  EXPECT_EQ(props->allProps[0].Get(), a);
  EXPECT_EQ(props->allProps[1].Get(), b);
  EXPECT_EQ(a->Parent(), list);
  // Shelf (10, 2, 0) plus local (1, 1, -12) gives (11, 3, -12): the move under the list keeps the
  // world position.
  EXPECT_EQ(a->transform.Position(), dh::Vec3(11, 3, -12));
}

TEST_F(PropListTest, APropTakesTheListAsItsParentOfReferenceUnlessItBelongsToTheBonusLevel) {
  dh::GameObject* list = PropList(world);
  dh::GameObject* bonusRoom = world.CreateObject("Bonus room props");
  EXPECT_EQ(StartedProp(1, bonusRoom)->Props.Get(), list);
  EXPECT_EQ(StartedProp(0, nullptr)->Props.Get(), list);
  EXPECT_EQ(StartedProp(4, bonusRoom)->Props.Get(), bonusRoom) << "build index 4 keeps its authored parent";
}

TEST_F(PropListTest, WithoutAListAPropKeepsItsAuthoredParent) {
  dh::GameObject* room = world.CreateObject("Room props");
  EXPECT_EQ(StartedProp(2, room)->Props.Get(), room);
}

}  // namespace props_list_test
}  // namespace
