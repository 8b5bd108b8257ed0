// A doll-house floor written as a scene file: the run-wide doll list with two dolls, a floor, a
// staircase partly under a floor mask, a ground floor, a camera and the touch router, all set up
// from scene data alone. Fingers carry the dolls there and they settle as the code built in tests
// does.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Foot.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/input/Input_Controller.h"
#include "game/state/PERSISTENCE.h"
#include "tests/game/GameTestKit.h"

namespace {

constexpr double kFrame = 0.02;

// One doll: its box, body, sorting group, sound, carry-over record and feet, as a doll template
// carries them.
std::string DollJson(const std::string& id, const std::string& species, int dollID, float x) {
  return R"({"id": ")" + id + R"(", "tag": "Doll", "layer": 12,
    "transform": {"position": [)" +
         std::to_string(x) + R"(, 3, -11]},
    "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 2]}},
      {"type": "Rigidbody2D", "fields": {"isKinematic": true}},
      {"type": "SortingGroup"}, {"type": "AudioSource", "fields": {"clip": "pop"}},
      {"type": "Doll_Persistence"},
      {"type": "Doll_Controller", "fields": {"myRigidbody2D": ".", "myFeet": "./feet",
        "myCollider2D": ".", "OriginalScale": [1, 1, 1], "dollID": )" +
         std::to_string(dollID) + R"(,
        "thisDoll": ")" +
         species + R"(", "scaleTo": 1.25}}],
    "children": [{"id": "feet", "transform": {"position": [0, -0.9]}, "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.6, 0.2]}},
      {"type": "Doll_Foot"}]}]})";
}

std::string FloorJson(const std::string& id, const std::string& tag, int level, float x, float y,
                      float width) {
  return R"({"id": ")" + id + R"(", "tag": ")" + tag + R"(", "layer": 10,
    "transform": {"position": [)" +
         std::to_string(x) + ", " + std::to_string(y) + R"(]},
    "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [)" +
         std::to_string(width) + R"(, 0.4]}},
      {"type": "ENV_FloorCollider", "fields": {"floorColliderLevel": )" +
         std::to_string(level) + R"(, "collidesWith": "Both"}}]})";
}

std::string HouseJson() {
  return R"({"objects": [
    {"id": "camera", "tag": "MainCamera", "transform": {"position": [0, 0, -100]},
     "components": [{"type": "Camera"}]},
    {"id": "input", "components": [{"type": "Input_Controller",
      "fields": {"xScreenMin": -30, "xScreenMax": 30, "yScreenMax": 4}}]},
    {"id": "dolls", "components": [{"type": "PERSIST_DOLLS", "fields": {"allDolls": ["dolls/kitten", "dolls/cat"]}}],
     "children": [)" +
         DollJson("kitten", "kitten", 0, -4) + ", " + DollJson("cat", "cat", 1, 4) + R"(]},
    )" + FloorJson("landing", "Untagged", 3, -2, -2, 16) +
         ", " + FloorJson("stairs", "Staircase", 54, 12, -2, 8) + ", " +
         FloorJson("ground", "Untagged", 1, 0, -6, 40) + R"(,
    {"id": "mask", "transform": {"position": [14, -2]}, "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [4, 6]}},
      {"type": "ENV_FloorMask"}]}
  ]})";
}

class DollSceneFile : public gametest::MemoryBuildTest {
 protected:
  void SetUp() override {
    Play("house",
         {{"house/build.json", R"({"name": "House", "scenes": ["house/house.json"], "sounds": {"pop": {}}})"},
          {"house/house.json", HouseJson()}},
         kFrame);
  }

  /// A finger picks the doll up at its centre, carries it to (x, y) and lets go.
  void CarryAndDrop(Doll_Controller& doll, float x, float y) {
    const dh::Vec3 at = doll.transform().Position();
    fingers.Down(0, {at.x, at.y});
    world.Frame(kFrame);
    fingers.Move(0, {x, y});
    world.Frame(kFrame);
    fingers.Up(0);
    world.Frame(kFrame);
  }

