// A room written as a scene file: the prop list with its props, a floor, a shelf, a bin, a toilet
// and a surface edge, all set up from scene data alone. Props carried there land, are thrown away
// and are flushed as the code built in tests does.
#include <gtest/gtest.h>

#include "engine/core/MethodCall.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/props/ENV_Bin.h"
#include "game/props/ENV_SurfaceEdge.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Foot.h"
#include "tests/game/GameTestKit.h"

namespace {

// Builds a whole room out of JSON strings, plays it through the in-memory build fixture and checks
// what the loader and the components make of it. PropJson writes one prop, RoomJson sets three of
// them among the fixtures, and SetUp hands the result to Play together with the sprites and sounds
// it names. The first test looks at the links and states right after loading; the second carries
// props by calling their touch methods directly, without fingers or a router. Objects are looked
// up by id path, such as "props/cup/foot", so renaming an id in the JSON breaks the lookups below.
constexpr double kFrame = 0.02;

// One prop: its box, body, sorting group, sound and foot, as every prop template carries them.
std::string PropJson(const std::string& id, const std::string& tag, float x, const std::string& fields) {
  // The arguments are pasted in unescaped, and `fields` follows a comma inside the Prop_Controller
  // entry, so it must hold at least one field and neither start nor end with a comma.
  return R"({"id": ")" + id + R"(", "tag": ")" + tag + R"(", "layer": 17,
    "transform": {"position": [)" +
         std::to_string(x) + R"(, 5, -3]},
    "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true}},
      {"type": "Rigidbody2D", "fields": {"isKinematic": true}},
      {"type": "SortingGroup"}, {"type": "SpriteRenderer"},
      {"type": "AudioSource", "fields": {"clip": "pick"}},
      {"type": "Prop_Controller", "fields": {"myRigidbody2D": ".", "mySpriteRenderer": ".", )" +
         fields + R"(}}],
    "children": [{"id": "foot", "transform": {"position": [0, -0.5]}, "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.8, 0.1]}},
      {"type": "Prop_Foot"}]}]})";
}

// The floor line lies at y 0 and the counter at y 2, reaching from x -2 to 2. The props start at x
// -6, 0 and 6, and the bin and toilet stand at x -10 and 10, so nothing overlaps by accident
// before a test carries it.
std::string RoomJson() {
  return R"({"objects": [
    {"id": "props", "components": [{"type": "PERSIST_PROPS"}, {"type": "Prop_Parent"}], "children": [)" +
         PropJson("cup", "Untagged", -6,
                  R"("floorOffset": 0.5, "moveUpBy": -1.5, "scaleTo": 1.2, "propIsOnLevel": 1)") +
         ", " + PropJson("sheet", "ToiletPaper", 6, R"("floorOffset": 0.25, "isToiletPaper": true)") + ", " +
         PropJson("jam", "Unpurchased", 0, R"("floorOffset": 0.5)") + R"(]},
    {"id": "floor", "layer": 10, "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [30, 0.2]}},
      {"type": "ENV_FloorCollider", "fields": {"floorColliderLevel": 3}}]},
    {"id": "counter", "tag": "ShopCounter", "layer": 9, "transform": {"position": [0, 2]}, "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [4, 0.2]}},
      {"type": "ENV_FloorCollider", "fields": {"floorColliderLevel": -1, "collidesWith": "Prop"}}],
     "children": [{"id": "end", "components": [
      {"type": "ENV_SurfaceEdge", "fields": {"edgePosition": [2, 2], "thisSide": "Left"}}]}]},
    {"id": "bin", "tag": "Bin", "transform": {"position": [-10, 1]}, "components": [
      {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 1}},
      {"type": "SpriteRenderer"}, {"type": "AudioSource"}, {"type": "ParticleSystem"},
      {"type": "ENV_Bin", "fields": {"openLid": "binOpen", "closedLid": "binClosed",
        "openClip": "lidUp", "closeClip": "lidDown", "mySpriteRenderer": ".", "myAudioSource": ".",
        "myCircleCollider2D": ".", "myParticleSystem": "."}}]},
    {"id": "toilet", "tag": "Toilet", "transform": {"position": [10, 1]}, "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true}},
      {"type": "AudioSource", "fields": {"clip": "flush"}}, {"type": "ParticleSystem"}]}
  ]})";
}

