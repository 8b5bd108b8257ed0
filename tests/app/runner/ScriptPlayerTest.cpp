#include "app/runner/ScriptPlayer.h"

#include <gtest/gtest.h>

#include "app/AppTestKit.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectIds.h"

namespace {

using dh::app::ScriptPlayer;

/// Notes what reaches its object: pointer presses, and every touch of every frame.
class TouchNotes : public dh::Component {
  DH_COMPONENT(TouchNotes)
  std::vector<std::string> pointer;
  std::vector<dh::Touch> touches;
  int frames = 0;

  void OnPointerDown() override { pointer.push_back("down"); }
  void OnPointerUp() override { pointer.push_back("up"); }
  void Update() override {
    ++frames;
    for (const dh::Touch& t : world().System<dh::Input>().Touches()) touches.push_back(t);
  }
};

class ScriptPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = apptest::OpenFixture("tiny");
    ASSERT_TRUE(session);
    bedNotes = Find("bed")->AddComponent<TouchNotes>();
  }
  dh::GameObject* Find(const std::string& path) {
    return session->GetWorld().System<dh::ObjectIds>().Find(path);
  }

  /// Plays the steps; the script must read without problems.
  ScriptPlayer::Outcome Play(const std::string& steps) {
    auto parsed = dh::app::ParseScript(R"({"steps": )" + steps + "}", "s.json");
    EXPECT_TRUE(parsed.problems.Empty()) << parsed.problems.Texts().at(0);
    script = std::move(parsed.script);
    player = std::make_unique<ScriptPlayer>(*session, script);
    return player->Play();
  }

  std::unique_ptr<dh::app::GameSession> session;
  TouchNotes* bedNotes = nullptr;
  dh::app::Script script;
  std::unique_ptr<ScriptPlayer> player;
};

// The tiny room is 320x200 pixels showing 16x10 world units around the origin: 20 pixels a unit.
TEST_F(ScriptPlayerTest, FingersGoWhereTheTargetsAreAndMoveInAStraightLine) {
  ASSERT_EQ(Play(R"([{"down": 2, "at": "bed"}, {"move": 2, "to": [0, 0], "frames": 4}, {"up": 2}])"),
            ScriptPlayer::Outcome::Done);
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
  EXPECT_EQ(bedNotes->touches[2].position, (dh::Vec2{220, 60}));
  EXPECT_EQ(bedNotes->pointer, (std::vector<std::string>{"down", "up"}))
      << "the ball has no collider to press";
}

TEST_F(ScriptPlayerTest, PressesWaitsFramesAndScenes) {
  ASSERT_EQ(Play(R"([{"press": "ui/go"}, {"expect": {"object": "bed/pillow", "active": true}},
                     {"wait": 0.5}, {"frames": 9}])"),
            ScriptPlayer::Outcome::Done);
  EXPECT_EQ(player->FramesRun(), 1 + 30 + 9);
  EXPECT_EQ(bedNotes->frames, 40);
  EXPECT_NEAR(session->GetWorld().Time().Now(), 40.0 / 60, 1e-9);

  ASSERT_EQ(Play(R"([{"scene": 1}, {"expect": {"object": "tree", "active": true}}])"),
            ScriptPlayer::Outcome::Done);
  EXPECT_EQ(Find("bed"), nullptr);
}

TEST_F(ScriptPlayerTest, StopsAtAStepThatCannotBePlayedAndNamesIt) {
  struct Case {
    const char* steps;
    const char* message;
  };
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
    SetUp();
    EXPECT_EQ(Play(c.steps), ScriptPlayer::Outcome::BadScript) << c.steps;
    EXPECT_EQ(player->Message(), c.message);
  }
}

TEST_F(ScriptPlayerTest, StopsAtTheFirstExpectThatFailsAndSaysWhatItSaw) {
  EXPECT_EQ(Play(R"([{"frames": 2}, {"expect": {"object": "bed", "sortingLayer": "Front"}}, {"frames": 5}])"),
            ScriptPlayer::Outcome::ExpectFailed);
  EXPECT_EQ(player->Message(),
            "s.json: /steps/1: expect step: bed: expected sorting layer Front, saw sorting layer Floor01");
  EXPECT_EQ(player->FramesRun(), 2) << "nothing after the failed expect is played";
}

}  // namespace
