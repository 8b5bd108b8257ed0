// Tap and pan recognition of the first finger, from how long it stays down and how far it travels.
#include "game/input/UserInputHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"

namespace {

struct Gesture {
  std::string name;
  double heldSeconds;  ///< from the frame the finger goes down to the frame it lifts
  float travel;        ///< pixels moved, spread evenly over the frames in between
  std::vector<std::string> events;
};
void PrintTo(const Gesture& g, std::ostream* os) {
  *os << g.name;
}

class UserInputHandlerTest : public testing::TestWithParam<Gesture> {
 protected:
  UserInputHandlerTest() {
    world.CreateObject("gestures")->AddComponent<UserInputHandler>();
    world.Awaken(world.Objects().front().get());
    Note(UserInputHandler::OnTap, "tap");
    Note(UserInputHandler::OnPanBegan, "pan began");
    Note(UserInputHandler::OnPanHeld, "pan held");
    Note(UserInputHandler::OnPanEnded, "pan ended");
  }
  void Note(dh::PerRun<UserInputHandler::TouchEvent>& event, const std::string& name) {
    event->Subscribe([this, name](const dh::Touch&) {
      if (events.empty() || events.back() != name) events.push_back(name);  // a held pan is noted once
    });
  }

  static constexpr double kFrame = 0.05;
  dh::World world;
  std::vector<std::string> events;
};

TEST_P(UserInputHandlerTest, RaisesWhatTheGestureIs) {
  const Gesture& g = GetParam();
  dh::Input& input = world.System<dh::Input>();
  input.FingerDown(0, {100, 100});
  world.Frame(kFrame);
  const int frames = static_cast<int>(g.heldSeconds / kFrame + 0.5) - 1;
  for (int i = 1; i <= frames; ++i) {
    input.FingerMove(0, {100 + g.travel * i / frames, 100});
    world.Frame(kFrame);
  }
  input.FingerUp(0);
  world.Frame(kFrame);
  EXPECT_EQ(events, g.events);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, UserInputHandlerTest,
    testing::Values(Gesture{"QuickStillTouchIsATap", 0.2, 0, {"tap"}},
                    Gesture{"ShortSmallMoveIsATap", 0.2, 40, {"tap"}},
                    Gesture{"ShortLongMoveIsNothing", 0.2, 60, {}},
                    Gesture{"HeldStillIsAPan", 0.5, 0, {"pan began", "pan ended"}},
                    Gesture{
                        "HeldAndMovedIsAPanThatIsHeld", 1.0, 300, {"pan began", "pan held", "pan ended"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
