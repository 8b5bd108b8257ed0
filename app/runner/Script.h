#pragma once
// A runner script as read from its JSON file (see the README for the format): the screen to play
// on and the steps to play, each with its place in the file so that problems found while playing
// can name it the way problems in scene files are named.
#include <optional>
#include <string>
#include <vector>

#include "app/runner/RunnerArgs.h"
#include "engine/core/Math.h"
#include "engine/scene/Json.h"
#include "engine/scene/SceneProblem.h"

namespace dh::app {

/// Where a finger goes: an object's world position (by id path), a world point, or a screen point.
struct ScriptTarget {
  enum class Kind { Object, WorldPoint, ScreenPoint };
  Kind kind = Kind::WorldPoint;
  std::string path;  ///< Object
  Vec2 point;        ///< WorldPoint, ScreenPoint
};

/// What a `played` expect looks for among what the object's own components played.
enum class PlayedKind { Sound, Effect, Trigger, State };

/// What an expect step checks about one object.
struct ScriptExpect {
  enum class Kind { Field, Active, Position, SortingLayer, Played };
  Kind kind = Kind::Field;
  std::string object;  ///< id path
  std::string component, field;
  Json equals;            ///< Field: the value as a scene file would write it
  bool contains = false;  ///< Field: `equals` is one entry the listed field must hold, anywhere in it
  bool active = false;    ///< Active: the object's own active flag
  Vec3 position;          ///< Position: world position
  bool checkZ = false;    ///< Position: whether z was given
  float tolerance = 0;    ///< Position and numbers of a Field
  std::string sortingLayer;
  PlayedKind played = PlayedKind::Sound;  ///< Played
  std::string playedName;                 ///< Played: the clip, trigger or state; empty: any sound
  std::string since;                      ///< Played: the named step from whose start plays count
  std::optional<int> times;               ///< Played: exactly this often; none: at least once
};

struct ScriptStep {
  enum class Kind { Down, Move, Up, Cancel, Tap, Press, Wait, Frames, Scene, Expect, Together };
  Kind kind = Kind::Frames;
  Where where;              ///< the step in the script file
  std::string name;         ///< given with "name", for expects that count plays since this step
  int finger = 0;           ///< any whole number, as a platform reports finger ids
  ScriptTarget target;      ///< Down (at), Move (to), Tap, and Up and Cancel when `movesFirst`
  bool movesFirst = false;  ///< Up, Cancel: the finger moves to `target` in the same frame first
  int frames = 1;           ///< Move, Frames, and Wait once turned into frames
  std::string button;       ///< Press: id path of the button's object
  int scene = 0;
  ScriptExpect expect;
  /// Together: downs, moves, ups and cancels of different fingers, and at most one scene load.
  std::vector<ScriptStep> together;
};

struct Script {
  std::string file;
  std::optional<ScreenSize> screen;
  std::vector<ScriptStep> steps;
};

/// The script, or the problems that keep it from being played (each with file and place).
struct ParsedScript {
  Script script;
  Problems problems;
};

/// Reads a script from its text; `file` names it in problems. Never throws: anything wrong with
/// the text (not JSON, wrong shapes, values out of range) is a problem.
ParsedScript ParseScript(std::string_view text, const std::string& file);

/// The frames a wait of `seconds` takes at 60 frames per second (a part frame counts whole).
int FramesForSeconds(double seconds);

/// Frames per second of game time that runs play at.
inline constexpr int kFramesPerSecond = 60;

}  // namespace dh::app
