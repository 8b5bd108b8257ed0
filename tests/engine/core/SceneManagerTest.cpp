/*
 * Checks how scenes replace each other: when a requested load happens, what survives it, and what
 * a failed one leaves alone. The fixture registers three scenes built in code, and the third
 * reports a problem whenever it is prepared. LoadScene only queues a load for the next frame,
 * while LoadNow loads at once and returns its problems, with an empty list meaning success. Probes
 * journal their callbacks, so the order of teardown, setup and notification can be compared line
 * by line.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include "TestProbe.h"

namespace dh::test {
namespace {

using Lines = std::vector<std::string>;

/// A code scene whose preparation can report problems.
class CheckedScene : public CodeScene {
 public:
  // The problems are handed out again on every Prepare, so this scene can be tried repeatedly with
  // the same result.
  CheckedScene(std::vector<std::string> problems, std::function<void(World&)> build)
      : CodeScene("checked", std::move(build)), problems_(std::move(problems)) {}
  std::vector<std::string> Prepare() override { return problems_; }

 private:
  std::vector<std::string> problems_;
};

// Tests refer to the scenes by position: 0 is start, 1 is two roots and 2 is the one that fails.
// The builders create objects through the fixture's Make, so what they build carries a probe.
class SceneManagerTest : public CoreTest {
 protected:
  void SetUp() override {
    world.Scenes().SetBuild({
        std::make_shared<CodeScene>("start", [this](World&) { Make("start"); }),
        std::make_shared<CodeScene>("two roots",
                                    [this](World&) {
                                      // The inner Make runs first, so the parent exists before its
                                      // child is created.
                                      Make("r1child", Make("r1"));
                                      Make("r2");
                                    }),
        std::make_shared<CheckedScene>(Lines{"scene.json: /objects/0: unknown component type \"Nope\""},
                                       [this](World&) { Make("never"); }),
    });
  }
  Lines Without(const std::string& prefix) {
    Lines got = TakeJournal();
    std::erase_if(got, [&](const std::string& l) { return l.starts_with(prefix); });
    return got;
  }
};

TEST_F(SceneManagerTest, LoadIsCarriedOutAtTheStartOfTheNextFrame) {
  // Before any load the index is -1.
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), -1);
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0);
  GameObject* start = world.Find("start");
  ASSERT_NE(start, nullptr);
  // The request comes in the middle of a frame. The old scene must still finish that frame,
  // LateUpdate included, and stay the active one.
  ProbeOf(start).actions["Update"] = [this](Probe&) { world.Scenes().LoadScene(1); };
  TakeJournal();

  world.Frame(0.001);
  EXPECT_TRUE(world.Scenes().LoadPending());
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0);
  EXPECT_EQ(TakeJournal(), (Lines{"start.Start", "start.Update", "start.LateUpdate"}));

  std::vector<int> loaded;
  world.Scenes().sceneLoaded.Subscribe([&](int i) {
    loaded.push_back(i);
    Note("first subscriber");
  });
  world.Scenes().sceneLoaded.Subscribe([&](int) { Note("second subscriber"); });
  world.Frame(0.001);

  EXPECT_FALSE(world.Scenes().LoadPending());
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 1);
  EXPECT_EQ(loaded, (std::vector<int>{1}));
  // The order is the contract: the old scene says goodbye, then all Awakes run, then all
  // OnEnables, then the subscribers in the order they subscribed. Start and the first Update
  // follow within the same frame, so a subscriber sees objects that are enabled but not started.
  EXPECT_EQ(TakeJournal(),
            (Lines{"start.OnDisable", "start.OnDestroy", "r1.Awake", "r1child.Awake", "r2.Awake",
                   "r1.OnEnable", "r1child.OnEnable", "r2.OnEnable", "first subscriber", "second subscriber",
                   "r1.Start", "r1child.Start", "r2.Start", "r1.Update", "r1child.Update", "r2.Update",
                   "r1.LateUpdate", "r1child.LateUpdate", "r2.LateUpdate"}));
  EXPECT_EQ(world.Find("start"), nullptr);
  EXPECT_EQ(world.Find("r1child")->Parent(), world.Find("r1"));
}

TEST_F(SceneManagerTest, KeptRootsSurviveWithTheirChildren) {
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  GameObject* kept = Make("kept");
  GameObject* keptChild = Make("keptChild", kept);
  world.Awaken(kept);
  world.DontDestroyOnLoad(keptChild);  // keeps the child's root
  // The lambda captures nothing on purpose. The closure is a temporary that is gone after this
  // statement, while the routine lives on, so a capture would dangle.
  ProbeOf(kept).StartRoutine([]() -> Routine {
    for (;;) co_await WaitFrame{};
  }());
  TakeJournal();

  world.Scenes().LoadScene(1);
  world.Frame(0.001);

  EXPECT_EQ(world.Find("kept"), kept);
  EXPECT_EQ(world.Find("keptChild"), keptChild);
  // The routine on the kept object goes on waiting through the load.
  EXPECT_EQ(world.Routines().Count(), 1u);
  Lines got = TakeJournal();
  EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.starts_with("kept"); }),
            6)
      << "only Start, Update and LateUpdate of each, no goodbye";
  EXPECT_EQ(world.Find("start"), nullptr);
}

// An object that leaves a kept tree keeps belonging to the kept set, as a carried doll that was
// lifted out of its run-wide list does; an object moved into a kept tree joins it.
TEST_F(SceneManagerTest, KeptMembershipFollowsReparenting) {
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  GameObject* list = Make("list");
  GameObject* doll = Make("doll", list);
  GameObject* visitor = Make("visitor");
  world.Awaken(std::vector<GameObject*>{list, visitor});
  world.DontDestroyOnLoad(list);

  doll->SetParent(nullptr);     // lifted by a finger
  visitor->SetParent(list);     // a scene object registered with the list
  visitor->SetParent(nullptr);  // and lifted again
  GameObject* start = world.Find("start");
  // This object belongs to scene 0 and would go with the load. A brief stay under the list is
  // enough to make it kept, even after it leaves again.
  start->SetParent(list);
  start->SetParent(nullptr);
  EXPECT_TRUE(doll->KeptAcrossLoads());
  EXPECT_TRUE(visitor->KeptAcrossLoads());

  GameObject* scenic = Make("scenic");
  world.Awaken(scenic);
  GameObject* stray = Make("stray", list);
  world.Awaken(stray);
  // Membership comes from the tree an object is moved into. Moving to no parent changes nothing,
  // so doll stays kept while stray, now under scenic, loses it.
  stray->SetParent(scenic);  // moved into a scene tree: goes with the scene
  EXPECT_FALSE(stray->KeptAcrossLoads());

  world.Scenes().LoadScene(1);
  world.Frame(0.001);
  EXPECT_EQ(world.Find("doll"), doll);
  EXPECT_EQ(world.Find("visitor"), visitor);
  EXPECT_EQ(world.Find("start"), start);
  // Had stray held on to its earlier membership, it would still be found here.
  EXPECT_EQ(world.Find("stray"), nullptr);
  EXPECT_EQ(world.Find("scenic"), nullptr);
}

TEST_F(SceneManagerTest, SceneWithProblemsIsNotLoadedAndTheRunningSceneIsUntouched) {
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  world.Frame(0.001);
  TakeJournal();

  world.Scenes().LoadScene(2);
  int loads = 0;
  // Subscribing after the request is early enough, since the scene is prepared when the frame
  // carries out the load, not when LoadScene is called.
  world.Scenes().sceneLoaded.Subscribe([&](int) { ++loads; });
  std::vector<std::pair<int, Lines>> failed;
  world.Scenes().loadFailed.Subscribe(
      [&](int index, const Lines& problems) { failed.emplace_back(index, problems); });
  world.Frame(0.001);
  ASSERT_EQ(failed.size(), 1u) << "those who keep the running scene playable are told once";
  EXPECT_EQ(failed[0],
            (std::pair<int, Lines>{2, {"scene.json: /objects/0: unknown component type \"Nope\""}}));

  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0);
  EXPECT_EQ(loads, 0);
  EXPECT_NE(world.Find("start"), nullptr);
  EXPECT_EQ(world.Find("never"), nullptr);
  // The frame with the failed load runs as usual for the old scene. There is no goodbye and no
  // second Start, because the problems are found before anything is torn down.
  EXPECT_EQ(TakeJournal(), (Lines{"start.Update", "start.LateUpdate"}));
  EXPECT_TRUE(world.GetLog().Contains("scene.json: /objects/0: unknown component type \"Nope\""));

  EXPECT_EQ(world.Scenes().LoadNow(2), (Lines{"scene.json: /objects/0: unknown component type \"Nope\""}));
  EXPECT_NE(world.Find("start"), nullptr);
  // The count is still 1 after LoadNow, so the event belongs to queued loads.
  EXPECT_EQ(failed.size(), 1u) << "a load at once returns its problems instead";
}

TEST_F(SceneManagerTest, UnknownBuildIndexIsLoggedAndIgnored) {
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  // With three scenes the valid indexes are 0 to 2, so 3 tests the edge just past the end and -1
  // the one below the start.
  for (int bad : {3, -1, 100}) {
    world.Scenes().LoadScene(bad);
    // A bad index is turned away in the call itself and leaves nothing for the next frame to carry
    // out.
    EXPECT_FALSE(world.Scenes().LoadPending()) << bad;
    EXPECT_TRUE(world.GetLog().Contains("LoadScene: no scene with build index " + std::to_string(bad)));
    EXPECT_FALSE(world.Scenes().LoadNow(bad).empty());
  }
  world.Frame(0.001);
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0);
  EXPECT_NE(world.Find("start"), nullptr);
  EXPECT_EQ(world.Scenes().Scene(3), nullptr);
  EXPECT_EQ(world.Scenes().Scene(1)->Name(), "two roots");
}

// Loading at once from inside a frame must not free objects the frame is still walking.
TEST_F(SceneManagerTest, LoadNowDuringAFrameIsSafe) {
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  GameObject* start = world.Find("start");
  ProbeOf(start).actions["Update"] = [this](Probe& p) {
    // Guards against loading again if the hook runs once more after the switch.
    if (world.Scenes().ActiveSceneIndex() != 0) return;
    world.Scenes().LoadNow(1);
    // Reads the probe after its scene was replaced, so the old objects have to stay allocated
    // until the running hook has returned.
    Note(p.label + " still here");
  };
  world.Frame(0.001);
  Lines got = TakeJournal();
  EXPECT_EQ(std::count(got.begin(), got.end(), "start still here"), 1);
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 1);
  EXPECT_EQ(world.Find("start"), nullptr);
  EXPECT_NE(world.Find("r1"), nullptr);
  // Runs one whole frame on the new scene, after the old objects have gone.
  world.Frame(0.001);
}

}  // namespace
}  // namespace dh::test
