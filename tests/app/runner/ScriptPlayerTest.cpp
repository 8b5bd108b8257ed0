/*
 * Plays short JSON scripts through ScriptPlayer on a session of the tiny fixture and checks what
 * reached the world. A test hands its steps to Play, which parses them, builds a new player and
 * runs it; the outcome, frame count and message are then read from that player. Small components
 * hung on the fixture's objects record or cause the effects under test, mainly the touch notes on
 * the bed. The session outlives a single Play, so a second Play in one test continues in the same
 * world.
 */
#include "app/runner/ScriptPlayer.h"

#include <gtest/gtest.h>

#include "app/AppTestKit.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/ObjectIds.h"
#include "engine/ui/Button.h"

namespace {

using dh::app::ScriptPlayer;

/// Notes what reaches its object: pointer presses, and every touch of every frame.
class TouchNotes : public dh::Component {
  DH_COMPONENT(TouchNotes)
  std::vector<std::string> pointer;
  // Grows by one entry per touch per frame and is not cleared, so a finger down for three frames
  // leaves three entries, in frame order.
  std::vector<dh::Touch> touches;
  int frames = 0;

  void OnPointerDown() override { pointer.push_back("down"); }
  void OnPointerUp() override { pointer.push_back("up"); }
  void Update() override {
    ++frames;
    // Touches are stored by value, so the notes keep each frame's phase and position after the
    // input has moved on to later frames.
    for (const dh::Touch& t : world().System<dh::Input>().Touches()) touches.push_back(t);
  }
};

/// Plays the ball's chime and its own effect when pressed, and sets its animator's trigger when let go.
class PlaysWhenPressed : public dh::Component {
  DH_COMPONENT(PlaysWhenPressed)
  dh::AudioSource* chime = nullptr;

  void OnPointerDown() override {
    // The chime sits on another object and has to be set before the first press. The effect and
    // the animator are looked up on this component's own object, so that object needs both.
    chime->Play();
    GetComponent<dh::ParticleSystem>()->Play();
  }
  void OnPointerUp() override { GetComponent<dh::Animator>()->SetTrigger("Close"); }
};

/// Rings its object's sound source when a button calls it.
class Ringer : public dh::Component {
  // A button binding names its component and method by text, so "Ring" in Reflect has to match the
  // binding's method exactly.
  DH_COMPONENT(Ringer)
  void Reflect(dh::Reflector& r) override { r.method("Ring", &Ringer::Ring); }
  void Ring() { GetComponent<dh::AudioSource>()->Play(); }
};

class ScriptPlayerTest : public ::testing::Test {
 protected:
  // Runs before each test, and is also called by hand by the tests that need a newly opened
  // session for every case.
  void SetUp() override {
    session = apptest::OpenFixture("tiny");
    ASSERT_TRUE(session);
    // The bed owns the notes; this pointer is only good while the bed's scene is loaded, so tests
    // that load another scene stop reading it.
    bedNotes = Find("bed")->AddComponent<TouchNotes>();
  }
  dh::GameObject* Find(const std::string& path) {
    return session->GetWorld().System<dh::ObjectIds>().Find(path);
  }

  /// Plays the steps; the script must read without problems.
  ScriptPlayer::Outcome Play(const std::string& steps) {
    // Wraps the bare step list into a whole script: [{"up": 3}] becomes {"steps": [{"up": 3}]}.
    // The name s.json is what the expected messages start with.
    auto parsed = dh::app::ParseScript(R"({"steps": )" + steps + "}", "s.json");
    // The text after << is only evaluated when the check fails, so at(0) is not reached with an
    // empty problem list.
    EXPECT_TRUE(parsed.problems.Empty()) << parsed.problems.Texts().at(0);
    script = std::move(parsed.script);
    // Each call makes a new player, so FramesRun and Message speak of the latest script alone.
    player = std::make_unique<ScriptPlayer>(*session, script);
    return player->Play();
  }