class PropSceneFile : public gametest::MemoryBuildTest {
 protected:
  // The scene path in build.json must match the key the room is stored under, and the sprite and
  // sound names must cover those that RoomJson and PropJson refer to.
  void SetUp() override {
    Play("room",
         {{"room/build.json", R"({"name": "Room", "scenes": ["room/room.json"],
            "sprites": {"binOpen": {}, "binClosed": {}},
            "sounds": {"pick": {}, "lidUp": {}, "lidDown": {}, "flush": {}}})"},
          {"room/room.json", RoomJson()}},
         kFrame);
  }

  // The frame between placing and releasing gives the physics step a chance to report what the
  // prop overlaps. No frame follows the release, so being thrown away or flushed has to happen
  // inside OnTouchEnded, while a fall still needs RunUntilSettled.
  void CarryAndRelease(Prop_Controller& prop, dh::Vec2 to) {
    prop.OnTouchBegan();
    prop.transform().SetPosition({to.x, to.y, -3});
    world.Frame(kFrame);
    prop.OnTouchEnded();
  }

  // Gives up after 200 frames, which is 4 seconds, and then returns false. A prop that has already
  // settled returns true without running a frame.
  bool RunUntilSettled(Prop_Controller& prop) {
    for (int i = 0; i < 200 && prop.hasBeenReleased; ++i) world.Frame(kFrame);
    return !prop.hasBeenReleased;
  }
};

TEST_F(PropSceneFile, SceneDataSetsUpPropsSurfacesAndTheBin) {
  auto* cup = Find<Prop_Controller>("props/cup");
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->Props.Get(), &Find<PERSIST_PROPS>("props")->gameObject());
  // The y comes from the "moveUpBy" of -1.5 in the scene data; the z is the carrying depth, -3.
  EXPECT_EQ(cup->moveUpByVector, dh::Vec3(0, -1.5f, -3));
  // The scene data names neither the foot nor the sorting group in the controller's fields, so
  // these links show that the prop finds them itself during setup.
  EXPECT_EQ(cup->myFoot.Get(), world.System<dh::ObjectIds>().Find("props/cup/foot"));
  EXPECT_NE(cup->mySortingGroup.Get(), nullptr);
  EXPECT_EQ(Find<Prop_Foot>("props/cup/foot")->propParent.Get(), cup);
  EXPECT_EQ(Find<ENV_FloorCollider>("counter")->collidesWith, ENV_FloorCollider::FloorCollidesWith::Prop);
  EXPECT_EQ(Find<ENV_SurfaceEdge>("counter/end")->thisSide, ENV_SurfaceEdge::Side::Left);
  auto* bin = Find<ENV_Bin>("bin");
  EXPECT_FALSE(bin->binOpen);
  // The scene leaves the collider's enabled state unset, so it is the closed bin that switches its
  // drop area off.
  EXPECT_FALSE(bin->myCircleCollider2D->enabled());

  // Called by name rather than directly, so the test also fails if the method is no longer
  // registered for scene data to bind to.
  ASSERT_EQ(dh::CallMethod(*bin, "FlipBinLid", {}),
            dh::CallResult::Called);  // what a tap on the bin binds to
  EXPECT_TRUE(bin->binOpen);
  EXPECT_TRUE(bin->myCircleCollider2D->enabled());
}

TEST_F(PropSceneFile, PropsLandAreThrownAwayAndFlushed) {
  auto* cup = Find<Prop_Controller>("props/cup");
  auto* sheet = Find<Prop_Controller>("props/sheet");
  auto* jam = Find<Prop_Controller>("props/jam");

  // Both props are let go at the same spot and differ in their tag: the cup passes the counter and
  // reaches the floor, while the jam stops on the counter.
  CarryAndRelease(*cup, {0, 4});  // over the counter, which carries only unpurchased goods
  CarryAndRelease(*jam, {0, 4});
  // These frames move the jam as well, so it has normally come to rest by the time its own wait
  // begins.
  ASSERT_TRUE(RunUntilSettled(*cup));
  ASSERT_TRUE(RunUntilSettled(*jam));
  EXPECT_EQ(cup->mySortingGroup->sortingLayerName, "Floor03");
  // The resting height is the surface line plus the prop's floorOffset: 0 + 0.5 for the cup here,
  // 2 + 0.5 for the jam below.
  EXPECT_NEAR(cup->transform().Position().y, 0.5f, 1e-4);
  EXPECT_EQ(jam->mySortingGroup->sortingLayerName, "Shelves00");
  EXPECT_NEAR(jam->transform().Position().y, 2.5f, 1e-4);
  EXPECT_GT(cup->myOrderInLayer, jam->myOrderInLayer) << "the cup fell further and settled last";

  auto* bin = Find<ENV_Bin>("bin");
  // The lid must be open first, because a closed bin's drop area is disabled and could not catch
  // the cup.
  bin->FlipBinLid();
  world.Frame(kFrame);
  CarryAndRelease(*cup, {-10, 1});
  EXPECT_FALSE(cup->gameObject().ActiveSelf());
  EXPECT_TRUE(bin->myParticleSystem->IsPlaying());

  CarryAndRelease(*sheet, {10, 1});
  EXPECT_FALSE(sheet->gameObject().ActiveSelf());
  // The saved state has to record the flush too, not just the inactive object.
  EXPECT_TRUE(sheet->propSavedState.isDisabled);
  EXPECT_TRUE(Find<dh::ParticleSystem>("toilet")->IsPlaying());
}

}  // namespace
