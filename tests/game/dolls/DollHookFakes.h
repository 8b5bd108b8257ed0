#pragma once
// Stand-ins for the props and the camera that a doll's parts reach through the hooks of
// game/dolls/DollHooks.h. Each answers to the type name its hook is looked up by and records what
// it was told.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/dolls/DollHooks.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {

class FakeHat : public dh::Component, public WornHat {
  GAMETEST_HOOK_DOUBLE(FakeHat, dollhook::kHat)
  std::vector<dh::GameObject*> wornOn;
  bool isRotated = false;
  int hatDirection = -1;
  void CheckIfDollShouldWearHat(dh::GameObject* head, bool over) override {
    if (over) wornOn.push_back(head);
  }
  void SetRotated(bool rotated) override { isRotated = rotated; }
  void SetHatDirection(int direction) override { hatDirection = direction; }
};

class FakeAccessory : public dh::Component, public WornAccessory {
  GAMETEST_HOOK_DOUBLE(FakeAccessory, dollhook::kAccessory)
  int positioned = 0;
  bool isRotated = false;
  int accessoryDirection = -1;
  void PositionAccessory() override { ++positioned; }
  void SetRotated(bool rotated) override { isRotated = rotated; }
  void SetAccessoryDirection(int direction) override { accessoryDirection = direction; }
};

class FakeFood : public dh::Component, public MouthFood {
  GAMETEST_HOOK_DOUBLE(FakeFood, dollhook::kFood)
  struct Call {
    bool over;
    dh::Collider2D* mouth;
  };
  std::vector<Call> calls;
  void OverMouth(bool over, dh::Collider2D* mouth) override { calls.push_back({over, mouth}); }
};

class FakeDrink : public dh::Component, public MouthDrink {
  GAMETEST_HOOK_DOUBLE(FakeDrink, dollhook::kDrink)
  std::vector<dh::Collider2D*> mouths;
  void OverMouth(dh::Collider2D* mouth) override { mouths.push_back(mouth); }
};

}  // namespace dolltest
