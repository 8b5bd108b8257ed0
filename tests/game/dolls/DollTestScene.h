#pragma once
// A tiny doll-house for doll tests: dolls with a foot, body, head and face, floor triggers, masks and
// seats, built in code. The body, head, face and drawer parts are recording doubles, so the tests see
// what the doll tells them.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DollBodyPart.h"
#include "game/core/DollFacePart.h"
#include "game/core/DollHeadPart.h"
#include "game/dolls/DollHooks.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Foot.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {

class RecordingBody : public DollBodyPart {
  DH_COMPONENT(RecordingBody)
  std::vector<bool> seatedCalls;
  bool isStandingOnFloor = false;
  float floorYposition = 0;
  int currentOutfitIndex = -1;
  dh::Color fur;

  void DollHasBeenSeated(bool seated) override {
    seatedCalls.push_back(seated);
    isStandingOnFloor = false;
  }
  void StandOnFloor(float y) override {
    isStandingOnFloor = true;
    floorYposition = y;
  }
  void SetOutfitIndex(int index) override { currentOutfitIndex = index; }
  void TintFur(dh::Color c) override { fur = c; }
};

class RecordingHead : public DollHeadPart {
  DH_COMPONENT(RecordingHead)
  std::string dollSortingGroup;
  dh::Color tint;
  void SetDollSortingGroup(const std::string& name) override { dollSortingGroup = name; }
  void TintHead(dh::Color c) override { tint = c; }
};

class RecordingFace : public DollFacePart {
  DH_COMPONENT(RecordingFace)
  std::string dollSortingGroup;
  void SetDollSortingGroup(const std::string& name) override { dollSortingGroup = name; }
};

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
  RecordingBody* bodyPart = nullptr;
  RecordingHead* head = nullptr;
  RecordingFace* face = nullptr;
  Doll_Persistence* persistence = nullptr;
  RecordingSlot* slot = nullptr;

  dh::Vec3 Position() const { return doll->transform().Position(); }
  const std::string& Layer() const { return group->sortingLayerName; }
};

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
  /// A static trigger with a tag and no component.
  dh::GameObject* AddArea(const std::string& tag, dh::Vec3 position, dh::Vec2 size, int layer = 0);
  /// Runs `steps` frames of one physics step each.
  void Steps(int steps = 1);
};

}  // namespace dolltest
