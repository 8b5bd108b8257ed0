// Reads runner scripts. Every value is checked against what its step takes, and every problem is
// collected (not just the first), so that an author can mend a script in one go.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "app/runner/Script.h"

namespace dh::app {

namespace {

// The key that tells what a step is, in the order they are looked for. "frames" comes last: a
// move step has a "frames" key as well.
const std::vector<std::pair<std::string, ScriptStep::Kind>>& StepKinds() {
  // The order of this list matters, so it is a vector and not a map. ReadStep walks it from the
  // front and takes the first key it finds as the kind. With "frames" ahead of "move", a move with
  // a frame count would be taken for a frames step and then refused for having two kinds.
  static const std::vector<std::pair<std::string, ScriptStep::Kind>> kinds{
      {"down", ScriptStep::Kind::Down},     {"move", ScriptStep::Kind::Move},
      {"up", ScriptStep::Kind::Up},         {"cancel", ScriptStep::Kind::Cancel},
      {"tap", ScriptStep::Kind::Tap},       {"press", ScriptStep::Kind::Press},
      {"wait", ScriptStep::Kind::Wait},     {"scene", ScriptStep::Kind::Scene},
      {"expect", ScriptStep::Kind::Expect}, {"together", ScriptStep::Kind::Together},
      {"frames", ScriptStep::Kind::Frames},
  };
  return kinds;
}

// The keys each kind of step takes, besides "comment" and "name".
const std::set<std::string>& KeysOf(ScriptStep::Kind kind) {
  // Each kind needs a row here, because at() throws for a kind without one and ParseScript
  // promises not to throw. A new kind therefore goes into this table as well as into StepKinds and
  // ReadStepValues.
  static const std::map<ScriptStep::Kind, std::set<std::string>> keys{
      {ScriptStep::Kind::Down, {"down", "at"}},   {ScriptStep::Kind::Move, {"move", "to", "frames"}},
      {ScriptStep::Kind::Up, {"up", "at"}},       {ScriptStep::Kind::Cancel, {"cancel", "at"}},
      {ScriptStep::Kind::Tap, {"tap", "finger"}}, {ScriptStep::Kind::Press, {"press"}},
      {ScriptStep::Kind::Wait, {"wait"}},         {ScriptStep::Kind::Frames, {"frames"}},
      {ScriptStep::Kind::Scene, {"scene"}},       {ScriptStep::Kind::Expect, {"expect"}},
      {ScriptStep::Kind::Together, {"together"}},
  };
  return keys.at(kind);
}

// Leaving out Together itself keeps the recursion from ReadStep to ReadTogether and back one level
// deep. A tap is left out too: the player spends two frames on it, while the fingers of a together
// act within shared frames.
bool TakesPartInTogether(ScriptStep::Kind kind) {
  using K = ScriptStep::Kind;
  return kind == K::Down || kind == K::Move || kind == K::Up || kind == K::Cancel || kind == K::Scene;
}

// The set is sorted, so keys come out in alphabetical order and not as a script would write them:
// a move step gives "frames, move, to".
std::string Listed(const std::set<std::string>& keys) {
  std::string list;
  for (const std::string& k : keys) list += (list.empty() ? "" : ", ") + k;
  return list;
}

// Walks one parsed script and fills in a Script. The value readers share one habit: on a bad value
// they add a problem and return a harmless fallback, so that reading goes on and later mistakes
// are found too. ReadStep notices the added problem and drops the step. Since names_ grows as
// steps are read, one reader serves one script and must read its steps in file order.
class ScriptReader {
 public:
  // Problems are kept by reference and go straight into the caller's list, which must outlive the
  // reader.
  ScriptReader(std::string file, Problems& problems) : file_(std::move(file)), problems_(problems) {}

  void Read(const Json& doc, Script& script) {
    // The empty place stands for the whole file; each "/" below adds a key or an index, so a
    // problem names the exact value it is about.
    const Where top{file_, ""};
    if (!doc.is_object()) return problems_.Add(top, "a script must be a JSON object with \"steps\"");
    for (const auto& [key, value] : doc.items()) {
      if (key == "screen") {
        script.screen = ReadScreen(value, top / key);
      } else if (key == "steps") {
        ReadSteps(value, top / key, script.steps);
      } else if (key != "comment") {
        problems_.Add(top / key, "unknown key " + Quote(key) + "; a script has screen, steps and comment");
      }
    }
    // Only a missing key is a problem here. An empty list passes and gives a script with nothing
    // to do.
    if (!doc.contains("steps")) problems_.Add(top, "a script needs \"steps\", the list of what to do");
  }

