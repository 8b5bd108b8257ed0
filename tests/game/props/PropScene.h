#pragma once
// A small scene for prop tests: the run-wide prop list, and the kit's surfaces, props and fixtures
// (tests/game/GameTestKit.h) with the fixtures props interact with (bins, toilets, doors). Frames are
// 0.02 s long, so every frame runs exactly one physics step.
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
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/props/ENV_Bin.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Foot.h"
#include "game/state/PERSISTENCE.h"
#include "tests/game/GameTestKit.h"

namespace props_test {

using gametest::Carries;

inline constexpr double kFrame = gametest::kStep;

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
    propList = gametest::AddPropList(world);
  }

  /// A trigger box on `layer`, live at once.
  dh::GameObject* Area(const std::string& name, dh::Vec3 at, dh::Vec2 size, int layer = 0,
                       const std::string& tag = "Untagged") {
    return gametest::AddFixture(world, {name, at, size, tag, layer});
  }

  /// A landing surface 20 units wide whose floor line is `y`.
  dh::GameObject* Surface(int level, float y, Carries carries = Carries::Both, int layer = Layer::kFloor,
                          const std::string& tag = "Untagged") {
    return gametest::AddSurface(
        world, {.level = level, .line = {0, y, 0}, .carries = carries, .layer = layer, .tag = tag});
  }

  /// The kit's resting prop (gametest::AddProp) under the prop list, started by one frame.
  Prop_Controller* Prop(dh::Vec3 at, const std::string& tag = "Untagged", const std::string& name = "Prop") {
    Prop_Controller* prop = gametest::AddProp(world, {at, tag, name, propList});
    world.Frame(kFrame);  // Start: the prop takes the prop list as its parent of reference
    return prop;
  }

  /// A loose doll ("Doll", on the dolls' layer) whose body, a 3 x 2.5 trigger "Doll body" tagged "Doll",
  /// is centred on `bodyAt`.
  Doll_Controller* LooseDoll(dh::Vec3 bodyAt) {
    dh::GameObject* doll = world.CreateObject("Doll");
    doll->layer = Layer::kDoll;
    dh::GameObject* body = Area("Doll body", bodyAt, {3, 2.5f}, Layer::kDoll, std::string(Tag::kDoll));
    body->SetParent(doll);
    auto* status = doll->AddComponent<Doll_Controller>();
    world.Awaken(doll);
    return status;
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
    dh::GameObject* o = gametest::AddFixture(
        world, {.name = "Toilet", .position = at, .tag = std::string(Tag::kToilet), .awake = false});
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
