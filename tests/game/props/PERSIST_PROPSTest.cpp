#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/props/PERSIST_PROPS.h"

namespace {

dh::GameObject* PropList(dh::World& world) {
  dh::GameObject* o = world.CreateObject("Props");
  o->AddComponent<PERSIST_PROPS>();
  world.Awaken(o);
  return o;
}

TEST(PERSIST_PROPS, TheFirstListSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
  dh::World world;
  world.Scenes().SetBuild({std::make_shared<dh::CodeScene>("a", [](dh::World&) {}),
                           std::make_shared<dh::CodeScene>("b", [](dh::World& w) { PropList(w); })});
  dh::GameObject* first = PropList(world);
  dh::Ref<dh::GameObject> firstRef(first);
  auto* list = first->GetComponent<PERSIST_PROPS>();
  list->allProps.push_back(first);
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

}  // namespace