 private:
  std::optional<ScreenSize> ReadScreen(const Json& value, const Where& at) {
    // The size is checked before indexing, so a list of another length, or a value that is no
    // list, gives two empty sides and ends in the one message below. [1920, 1080] passes, while
    // [0, 1080] and [8193, 1080] are refused.
    auto w = value.is_array() && value.size() == 2 ? JsonToInt(value[0]) : std::nullopt;
    auto h = value.is_array() && value.size() == 2 ? JsonToInt(value[1]) : std::nullopt;
    if (w && h && *w >= 1 && *h >= 1 && *w <= kMaxScreenSide && *h <= kMaxScreenSide)
      return ScreenSize{*w, *h};
    problems_.Add(at, "\"screen\" must be [width, height] in whole pixels, each from 1 to " +
                          std::to_string(kMaxScreenSide));
    return std::nullopt;
  }

  void ReadSteps(const Json& value, const Where& at, std::vector<ScriptStep>& steps) {
    if (!value.is_array()) return problems_.Add(at, "\"steps\" must be a list of steps");
    for (std::size_t i = 0; i < value.size(); ++i) {
      // The place uses the index in the file. It can differ from the index in `steps`, because
      // steps with problems are left out of that list.
      std::optional<ScriptStep> step = ReadStep(value[i], at / i);
      // Named after reading, so that an expect's "since" can only name an earlier step.
      if (value[i].is_object() && value[i].contains("name")) ReadName(value[i].at("name"), at / i / "name");
      // This comes after ReadName on purpose: the name of a dropped step is still noted, so a
      // later "since" that uses it does not bring up a second, misleading problem.
      if (!step) continue;
      if (value[i].contains("name") && value[i].at("name").is_string())
        step->name = value[i].at("name").get<std::string>();
      steps.push_back(std::move(*step));
    }
  }

  // A step's name is what later expects count plays from; it must say which step it is.
  void ReadName(const Json& value, const Where& at) {
    if (!value.is_string() || value.get<std::string>().empty())
      return problems_.Add(at, "a step's name must be a text that is not empty, not " + value.dump());
    // insert() reports false when the name is there already. Names must differ because the player
    // keeps one start per name, and a second step with the same name would overwrite the first
    // one's start.
    if (!names_.insert(value.get<std::string>()).second)
      problems_.Add(at, "another step is named " + Quote(value.get<std::string>()) + " already");
  }

  // Works in three stages: find the one key that tells the kind, refuse keys which that kind does
  // not take, then read the values. Trouble in the first stage returns at once, since without a
  // kind the other keys cannot be judged. `inTogether` narrows the kinds and forbids a name.
  std::optional<ScriptStep> ReadStep(const Json& value, const Where& at, bool inTogether = false) {
    if (!value.is_object()) {
      problems_.Add(at, "a step must be an object such as {\"tap\": [0, 0]}");
      return std::nullopt;
    }
    std::optional<ScriptStep::Kind> kind;
    std::string kindKey;
    for (const auto& [key, k] : StepKinds()) {
      if (!value.contains(key)) continue;
      // The one pair allowed is move with frames: {"move": 0, "to": [1, 2], "frames": 10} sets the
      // kind to Move and later passes over "frames". {"tap": [0, 0], "wait": 1} has tap first,
      // then meets wait and is refused.
      if (kind && !(k == ScriptStep::Kind::Frames && *kind == ScriptStep::Kind::Move)) {
        problems_.Add(
            at, "a step does one thing, but this one has both " + Quote(kindKey) + " and " + Quote(key));
        return std::nullopt;
      }
      if (!kind) {
        kind = k;
        kindKey = key;
      }
    }
    if (!kind) {
      problems_.Add(at, inTogether ? "a step inside together needs one of down, move, up, cancel, scene"
                                   : "a step needs one of down, move, up, cancel, tap, press, wait, frames, "
                                     "scene, expect, together");
      return std::nullopt;
    }
    if (inTogether && !TakesPartInTogether(*kind)) {
      problems_.Add(at, "together takes downs, moves, ups and cancels of fingers and a scene load, not a " +
                            kindKey + " step");
      return std::nullopt;
    }
    // Comparing the count before and after catches problems from every depth, including those of
    // steps nested in a together, without the value readers having to return a success flag.
    const std::size_t before = problems_.Count();
    for (const auto& [key, v] : value.items()) {
      // "comment" and "name" are not in the KeysOf table, so they are let through here. A name
      // inside a together falls through to its own message below.
      if (key == "comment" || KeysOf(*kind).contains(key) || (key == "name" && !inTogether)) continue;
      if (key == "name") {
        problems_.Add(at / key, "a step inside together has no name of its own; name the together step");
        continue;
      }
      problems_.Add(at / key, "unknown key " + Quote(key) + " in a " + kindKey + " step; it takes " +
                                  Listed(KeysOf(*kind)) + (inTogether ? "" : ", name"));
    }
    ScriptStep step;
    step.kind = *kind;
    // The player puts this place in front of its own messages when the step fails while being
    // played.
    step.where = at;
    ReadStepValues(value, at, step);
    if (problems_.Count() != before) return std::nullopt;
    return step;
  }

