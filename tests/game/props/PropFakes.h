#pragma once
// Test doubles for the location kinds and holders a prop reaches through its hooks. Each records
// what the prop's pick-up and release told it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Head.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Costume.h"
#include "game/props/Prop_Hat.h"

namespace props_test {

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
  std::string type = "HALLOWEEN_Candy";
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

}  // namespace props_test
