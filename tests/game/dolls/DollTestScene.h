#pragma once
// A tiny doll-house for doll tests: a world with the kit's dolls (tests/game/GameTestKit.h), floor
// triggers, masks, seats and beds. The drawer parts are recording doubles, so the tests see what the
// doll tells them.
#include <string>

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

using gametest::DollOptions;
using gametest::FixedTab;
using gametest::Picture;
using gametest::RecordingSlot;
using gametest::TestDoll;

class FixedLaser : public FurColourSource {
  GAMETEST_HOOK_DOUBLE(FixedLaser, dollhook::kLaser)
  int colour = 0;
  int NextColour() override { return colour; }
};

class DollScene {
 public:
  dh::World world;

  /// The kit's doll (gametest::AddDoll) in this scene.
  TestDoll AddDoll(const DollOptions& options = {}) { return gametest::AddDoll(world, options); }
  /// A floor trigger on physics layer 10 whose object stands at `position`.
  dh::GameObject* AddFloor(int level, ENV_FloorCollider::FloorCollidesWith collidesWith, dh::Vec3 position,
                           dh::Vec2 size = {20, 0.4f}) {
    return gametest::AddFloor(world, level, collidesWith, position, size);
  }
  /// A play state with the kit's three outfits (gametest::PlayStateOptions::outfits).
  PERSISTENCE* AddPlayState() { return gametest::AddPlayState(world, {.outfits = true}); }
  /// A seat trigger ("Chair") at `position` that seats its occupant at `seatPosition`.
  ENV_Seat* AddSeat(dh::Vec3 position, dh::Vec2 seatPosition, dh::Vec2 size = {1, 1});
  /// A bed trigger ("Bed") at `position` that lays its sleeper at `bedPosition`.
  ENV_Bed* AddBed(int bedNumber, dh::Vec3 position, dh::Vec2 bedPosition,
                  ENV_Bed::bedDirection direction = ENV_Bed::bedDirection::right,
                  ENV_Bed::blanketColour colour = ENV_Bed::blanketColour::green);
  /// Picks the doll up, carries it to `to` (one physics step there), and lets it go.
  void Carry(TestDoll& t, dh::Vec3 to);
  /// A static trigger with a tag and no component.
  dh::GameObject* AddArea(const std::string& tag, dh::Vec3 position, dh::Vec2 size, int layer = 0) {
    return gametest::AddFixture(world, {tag, position, size, tag, layer});
  }
  /// How many log lines read exactly `line`.
  int LogCount(const std::string& line);
  /// Runs `steps` frames of one physics step each.
  void Steps(int steps = 1);
};

}  // namespace dolltest