  // Expects the step's kind to be set and its key to be present, as ReadStep has made sure; at()
  // would throw otherwise. Keys beyond that one may be missing, so they are tested with contains()
  // or left to ReadTarget.
  void ReadStepValues(const Json& v, const Where& at, ScriptStep& step) {
    switch (step.kind) {
      case ScriptStep::Kind::Down:
        step.finger = ReadFinger(v.at("down"), at / "down");
        step.target = ReadTarget(v, "at", at);
        return;
      case ScriptStep::Kind::Move:
        step.finger = ReadFinger(v.at("move"), at / "move");
        step.target = ReadTarget(v, "to", at);
        // At least 1, because the player moves the finger once per frame: with 0 its loop would
        // not run and the finger would stay where it was.
        step.frames = v.contains("frames") ? ReadCount(v.at("frames"), at / "frames", 1) : 1;
        return;
      case ScriptStep::Kind::Up:
      case ScriptStep::Kind::Cancel: {
        const char* key = step.kind == ScriptStep::Kind::Up ? "up" : "cancel";
        step.finger = ReadFinger(v.at(key), at / key);
        // Without "at" the touch ends where the finger last was. The target then keeps its default
        // value, which means nothing, so it may be used only when movesFirst is set.
        step.movesFirst = v.contains("at");
        if (step.movesFirst) step.target = ReadTarget(v, "at", at);
        return;
      }
      case ScriptStep::Kind::Tap:
        // A tap has its target under its own key, not under "at", which leaves the finger to an
        // optional key with 0 as default.
        step.target = ReadTarget(v, "tap", at);
        step.finger = v.contains("finger") ? ReadFinger(v.at("finger"), at / "finger") : 0;
        return;
      case ScriptStep::Kind::Press:
        step.button = ReadPath(v.at("press"), at / "press", "the id path of an interface button");
        return;
      case ScriptStep::Kind::Wait:
        step.frames = ReadWait(v.at("wait"), at / "wait");
        return;
      case ScriptStep::Kind::Frames:
        step.frames = ReadCount(v.at("frames"), at / "frames", 0);
        return;
      case ScriptStep::Kind::Scene:
        // Only the range is checked here. Whether the build has such a scene, and whether it can
        // be loaded, is found out by the player.
        step.scene =
            ReadWhole(v.at("scene"), at / "scene", 0, std::numeric_limits<int>::max(), "a build index");
        return;
      case ScriptStep::Kind::Expect:
        step.expect = ReadExpect(v.at("expect"), at / "expect");
        return;
      case ScriptStep::Kind::Together:
        step.together = ReadTogether(v.at("together"), at / "together");
        return;
    }
  }

  // Steps of different fingers, applied in one frame, and the scene load that frame begins with. A
  // finger may appear once: a down and an up of one finger in one frame would be a tap the
  // platform never reports in one frame.
  std::vector<ScriptStep> ReadTogether(const Json& value, const Where& at) {
    std::vector<ScriptStep> steps;
    if (!value.is_array() || value.empty()) {
      problems_.Add(at, "must be a list of down, move, up, cancel and scene steps, not " + value.dump());
      return steps;
    }
    // Maps each finger to the index of its first step, so that the message for a second one can
    // point back to it.
    std::map<int, std::size_t> fingers;
    std::optional<std::size_t> scene;
    for (std::size_t i = 0; i < value.size(); ++i) {
      std::optional<ScriptStep> step = ReadStep(value[i], at / i, true);
      if (!step) continue;
      // Scene steps must stay out of the finger map: their finger is the default 0 and would clash
      // with a real step of finger 0.
      if (step->kind == ScriptStep::Kind::Scene) {
        if (scene)
          problems_.Add(at / i, "a together loads one scene at most; step " + std::to_string(*scene) +
                                    " loads one already");
        scene = i;
      } else if (auto [other, isNew] = fingers.emplace(step->finger, i); !isNew)
        problems_.Add(at / i, "finger " + std::to_string(step->finger) + " acts in step " +
                                  std::to_string(other->second) + " of this together already; a finger " +
                                  "does one thing in a frame");
      // A clashing step is still added. That does no harm, because its problem makes the enclosing
      // ReadStep drop the whole together.
      steps.push_back(std::move(*step));
    }
    return steps;
  }

