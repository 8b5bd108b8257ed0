#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"

namespace dh {
namespace {

/// Counts the presses that reach it.
class PressCounter : public Component {
  DH_COMPONENT(PressCounter)
  int presses = 0;
  void Pressed() { ++presses; }
  void Reflect(Reflector& r) override { r.method("Pressed", &PressCounter::Pressed); }
};

// Two 100-pixel buttons on a 1280x800 screen at the reference size: "left" centred at (100, 100),
// "right" at (400, 100).
class ButtonTapping : public testing::Test {
 protected:
  ButtonTapping() {
    world.System<Screen>().SetSize(1280, 800);
    left = MakeButton("left", 100);
    right = MakeButton("right", 400);
    world.Frame();
  }
  Button* MakeButton(const std::string& name, float x) {
    GameObject* o = world.CreateObject(name);
    auto* rect = o->AddComponent<ScreenRect>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->offset = {x, 100};
    rect->size = {100, 100};
    o->AddComponent<Image>();
    auto* counter = o->AddComponent<PressCounter>();
    auto* button = o->AddComponent<Button>();
    ButtonBinding binding;
    binding.target = o;
    binding.component = "PressCounter";
    binding.method = "Pressed";
    button->onPress = {binding};
    world.Awaken(o);
    counters.push_back(counter);
    return button;
  }
  int Presses(int i) const { return counters[i]->presses; }
  World world;
  Input& input = world.System<Input>();
  std::vector<PressCounter*> counters;
  Button *left, *right;
};

TEST_F(ButtonTapping, LiftOnTheButtonPressedPressesItOnce) {
  input.FingerDown(0, {100, 100});
  world.Frame();
  EXPECT_EQ(Presses(0), 0);  // a press waits for the lift
  input.FingerMove(0, {300, 300});
  world.Frame();
  input.FingerMove(0, {120, 90});  // back over it before lifting
  input.FingerUp(0);
  world.Frame();
  world.Frame();
  EXPECT_EQ(Presses(0), 1);
  input.FingerDown(0, {100, 100});
  input.FingerUp(0);  // a tap within one frame
  world.Frames(2);
  EXPECT_EQ(Presses(0), 2);
  EXPECT_EQ(Presses(1), 0);
}

TEST_F(ButtonTapping, LiftElsewhereCancelAndSwitchedOffButtonsPressNothing) {
  input.FingerDown(0, {100, 100});
  world.Frame();
  input.FingerMove(0, {400, 100});  // lifted over the other button
  input.FingerUp(0);
  world.Frame();
  input.FingerDown(1, {100, 100});
  world.Frame();
  input.FingerCancel(1);
  world.Frame();
  left->interactable = false;
  input.FingerDown(2, {100, 100});
  world.Frame();
  left->interactable = true;  // usable again before the lift: still no press
  input.FingerUp(2);
  world.Frame();
  input.FingerDown(3, {100, 100});
  world.Frame();
  left->gameObject().SetActive(false);
  input.FingerUp(3);
  world.Frame();
  EXPECT_EQ(Presses(0), 0);
  EXPECT_EQ(Presses(1), 0);
}

// Every finger presses on its own, whichever of them is the pointer.
TEST_F(ButtonTapping, SeveralFingersPressSeveralButtons) {
  input.FingerDown(0, {700, 500});  // the pointer, on nothing
  input.FingerDown(1, {100, 100});
  input.FingerDown(2, {400, 100});
  world.Frame();
  input.FingerUp(2);
  world.Frame();
  EXPECT_EQ(Presses(1), 1);
  input.FingerUp(1);
  input.FingerUp(0);
  world.Frame();
  EXPECT_EQ(Presses(0), 1);
  EXPECT_EQ(Presses(1), 1);
}

TEST_F(ButtonTapping, ButtonDestroyedWhileHeldIsNotPressed) {
  input.FingerDown(0, {100, 100});
  world.Frame();
  world.Destroy(&left->gameObject());
  world.Frame();
  input.FingerUp(0);
  world.Frame();
  EXPECT_EQ(Presses(1), 0);
  EXPECT_TRUE(world.GetLog().Lines().empty());
}

}  // namespace
}  // namespace dh
