/*
 * Steps Animator state machines frame by frame and checks the current state, the end events and
 * the messages logged for wrong names. State and Transition build the tables, and EventLog sits on
 * the same object so that events can find its methods by name and leave a trace. Setting a trigger
 * only marks it; a following frame takes the transition. That frame's time already counts in the
 * new state, which the timings in these tests rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace dh {
namespace {

/// Stands in for a door or lift: records the operations its animation events call.
class EventLog : public Component {
  DH_COMPONENT(EventLog)
  std::vector<std::string> calls;
  void Opened() { calls.push_back("Opened"); }
  void Closed() { calls.push_back("Closed"); }
  void GoToFloor(int floor) { calls.push_back("GoToFloor " + std::to_string(floor)); }
  void Reflect(Reflector& r) override {
    // These strings are what an end event is matched against, so they have to equal the endEvent
    // names used in the tests. A name not registered is reported in the log instead of being
    // called.
    r.method("Opened", &EventLog::Opened);
    r.method("Closed", &EventLog::Closed);
    r.method("GoToFloor", &EventLog::GoToFloor);
  }
};

// A state without a next state is not left when its duration runs out, so a duration of 0 makes a
// resting state such as Closed. With a next state, a duration of 0 means it ends at once.
AnimatorState State(std::string name, float duration, std::string next = "", std::string event = "") {
  AnimatorState s;
  s.name = std::move(name);
  s.duration = duration;
  s.next = std::move(next);
  s.endEvent = std::move(event);
  return s;
}

// An empty from lets the transition leave whatever state is current. The braces fill
// AnimatorTransition in member order.
AnimatorTransition Transition(std::string from, std::string to, std::string parameter,
                              AnimatorCondition condition = AnimatorCondition::Trigger) {
  return {std::move(from), std::move(to), std::move(parameter), condition};
}

// A door: Closed -Open-> Opening (0.5 s) -> IsOpen -Close-> Closing (0.5 s) -> Closed.
class DoorAnimator : public testing::Test {
 protected:
  DoorAnimator() {
    object = world.CreateObject("door");
    animator = object->AddComponent<Animator>();
    log = object->AddComponent<EventLog>();
    // Tests change these states by index, so the order matters: 1 is Opening, 2 is IsOpen and 3 is
    // Closing. Closed comes first because the animator starts in the first state when no entry
    // state is named, as here.
    animator->states = {State("Closed", 0), State("Opening", 0.5f, "IsOpen", "Opened"), State("IsOpen", 0),
                        State("Closing", 0.5f, "Closed", "Closed")};
    animator->transitions = {Transition("Closed", "Opening", "Open"),
                             Transition("IsOpen", "Closing", "Close")};
    world.Awaken(object);
  }
  // Runs 50 frames per second of play. Adding 0.5 rounds to the nearest frame, since a product
  // such as 0.44 * 50 may land just below 22 and the cast would drop a frame.
  void Seconds(double s) { world.Frames(static_cast<int>(s * 50 + 0.5), 0.02); }
  World world;
  GameObject* object;
  Animator* animator;
  EventLog* log;
};

TEST_F(DoorAnimator, TriggerStartsTheStateAndItsEndCallsTheEventOnce) {
  EXPECT_EQ(animator->CurrentState(), "Closed");
  animator->SetTrigger("Open");
  world.Frame(0.02);
  EXPECT_EQ(animator->CurrentState(), "Opening");
  EXPECT_FALSE(animator->IsTriggerSet("Open"));  // used up by the transition
  // With the trigger's own frame this makes 0.46 s, still short of the 0.5 s of Opening. The 0.06
  // s that follow bring it to 0.52 s and end the state.
  Seconds(0.44);
  EXPECT_TRUE(log->calls.empty());
  Seconds(0.06);
  EXPECT_EQ(animator->CurrentState(), "IsOpen");
  EXPECT_EQ(log->calls, std::vector<std::string>{"Opened"});
  Seconds(2);
  EXPECT_EQ(log->calls, std::vector<std::string>{"Opened"});
}

// A trigger set where no transition uses it waits until one does (two taps while a door moves).
TEST_F(DoorAnimator, TriggerWaitsForAStateThatUsesIt) {
  animator->SetTrigger("Open");
  // No transition out of Closed or Opening uses Close, so it stays set until IsOpen is reached.
  animator->SetTrigger("Close");
  world.Frame(0.02);
  EXPECT_EQ(animator->CurrentState(), "Opening");
  EXPECT_TRUE(animator->IsTriggerSet("Close"));
  Seconds(0.5);
  // Two more frames leave room for IsOpen to take the waiting trigger, however the end of Opening
  // falls between frames.
  Seconds(0.04);
  EXPECT_EQ(animator->CurrentState(), "Closing");
  Seconds(0.5);
  EXPECT_EQ(animator->CurrentState(), "Closed");
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Opened", "Closed"}));
  animator->SetTrigger("Close");
  // Closed has no use for Close, so without the reset the trigger would still be set after the
  // wait.
  animator->ResetTrigger("Close");
  Seconds(0.2);
  EXPECT_FALSE(animator->IsTriggerSet("Close"));
}

TEST_F(DoorAnimator, DisabledAnimatorKeepsItsTimeAndParameters) {
  animator->SetTrigger("Open");
  world.Frame(0.02);
  animator->SetEnabled(false);
  // Longer than the whole of Opening, so the state would have ended if time still counted. Once
  // enabled again it goes on from 0.02 s and ends within the next 0.5 s.
  Seconds(1);
  EXPECT_EQ(animator->CurrentState(), "Opening");
  EXPECT_TRUE(log->calls.empty());
  animator->SetEnabled(true);
  Seconds(0.5);
  EXPECT_EQ(log->calls, std::vector<std::string>{"Opened"});
}

// One long frame runs through every state it covers, firing each end event in order.
TEST_F(DoorAnimator, LongFrameEndsSeveralStatesInOrder) {
  for (AnimatorState& s : animator->states) s.duration = 0.1f;
  // IsOpen now leads on by itself, so no Close trigger is needed. The two frames give 0.32 s:
  // Opening, IsOpen and Closing use 0.1 s each, and 0.02 s is left for Closed, which has no next
  // state.
  animator->states[2].next = "Closing";
  animator->SetTrigger("Open");
  world.Frame(0.02);
  EXPECT_TRUE(log->calls.empty());
  world.Frame(0.3);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Opened", "Closed"}));
  EXPECT_EQ(animator->CurrentState(), "Closed");
  EXPECT_NEAR(animator->StateTime(), 0.02, 1e-5);  // the time left over runs on in the new state
}

TEST_F(DoorAnimator, EventArgumentsAndMistakesInEvents) {
  animator->states[1].endEvent = "GoToFloor";
  animator->states[1].argKind = ArgKind::Int;
  animator->states[1].intArg = 2;
  animator->states[3].endEvent = "NoSuchOperation";
  animator->SetTrigger("Open");
  world.Frame(0.02);
  Seconds(0.5);
  EXPECT_EQ(log->calls, std::vector<std::string>{"GoToFloor 2"});
  animator->states[1].argKind = ArgKind::String;  // GoToFloor takes an int
  animator->SetTrigger("Close");
  // Covers the 0.5 s of Closing with room to spare. The failed event must not hold the state back,
  // because the Open trigger below is only used from Closed.
  Seconds(0.6);
  EXPECT_TRUE(
      world.GetLog().Contains("Animator on door event NoSuchOperation names no operation of its object"));
  animator->SetTrigger("Open");
  Seconds(0.6);
  // The list is unchanged: an event with the wrong kind of argument is logged and its method is
  // not called.
  EXPECT_EQ(log->calls, std::vector<std::string>{"GoToFloor 2"});
  EXPECT_TRUE(
      world.GetLog().Contains("Animator on door event GoToFloor(\"\") has the wrong argument for EventLog"));
}

struct BoolCase {
  std::string name;
  AnimatorCondition condition;
  bool value;
  bool leaves;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const BoolCase& c, std::ostream* os) {
  *os << c.name;
}

class BoolTransition : public testing::TestWithParam<BoolCase> {};

TEST_P(BoolTransition, LeavesOnlyWhenTheConditionHolds) {
  World world;
  GameObject* o = world.CreateObject("lamp");
  auto* animator = o->AddComponent<Animator>();
  animator->states = {State("Idle", 0), State("Lit", 0.2f)};
  // This transition can leave from any state, Lit included, so a condition that stays true could
  // lead to Lit again on every frame.
  animator->transitions = {Transition("", "Lit", "on", GetParam().condition)};
  world.Awaken(o);
  animator->SetBool("on", GetParam().value);
  EXPECT_EQ(animator->GetBool("on"), GetParam().value);
  world.Frames(3, 0.02);
  EXPECT_EQ(animator->CurrentState(), GetParam().leaves ? "Lit" : "Idle");
  // A condition that keeps holding does not restart the state it led to.
  if (GetParam().leaves) {
    // Three frames of 0.02 s all count. Entering Lit anew each frame would leave the time at 0.02.
    EXPECT_NEAR(animator->StateTime(), 0.06, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoolTransition,
                         testing::Values(BoolCase{"TrueOnTrue", AnimatorCondition::IfTrue, true, true},
                                         BoolCase{"TrueOnFalse", AnimatorCondition::IfTrue, false, false},
                                         BoolCase{"FalseOnFalse", AnimatorCondition::IfFalse, false, true},
                                         BoolCase{"FalseOnTrue", AnimatorCondition::IfFalse, true, false}),
                         [](const testing::TestParamInfo<BoolCase>& info) { return info.param.name; });

TEST(AnimatorStates, AnyStateTransitionLoopingStateAndStateSprite) {
  World world;
  GameObject* o = world.CreateObject("head");
  auto* renderer = o->AddComponent<SpriteRenderer>();
  auto* animator = o->AddComponent<Animator>();
  auto* log = o->AddComponent<EventLog>();
  auto blink = std::make_shared<Sprite>();
  AnimatorState idle = State("Idle", 0.25f, "", "Opened");
  idle.loop = true;
  AnimatorState blinking = State("Blink", 0.1f, "Idle");
  blinking.sprite = blink;
  // Idle is second in the list, so it has to be named to be the starting state.
  animator->entryState = "Idle";
  animator->states = {blinking, idle};
  animator->transitions = {Transition("", "Blink", "Blink")};
  world.Awaken(o);
  // The end event fires once per cycle, at 0.25, 0.5, 0.75 and 1 s. The 51st frame brings the time
  // to 1.02 s, so rounding at the last boundary cannot lose the fourth call.
  world.Frames(51, 0.02);  // just over one second: four cycles of Idle
  EXPECT_EQ(log->calls.size(), 4u);
  animator->SetTrigger("Blink");
  world.Frame(0.02);
  EXPECT_EQ(animator->CurrentState(), "Blink");
  EXPECT_EQ(renderer->sprite, blink);
  animator->SetTrigger("Blink");  // from any state, even the one it leads to
  world.Frame(0.02);
  // The time would be 0.04 if Blink had simply run on. A trigger restarts the state it leads to,
  // unlike a bool condition that keeps holding.
  EXPECT_NEAR(animator->StateTime(), 0.02, 1e-6);
  // Together with the 0.02 s already spent this is 0.12 s, past the 0.1 s of Blink.
  world.Frames(5, 0.02);
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

// States of no duration that lead into each other would never let a frame end.
TEST(AnimatorStates, StatesEndingInALoopWithoutTimeStopAndAreLogged) {
  World world;
  GameObject* o = world.CreateObject("spinner");
  auto* animator = o->AddComponent<Animator>();
  auto* log = o->AddComponent<EventLog>();
  animator->states = {State("A", 0, "B", "Opened"), State("B", 0, "A")};
  world.Awaken(o);
  world.Frame(0.02);
  EXPECT_TRUE(
      world.GetLog().Contains("Animator on spinner stopped: its states end in a loop that takes no time"));
  const std::size_t calls = log->calls.size();
  // How many rounds run before the animator gives up is left open; what counts is that the event
  // was called and that later frames add no calls.
  EXPECT_GT(calls, 0u);
  world.Frames(3, 0.02);
  EXPECT_EQ(log->calls.size(), calls);
}

TEST(AnimatorStates, UnknownStateNamesAreLoggedAndIgnored) {
  World world;
  GameObject* o = world.CreateObject("lift");
  auto* animator = o->AddComponent<Animator>();
  animator->entryState = "Missing";
  animator->states = {State("Idle", 0)};
  animator->transitions = {Transition("Idle", "Nowhere", "Go")};
  world.Awaken(o);
  world.Frame();
  // With an unknown entry state the animator falls back to the first state in the list.
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_TRUE(world.GetLog().Contains("Animator on lift has no state named Missing"));
  animator->SetTrigger("Go");
  world.Frame();
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_TRUE(world.GetLog().Contains("Animator on lift has no state named Nowhere"));
  // Play looks the name up at once, so the message is there without another frame.
  animator->Play("Elsewhere");
  EXPECT_TRUE(world.GetLog().Contains("Animator on lift has no state named Elsewhere"));
}

}  // namespace
}  // namespace dh
