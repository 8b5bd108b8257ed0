#pragma once
// What game tests share: one way to build each thing a scene of a test holds (dolls, props, the
// surfaces they stand on, fixtures, the run-wide records), simulated fingers on the main camera's
// screen with the camera and touch router they need, and a build written in memory.
//
// A scene for a test, in a few lines:
//
//   dh::World world;
//   dh::GameObject* props = gametest::AddPropList(world);
//   gametest::AddSurface(world, {.level = 2, .line = {0, -3, 0}});
//   Prop_Controller* cup = gametest::AddProp(world, {.position = {0, 2, -12}, .parent = props});
//   gametest::TestDoll doll = gametest::AddDoll(world, {.position = {3, 0, -11}});
//   world.Frame(gametest::kStep);  // starts them; every frame of kStep is one physics step
//
// Builders wake what they build unless they say otherwise; options left out take the values most
// tests want. The area kits (dolls/DollTestScene.h, props/PropScene.h, fixtures/FixtureScene.h) hold a
// world with these builders and the helpers their area's tests share. Fakes stand in only for what
// the game reaches through its hooks (GAMETEST_HOOK_DOUBLE, below); everything else is the real class.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneBuild.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/DollHooks.h"
#include "game/dolls/ENV_FloorCollider.h"

/// Makes a test double answer to the type name of `hook`, so that the game's hook look-ups reach it.
#define GAMETEST_HOOK_DOUBLE(Type, hook)                            \
 public:                                                            \
  std::string_view TypeName() const override {                      \
    return (hook).typeName;                                         \
  }                                                                 \
  std::unique_ptr<::dh::Component> NewOfSameType() const override { \
    return ::dh::MakeComponent<Type>();                             \
  }                                                                 \
                                                                    \
 public:

class Doll_Arm;
class Doll_Body;
class Doll_Controller;
class Doll_Face;
class Doll_Head;
class Doll_Mouth;
class Doll_Persistence;
class Input_Controller;
class PERSISTENCE;
class Prop_Controller;
namespace dh {
class BoxCollider2D;
class Rigidbody2D;
class SortingGroup;
struct Sprite;
class SpriteRenderer;
}  // namespace dh

namespace gametest {

/// One frame that runs exactly one physics step.
inline constexpr double kStep = 0.02;

// ---------------------------------------------------------------- the run-wide records

/// Options of the run-wide play state.
struct PlayStateOptions {
  /// Outfits 0 (plain, fur shows), 1 (a cape) and 2 (a cast); pictures are named "standing 1",
  /// "sitting 1", "straight sleeve 1", "bent sleeve 1", "cape 1" and so on.
  bool outfits = false;
};
/// The run-wide play state ("PlayState"), awake.
PERSISTENCE* AddPlayState(dh::World& world, const PlayStateOptions& options = {});
/// The run-wide prop list ("Props"), awake.
dh::GameObject* AddPropList(dh::World& world);

// ---------------------------------------------------------------- surfaces and fixtures

using Carries = ENV_FloorCollider::FloorCollidesWith;

/// A floor, shelf or table top that props and dolls land on.
struct SurfaceOptions {
  int level = 1;
  /// Whatever settles on the surface stands on this line (the object's position).
  dh::Vec3 line{0, 0, 0};
  Carries carries = Carries::Both;
  float width = 20;
  /// How far the trigger reaches above and below the line.
  float above = 0.1f, below = 0.1f;
  int layer = Layer::kFloor;
  std::string tag = "Untagged";
};
/// A live floor trigger ("Floor<level>") with its ENV_FloorCollider.
dh::GameObject* AddSurface(dh::World& world, const SurfaceOptions& options);

/// Shorthand: a live floor trigger of `level` whose box of `size` is centred on `position`.
inline dh::GameObject* AddFloor(dh::World& world, int level, Carries collidesWith, dh::Vec3 position,
                                dh::Vec2 size, int layer = Layer::kFloor,
                                const std::string& tag = "Untagged") {
  return AddSurface(world, {level, position, collidesWith, size.x, size.y / 2, size.y / 2, layer, tag});
}
/// Shorthand: a live floor trigger of `level` whose floor line is `line` and whose trigger, `width`
/// wide, reaches `depth` below the line (0.1 above it), as the builds' front floors do so that
/// whatever is let go below the line still lands on it.
inline dh::GameObject* AddDeepFloor(dh::World& world, int level, Carries collidesWith, dh::Vec3 line,
                                    float width, float depth, int layer = Layer::kFloor,
                                    const std::string& tag = "Untagged") {
  return AddSurface(world, {level, line, collidesWith, width, 0.1f, depth, layer, tag});
}

/// A fixed thing of the room: a door, a seat, a bin's drop area, something to tap.
struct FixtureOptions {
  std::string name = "Fixture";
  dh::Vec3 position{0, 0, 0};
  dh::Vec2 size{1, 1};
  std::string tag = "Untagged";
  int layer = 0;
  /// A trigger box, or a solid one (what a finger taps).
  bool trigger = true;
  dh::GameObject* parent = nullptr;
  /// Woken at once; otherwise the test adds the fixture's own components and wakes it.
  bool awake = true;
};
/// An object with a box collider of `size` and no component of its own.
dh::GameObject* AddFixture(dh::World& world, const FixtureOptions& options);

/// A trigger box of `size` on `object`.
dh::BoxCollider2D* AddTriggerBox(dh::GameObject& object, dh::Vec2 size);
/// Shorthand: a live static trigger named `name` with a tag and a layer and no component of its own.
inline dh::GameObject* AddTrigger(dh::World& world, const std::string& name, const std::string& tag,
                                  int layer, dh::Vec3 position, dh::Vec2 size) {
  return AddFixture(world, {name, position, size, tag, layer});
}

// ---------------------------------------------------------------- props

struct PropOptions {
  dh::Vec3 position{0, 0, -11};
  std::string tag = "Untagged";
  std::string name = "Prop";
  /// Usually the prop list (AddPropList); null puts the prop at the root.
  dh::GameObject* parent = nullptr;
};
/// A resting prop, awake: a 1 x 1 trigger box, a kinematic body, a sorting group, a picture, a sound
/// and a foot sensor along its bottom edge; its pivot rests 0.5 above the floor line. Its first frame
/// starts it (it takes its parent as the prop list of reference).
Prop_Controller* AddProp(dh::World& world, const PropOptions& options = {});

// ---------------------------------------------------------------- dolls

/// The drawer slot a doll reports to; it records each report.
class RecordingSlot : public CharacterDrawerSlotPart {
  GAMETEST_HOOK_DOUBLE(RecordingSlot, dollhook::kDrawerSlot)
  struct Call {
    bool occupied;
    int tab;
  };
  std::vector<Call> calls;
  void UpdateDollOccupancy(bool occupied, int tab) override { calls.push_back({occupied, tab}); }
};

/// The drawer tab of a doll, with the number the test gives it; it counts its sparkles.
class FixedTab : public CharacterDrawerTabPart {
  GAMETEST_HOOK_DOUBLE(FixedTab, dollhook::kDrawerTab)
  int number = 3;
  int TabNumber() const override { return number; }
  int sparkles = 0;
  void AnimateTab() override { ++sparkles; }
};

/// One doll and the parts the tests look at.
struct TestDoll {
  Doll_Controller* doll = nullptr;
  dh::Rigidbody2D* body = nullptr;
  dh::SortingGroup* group = nullptr;
  dh::BoxCollider2D* foot = nullptr;
  Doll_Body* bodyPart = nullptr;
  Doll_Head* head = nullptr;
  Doll_Face* face = nullptr;
  Doll_Mouth* mouth = nullptr;
  Doll_Arm* leftArm = nullptr;
  Doll_Arm* rightArm = nullptr;
  dh::GameObject* blanket = nullptr;
  dh::GameObject* seatContact = nullptr;
  Doll_Persistence* persistence = nullptr;
  RecordingSlot* slot = nullptr;

