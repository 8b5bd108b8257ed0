#pragma once
// A small scene for prop tests: the run-wide prop list, floors and shelves, props with their foot
// sensor, and the fixtures props interact with (bins, toilets, doors, the drawer, screen edges).
// Frames are 0.02 s long, so every frame runs exactly one physics step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/props/ENV_Bin.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Foot.h"
#include "game/state/PERSISTENCE.h"
#include "tests/game/GameTestKit.h"

namespace props_test {

using Carries = ENV_FloorCollider::FloorCollidesWith;

inline constexpr double kFrame = 0.02;

/// A cupboard door whose state the test sets.
class TestDoor : public dh::Component, public ClosableDoor {
  GAMETEST_HOOK_DOUBLE(TestDoor, prophook::kCupboardDoor)
  bool open = false;
  bool DoorOpen() const override { return open; }
};

/// A closet door whose state the test sets.
class TestClosetDoor : public TestDoor {
  GAMETEST_HOOK_DOUBLE(TestClosetDoor, prophook::kClosetDoor)
};

/// The door double that answers for a door tagged `tag`.
inline TestDoor* AddDoorState(dh::GameObject& door) {
  if (door.tag == Tag::kClosetDoor) return door.AddComponent<TestClosetDoor>();
  return door.AddComponent<TestDoor>();
}

class PropSceneTest : public ::testing::Test {
 protected:
  dh::World world;
  dh::GameObject* propList = nullptr;

  void SetUp() override {
    world.System<dh::PhysicsWorld>();
    propList = world.CreateObject("Props");
    propList->AddComponent<PERSIST_PROPS>();
    world.Awaken(propList);
  }

  /// A trigger box on `layer`, live at once.
  dh::GameObject* Area(const std::string& name, dh::Vec3 at, dh::Vec2 size, int layer = 0,
                       const std::string& tag = "Untagged") {
    return gametest::AddTrigger(world, name, tag, layer, at, size);
  }

  /// A landing surface 20 units wide whose floor line is `y`.
  dh::GameObject* Surface(int level, float y, Carries carries = Carries::Both, int layer = Layer::kFloor,
                          const std::string& tag = "Untagged") {
    return gametest::AddFloor(world, level, carries, {0, y, 0}, {20, 0.2f}, layer, tag);
  }

  /// A resting prop under the prop list: a 1 x 1 box, a body, a sorting group, a sound and a foot
  /// sensor along its bottom edge. Its pivot rests 0.5 above the floor line.
  Prop_Controller* Prop(dh::Vec3 at, const std::string& tag = "Untagged", const std::string& name = "Prop") {
    dh::GameObject* o = world.CreateObject(name, propList);
    o->tag = tag;
    o->layer = Layer::kProp;
    o->transform.SetPosition(at);
    o->AddComponent<dh::BoxCollider2D>()->isTrigger = true;
    o->AddComponent<dh::Rigidbody2D>()->isKinematic = true;
    o->AddComponent<dh::SortingGroup>();
    // A picture, so that the frame's draw list shows the prop.
    o->AddComponent<dh::SpriteRenderer>()->sprite = std::make_shared<dh::Sprite>();
    o->AddComponent<dh::AudioSource>()->clip = std::make_shared<dh::AudioClip>();
    dh::GameObject* foot = world.CreateObject("Foot", o);
    foot->transform.SetLocalPosition({0, -0.5f, 0});
    gametest::AddTriggerBox(*foot, {0.8f, 0.1f});
    foot->AddComponent<Prop_Foot>();
    auto* prop = o->AddComponent<Prop_Controller>();
    prop->floorOffset = 0.5f;
    world.Awaken(o);
    world.Frame(kFrame);  // Start: the prop takes the prop list as its parent of reference
    return prop;
  }

  /// A bin with its pictures, sounds, drop area and effect.
  ENV_Bin* Bin(dh::Vec3 at, bool open) {
    dh::GameObject* o = world.CreateObject("Bin");
    o->tag = std::string(Tag::kBin);
    o->transform.SetPosition(at);
    auto* bin = o->AddComponent<ENV_Bin>();
    bin->binOpen = open;
    bin->openLid = std::make_shared<dh::Sprite>();
    bin->closedLid = std::make_shared<dh::Sprite>();
    bin->openClip = std::make_shared<dh::AudioClip>();
    bin->closeClip = std::make_shared<dh::AudioClip>();
    bin->mySpriteRenderer = o->AddComponent<dh::SpriteRenderer>();
    bin->myAudioSource = o->AddComponent<dh::AudioSource>();
    auto* area = o->AddComponent<dh::CircleCollider2D>();
    area->radius = 1;
    area->isTrigger = true;
    bin->myCircleCollider2D = area;
    bin->myParticleSystem = o->AddComponent<dh::ParticleSystem>();
    world.Awaken(o);
    return bin;
  }

  /// A toilet: a tagged trigger with a sound and an effect, and no component of its own.
  dh::GameObject* Toilet(dh::Vec3 at) {
    dh::GameObject* o = world.CreateObject("Toilet");
    o->tag = std::string(Tag::kToilet);
    o->transform.SetPosition(at);
    o->AddComponent<dh::BoxCollider2D>()->isTrigger = true;
    o->AddComponent<dh::AudioSource>()->clip = std::make_shared<dh::AudioClip>();
    o->AddComponent<dh::ParticleSystem>();
    world.Awaken(o);
    return o;
  }

  void Run(double seconds) { world.Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  /// Picks the prop up and carries it to `to` (at the carrying depth -3) for one frame, so that the
  /// physics step reports what lies under it.
  void CarryTo(Prop_Controller& prop, dh::Vec2 to) {
    if (!prop.isSelected) prop.OnTouchBegan();
    prop.transform().SetPosition({to.x, to.y, -3});
    world.Frame(kFrame);
  }

  /// Runs frames until the prop has settled after its release (at most `seconds`).
  bool RunUntilSettled(Prop_Controller& prop, double seconds = 3) {
    for (int i = 0; i < seconds / kFrame && prop.hasBeenReleased; ++i) world.Frame(kFrame);
    return !prop.hasBeenReleased;
  }

  static std::string LayerOf(const Prop_Controller& prop) { return prop.mySortingGroup->sortingLayerName; }
  static bool Kinematic(const Prop_Controller& prop) { return prop.myRigidbody2D->isKinematic; }
  static dh::Vec3 At(const Prop_Controller& prop) { return prop.transform().Position(); }
};

}  // namespace props_test