  // Both bounds are included. `what` completes the sentence "must be ...", and the lower bound is
  // returned on failure so that the caller gets a value in range.
  int ReadWhole(const Json& value, const Where& at, int min, int max, const std::string& what) {
    const std::optional<int> n = value.is_number() ? JsonToInt(value) : std::nullopt;
    if (n && *n >= min && *n <= max) return *n;
    problems_.Add(at, "must be " + what + " (a whole number from " + std::to_string(min) + " to " +
                          std::to_string(max) + "), not " + value.dump());
    return min;
  }

  // Any whole number: the game decides which finger ids it takes, as it does with a platform's.
  int ReadFinger(const Json& value, const Where& at) {
    // No bounds are applied, unlike in ReadWhole. The fallback 0 is also a valid id, so only the
    // added problem tells a failure from finger 0.
    if (const std::optional<int> n = value.is_number() ? JsonToInt(value) : std::nullopt) return *n;
    problems_.Add(at, "must be a finger id (a whole number), not " + value.dump());
    return 0;
  }
  int ReadCount(const Json& value, const Where& at, int min) {
    return ReadWhole(value, at, min, kMaxFrames, "a number of frames");
  }

  int ReadWait(const Json& value, const Where& at) {
    // The cast comes before the division to keep the fraction: 1000000 / 60 is about 16666.67
    // seconds, which FramesForSeconds turns back into 1000000 frames. Checking this limit first
    // also keeps its conversion to int in range.
    const double limit = static_cast<double>(kMaxFrames) / kFramesPerSecond;
    if (value.is_number() && value.get<double>() >= 0 && value.get<double>() <= limit)
      return FramesForSeconds(value.get<double>());
    problems_.Add(at, "must be a number of seconds from 0 to " + std::to_string(static_cast<int>(limit)) +
                          ", not " + value.dump());
    return 0;
  }

  // Checks only that there is some text; whether an object of that path exists is known once the
  // scene is running. Also used for names, with `what` saying which text is wanted. An empty
  // result means the problem has been reported.
  std::string ReadPath(const Json& value, const Where& at, const std::string& what) {
    if (value.is_string() && !value.get<std::string>().empty()) return value.get<std::string>();
    problems_.Add(at, "must be " + what + ", not " + value.dump());
    return {};
  }

  // The shape of the value decides the kind: text is an object's path, a plain point lies in the
  // world, and {"screen": [x, y]} is on the screen. A missing key is reported at the step, a wrong
  // value at the key.
  ScriptTarget ReadTarget(const Json& step, const std::string& key, const Where& stepAt) {
    const Where at = stepAt / key;
    if (!step.contains(key)) {
      problems_.Add(stepAt, "needs " + Quote(key) + ", where the finger goes");
      return {};
    }
    const Json& value = step.at(key);
    ScriptTarget target;
    if (value.is_string() && !value.get<std::string>().empty()) {
      target.kind = ScriptTarget::Kind::Object;
      target.path = value.get<std::string>();
      return target;
    }
    // The kind is not set here because a new ScriptTarget is a WorldPoint already.
    if (auto point = JsonToVec2(value); point && std::isfinite(point->x) && std::isfinite(point->y)) {
      target.point = *point;
      return target;
    }
    // Exactly one key is allowed, so even a "comment" beside "screen" makes the target invalid.
    if (value.is_object() && value.size() == 1 && value.contains("screen")) {
      if (auto point = JsonToVec2(value.at("screen"));
          point && std::isfinite(point->x) && std::isfinite(point->y)) {
        target.kind = ScriptTarget::Kind::ScreenPoint;
        target.point = *point;
        return target;
      }
    }
    problems_.Add(
        at, "must be an object's id path, a world point [x, y] or {\"screen\": [x, y]}, not " + value.dump());
    return target;
  }