  dh::Vec3 Position() const;
  const std::string& Layer() const;
  dh::Color HeadTint() const;
  dh::Color FurTint() const;
  /// The name of the sprite a part shows ("" for none).
  static std::string Shows(const dh::SpriteRenderer* renderer);
};

struct DollOptions {
  dh::Vec3 position{0, 0, -11};
  bool shopDoll = false;
  /// A drawer slot (a RecordingSlot) and tab (a FixedTab) that the doll reports to.
  bool withDrawerSlot = false;
};
/// A doll with its feet (0.9 below its pivot), body, arms, head, face and mouth, standing still
/// (kinematic) where it is put; awake.
TestDoll AddDoll(dh::World& world, const DollOptions& options = {});

/// Pictures named after what they show, so that a test reads which one a part has (null for "").
std::shared_ptr<const dh::Sprite> Picture(const std::string& name);

// ---------------------------------------------------------------- fingers, camera, touch router

/// Fingers on the screen of the main camera. Points are world points at depth 0, turned into screen
/// points with the camera where it stands at the call.
class Fingers {
 public:
  explicit Fingers(dh::World& world) : world_(world) {}
  dh::Vec2 ScreenPoint(dh::Vec2 worldPoint) const;
  void Down(int finger, dh::Vec2 at) { Input().FingerDown(finger, ScreenPoint(at)); }
  void Move(int finger, dh::Vec2 to) { Input().FingerMove(finger, ScreenPoint(to)); }
  void Up(int finger) { Input().FingerUp(finger); }
  dh::Input& Input() const { return world_.System<dh::Input>(); }

 private:
  dh::World& world_;
};

/// The main camera, tagged "MainCamera", at (0, 0, -100); not yet awake.
dh::GameObject* AddMainCamera(dh::World& world);
/// A touch router whose drag area reaches from `xMin` to `xMax` and up to `yMax`; not yet awake.
Input_Controller* AddRouter(dh::World& world, float xMin, float xMax, float yMax);

/// Wakes every root built and not yet awake, as a scene load does, and runs a frame.
void WakeAll(dh::World& world);

// ---------------------------------------------------------------- a build written in memory

/// A test whose world plays a build written in memory, with every engine and game component type.
class MemoryBuildTest : public ::testing::Test {
 protected:
  /// Opens build `name` from `files` (its build.json and the scene files it names), loads the first
  /// scene and runs one frame of `frame` seconds; the first problem fails the test.
  void Play(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
            double frame);

  /// The component of type T on the object at id path `path`, or null.
  template <class T>
  T* Find(const std::string& path) {
    dh::GameObject* o = world.System<dh::ObjectIds>().Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  dh::World world;

 private:
  dh::ComponentRegistry registry_;
  std::shared_ptr<dh::SceneBuild> build_;
};

}  // namespace gametest
