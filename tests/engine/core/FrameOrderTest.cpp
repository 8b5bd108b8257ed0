/*
 * Checks the order of work inside a world's frame and the clock that drives it. Probes, an engine
 * system and two routines write to one shared journal, which a test empties after its setup and
 * compares after a frame. The fixed-step cases feed in frame lengths and count the physics steps
 * that result, with unused time carried over to the next frame. The last test covers how a world
 * creates and finds its systems.
 */
#include <gtest/gtest.h>

#include "TestProbe.h"

namespace dh::test {
namespace {

using Lines = std::vector<std::string>;

/// An engine module that writes its frame points to the journal.
class JournalSystem : public WorldSystem {
 public:
  explicit JournalSystem(World&) {}
  void BeginFrame(World&) override { Note("system.BeginFrame"); }
  void PhysicsStep(World&) override { Note("system.PhysicsStep"); }
  void EndFrame(World&) override { Note("system.EndFrame"); }
};

// Suspends before its first note, so starting the routine writes nothing. It is resumed once per
// frame, after the Update calls and before LateUpdate; the endless loop is fine because each turn
// gives control back at the wait.
Routine EveryFrame() {
  for (;;) {
    co_await WaitFrame{};
    Note("routine.Frame");
  }
}

// Resumed once per physics step, after the systems' PhysicsStep, so a frame with two steps gets
// two notes.
Routine EveryPhysicsStep() {
  for (;;) {
    co_await WaitPhysicsStep{};
    Note("routine.PhysicsStep");
  }
}

class FrameOrderTest : public CoreTest {};

TEST_F(FrameOrderTest, OneFrameRunsItsStagesInOrder) {
  world.System<JournalSystem>();
  GameObject* a = Make("a");
  GameObject* victim = Make("victim");
  world.Awaken(std::vector<GameObject*>{a, victim});
  ProbeOf(a).StartRoutine(EveryFrame());
  ProbeOf(a).StartRoutine(EveryPhysicsStep());
  ProbeOf(a).actions["LateUpdate"] = [&](Probe&) { world.Destroy(victim); };
  world.Scenes().SetBuild({std::make_shared<CodeScene>("next", [this](World&) { Make("next"); })});
  world.Scenes().LoadScene(0);  // carried out at the start of the next frame
  // Subscribing after LoadScene is early enough, since the load waits for the next frame.
  world.Scenes().sceneLoaded.Subscribe([](int) { Note("sceneLoaded"); });
  // Drops the lines written while waking the objects, so that the comparison below sees the frame
  // alone.
  TakeJournal();

  world.Frame(0.04);  // two physics steps

  // The load destroys a before any stage runs, and its routines go with it: no routine line
  // appears. The new object is made in time to take part in the whole frame.
  EXPECT_EQ(
      TakeJournal(),
      (Lines{// 1. the scene load; the old scene's objects go, the new one's come
             "a.OnDisable", "a.OnDestroy", "victim.OnDisable", "victim.OnDestroy", "next.Awake",
             "next.OnEnable", "sceneLoaded", "system.BeginFrame",
             // 2. physics steps: Start first, FixedUpdate, the systems' step, physics-step waits
             "next.Start", "next.FixedUpdate", "system.PhysicsStep", "next.FixedUpdate", "system.PhysicsStep",
             // 3.-5.
             "next.Update", "next.LateUpdate", "system.EndFrame"}));
}

TEST_F(FrameOrderTest, StagesOfASteadyFrame) {
  world.System<JournalSystem>();
  GameObject* a = Make("a");
  GameObject* victim = Make("victim");
  world.Awaken(std::vector<GameObject*>{a, victim});
  ProbeOf(a).StartRoutine(EveryFrame());
  ProbeOf(a).StartRoutine(EveryPhysicsStep());
  // Destroy called in LateUpdate does not cut that call short: OnDisable and OnDestroy follow it,
  // still ahead of the systems' EndFrame.
  ProbeOf(victim).actions["LateUpdate"] = [&](Probe&) { world.Destroy(victim); };
  TakeJournal();

  world.Frame(0.04);

  // The Start calls come once, before the first of the two physics steps; the second step goes
  // straight to FixedUpdate.
  EXPECT_EQ(TakeJournal(),
            (Lines{"system.BeginFrame", "a.Start", "victim.Start", "a.FixedUpdate", "victim.FixedUpdate",
                   "system.PhysicsStep", "routine.PhysicsStep", "a.FixedUpdate", "victim.FixedUpdate",
                   "system.PhysicsStep", "routine.PhysicsStep", "a.Update", "victim.Update", "routine.Frame",
                   "a.LateUpdate", "victim.LateUpdate", "victim.OnDisable", "victim.OnDestroy",
                   "system.EndFrame"}));
}

struct StepCase {
  const char* name;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
  std::vector<double> frames;
  // Runs parallel to frames: entry i is the number of steps expected in frame i, so both lists
  // need the same length.
  std::vector<uint64_t> stepsPerFrame;
};

// Uses WithParamInterface because CoreTest already brings in the test base class, which
// TestWithParam would add a second time.
class FixedStepTest : public CoreTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTest, StepsFollowElapsedTime) {
  const StepCase& c = GetParam();
  uint64_t before = 0;
  double expectedTime = 0;
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    world.Frame(c.frames[i]);
    // The clock advances by the capped length, so a frame of 5 seconds adds kMaxFrameTime and the
    // rest is dropped.
    expectedTime += std::min(c.frames[i], World::kMaxFrameTime);
    EXPECT_EQ(world.Time().fixedStepCount - before, c.stepsPerFrame[i]) << "frame " << i;
    before = world.Time().fixedStepCount;
    EXPECT_NEAR(world.Time().time, expectedTime, 1e-12);
    EXPECT_EQ(world.Time().frameCount, i + 1);
  }
  // Physics time counts whole steps and may lag behind the frame clock: after one frame of 0.05 it
  // is 0.04, with 0.01 waiting.
  EXPECT_NEAR(world.Time().fixedTime, 0.02 * static_cast<double>(world.Time().fixedStepCount), 1e-9);
}