  // Members are destroyed in reverse order: the player goes first, then the script, and the
  // session they worked on last.
  std::unique_ptr<dh::app::GameSession> session;
  TouchNotes* bedNotes = nullptr;
  dh::app::Script script;
  std::unique_ptr<ScriptPlayer> player;
};

// The tiny room is 320x200 pixels showing 16x10 world units around the origin: 20 pixels a unit.
TEST_F(ScriptPlayerTest, FingersGoWhereTheTargetsAreAndMoveInAStraightLine) {
  ASSERT_EQ(Play(R"([{"down": 2, "at": "bed"}, {"move": 2, "to": [0, 0], "frames": 4}, {"up": 2}])"),
            ScriptPlayer::Outcome::Done);
  // One frame for the down, four for the move and one for the up.
  EXPECT_EQ(player->FramesRun(), 6);
  std::vector<dh::Vec2> positions;
  std::vector<dh::TouchPhase> phases;
  for (const dh::Touch& t : bedNotes->touches) {
    EXPECT_EQ(t.fingerId, 2);
    positions.push_back(t.position);
    phases.push_back(t.phase);
  }
  using P = dh::TouchPhase;
  EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Moved, P::Moved, P::Moved, P::Moved, P::Ended}));
  // The bed stands at (-3, -2): pixel (100, 60); the move goes to the centre (160, 100) in four equal steps.
  EXPECT_EQ(positions,
            (std::vector<dh::Vec2>{{100, 60}, {115, 70}, {130, 80}, {145, 90}, {160, 100}, {160, 100}}));
  // The finger lifts at the room's centre, not at the bed, yet the bed still gets the "up" that
  // belongs to its "down".
  EXPECT_EQ(bedNotes->pointer, (std::vector<std::string>{"down", "up"}))
      << "pressed where the finger went down";
}

TEST_F(ScriptPlayerTest, TapsPressWhatIsUnderThemAndScreenPointsStayAsGiven) {
  ASSERT_EQ(Play(R"([{"tap": {"screen": [100, 60]}, "finger": 4}, {"tap": [3, -2]}])"),
            ScriptPlayer::Outcome::Done);
  EXPECT_EQ(player->FramesRun(), 4) << "a tap is a down and an up one frame apart";
  ASSERT_EQ(bedNotes->touches.size(), 4u);
  EXPECT_EQ(bedNotes->touches[0].fingerId, 4);
  EXPECT_EQ(bedNotes->touches[0].position, (dh::Vec2{100, 60}));
  EXPECT_EQ(bedNotes->touches[1].phase, dh::TouchPhase::Ended);
  // World point (3, -2) becomes pixel (160 + 3 * 20, 100 - 2 * 20) = (220, 60), while the first
  // tap's screen point went through unchanged.
  EXPECT_EQ(bedNotes->touches[2].position, (dh::Vec2{220, 60}));
  // Two taps were played but only one down and up pair arrived, the one from the tap on the bed.
  EXPECT_EQ(bedNotes->pointer, (std::vector<std::string>{"down", "up"}))
      << "the ball has no collider to press";
}

TEST_F(ScriptPlayerTest, PressesWaitsFramesAndScenes) {
  ASSERT_EQ(Play(R"([{"press": "ui/go"}, {"expect": {"object": "bed/pillow", "active": true}},
                     {"wait": 0.5}, {"frames": 9}])"),
            ScriptPlayer::Outcome::Done);
  // The press runs one frame, the expect none, and half a second at 60 frames a second makes 30.
  EXPECT_EQ(player->FramesRun(), 1 + 30 + 9);
  // The notes were added before the first frame, so their Update count equals the frames the
  // player ran.
  EXPECT_EQ(bedNotes->frames, 40);
  EXPECT_NEAR(session->GetWorld().Time().Now(), 40.0 / 60, 1e-9);

  // Loading scene 1 replaces the bed's scene, so the checks on bedNotes all come before this.
  ASSERT_EQ(Play(R"([{"scene": 1}, {"expect": {"object": "tree", "active": true}}])"),
            ScriptPlayer::Outcome::Done);
  EXPECT_EQ(Find("bed"), nullptr);
}

