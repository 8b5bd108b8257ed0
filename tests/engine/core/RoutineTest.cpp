/*
 * Pins down when coroutine routines run, wait, end and get freed. A routine is started through a
 * component and resumed by the world's frames, while it and the probes write to one shared
 * journal. The tests empty that journal with TakeJournal, often filter it by prefix, and compare
 * the lines in order. Frame tags show when a step ran, and Local shows when a routine's locals
 * were destroyed, so both timing and cleanup can be read from the same list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestProbe.h"

namespace dh::test {
namespace {

using Lines = std::vector<std::string>;

/// A routine local that notes when it is destroyed.
struct Local {
  std::string name;
  explicit Local(std::string n) : name(std::move(n)) {}
  // Without copies, one local gives exactly one destroyed line, which the counts below depend on.
  Local(const Local&) = delete;
  ~Local() { Note(name + " destroyed"); }
};

// The count is 0 until the first Frame call and 1 during it, so @0 marks work done before any
// frame.
std::string FrameTag(World& w) {
  return "@" + std::to_string(w.Time().frameCount);
}

// The name is taken by value because a coroutine keeps its parameters in its own frame. A
// reference to the caller's temporary would dangle after the first wait.
Routine Counter(World* w, std::string name, int steps) {
  Local local(name + ".local");
  Note(name + ".0" + FrameTag(*w));
  for (int i = 1; i <= steps; ++i) {
    co_await WaitFrame{};
    Note(name + "." + std::to_string(i) + FrameTag(*w));
  }
}

Routine Forever(std::string name) {
  Local local(name + ".local");
  for (;;) co_await WaitFrame{};
}

Routine AfterSeconds(World* w, double seconds) {
  co_await WaitSeconds(seconds);
  Note("woke" + FrameTag(*w));
}

// Gives each test a live owner with a live child. Awaken on the owner covers the child too, and
// SetUp then drops the Awake and OnEnable lines. Start has not run yet, so it still shows up in
// the first frame of a test.
class RoutineTest : public CoreTest {
 protected:
  void SetUp() override {
    owner = Make("owner");
    child = Make("child", owner);
    world.Awaken(owner);
    TakeJournal();
  }
  Probe& OwnerProbe() { return ProbeOf(owner); }
  GameObject* owner = nullptr;
  GameObject* child = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheCallAndEachWaitIsOneFrame) {
  RoutineHandle h = OwnerProbe().StartRoutine(Counter(&world, "r", 2));
  // The first step has already run by the time StartRoutine returns, with no frame in between.
  EXPECT_EQ(TakeJournal(), (Lines{"r.0@0"}));
  EXPECT_TRUE(h.Running());

  world.Frame(0.001);
  // Frame waits resume after every Update and before the first LateUpdate. Frames of 0.001 s are
  // far shorter than a physics step, so no FixedUpdate lines appear.
  EXPECT_EQ(TakeJournal(), (Lines{"owner.Start", "child.Start", "owner.Update", "child.Update", "r.1@1",
                                  "owner.LateUpdate", "child.LateUpdate"}));
  world.Frame(0.001);
  EXPECT_EQ(TakeJournal(), (Lines{"owner.Update", "child.Update", "r.2@2", "r.local destroyed",
                                  "owner.LateUpdate", "child.LateUpdate"}));
  EXPECT_FALSE(h.Running());
  // A finished routine also leaves the world's list; a handle that reports false is not enough.
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineStartedDuringUpdateResumesNextFrame) {
  OwnerProbe().actions["Update"] = [this](Probe& p) {
    // Frame 1 still has its resume point ahead when this runs. The new routine must be passed over
    // there, or the result would be r.1@1 instead of r.1@2.
    if (world.Time().frameCount == 1) p.StartRoutine(Counter(&world, "r", 1));
  };
  world.Frames(3, 0.001);
  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("r."); });
  EXPECT_EQ(got, (Lines{"r.0@1", "r.1@2", "r.local destroyed"}));
}

// Routines started while a scene loads belong to that frame: a one-frame wait ends in the next.
TEST_F(RoutineTest, RoutineStartedDuringSceneLoadWaitsAFullFrame) {
  world.Scenes().SetBuild({std::make_shared<CodeScene>("s", [this](World&) {
    Make("loaded")->GetComponent<Probe>()->actions["OnEnable"] = [this](Probe& p) {
      p.StartRoutine(Counter(&world, "r", 1));
    };
  })});
  world.Frame(0.001);
  // The load is carried out in frame 2, where OnEnable starts the routine, hence r.0@2. Resuming
  // it at that same frame's resume point would give r.1@2 instead of r.1@3.
  world.Scenes().LoadScene(0);
  world.Frames(2, 0.001);
  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("r."); });
  EXPECT_EQ(got, (Lines{"r.0@2", "r.1@3", "r.local destroyed"}));
}

struct SecondsCase {
  const char* name;
  // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
  // the struct.
  friend void PrintTo(const SecondsCase& c, std::ostream* os) { *os << c.name; }
  double frameTime;
  double seconds;
  // Counted from the frame in which the wait began. With frames of 0.3 s and a wait of 0.5 s, the
  // elapsed time is 0.3 and then 0.6, so the wake frame is 2.
  int wakeFrame;
};

class WaitSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitSecondsTest, WakesInTheFirstFrameThatReachesTheTime) {
  const SecondsCase& c = GetParam();
  world.Frame(c.frameTime);  // start a little into the run
  const int startFrame = static_cast<int>(world.Time().frameCount);
  OwnerProbe().StartRoutine(AfterSeconds(&world, c.seconds));
  TakeJournal();
  // Two frames more than needed are run, so a late wake shows up with the wrong tag and a second
  // wake as an extra line.
  for (int i = 0; i < c.wakeFrame + 2; ++i) world.Frame(c.frameTime);
  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("woke"); });
  EXPECT_EQ(got, (Lines{"woke@" + std::to_string(startFrame + c.wakeFrame)}));
}

INSTANTIATE_TEST_SUITE_P(
    Core, WaitSecondsTest,
    ::testing::Values(SecondsCase{"ExactTenths", 0.1, 0.5, 5}, SecondsCase{"ExactSteps", 0.02, 0.1, 5},
                      SecondsCase{"Quarters", 0.25, 0.5, 2}, SecondsCase{"Overshoot", 0.3, 0.5, 2},
                      SecondsCase{"SixtyHertzSecond", 1 / 60.0, 1.0, 60},
                      SecondsCase{"JustOverAFrame", 0.1, 0.1000001, 2}, SecondsCase{"Zero", 0.1, 0.0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A wait begun inside a physics step counts from that step's time, not from the frame's.
TEST_F(RoutineTest, SecondsBegunInAPhysicsStepCountFromTheStep) {
  OwnerProbe().actions["FixedUpdate"] = [this](Probe& p) {
    // Step 1 is at 0.02, so the wait ends at 0.07. Counted from the frame's time of 0.1 it would
    // end at 0.15 and wake in frame 2.
    if (world.Time().fixedStepCount == 1) p.StartRoutine(AfterSeconds(&world, 0.05));
  };
  world.Frame(0.1);  // steps at 0.02 .. 0.10: the wait ends at 0.07, inside this frame
  world.Frame(0.1);
  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("woke"); });
  EXPECT_EQ(got, (Lines{"woke@1"}));
}

Routine PhysicsWaiter(World* w, int steps) {
  for (int i = 0; i < steps; ++i) {
    co_await WaitPhysicsStep{};
    Note("physics." + std::to_string(w->Time().fixedStepCount));
  }
}

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterEachStep) {
  OwnerProbe().actions["FixedUpdate"] = [](Probe&) { Note("fixed"); };
  // Four waits but only three steps: the routine is still waiting when the test ends, and the
  // world has to free it.
  OwnerProbe().StartRoutine(PhysicsWaiter(&world, 4));
  // The time adds up over frames to 0.01, 0.04 and 0.06, which crosses a 0.02 step zero, two and
  // then one times. Within a step, FixedUpdate comes before the resume.
  world.Frame(0.01);  // no step: no resume
  world.Frame(0.03);  // steps 1 and 2
  world.Frame(0.02);  // step 3
  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("physics") && l != "fixed"; });
  EXPECT_EQ(got, (Lines{"fixed", "physics.1", "fixed", "physics.2", "fixed", "physics.3"}));
}

Routine Inner(World* w, Lines* order) {
  Local local("inner.local");
  order->push_back("inner.begin" + FrameTag(*w));
  co_await WaitFrame{};
  order->push_back("inner.end" + FrameTag(*w));
}

// Awaiting another routine starts it on the spot and suspends this one until it ends. Both write
// to the caller's list, which must outlive them.
Routine Outer(World* w, Lines* order) {
  order->push_back("outer.begin" + FrameTag(*w));
  co_await Inner(w, order);
  order->push_back("outer.after" + FrameTag(*w));
  co_await Inner(w, order);
  order->push_back("outer.end" + FrameTag(*w));
}

TEST_F(RoutineTest, SubRoutineRunsInlineAndTheCallerContinuesWhenItEnds) {
  Lines order;
  OwnerProbe().StartRoutine(Outer(&world, &order));
  EXPECT_EQ(order, (Lines{"outer.begin@0", "inner.begin@0"}));
  world.Frames(3, 0.001);
  // The end of the first Inner, the caller's next line and the start of the second Inner all fall
  // in frame 1. Handing control back costs no extra frame, so two one-frame waits finish in frame
  // 2.
  EXPECT_EQ(order, (Lines{"outer.begin@0", "inner.begin@0", "inner.end@1", "outer.after@1", "inner.begin@1",
                          "inner.end@2", "outer.end@2"}));
  Lines got = TakeJournal();
  EXPECT_EQ(std::count(got.begin(), got.end(), "inner.local destroyed"), 2);
}

Routine WaitFor(World* w, RoutineHandle other) {
  co_await other;
  Note("waiter" + FrameTag(*w));
}

TEST_F(RoutineTest, WaitingForAnotherRoutineEndsWhenItFinishesOrIsStopped) {
  RoutineHandle worker = OwnerProbe().StartRoutine(Counter(&world, "worker", 2));
  OwnerProbe().StartRoutine(WaitFor(&world, worker));
  RoutineHandle forever = ProbeOf(child).StartRoutine(Forever("forever"));
  OwnerProbe().StartRoutine(WaitFor(&world, forever));
  world.Frames(3, 0.001);
  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("waiter"); });
  // The worker ends in frame 2 and its waiter goes on in that same frame. The other waiter stays
  // suspended because its target has no end.
  EXPECT_EQ(got, (Lines{"waiter@2"}));

  ProbeOf(child).StopRoutine(forever);
  // Stopping destroys the locals inside the call. The waiter itself goes on only in the next
  // frame, number 4.
  EXPECT_EQ(TakeJournal(), (Lines{"forever.local destroyed"}));
  world.Frame(0.001);
  got = TakeJournal();
  EXPECT_EQ(std::count(got.begin(), got.end(), "waiter@4"), 1);

  OwnerProbe().StartRoutine(WaitFor(&world, worker));  // already over: continues at once
  EXPECT_EQ(TakeJournal(), (Lines{"waiter@4"}));
}

// ---- what stops a routine ----

struct StopCase {
  const char* name;
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
  std::function<void(GameObject* owner, GameObject* child, World& w)> act;
  bool stops;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

// Two nested routines with a local each, so a stop has to unwind the whole chain and not just the
// innermost body.
Routine NestedForever(std::string name) {
  Local outer(name + ".outer");
  co_await Forever(name);
}

TEST_P(RoutineStopTest, StopsAtOnceAndDestroysLocals) {
  const StopCase& c = GetParam();
  RoutineHandle h = ProbeOf(child).StartRoutine(NestedForever("r"));
  world.Frame(0.001);
  TakeJournal();

  // No frame runs between this and the check below, so the stop has to be complete when the call
  // returns, even for Destroy.
  c.act(owner, child, world);

  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("r."); });
  if (c.stops) {
    // The inner routine is torn down before the one awaiting it.
    EXPECT_EQ(got, (Lines{"r.local destroyed", "r.outer destroyed"}));
    EXPECT_FALSE(h.Running());
  } else {
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(h.Running());
  }
  // Reactivating never brings a stopped routine back.
  owner->SetActive(true);
  child->SetActive(true);
  world.Frames(2, 0.001);
  EXPECT_EQ(h.Running(), !c.stops);
}

INSTANTIATE_TEST_SUITE_P(
    Core, RoutineStopTest,
    ::testing::Values(
        StopCase{"DeactivateObject", [](GameObject*, GameObject* c, World&) { c->SetActive(false); }, true},
        StopCase{"DeactivateParent", [](GameObject* o, GameObject*, World&) { o->SetActive(false); }, true},
        StopCase{"DestroyObject", [](GameObject*, GameObject* c, World& w) { w.Destroy(c); }, true},
        StopCase{"DestroyParent", [](GameObject* o, GameObject*, World& w) { w.Destroy(o); }, true},
        StopCase{"DestroyStartingComponent",
                 [](GameObject*, GameObject* c, World& w) { w.Destroy(c->GetComponent<Probe>()); }, true},
        StopCase{"StopAllRoutines",
                 [](GameObject*, GameObject* c, World&) { c->GetComponent<Probe>()->StopAllRoutines(); },
                 true},
        StopCase{"DisableComponent",
                 [](GameObject*, GameObject* c, World&) { c->GetComponent<Probe>()->SetEnabled(false); },
                 false},
        StopCase{"DisableAndReenable",
                 [](GameObject*, GameObject* c, World&) {
                   c->GetComponent<Probe>()->SetEnabled(false);
                   c->GetComponent<Probe>()->SetEnabled(true);
                 },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

Routine WaitPhysicsForever(std::string name) {
  Local local(name + ".local");
  for (;;) {
    co_await WaitPhysicsStep{};
    Note(name + ".step");
  }
}

// A routine of an object destroyed between two physics steps of one frame must not run again.
TEST_F(RoutineTest, DestroyInFixedUpdateStopsPhysicsWaitsBeforeTheNextStep) {
  ProbeOf(child).StartRoutine(WaitPhysicsForever("r"));
  // The frame spans three steps of 0.02 s. FixedUpdate precedes the resume within step 1, so the
  // routine is gone before its first wait could end and writes no step line.
  OwnerProbe().actions["FixedUpdate"] = [this](Probe&) {
    if (world.Time().fixedStepCount == 1) world.Destroy(child);
  };
  world.Frame(0.06);
  Lines got = TakeJournal();
  EXPECT_EQ(std::count(got.begin(), got.end(), "r.step"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "r.local destroyed"), 1);
}

// The routine's frame cannot be freed while its own code is executing, so a stop from inside takes
// effect at the next co_await. That is why the local is destroyed after the self.after line.
Routine DeactivateSelf(GameObject* self) {
  Local local("self.local");
  co_await WaitFrame{};
  self->SetActive(false);
  Note("self.after");  // the step that stops the routine still runs to its next wait
  co_await WaitFrame{};
  Note("self.resumed");
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  ProbeOf(child).StartRoutine(DeactivateSelf(child));
  world.Frames(3, 0.001);
  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("self."); });
  EXPECT_EQ(got, (Lines{"self.after", "self.local destroyed"}));
}

Routine Throws(World* w, int afterFrames) {
  Local local("thrower.local");
  // With zero frames the loop is skipped and the throw happens in the first step, inside
  // StartRoutine.
  for (int i = 0; i < afterFrames; ++i) co_await WaitFrame{};
  throw std::runtime_error("boom");
}

Routine CallsThrower(World* w) {
  co_await Throws(w, 1);
  Note("caller resumed");
}

TEST_F(RoutineTest, ThrowingRoutineIsStoppedAndLogged) {
  // The exception does not leave StartRoutine. The caller gets back a handle that is no longer
  // running, plus a log line.
  RoutineHandle first = OwnerProbe().StartRoutine(Throws(&world, 0));
  EXPECT_FALSE(first.Running());
  EXPECT_TRUE(world.GetLog().Contains("Routine stopped: boom"));
  EXPECT_EQ(TakeJournal(), (Lines{"thrower.local destroyed"}));
  // The nested part compares the full log, so the first message must be gone.
  world.GetLog().Clear();

  RoutineHandle nested = OwnerProbe().StartRoutine(CallsThrower(&world));
  world.Frames(2, 0.001);
  EXPECT_FALSE(nested.Running());
  // A throw in the inner routine ends the awaiting one as well, and the pair logs one message, not
  // two.
  EXPECT_EQ(world.GetLog().Lines(), (Lines{"Routine stopped: boom"}));
  Lines got = TakeJournal();
  EXPECT_EQ(std::count(got.begin(), got.end(), "caller resumed"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "thrower.local destroyed"), 1);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
  child->SetActive(false);
  TakeJournal();
  // Calling Counter only creates the routine; its body waits for StartRoutine. A refusal therefore
  // leaves the journal empty, without even a destroyed line, because the local was never built.
  RoutineHandle h = ProbeOf(child).StartRoutine(Counter(&world, "r", 1));
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(TakeJournal().empty()) << "never stepped";
  EXPECT_EQ(world.Routines().Count(), 0u);
  EXPECT_TRUE(world.GetLog().Contains("Routine not started: child is inactive"));
}

// Takes a pointer to the handle because the handle does not exist yet when the routine is created.
// It is filled in once StartRoutine returns, after the first step, so the wait has to come before
// the read.
Routine StopsItself(Component* c, RoutineHandle* self) {
  Local local("stopper.local");
  co_await WaitFrame{};
  c->StopRoutine(*self);
  Note("stopper.after");
  co_await WaitFrame{};
  Note("stopper.resumed");
}

TEST_F(RoutineTest, RoutineCanStopItself) {
  RoutineHandle h;
  h = OwnerProbe().StartRoutine(StopsItself(&OwnerProbe(), &h));
  world.Frames(3, 0.001);
  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("stopper"); });
  EXPECT_EQ(got, (Lines{"stopper.after", "stopper.local destroyed"}));
}

// Routines still waiting when the run ends are freed with the world (the sanitizer build checks).
TEST(RoutineLifetime, WaitingRoutinesAreFreedWithTheWorld) {
  // This test does not use the fixture, so it clears the shared journal itself.
  Journal().clear();
  {
    World world;
    GameObject* o = world.CreateObject("o");
    Probe* p = o->AddComponent<Probe>();
    world.Awaken(o);
    p->StartRoutine(NestedForever("end"));
    world.Frame(0.001);
  }
  Lines got = TakeJournal();
  std::erase_if(got, [](const std::string& l) { return !l.starts_with("end."); });
  EXPECT_EQ(got, (Lines{"end.local destroyed", "end.outer destroyed"}));
}

}  // namespace
}  // namespace dh::test
