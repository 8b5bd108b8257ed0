#pragma once
// Test doubles for the prop kinds and holders a prop reaches through its hooks and stand-ins. Each
// records what the prop's pick-up and release told it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Headwear.h"
#include "game/core/PropPaw.h"
#include "game/core/StackedCostume.h"
#include "game/dolls/Doll_Controller.h"
#include "game/props/PropHooks.h"

namespace props_test {

/// A doll's paw: side and holding state set by the test.
class TestPaw : public dh::Component, public PropPaw {
  DH_COMPONENT(TestPaw)
  int side = 1;
  bool holding = false;
  bool unpurchased = false;
  bool bent = false;
  dh::GameObject* item = nullptr;
  std::vector<bool> holdingStatusCalls;

  bool CurrentlyHoldingProp() const override { return holding; }
  int ThisArm() const override { return side; }
  void UpdateHoldingStatus(bool isHoldingProp) override {
    holding = isHoldingProp;
    holdingStatusCalls.push_back(isHoldingProp);
  }
  void MarkPropUnpurchased() override { unpurchased = true; }
  void SetItemBeingHeld(dh::GameObject* prop) override { item = prop; }
  void BendArm(bool hasBeenBent) override { bent = hasBeenBent; }
};

/// A costume that may be held only once stacked.
class TestCostume : public dh::Component, public StackedCostume {
  DH_COMPONENT(TestCostume)
  bool stacked = false;
  bool IsStacked() const override { return stacked; }
};

/// Stands in for the kind component named `type` that a released prop is put onto (a plate).
class TestReceiver : public dh::Component, public PropReceiver {
 public:
  std::string type = "XMAS_Plate";
  std::vector<dh::GameObject*> added, removed;

  std::string_view TypeName() const override { return type; }
  std::unique_ptr<dh::Component> NewOfSameType() const override { return dh::MakeComponent<TestReceiver>(); }
  void AddProp(dh::GameObject& prop) override { added.push_back(&prop); }
  void RemoveProp(dh::GameObject& prop) override { removed.push_back(&prop); }
};

/// Stands in for the kind component named `type` that reacts to a pick-up.
class TestSelectHook : public dh::Component, public PropSelectHandler {
 public:
  std::string type = "Prop_Candy";
  int selects = 0;

  std::string_view TypeName() const override { return type; }
  std::unique_ptr<dh::Component> NewOfSameType() const override {
    return dh::MakeComponent<TestSelectHook>();
  }
  void OnSelect() override { ++selects; }
};

/// Stands in for the kind component named `type` that is a food tray; it notes each call it gets.
class TestKind : public dh::Component, public FoodTrayHook {
 public:
  std::string type = "HOSPITAL_Tray";
  std::vector<std::string> calls;

  std::string_view TypeName() const override { return type; }
  std::unique_ptr<dh::Component> NewOfSameType() const override { return dh::MakeComponent<TestKind>(); }
  void RepositionFoodProps() override { calls.push_back("reposition"); }
};

/// A hat that records whether it was offered to a head.
class TestHat : public dh::Component, public Headwear {
  DH_COMPONENT(TestHat)
  dh::GameObject* offeredHead = nullptr;
  bool offeredOver = false;
  bool rotated = false;
  int direction = 0;
  bool hidesAccessory = false;
  bool accessoryHidden = false;

  void TuckDollEars(bool) override {}
  void SetOnWigStand(bool) override {}
  bool IsRotated() const override { return rotated; }
  void ClearRotated() override { rotated = false; }
  int HatDirection() const override { return direction; }
  bool HidesWigAccessory() const override { return hidesAccessory; }
  void HideWigAccessory(bool hide) override { accessoryHidden = hide; }
  void CheckIfDollShouldWearHat(dh::GameObject* head, bool over) override {
    offeredHead = head;
    offeredOver = over;
  }
};

}  // namespace props_test