TEST_F(ScriptPlayerTest, StopsAtAStepThatCannotBePlayedAndNamesIt) {
  struct Case {
    const char* steps;
    const char* message;
  };
  // Paths in the messages count steps from zero: /steps/1 is the second step. Where a case has an
  // earlier step, that step is playable, so the message has to name the later one.
  const Case cases[] = {
      {R"([{"down": 1, "at": [0, 0]}, {"down": 1, "at": [1, 1]}])",
       "s.json: /steps/1: down step: finger 1 is down already"},
      {R"([{"up": 3}])", "s.json: /steps/0: up step: finger 3 is not down"},
      {R"([{"move": 0, "to": [1, 1]}])", "s.json: /steps/0: move step: finger 0 is not down"},
      {R"([{"down": 0, "at": [0, 0]}, {"tap": [1, 1]}])",
       "s.json: /steps/1: tap step: finger 0 is down already"},
      {R"([{"frames": 1}, {"tap": "bed/blanket"}])",
       "s.json: /steps/1: tap step: there is no object at bed/blanket"},
      {R"([{"press": "ui/stop"}])", "s.json: /steps/0: press step: there is no object at ui/stop"},
      {R"([{"press": "bed"}])", "s.json: /steps/0: press step: bed has no Button"},
      {R"([{"scene": 7}])", "s.json: /steps/0: scene step: the build has no scene with build index 7"},
  };
  for (const Case& c : cases) {
    session.reset();  // one world at a time
    // SetUp opens the new session before its assignment would free the old one, which is why the
    // reset comes first. It also points bedNotes at the new bed.
    SetUp();
    EXPECT_EQ(Play(c.steps), ScriptPlayer::Outcome::BadScript) << c.steps;
    EXPECT_EQ(player->Message(), c.message);
  }
}

TEST_F(ScriptPlayerTest, TogetherActsWithEveryFingerInTheSameFrame) {
  ASSERT_EQ(Play(R"([{"down": 0, "at": [0, 0]},
                     {"together": [{"down": 1, "at": "bed"}, {"move": 0, "to": [1, 0], "frames": 3}]},
                     {"together": [{"up": 0}, {"up": 1}]}])"),
            ScriptPlayer::Outcome::Done);
  // The down of finger 1 needs one frame and the move of finger 0 needs three, so the together
  // takes three and finger 1 rests for the last two.
  EXPECT_EQ(player->FramesRun(), 1 + 3 + 1) << "a together lasts as long as its longest move";
  using P = dh::TouchPhase;
  std::vector<std::tuple<int, P, dh::Vec2>> seen;
  // Flattened to tuples so that one comparison covers finger, phase, position and order. Finger 0
  // covers 20 pixels in three frames, 20/3 a frame.
  for (const dh::Touch& t : bedNotes->touches) seen.emplace_back(t.fingerId, t.phase, t.position);
  // One frame per line; the bed's notes see every touch of every frame, in the order fingers went down.
  EXPECT_EQ(seen, (std::vector<std::tuple<int, P, dh::Vec2>>{
                      {0, P::Began, {160, 100}},
                      {0, P::Moved, {160 + 20.0f / 3, 100}},
                      {1, P::Began, {100, 60}},
                      {0, P::Moved, {160 + 40.0f / 3, 100}},
                      {1, P::Stationary, {100, 60}},
                      {0, P::Moved, {180, 100}},
                      {1, P::Stationary, {100, 60}},
                      {0, P::Ended, {180, 100}},
                      {1, P::Ended, {100, 60}},
                  }));
}

// A cancel is its own phase, a lift the game never hears as one; a load in a together comes first
// in its frame, so the fingers of that frame already touch the new scene.
TEST_F(ScriptPlayerTest, CancelsAndScenesInATogether) {
  ASSERT_EQ(Play(R"([{"together": [{"down": 0, "at": "bed"}, {"down": 1, "at": "bed"}]},
                     {"together": [{"cancel": 0}, {"up": 1, "at": [0, 0], "comment": "moved as it lifts"}]},
                     {"down": 0, "at": "bed"}, {"cancel": 0, "at": {"screen": [5, 6]}}])"),
            ScriptPlayer::Outcome::Done);
  using P = dh::TouchPhase;
  std::vector<std::tuple<int, P, dh::Vec2>> seen;
  for (const dh::Touch& t : bedNotes->touches) seen.emplace_back(t.fingerId, t.phase, t.position);
  // A cancel or an up without "at" ends where the finger last was; with "at" it ends at the given
  // point. Finger 0 can go down again after its cancel.
  EXPECT_EQ(seen, (std::vector<std::tuple<int, P, dh::Vec2>>{{0, P::Began, {100, 60}},
                                                             {1, P::Began, {100, 60}},
                                                             {0, P::Canceled, {100, 60}},
                                                             {1, P::Ended, {160, 100}},
                                                             {0, P::Began, {100, 60}},
                                                             {0, P::Canceled, {5, 6}}}));

  // The down is listed before the scene, but the load is done first, so the finger lands in the
  // new scene.
  ASSERT_EQ(Play(R"([{"together": [{"down": 3, "at": {"screen": [180, 120]}}, {"scene": 1}]},
                     {"expect": {"object": "tree", "active": true}}])"),
            ScriptPlayer::Outcome::Done);
  EXPECT_EQ(player->FramesRun(), 1);
  EXPECT_EQ(Find("bed"), nullptr);
  // The bed and its notes went with the old scene, so the touches are read from the input itself.
  // The expect ran no frame, so they are still those of the load's frame.
  const auto& touches = session->GetWorld().System<dh::Input>().Touches();
  ASSERT_EQ(touches.size(), 1u) << "the finger went down in the frame of the load";
  EXPECT_EQ(touches[0].fingerId, 3);
  EXPECT_EQ(touches[0].phase, P::Began);
}

