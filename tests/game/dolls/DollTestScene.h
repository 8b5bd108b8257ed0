#pragma once
// A tiny doll-house for doll tests: dolls with their feet, body, arms, head, face and mouth, floor
// triggers, masks, seats and beds, built in code. The drawer parts are recording doubles, so the
// tests see what the doll tells them.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/DollHooks.h"
#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Face.h"
#include "game/dolls/Doll_Foot.h"
#include "game/dolls/Doll_Head.h"
#include "game/dolls/Doll_Mouth.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/Doll_Sleeve.h"
#include "game/dolls/ENV_Bed.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/dolls/ENV_Seat.h"
#include "game/state/PERSISTENCE.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {

class RecordingSlot : public CharacterDrawerSlotPart {
  GAMETEST_HOOK_DOUBLE(RecordingSlot, dollhook::kDrawerSlot)
  struct Call {
    bool occupied;
    int tab;
  };
  std::vector<Call> calls;
  void UpdateDollOccupancy(bool occupied, int tab) override { calls.push_back({occupied, tab}); }
};

class FixedTab : public CharacterDrawerTabPart {
  GAMETEST_HOOK_DOUBLE(FixedTab, dollhook::kDrawerTab)
  int number = 3;
  int TabNumber() const override { return number; }
  int sparkles = 0;
  void AnimateTab() override { ++sparkles; }
};

class FixedLaser : public FurColourSource {
  GAMETEST_HOOK_DOUBLE(FixedLaser, dollhook::kLaser)
  int colour = 0;
  int NextColour() override { return colour; }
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

  dh::Vec3 Position() const { return doll->transform().Position(); }
  const std::string& Layer() const { return group->sortingLayerName; }
  dh::Color HeadTint() const { return head->mySpriteRenderer->color; }
  dh::Color FurTint() const { return bodyPart->myBodySpriteRenderer->color; }
  /// The name of the sprite a part shows ("" for none).
  static std::string Shows(const dh::SpriteRenderer* renderer);
};

/// Pictures named after what they show, so that a test reads which one a part has.
std::shared_ptr<const dh::Sprite> Picture(const std::string& name);

struct DollOptions {
  dh::Vec3 position{0, 0, -11};
  bool shopDoll = false;
  bool withDrawerSlot = false;
};

class DollScene {
 public:
  dh::World world;

  /// A doll whose feet hang 0.9 below its pivot, standing still (kinematic) where it is put.
  TestDoll AddDoll(const DollOptions& options = {});
  /// A floor trigger on physics layer 10 whose object stands at `position`.
  dh::GameObject* AddFloor(int level, ENV_FloorCollider::FloorCollidesWith collidesWith, dh::Vec3 position,
                           dh::Vec2 size = {20, 0.4f});
  /// A play state with outfits 0 (plain, fur shows), 1 (a cape) and 2 (a cast); pictures are named
  /// "standing 1", "sitting 1", "straight sleeve 1", "bent sleeve 1", "cape 1" and so on.
  PERSISTENCE* AddPlayState();
  /// A seat trigger ("Chair") at `position` that seats its occupant at `seatPosition`.
  ENV_Seat* AddSeat(dh::Vec3 position, dh::Vec2 seatPosition, dh::Vec2 size = {1, 1});
  /// A bed trigger ("Bed") at `position` that lays its sleeper at `bedPosition`.
  ENV_Bed* AddBed(int bedNumber, dh::Vec3 position, dh::Vec2 bedPosition,
                  ENV_Bed::bedDirection direction = ENV_Bed::bedDirection::right,
                  ENV_Bed::blanketColour colour = ENV_Bed::blanketColour::green);
  /// Picks the doll up, carries it to `to` (one physics step there), and lets it go.
  void Carry(TestDoll& t, dh::Vec3 to);
  /// A static trigger with a tag and no component.
  dh::GameObject* AddArea(const std::string& tag, dh::Vec3 position, dh::Vec2 size, int layer = 0);
  /// How many log lines read exactly `line`.
  int LogCount(const std::string& line);
  /// Runs `steps` frames of one physics step each.
  void Steps(int steps = 1);
};

}  // namespace dolltest
