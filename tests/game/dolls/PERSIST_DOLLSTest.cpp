// The run-wide doll list: one copy survives, it follows the scene loads, and it hands the camera's
// collider to every doll.
#include <gtest/gtest.h>

#include <memory>

#include "DollTestScene.h"
#include "engine/core/SceneManager.h"
#include "game/dolls/PERSIST_DOLLS.h"

namespace dolltest {
namespace {

// Awaken runs the copy's waking code at once. The returned pointer is a bare one: a second copy
// destroys itself, so its pointer must not be followed after the next step.
PERSIST_DOLLS* AddDollList(dh::World& world) {
  dh::GameObject* o = world.CreateObject("PERSIST_DOLLS");
  auto* list = o->AddComponent<PERSIST_DOLLS>();
  world.Awaken(o);
  return list;
}

TEST(PersistDolls, TheFirstCopySurvivesAndLaterCopiesDestroyThemselves) {
  DollScene scene;
  PERSIST_DOLLS* first = AddDollList(scene.world);
  first->lastScene = 2;
  PERSIST_DOLLS* second = AddDollList(scene.world);
  // The reference is taken while the second object still exists. After the step it reads as empty,
  // where the plain pointer would dangle.
  dh::Ref<dh::GameObject> secondObject = &second->gameObject();
  scene.Steps(1);
  EXPECT_EQ(PERSIST_DOLLS::instance->Get(), first);
  EXPECT_FALSE(secondObject);
  EXPECT_TRUE(first->gameObject().KeptAcrossLoads());
  EXPECT_EQ(first->lastScene, 2);
}

// Only the start scene builds a list, so the copy seen after two more loads has to be that one.
// The trip is 0, 2, 1, which leaves 2 as the last scene and 1 as the present one.
TEST(PersistDolls, FollowsTheScenesLoaded) {
  DollScene scene;
  PERSIST_DOLLS* list = nullptr;
  auto empty = [](dh::World&) {};
  scene.world.Scenes().SetBuild(
      {std::make_shared<dh::CodeScene>("start", [&](dh::World& w) { list = AddDollList(w); }),
       std::make_shared<dh::CodeScene>("one", empty), std::make_shared<dh::CodeScene>("two", empty)});
  ASSERT_TRUE(scene.world.Scenes().LoadNow(0).empty());
  ASSERT_NE(list, nullptr);
  scene.world.Scenes().LoadScene(2);
  scene.Steps(1);
  scene.world.Scenes().LoadScene(1);
  scene.Steps(1);
  EXPECT_EQ(PERSIST_DOLLS::instance->Get(), list);
  EXPECT_EQ(list->lastScene, 2);
  EXPECT_EQ(list->thisScene, 1);
}

TEST(PersistDolls, HandsTheCameraColliderToEveryDoll) {
  DollScene scene;
  PERSIST_DOLLS* list = AddDollList(scene.world);
  TestDoll a = scene.AddDoll();
  TestDoll b = scene.AddDoll();
  // The empty entry stands between the dolls on purpose: the hand-over must pass over it and still
  // reach the second doll.
  list->allDolls = {&a.doll->gameObject(), nullptr, &b.doll->gameObject()};
  dh::GameObject* camera = scene.world.CreateObject("Camera");
  auto* box = camera->AddComponent<dh::BoxCollider2D>();
  scene.world.Awaken(camera);
  list->UpdateCameraCollider(box);
  EXPECT_EQ(a.doll->CameraCollider.Get(), box);
  EXPECT_EQ(b.doll->CameraCollider.Get(), box);
}

// The link is checked both ways, since each side holds its own reference to the other.
TEST(DollPersistence, FindsItsDoll) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  EXPECT_EQ(t.persistence->MyDoll.Get(), t.doll);
  EXPECT_EQ(t.doll->myDollPersistence.Get(), t.persistence);
}

}  // namespace
}  // namespace dolltest