// Ids as a platform may report them: the runner passes every whole number on, the game decides.
TEST_F(ScriptPlayerTest, FingerIdsOutsideTheTenReachTheWorld) {
  ASSERT_EQ(Play(R"([{"together": [{"down": 12, "at": [0, 0]}, {"down": -3, "at": "bed"}]},
                     {"up": 12}, {"tap": [1, 1], "finger": 1000}, {"up": -3}])"),
            ScriptPlayer::Outcome::Done);
  std::vector<int> ids;
  for (const dh::Touch& t : bedNotes->touches) ids.push_back(t.fingerId);
  // By frame: 12 and -3 go down; 12 lifts while -3 rests; the tap of 1000 takes two frames beside
  // -3; then -3 lifts alone.
  EXPECT_EQ(ids, (std::vector<int>{12, -3, 12, -3, -3, 1000, -3, 1000, -3}));
}

TEST_F(ScriptPlayerTest, ATogetherThatCannotBePlayedMovesNoFinger) {
  struct Case {
    const char* steps;
    const char* message;
  };
  const Case cases[] = {
      {R"([{"together": [{"down": 1, "at": [0, 0]}, {"up": 2}]}])",
       "s.json: /steps/0/together/1: up step: finger 2 is not down"},
      {R"([{"together": [{"down": 1, "at": [0, 0]}, {"down": 2, "at": "nobody"}]}])",
       "s.json: /steps/0/together/1: down step: there is no object at nobody"},
      {R"([{"down": 2, "at": [0, 0]}, {"together": [{"down": 1, "at": [0, 0]}, {"down": 2, "at": [1, 1]}]}])",
       "s.json: /steps/1/together/1: down step: finger 2 is down already"},
  };
  for (const Case& c : cases) {
    session.reset();
    SetUp();
    EXPECT_EQ(Play(c.steps), ScriptPlayer::Outcome::BadScript) << c.steps;
    EXPECT_EQ(player->Message(), c.message);
    // Finger 1's down comes first in its together and could be played by itself. It must still be
    // up afterwards: one bad step stops the whole together before any of its fingers act.
    EXPECT_FALSE(session->GetWorld().System<dh::Input>().IsFingerDown(1)) << c.steps;
  }
}

