/*
 * Builds SDL events by hand, passes them to the desktop input and reads the touches the game would
 * see. Handle puts each event into the world's Input, and the next world frame turns it into
 * touches, so every check runs a frame first. Mouse and fingers share one set of small ids, with
 * positions in window pixels and y pointing up.
 */
#include "app/desktop/DesktopInput.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

using dh::TouchPhase;

class DesktopInputTest : public ::testing::Test {
 protected:
  // The height of 300 is what flips y: 100 from the top becomes 200 from the bottom.
  static constexpr dh::Vec2 kWindow{400, 300};

  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so motion and button events must fill their own members.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    desktop.Handle(e, world.System<dh::Input>(), kWindow);
  }
  // SDL gives finger positions as fractions of the window, from the top left: (0.25, 0) becomes
  // (100, 300) here.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    desktop.Handle(e, world.System<dh::Input>(), kWindow);
  }
  /// The touches of the next frame as "id:phase@x,y".
  std::vector<std::string> NextFrame() {
    // Events handled so far become touches only in this frame, and each call moves the phases on.
    world.Frame();
    std::vector<std::string> seen;
    for (const dh::Touch& t : world.System<dh::Input>().Touches())
      seen.push_back(std::to_string(t.fingerId) + ":" +
                     dh::DhEnumInfo(t.phase).names[static_cast<int>(t.phase)] + "@" +
                     std::to_string(static_cast<int>(t.position.x)) + "," +
                     std::to_string(static_cast<int>(t.position.y)));
    return seen;
  }

  dh::World world;
  dh::app::DesktopInput desktop;
};

TEST_F(DesktopInputTest, TheLeftMouseButtonIsFingerZeroWithYUp) {
  Mouse(SDL_MOUSEMOTION, 10, 10);  // no button: only the pointer follows
  EXPECT_EQ(NextFrame(), std::vector<std::string>{});
  Mouse(SDL_MOUSEBUTTONDOWN, 40, 100, SDL_BUTTON_RIGHT);
  EXPECT_EQ(NextFrame(), std::vector<std::string>{});
  Mouse(SDL_MOUSEBUTTONDOWN, 40, 100);
  EXPECT_EQ(NextFrame(), std::vector<std::string>{"0:Began@40,200"});
  Mouse(SDL_MOUSEMOTION, 60, 50);
  EXPECT_EQ(NextFrame(), std::vector<std::string>{"0:Moved@60,250"});
  Mouse(SDL_MOUSEBUTTONUP, 70, 50);
  EXPECT_EQ(NextFrame(), std::vector<std::string>{"0:Ended@70,250"});
}

TEST_F(DesktopInputTest, TouchesGetStableSmallIdsAndMouseEventsMadeFromThemAreIgnored) {
  Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
  // SDL marks mouse events it makes from touches with this id. Were it not ignored, the same
  // finger would count twice and take id 1.
  Mouse(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERDOWN, 42, 0.25f, 0.0f);
  EXPECT_EQ(NextFrame(), (std::vector<std::string>{"0:Began@200,150", "1:Began@100,300"}));
  Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
  Finger(SDL_FINGERMOTION, 42, 0.5f, 1.0f);
  EXPECT_EQ(NextFrame(), (std::vector<std::string>{"0:Ended@200,150", "1:Moved@200,0"}));
  // The mouse asks for finger 0 and gets it now that the first touch has lifted.
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 290);
  // Finger 42 sent nothing in this frame, so it is Stationary. It is listed before the new touch,
  // as the order is not by id.
  EXPECT_EQ(NextFrame(), (std::vector<std::string>{"1:Stationary@200,0", "0:Began@10,10"}));
}

TEST_F(DesktopInputTest, LosingTheFocusCancelsEveryFingerDown) {
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  Mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
  NextFrame();
  desktop.CancelAll(world.System<dh::Input>());
  // The mouse went down second and so has id 1. Both are cancelled where they were last seen.
  EXPECT_EQ(NextFrame(), (std::vector<std::string>{"0:Canceled@200,150", "1:Canceled@0,300"}));
  Mouse(SDL_MOUSEBUTTONUP, 0, 0);  // the lift that comes after the focus returns is nobody's
  EXPECT_EQ(NextFrame(), std::vector<std::string>{});
}

}  // namespace