// LongFrames: 0.05 gives 2 steps and leaves 0.01, then 0.06 gives 3. CappedHitch: a third of a
// second gives 16 steps and leaves about 0.013, so the next 0.02 makes one more. TenthSeconds
// needs exactly 5 each time, so rounding must not lose a step.
INSTANTIATE_TEST_SUITE_P(Core, FixedStepTest,
                         ::testing::Values(StepCase{"OneStep", {0.02, 0.02, 0.02}, {1, 1, 1}},
                                           StepCase{"HalfSteps", {0.01, 0.01, 0.01, 0.01}, {0, 1, 0, 1}},
                                           StepCase{"SixtyHertz", {1 / 60.0, 1 / 60.0, 1 / 60.0}, {0, 1, 1}},
                                           StepCase{"LongFrames", {0.05, 0.05}, {2, 3}},
                                           StepCase{"TenthSeconds", {0.1, 0.1, 0.1}, {5, 5, 5}},
                                           StepCase{"ZeroFrame", {0.0, 0.02}, {0, 1}},
                                           // A hitch counts as at most a third of a second.
                                           StepCase{"CappedHitch", {5.0, 0.02}, {16, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameOrderTest, ClockAsComponentsSeeIt) {
  GameObject* a = Make("a");
  world.Awaken(a);
  std::vector<double> fixedNow, updateNow;
  // Now() depends on the caller's stage: physics time in FixedUpdate, frame time in Update. The
  // second frame's first step therefore sees 0.06 after an Update at 0.05.
  ProbeOf(a).actions["FixedUpdate"] = [&](Probe& p) { fixedNow.push_back(p.world().Time().Now()); };
  ProbeOf(a).actions["Update"] = [&](Probe& p) { updateNow.push_back(p.world().Time().Now()); };

  world.Frame(0.05);
  world.Frame(0.05);

  ASSERT_EQ(fixedNow.size(), 5u);
  for (std::size_t i = 0; i < fixedNow.size(); ++i) EXPECT_NEAR(fixedNow[i], 0.02 * (i + 1), 1e-9);
  ASSERT_EQ(updateNow.size(), 2u);
  EXPECT_NEAR(updateNow[0], 0.05, 1e-12);
  EXPECT_NEAR(updateNow[1], 0.10, 1e-12);
  EXPECT_FLOAT_EQ(world.Time().deltaTime, 0.05f);
  EXPECT_FLOAT_EQ(world.Time().fixedDeltaTime, 0.02f);
}

TEST_F(FrameOrderTest, ComponentsAddedDuringAPassWaitForTheNextFrame) {
  GameObject* a = Make("a");
  world.Awaken(a);
  // Uses up a's Start, so it is absent from the journal checked below; 0.001 is also too short for
  // a physics step.
  world.Frame(0.001);
  ProbeOf(a).actions["Update"] = [this](Probe&) {
    // The lookup keeps a later Update from making a second object.
    if (!world.Find("late")) world.Awaken(Make("late"));
  };
  TakeJournal();
  world.Frame(0.001);
  // Awake and OnEnable run inside the Awaken call, but the new object gets neither Update nor
  // LateUpdate in this frame.
  EXPECT_EQ(TakeJournal(), (Lines{"a.Update", "late.Awake", "late.OnEnable", "a.LateUpdate"}));
}

}  // namespace
}  // namespace dh::test

namespace dh::test {
namespace {

class CountingSystem : public WorldSystem {
 public:
  explicit CountingSystem(World&) {}
};

// Systems are looked up by type; each world has its own, made on first use, and a new world has
// none of a type even after the world before it made one.
TEST(WorldSystems, EachWorldMakesItsOwnOnFirstUseAndFindsOnlyItsOwn) {
  {
    // Lives in its own block so that it is destroyed before the second world is made.
    World first;
    EXPECT_EQ(first.FindSystem<CountingSystem>(), nullptr);
    CountingSystem& made = first.System<CountingSystem>();
    // Compares addresses: a second request must return the existing system, not a new one.
    EXPECT_EQ(&first.System<CountingSystem>(), &made);
    EXPECT_EQ(first.FindSystem<CountingSystem>(), &made);
    EXPECT_EQ(first.FindSystem<JournalSystem>(), nullptr) << "another type is not the same system";
  }
  World second;
  EXPECT_EQ(second.FindSystem<CountingSystem>(), nullptr);
  // Making one type of system must not bring another type into being.
  second.System<JournalSystem>();
  EXPECT_EQ(second.FindSystem<CountingSystem>(), nullptr);
  EXPECT_NE(second.FindSystem<JournalSystem>(), nullptr);
}

}  // namespace
}  // namespace dh::test