  bool RunUntilSettled(Doll_Controller& doll) {
    for (int i = 0; i < 300 && !doll.myRigidbody2D->isKinematic; ++i) world.Frame(kFrame);
    return doll.myRigidbody2D->isKinematic;
  }

  gametest::Fingers fingers{world};
};

TEST_F(DollSceneFile, SceneDataSetsUpTheDollsAndTheirList) {
  auto* kitten = Find<Doll_Controller>("dolls/kitten");
  auto* cat = Find<Doll_Controller>("dolls/cat");
  ASSERT_NE(kitten, nullptr);
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(*PERSISTENCE::dollCount, 2);
  EXPECT_EQ(kitten->thisDoll, Doll_Controller::species::kitten);
  EXPECT_EQ(kitten->scaleTo, 1.25f);
  EXPECT_EQ(kitten->myFeet.Get(), world.System<dh::ObjectIds>().Find("dolls/kitten/feet"));
  EXPECT_EQ(Find<Doll_Foot>("dolls/kitten/feet")->dollParent.Get(), kitten);
  EXPECT_EQ(kitten->mySortingGroup.Get(), Find<dh::SortingGroup>("dolls/kitten"));
  EXPECT_EQ(kitten->myDollPersistence.Get(), Find<Doll_Persistence>("dolls/kitten"));
  EXPECT_NE(kitten->myAudioSource.Get(), nullptr);

  PERSIST_DOLLS* list = PERSIST_DOLLS::instance->Get();
  ASSERT_EQ(list, Find<PERSIST_DOLLS>("dolls"));
  EXPECT_TRUE(list->gameObject().KeptAcrossLoads());
  ASSERT_EQ(list->allDolls.size(), 2u);
  EXPECT_EQ(list->allDolls[cat->dollID].Get(), &cat->gameObject());
}

TEST_F(DollSceneFile, DollsCarriedToTheStaircaseSettleOnItOrUnderTheFloorMaskFallPastIt) {
  // Picked up, a doll leaves its parent, so its id path changes: the dolls are looked up first.
  auto* kitten = Find<Doll_Controller>("dolls/kitten");
  auto* cat = Find<Doll_Controller>("dolls/cat");

  CarryAndDrop(*kitten, 9, 3);
  ASSERT_TRUE(RunUntilSettled(*kitten));
  EXPECT_EQ(kitten->mySortingGroup->sortingLayerName, "Staircase01");
  EXPECT_TRUE(kitten->isOnStaircase);
  EXPECT_TRUE(kitten->collidingWithStaircase);
  EXPECT_NEAR(kitten->transform().Position().y, -2 + 0.9f, 1e-4);
  EXPECT_NEAR(kitten->transform().Position().z, -8.02f, 1e-4);

  CarryAndDrop(*cat, 14, 3);  // over the floor mask: the staircase does not hold it
  ASSERT_TRUE(RunUntilSettled(*cat));
  EXPECT_TRUE(cat->isOverFloorMask);
  EXPECT_EQ(cat->mySortingGroup->sortingLayerName, "Floor01");
  EXPECT_FALSE(cat->isOnStaircase);
  EXPECT_NEAR(cat->transform().Position().y, -6 + 0.9f, 1e-4);
  EXPECT_NEAR(cat->transform().Position().z, -11.02f, 1e-4);
  EXPECT_EQ(cat->myOrderInLayer, 2);
  EXPECT_EQ(kitten->myOrderInLayer, 1);
  EXPECT_NEAR(kitten->transform().Position().z, -8.02f, 1e-4) << "a staircase depth does not step back";
  EXPECT_EQ(cat->myDollPersistence->lastSortingLayer, "Floor01");
  EXPECT_TRUE(cat->gameObject().KeptAcrossLoads()) << "lifted out of the run-wide list, it is still kept";
}

}  // namespace