  ScriptExpect ReadExpect(const Json& value, const Where& at) {
    ScriptExpect expect;
    if (!value.is_object()) {
      problems_.Add(at, "must be an object such as {\"object\": \"id/path\", \"active\": true}");
      return expect;
    }
    // One flat list for all kinds of expect. It catches misspelled keys; ReadExpectedThing and the
    // readers it calls then look at how known keys combine.
    static const std::set<std::string> keys{"object",   "component", "field",    "equals",
                                            "contains", "active",    "position", "tolerance",
                                            "played",   "since",     "times",    "sortingLayer"};
    for (const auto& [key, v] : value.items())
      if (!keys.contains(key) && key != "comment")
        problems_.Add(at / key, "unknown key " + Quote(key) + "; an expect takes " + Listed(keys));
    if (value.contains("object")) {
      expect.object = ReadPath(value.at("object"), at / "object", "an object's id path");
    } else {
      problems_.Add(at, "needs \"object\", the id path of the object to check");
    }
    ReadExpectedThing(value, at, expect);
    return expect;
  }

  void ReadExpectedThing(const Json& value, const Where& at, ScriptExpect& expect) {
    // Exactly one of these keys must be there, since each picks a different check. An expect with
    // both "active" and "position" counts 2 and is refused, as is one with none. The branches
    // below rely on this: the last one takes "sortingLayer" as present without testing for it.
    int count = 0;
    for (const char* key : {"component", "active", "position", "sortingLayer", "played"})
      count += static_cast<int>(value.contains(key));
    if (count != 1) {
      problems_.Add(at,
                    "an expect checks one of component (with field and equals), active, position, "
                    "sortingLayer, played");
      return;
    }
    if (value.contains("played")) return ReadPlayedExpect(value, at, expect);
    for (const char* key : {"since", "times"})
      if (value.contains(key)) problems_.Add(at / key, Quote(key) + " goes with \"played\"");
    // Read before the branches part, because field values and positions both use it and
    // ReadPositionExpect looks at it before it puts in a default.
    if (value.contains("tolerance"))
      expect.tolerance = ReadTolerance(value.at("tolerance"), at / "tolerance");
    if (value.contains("component")) return ReadFieldExpect(value, at, expect);
    for (const char* key : {"field", "equals", "contains"})
      if (value.contains(key)) problems_.Add(at / key, Quote(key) + " goes with \"component\"");
    if (value.contains("active")) {
      expect.kind = ScriptExpect::Kind::Active;
      // The type is tested first because get<bool>() throws on anything that is not a boolean.
      if (!value.at("active").is_boolean()) return problems_.Add(at / "active", "must be true or false");
      expect.active = value.at("active").get<bool>();
    } else if (value.contains("position")) {
      ReadPositionExpect(value.at("position"), at / "position", expect);
    } else {
      expect.kind = ScriptExpect::Kind::SortingLayer;
      expect.sortingLayer = ReadPath(value.at("sortingLayer"), at / "sortingLayer", "a sorting layer name");
    }
  }

  // "played": "sound", "effect", {"sound": clip}, {"trigger": name} or {"state": name}.
  void ReadPlayedExpect(const Json& value, const Where& at, ScriptExpect& expect) {
    expect.kind = ScriptExpect::Kind::Played;
    if (value.contains("tolerance"))
      problems_.Add(at / "tolerance", "\"tolerance\" does not go with \"played\"");
    ReadPlayedWhat(value.at("played"), at / "played", expect);
    // Without "since" the player counts from the start of the last frame it ran, not of the whole
    // step. After a wait of 30 frames that covers only the last one, so a sound from an earlier
    // frame needs a named step to count from.
    if (value.contains("since")) {
      expect.since = ReadPath(value.at("since"), at / "since", "the name of an earlier step");
      // An empty name was reported by ReadPath, so it is not reported again. ReadSteps notes a
      // step's name after reading the step, so an expect cannot name itself either.
      if (!expect.since.empty() && !names_.contains(expect.since))
        problems_.Add(at / "since", "no earlier step is named " + Quote(expect.since));
    }
    // 0 is allowed and asks that nothing of the kind was played; leaving the key out asks for at
    // least one play.
    if (value.contains("times"))
      expect.times = ReadWhole(value.at("times"), at / "times", 0, kMaxFrames, "how often");
  }

