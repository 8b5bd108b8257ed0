#pragma once
// Plays a script against a running session. Each step that acts runs frames after it, so that
// the world sees what it did: down and up one frame each; move one frame per step of its
// straight line; tap a down, a frame, an up and a frame; press one frame; scene the frame that
// carries out the load; wait and frames as many frames as they say; together one frame, or as
// many as its longest move; cancel one frame. Expect runs no frame. Frames are 1/60 s of game time each.
//
// A `played` expect counts what was played in the frame of the expect (the last frame run, with
// what its step did just before it, such as a button press), or since the start of a named step.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/Script.h"
#include "engine/core/Math.h"

namespace dh::app {

class GameSession;

class ScriptPlayer {
 public:
  enum class Outcome {
    Done,          ///< every step ran and every expect held
    ExpectFailed,  ///< stopped at an expect that did not hold
    BadScript,     ///< stopped at a step that cannot be played here (a missing object, scene, ...)
  };

  ScriptPlayer(GameSession& session, const Script& script);

  Outcome Play();
  /// Runs frames of the world, 1/60 s each.
  void Frames(int count);
  /// What went wrong, naming the script file and the step; empty after Done.
  const std::string& Message() const { return message_; }
  int FramesRun() const { return framesRun_; }
  /// Why a load the game asked for was refused ("scene N cannot be loaded:" and its problems),
  /// if one was since the player began.
  const std::optional<std::string>& RefusedLoad() const { return *refusedLoad_; }

 private:
  /// Plays the step, then stops the script if a load it led to was refused.
  bool Step(const ScriptStep& step);
  bool Act(const ScriptStep& step);
  bool Down(const ScriptStep& step);
  bool Move(const ScriptStep& step);
  bool EndTouch(const ScriptStep& step);  ///< an up or a cancel
  /// Lifts or cancels the finger of an up or cancel step, moved to `at` first when given.
  void Lift(const ScriptStep& step, std::optional<Vec2> at);
  bool Tap(const ScriptStep& step);
  bool Press(const ScriptStep& step);
  bool Scene(const ScriptStep& step);
  /// Whether the scene of the step can be loaded; says why not when it cannot.
  bool SceneLoads(const ScriptStep& step);
  void LoadAsTheGameDoes(int buildIndex);
  bool Expect(const ScriptStep& step);
  bool Together(const ScriptStep& step);
  std::optional<Vec2> ScreenPointOf(const ScriptStep& step);
  /// Whether the finger may do what the step asks (a down needs it up, a move or an up needs it down).
  bool FingerFits(const ScriptStep& step);
  bool Fail(const ScriptStep& step, Outcome outcome, const std::string& message);
  /// Where the counting of a played expect starts.
  uint64_t PlayedSince(const ScriptExpect& expect) const;

  GameSession& session_;
  const Script& script_;
  Outcome outcome_ = Outcome::Done;
  std::string message_;
  int framesRun_ = 0;
  std::map<int, Vec2> fingers_;                 // screen position of each finger that is down, by finger id
  std::map<std::string, uint64_t> stepStarts_;  // journal serial at the start of each named step
  uint64_t frameStart_ = 0;                     // journal serial at the start of the last frame run
  std::optional<uint64_t> stepStart_;           // the acting step's start, for the first frame it runs
  std::shared_ptr<std::optional<std::string>> refusedLoad_ = std::make_shared<std::optional<std::string>>();
};

}  // namespace dh::app
