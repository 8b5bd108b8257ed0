/*
 * Runs the two commands of the headless runner and turns what happened into an exit status. Check
 * gathers the problems of a build into one list, and whether that list is empty decides the
 * status. Play goes through output paths, script, build, scene and steps in that order, and bad
 * input found on the way returns before WriteOutputs is reached. A failed expect does not: the
 * outputs are still written, and only then is the failure reported.
 */
#include "app/runner/Runner.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/common/AtomicFile.h"
#include "app/common/FramePicture.h"
#include "app/common/GameSession.h"
#include "app/common/PictureCheck.h"
#include "app/common/PropPictureCheck.h"
#include "app/runner/Script.h"
#include "app/runner/ScriptPlayer.h"
#include "engine/media/MediaJournal.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Json.h"
#include "engine/scene/SceneDump.h"
#include "game/core/GameSortingLayers.h"

namespace dh::app {

namespace {

void PrintProblems(const Problems& problems, std::ostream& to) {
  for (const std::string& line : problems.Texts()) to << line << "\n";
}

// The script's text, or a message that says what is wrong with the path as given.
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& problem) {
  namespace fs = std::filesystem;
  // The error_code forms report trouble with the path without throwing, so it ends up as a message
  // to the user.
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) {
    problem = path + ": there is no such file";
    return std::nullopt;
  }
  if (fs::is_directory(status)) {
    problem = path + " is a folder, not a script file";
    return std::nullopt;
  }
  // On an error, as a pipe may give, file_size returns the largest number there is. The size
  // complaint therefore counts only when there was no error, and reading is still tried.
  if (auto tooBig = JsonFileSizeProblem(fs::file_size(path, error)); tooBig && !error) {
    problem = path + " " + *tooBig;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // For an empty file the fail bit is set on `text`, not on `in`, so the file passes here and
  // gives an empty string.
  if (!in || in.bad()) {
    problem = path + " cannot be read (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  return text.str();
}

// The same file however it is spelt, so that two names for one file are told apart from two files.
std::filesystem::path SameFileKey(const std::string& path) {
  std::error_code ignored;
  // The weak form is needed because an output file need not exist yet.
  return std::filesystem::weakly_canonical(path, ignored);
}

// Every output path is checked before the run, so that a typo costs no run, and no output may
// overwrite another one or the script it came from.
bool CheckOutputs(const PlayOptions& o, std::ostream& err) {
  bool fine = true;
  std::map<std::filesystem::path, std::string> taken;
  // The script goes in first, so an output naming the same file collides with it like with any
  // other output.
  if (o.script) taken[SameFileKey(*o.script)] = "--script";
  using Output = std::pair<const char*, const std::optional<std::string>*>;
  for (const auto& [option, path] : {Output{"--dump", &o.dump}, Output{"--log", &o.log},
                                     Output{"--events", &o.events}, Output{"--png", &o.png}}) {
    if (!*path) continue;
    std::string problem = OutputPathProblem(**path);
    // emplace leaves an existing entry alone, so `other` names the option that took the file
    // first. With --dump and --log both set to out.txt, the complaint is made for --log and
    // mentions --dump. The loop goes on after a complaint, so one run shows the trouble with each
    // output.
    const auto [other, isNew] = taken.emplace(SameFileKey(**path), option);
    if (problem.empty() && !isNew) problem = **path + " is the file of " + other->second + " as well";
    if (!problem.empty()) {
      err << "dollhouse-run: play: " << option << ": " << problem << "\n";
      fine = false;
    }
  }
  return fine;
}

std::optional<Script> LoadScript(const PlayOptions& o, std::ostream& err) {
  // Without --script an empty script is played, so the rest of RunPlay needs no separate path.
  if (!o.script) return Script{};
  std::string problem;
  const std::optional<std::string> text = ReadScriptFile(*o.script, problem);
  if (!text) {
    err << "dollhouse-run: play: --script: " << problem << "\n";
    return std::nullopt;
  }
  ParsedScript parsed = ParseScript(*text, *o.script);
  if (parsed.problems.Empty()) return std::move(parsed.script);
  PrintProblems(parsed.problems, err);
  return std::nullopt;
}

std::string LogText(World& world) {
  std::string text;
  for (const std::string& line : world.GetLog().Lines()) text += line + "\n";
  return text;
}

std::string EventsText(World& world) {
  std::string text;
  for (const AnalyticsEvent& event : world.GetAnalytics().Memory().Events()) text += event.ToJson() + "\n";
  return text;
}

bool WriteOutputs(const PlayOptions& o, GameSession& session, bool anyFrame, std::ostream& err) {
  World& world = session.GetWorld();
  std::string error;
  bool fine = true;
  // A failed output is noted and the next one is still tried, so one unwritable file does not cost
  // the others.
  auto fail = [&](const std::string& message) {
    err << "dollhouse-run: " << message << "\n";
    fine = false;
  };
  // The picture first: a picture or font that fails to load is reported in the log.
  if (o.png) {
    RenderSystem& render = world.System<RenderSystem>();
    // When no frame was run, the draw list is built now from the world as it stands.
    const DrawList& list = anyFrame ? render.LastDrawList() : render.Rebuild();
    const auto report = [&world](const std::string& line) { world.GetLog().Write(line); };
    if (!WriteFramePng(list, session.ContentRoot(), *o.png, report, error)) fail(error);
  }
  if (o.dump && !WriteFileAtomically(*o.dump, DumpWorldText(world), error)) fail(error);
  if (o.events && !WriteFileAtomically(*o.events, EventsText(world), error)) fail(error);
  if (o.log && !WriteFileAtomically(*o.log, LogText(world), error)) fail(error);
  return fine;
}

}  // namespace

int RunRunner(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedArgs parsed = ParseRunnerArgs(args);
  if (!parsed.args) {
    err << "dollhouse-run: " << parsed.error << "\n" << RunnerUsage();
    return kExitBadInput;
  }
  switch (parsed.args->command) {
    case RunnerArgs::Command::Help:
      out << RunnerUsage();
      return kExitOk;
    case RunnerArgs::Command::Check:
      return RunCheck(parsed.args->build, out, err);
    case RunnerArgs::Command::Play:
      return RunPlay(parsed.args->play, out, err);
  }
  return kExitBadInput;
}

int RunCheck(const std::string& buildFolder, std::ostream& out, std::ostream& err) {
  Problems problems;
  const ComponentRegistry registry = GameSession::MakeRegistry();
  std::shared_ptr<SceneBuild> build = SceneBuild::Open(buildFolder, registry, problems);
  if (build) {
    problems.Append(CheckBuild(*build));
    problems.Append(CheckSortingLayersListed(*build, GameSortingLayers(), "the game"));
    problems.Append(CheckPictures(*build));
  }
  // Props are looked at in their scenes as played, so only once every scene loads.
  if (build && problems.Empty()) {
    // Check takes no seed on its command line, so the session is opened with a fixed one. It opens
    // the folder anew and does not share `build`.
    std::unique_ptr<GameSession> session = GameSession::Open(buildFolder, 1, problems);
    if (session) problems.Append(CheckPropPictures(*session));
  }
  PrintProblems(problems, out);
  if (problems.Empty()) {
    out << buildFolder << ": no problems\n";
    return kExitOk;
  }
  out << buildFolder << ": " << problems.Count() << (problems.Count() == 1 ? " problem\n" : " problems\n");
  return kExitProblems;
}

int RunPlay(const PlayOptions& o, std::ostream& out, std::ostream& err) {
  if (!CheckOutputs(o, err)) return kExitBadInput;
  const std::optional<Script> script = LoadScript(o, err);
  if (!script) return kExitBadInput;
  Problems problems;
  std::unique_ptr<GameSession> session = GameSession::Open(o.build, o.seed, problems);
  if (!session) {
    PrintProblems(problems, err);
    return kExitBadInput;
  }
  const SceneBuild& build = session->Build();
  // The command line's size wins over the script's, and the build's reference size is used when
  // neither gives one. It is set before the scene loads, so that whatever runs during loading
  // already sees the final size.
  const ScreenSize screen =
      o.screen.value_or(script->screen.value_or(ScreenSize{build.referenceWidth, build.referenceHeight}));
  session->GetWorld().System<Screen>().SetSize(screen.width, screen.height);
  // Plays are noted from the load on, so that a sound played as the scene wakes can be expected.
  session->GetWorld().System<MediaJournal>();
  const int scene = o.scene.value_or(0);
  if (const std::vector<std::string> loadProblems = session->LoadScene(scene); !loadProblems.empty()) {
    for (const std::string& line : loadProblems) err << line << "\n";
    return kExitBadInput;
  }
  ScriptPlayer player(*session, *script);
  const ScriptPlayer::Outcome outcome = player.Play();
  if (outcome == ScriptPlayer::Outcome::BadScript) {
    err << player.Message() << "\n";
    return kExitBadInput;
  }
  // The extra frames come after the script's last step: --frames 30 adds 30 to those the script
  // ran. Left out, it means none after a script but one without, so that a bare play still runs a
  // frame.
  if (outcome == ScriptPlayer::Outcome::Done) player.Frames(o.frames.value_or(o.script ? 0 : 1));
  // The extra frames run after Play has given its outcome, so a scene load refused during them has
  // to be asked for separately.
  if (outcome == ScriptPlayer::Outcome::Done && player.RefusedLoad()) {
    err << (o.script ? *o.script + ": after the last step: " : "dollhouse-run: play: ")
        << *player.RefusedLoad() << "\n";
    return kExitBadInput;
  }
  // Written before the failed expect returns, so the dump, log and picture show the world as it
  // was when the run stopped.
  const bool written = WriteOutputs(o, *session, player.FramesRun() > 0, err);
  // A failed expect outranks an output that could not be written: with both, the status is 3, and
  // the write error has already gone to `err`.
  if (outcome == ScriptPlayer::Outcome::ExpectFailed) {
    err << player.Message() << "\n";
    return kExitExpectFailed;
  }
  if (!written) return kExitBadInput;
  if (o.script) {
    out << *o.script << ": " << script->steps.size() << " steps played in " << player.FramesRun()
        << " frames; every expect held\n";
  } else {
    out << player.FramesRun() << " frames played\n";
  }
  return kExitOk;
}

}  // namespace dh::app
