/*
 * Injects finger and mouse events into Input and checks the touch list and the pointer that the
 * following frames show. The touch cases are tables: for each frame the steps are injected, the
 * world runs one frame, and the list, written as text, is compared with the expected string.
 * Injected events wait for a frame, and a touch shows one phase per frame, so what does not fit
 * appears in later frames even without new input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace dh {
namespace {

// Touches written compactly: "0:Began@(10,20)+(0,0)".
std::string Describe(const std::vector<Touch>& touches) {
  // Each touch ends with a space, so expected strings do too, and an empty list gives an empty
  // string. The phase's numeric value indexes the table of names, which therefore has to follow
  // the order of the values.
  std::ostringstream out;
  for (const Touch& t : touches) {
    out << t.fingerId << ':' << DhEnumInfo(t.phase).names[static_cast<int>(t.phase)] << "@(" << t.position.x
        << ',' << t.position.y << ")+(" << t.deltaPosition.x << ',' << t.deltaPosition.y << ") ";
  }
  return out.str();
}

using Step = std::function<void(Input&)>;
// The lambdas made here and below capture by value, because they run long after the builder has
// returned: the cases are set up at registration, while the Input exists only inside the test.
Step Down(int id, float x, float y) {
  return [=](Input& in) { in.FingerDown(id, {x, y}); };
}
Step Move(int id, float x, float y) {
  return [=](Input& in) { in.FingerMove(id, {x, y}); };
}
Step Up(int id) {
  return [=](Input& in) { in.FingerUp(id); };
}
Step Cancel(int id) {
  return [=](Input& in) { in.FingerCancel(id); };
}

// A frame with no steps lets time pass without input, which shows held touches and events left
// over from earlier frames.
struct Frame {
  std::vector<Step> before;  // injected before the frame
  std::string touches;       // what the frame's list then shows
};

struct PhaseCase {
  std::string name;
  std::vector<Frame> frames;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const PhaseCase& c, std::ostream* os) {
  *os << c.name;
}

class TouchPhases : public testing::TestWithParam<PhaseCase> {};

// One World serves all frames of a case, so fingers stay down and waiting events carry over from
// one row to the next.
TEST_P(TouchPhases, FromInjection) {
  World world;
  Input& input = world.System<Input>();
  int n = 0;
  for (const Frame& f : GetParam().frames) {
    for (const Step& step : f.before) step(input);
    world.Frame();
    EXPECT_EQ(Describe(input.Touches()), f.touches) << "frame " << n++;
  }
}

// Deltas count from the position last shown: moves to (4, 0) and (9, 1) after a begin at (0, 0)
// merge into one Moved with (9, 1). A move to the same place shows as Stationary. A second Down of
// a finger already down acts as a move, from (4, 4) to (6, 6) with delta (2, 2). A finger that
// lifts and returns goes to the end of the list.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchPhases,
    testing::Values(
        PhaseCase{"DownHoldMoveUp",
                  {{{Down(0, 10, 20)}, "0:Began@(10,20)+(0,0) "},
                   {{}, "0:Stationary@(10,20)+(0,0) "},
                   {{Move(0, 15, 18)}, "0:Moved@(15,18)+(5,-2) "},
                   {{Move(0, 15, 18)}, "0:Stationary@(15,18)+(0,0) "},
                   {{Up(0)}, "0:Ended@(15,18)+(0,0) "},
                   {{}, ""}}},
        PhaseCase{"TapWithinOneFrameShowsBothPhases",
                  {{{Down(3, 5, 5), Up(3)}, "3:Began@(5,5)+(0,0) "}, {{}, "3:Ended@(5,5)+(0,0) "}, {{}, ""}}},
        PhaseCase{"MovesWithinAFrameMergeAfterTheBegin",
                  {{{Down(0, 0, 0), Move(0, 4, 0), Move(0, 9, 1)}, "0:Began@(0,0)+(0,0) "},
                   {{}, "0:Moved@(9,1)+(9,1) "}}},
        PhaseCase{
            "MoveThenLiftInOneFrameEndsWhereItMoved",
            {{{Down(1, 0, 0)}, "1:Began@(0,0)+(0,0) "}, {{Move(1, 3, 4), Up(1)}, "1:Ended@(3,4)+(3,4) "}}},
        PhaseCase{
            "Cancel",
            {{{Down(0, 1, 1)}, "0:Began@(1,1)+(0,0) "}, {{Cancel(0)}, "0:Canceled@(1,1)+(0,0) "}, {{}, ""}}},
        PhaseCase{"TwoTapsOfOneFingerInOneFrame",
                  {{{Down(0, 1, 1), Up(0), Down(0, 7, 7), Up(0)}, "0:Began@(1,1)+(0,0) "},
                   {{}, "0:Ended@(1,1)+(0,0) "},
                   {{}, "0:Began@(7,7)+(0,0) "},
                   {{}, "0:Ended@(7,7)+(0,0) "},
                   {{}, ""}}},
        PhaseCase{"EventsOfAFingerThatIsNotDownAreDropped",
                  {{{Move(2, 1, 1), Up(2), Cancel(2)}, ""},
                   {{Down(2, 4, 4), Down(2, 6, 6)}, "2:Began@(4,4)+(0,0) "},
                   {{}, "2:Moved@(6,6)+(2,2) "}}},
        PhaseCase{
            "ListIsInTheOrderFingersWentDown",
            {{{Down(5, 1, 1)}, "5:Began@(1,1)+(0,0) "},
             {{Down(0, 2, 2), Down(9, 3, 3)},
              "5:Stationary@(1,1)+(0,0) 0:Began@(2,2)+(0,0) 9:Began@(3,3)+(0,0) "},
             {{Up(5)}, "5:Ended@(1,1)+(0,0) 0:Stationary@(2,2)+(0,0) 9:Stationary@(3,3)+(0,0) "},
             {{Down(5, 8, 8)}, "0:Stationary@(2,2)+(0,0) 9:Stationary@(3,3)+(0,0) 5:Began@(8,8)+(0,0) "}}},
        PhaseCase{"HighFingerIdsAreKept",
                  {{{Down(12, 1, 2)}, "12:Began@(1,2)+(0,0) "}, {{Up(12)}, "12:Ended@(1,2)+(0,0) "}}}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return info.param.name; });

TEST(PointerTest, FollowsTheFirstFingerDownUntilItLifts) {
  World world;
  Input& input = world.System<Input>();
  input.MouseMove({3, 4});
  world.Frame();
  EXPECT_EQ(input.GetPointer().position, (Vec2{3, 4}));
  EXPECT_FALSE(input.GetPointer().pressed);
  // Both fingers go down in the same frame, so the order of injection decides that finger 1
  // becomes the pointer.
  input.FingerDown(1, {10, 10});
  input.FingerDown(2, {50, 50});
  world.Frame();
  EXPECT_TRUE(input.GetPointer().pressed);
  EXPECT_TRUE(input.GetPointer().pressedThisFrame);
  EXPECT_EQ(input.GetPointer().fingerId, 1);
  // Finger 2 is moved first to show that its position does not leak into the pointer, which has to
  // end at (12, 10).
  input.FingerMove(2, {60, 60});
  input.FingerMove(1, {12, 10});
  input.MouseMove({0, 0});  // ignored while pressed
  world.Frame();
  EXPECT_FALSE(input.GetPointer().pressedThisFrame);
  EXPECT_EQ(input.GetPointer().position, (Vec2{12, 10}));
  input.FingerUp(1);
  world.Frame();
  EXPECT_FALSE(input.GetPointer().pressed);
  EXPECT_TRUE(input.GetPointer().releasedThisFrame);
  // The position outlives the lift, so code handling the release can still tell where it happened.
  EXPECT_EQ(input.GetPointer().position, (Vec2{12, 10}));
  world.Frame();  // finger 2 is still down, but the pointer waits for a new press
  EXPECT_FALSE(input.GetPointer().pressed);
  // Finger 3 takes over although finger 2 has been down longer: the pointer goes to a new press,
  // not to a finger already held.
  input.FingerDown(3, {70, 70});
  world.Frame();
  EXPECT_EQ(input.GetPointer().fingerId, 3);
}

}  // namespace
}  // namespace dh