TEST_F(ScriptPlayerTest, PlayedExpectsCountWhatWasPlayedInTheLastFrameOrSinceANamedStep) {
  dh::GameObject* bed = Find("bed");
  auto* plays = bed->AddComponent<PlaysWhenPressed>();
  // Has to be set before the script's first press, which plays through this pointer.
  plays->chime = Find("ball")->GetComponent<dh::AudioSource>();
  bed->AddComponent<dh::ParticleSystem>();
  auto* animator = bed->AddComponent<dh::Animator>();
  animator->states.resize(2);
  animator->states[0].name = "Open";
  animator->states[1].name = "Closed";
  animator->transitions.push_back({});
  // The transition refers to its states by name, and its parameter is the trigger that letting go
  // of the bed sets.
  animator->transitions[0].from = "Open";
  animator->transitions[0].to = "Closed";
  animator->transitions[0].parameter = "Close";
  // Comes after the states and the transition are filled in, so the animator is complete when it
  // is woken.
  session->GetWorld().Awaken(bed);

  // Without "since", an expect looks at the last frame only, so the chime of the press is gone
  // after two more frames. With "since", counting starts at the named step and includes its own
  // frame. The extra frame after the up gives the animator time to enter Closed.
  EXPECT_EQ(Play(R"([
    {"down": 0, "at": "bed", "name": "press"},
    {"expect": {"object": "ball", "played": "sound"}},
    {"expect": {"object": "ball", "played": {"sound": "chime"}, "times": 1}},
    {"expect": {"object": "bed", "played": "effect"}},
    {"expect": {"object": "bed", "played": "sound", "times": 0, "comment": "the chime is the ball's"}},
    {"frames": 2},
    {"expect": {"object": "ball", "played": "sound", "times": 0, "comment": "not in the last frame"}},
    {"expect": {"object": "ball", "played": "sound", "since": "press", "times": 1}},
    {"up": 0},
    {"frames": 1},
    {"expect": {"object": "bed", "played": {"trigger": "Close"}, "since": "press"}},
    {"expect": {"object": "bed", "played": {"state": "Closed"}, "since": "press", "times": 1}},
    {"expect": {"object": "bed", "played": {"state": "Open"}, "since": "press", "times": 1,
                "comment": "entered when the animator first ran, in the frame of the press"}}
  ])"),
            ScriptPlayer::Outcome::Done)
      << player->Message();

  struct Case {
    const char* expect;
    const char* message;
  };
  // These run one after another in the world the script above has already played in. Counts still
  // start at each script's own "press" step, so the earlier chime is not added. The animator
  // already stands in Closed, with no transition back, yet setting the trigger counts as played.
  // The effect belongs to the down's frame, and the up's frame is the last one, hence 0 times.
  const Case failing[] = {
      {R"({"object": "ball", "played": "sound", "since": "press", "times": 0})",
       "expected a sound played 0 times since step 'press', saw it played once"},
      {R"({"object": "bed", "played": {"trigger": "Close"}, "since": "press", "times": 2})",
       "expected the animator trigger 'Close' played 2 times since step 'press', saw it played once"},
      {R"({"object": "bed", "played": "effect"})",
       "expected a particle effect played at least once in the last frame, saw it played 0 times"},
  };
  for (const Case& c : failing) {
    EXPECT_EQ(Play(std::string(R"([{"down": 0, "at": "bed", "name": "press"}, {"up": 0}, {"expect": )") +
                   c.expect + "}]"),
              ScriptPlayer::Outcome::ExpectFailed);
    // The full message also says where in the script the step stands, so only the telling part is
    // searched for.
    EXPECT_NE(player->Message().find(c.message), std::string::npos) << player->Message();
  }
}

// A press acts before the frame it runs; what it played belongs to that frame.
TEST_F(ScriptPlayerTest, WhatAPressPlayedCountsInTheFrameItRuns) {
  Find("ball")->AddComponent<Ringer>();
  dh::ButtonBinding ring;
  ring.target = Find("ball");
  // Component and method are found by these names, so they must match the class and what its
  // Reflect registers.
  ring.component = "Ringer";
  ring.method = "Ring";
  // Added to the button's list, so whatever the button already calls stays in place.
  Find("ui/go")->GetComponent<dh::Button>()->onPress.push_back(ring);
  EXPECT_EQ(
      Play(
          R"([{"frames": 1}, {"press": "ui/go"}, {"expect": {"object": "ball", "played": "sound", "times": 1}},
                     {"frames": 1}, {"expect": {"object": "ball", "played": "sound", "times": 0}}])"),
      ScriptPlayer::Outcome::Done)
      << player->Message();
}

TEST_F(ScriptPlayerTest, StopsAtTheFirstExpectThatFailsAndSaysWhatItSaw) {
  // Two frames run before the expect; had the player gone on, the count would be 7.
  EXPECT_EQ(Play(R"([{"frames": 2}, {"expect": {"object": "bed", "sortingLayer": "Front"}}, {"frames": 5}])"),
            ScriptPlayer::Outcome::ExpectFailed);
  EXPECT_EQ(player->Message(),
            "s.json: /steps/1: expect step: bed: expected sorting layer Front, saw sorting layer Floor01");
  EXPECT_EQ(player->FramesRun(), 2) << "nothing after the failed expect is played";
}

}  // namespace