  void ReadPlayedWhat(const Json& value, const Where& at, ScriptExpect& expect) {
    static const std::map<std::string, PlayedKind> kinds{{"sound", PlayedKind::Sound},
                                                         {"effect", PlayedKind::Effect},
                                                         {"trigger", PlayedKind::Trigger},
                                                         {"state", PlayedKind::State}};
    // Only sounds and effects can be asked for without a name. playedName then stays empty; a
    // trigger or a state has to be named in the object form below.
    if (value.is_string() && (value == "sound" || value == "effect")) {
      expect.played = kinds.at(value.get<std::string>());
      return;
    }
    if (value.is_object() && value.size() == 1) {
      const std::string key = value.begin().key();
      const Json& name = value.begin().value();
      // An effect is turned away here because it takes no name, although it is in the table for
      // the text form.
      if (key != "effect" && kinds.contains(key) && name.is_string() && !name.get<std::string>().empty()) {
        expect.played = kinds.at(key);
        expect.playedName = name.get<std::string>();
        return;
      }
    }
    problems_.Add(at,
                  "must be \"sound\", \"effect\", {\"sound\": clip}, {\"trigger\": name} or "
                  "{\"state\": name}, not " +
                      value.dump());
  }

  void ReadFieldExpect(const Json& value, const Where& at, ScriptExpect& expect) {
    expect.kind = ScriptExpect::Kind::Field;
    expect.component = ReadPath(value.at("component"), at / "component", "a component type");
    if (!value.contains("field")) problems_.Add(at, "needs \"field\", the name of the component's field");
    // Equal answers mean that both keys are there or neither is, and both cases are wrong.
    if (value.contains("equals") == value.contains("contains"))
      problems_.Add(at,
                    "needs either \"equals\", the value the field should have, or \"contains\", an entry "
                    "its list should hold");
    if (value.contains("field")) expect.field = ReadPath(value.at("field"), at / "field", "a field name");
    expect.contains = value.contains("contains");
    // Either key's value ends up in `equals`, with the `contains` flag telling how to compare it.
    // The default Json() covers the case of neither key, reported above, where at() would throw.
    expect.equals = value.value(expect.contains ? "contains" : "equals", Json());
  }

  void ReadPositionExpect(const Json& value, const Where& at, ScriptExpect& expect) {
    expect.kind = ScriptExpect::Kind::Position;
    if (!expect.tolerance) expect.tolerance = 0.01f;
    const auto position = JsonToVec3(value);
    if (!position || !value.is_array() || !std::isfinite(position->x) || !std::isfinite(position->y) ||
        !std::isfinite(position->z))
      return problems_.Add(at, "must be a world position [x, y] or [x, y, z], not " + value.dump());
    expect.position = *position;
    // Keeps [1, 2] apart from [1, 2, 0]: the first leaves z unchecked, the second asks for z to be
    // 0.
    expect.checkZ = value.size() == 3;
  }

  float ReadTolerance(const Json& value, const Where& at) {
    if (auto t = JsonToFloat(value); t && *t >= 0 && std::isfinite(*t)) return *t;
    problems_.Add(at, "must be a number not below 0, not " + value.dump());
    return 0;
  }

  std::string file_;
  Problems& problems_;
  std::set<std::string> names_;  // of the steps read so far: a since names an earlier step
};

}  // namespace

// Rounds up, so 0.51 s (30.6 frames) takes 31 frames, and a wait of 0 takes none. The caller must
// keep `seconds` small enough for the result to fit an int, as ReadWait does.
int FramesForSeconds(double seconds) {
  // A hair below a whole frame counts as that frame: 0.5 s is 30 frames, not 31 from rounding.
  return static_cast<int>(std::ceil(seconds * kFramesPerSecond - 1e-9));
}

ParsedScript ParseScript(std::string_view text, const std::string& file) {
  ParsedScript parsed;
  parsed.script.file = file;
  // Text that is no JSON leaves its problems in the result, and the script comes back with nothing
  // but its file name.
  std::optional<Json> parsedDoc = ParseJsonText(text, file, parsed.problems);
  if (!parsedDoc) return parsed;
  const Json& doc = *parsedDoc;
  ScriptReader(file, parsed.problems).Read(doc, parsed.script);
  // ReadSteps keeps the good steps even when others failed. Clearing them here means that a script
  // with any problem has no steps, so a caller cannot play half of it by mistake.
  if (!parsed.problems.Empty()) parsed.script.steps.clear();
  return parsed;
}

}  // namespace dh::app
