/*
 * Splits the game's messages between a log file and the terminal. Follow hooks into the world, so
 * that its log lines reach Line, which writes to the file until that is full, and scene load
 * problems reach Problem, which prints a text once. Without a successful Open, Line does nothing
 * while Problem still prints.
 */
#include "app/desktop/DesktopLog.h"

#include <cstdlib>
#include <ostream>
#include <system_error>
#include <vector>

#include "engine/core/World.h"

namespace dh::app {

bool DesktopLog::Open(const std::filesystem::path& file, bool makeFolder, std::string& error) {
  std::error_code failed;
  if (std::filesystem::is_directory(file, failed)) {
    error = file.string() + ": is a folder, not a file the log can be written to";
    return false;
  }
  // A failure here is not tested, since opening the file then fails and is reported below.
  if (makeFolder && file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), failed);
  file_.open(file, std::ios::binary | std::ios::trunc);
  if (!file_) {
    error = file.string() + ": the log cannot be written there";
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, failed)) error += " (no folder " + folder.string() + ")";
    return false;
  }
  path_ = file;
  written_ = 0;
  full_ = false;
  return true;
}

void DesktopLog::Follow(World& world) {
  world.GetLog().SetEcho([this](const std::string& line) { Line(line); });
  world.Scenes().loadFailed.Subscribe([this](int, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) Problem(problem);
  });
}

void DesktopLog::Line(const std::string& line) {
  if (!file_.is_open() || full_) return;
  // The 1 is the newline. The first line that does not fit closes the log for good, even if a
  // shorter one would fit later.
  if (written_ + line.size() + 1 > kMaxFileBytes) {
    file_ << "(the log is full: later lines are left out)\n";
    file_.flush();
    full_ = true;
    return;
  }
  // Flushed line by line, so that a game that stops abruptly leaves its last lines behind.
  file_ << line << '\n';
  file_.flush();
  written_ += line.size() + 1;
}

void DesktopLog::Problem(const std::string& line) {
  // The limit is tested before the insert, so told_ stops growing at it.
  if (told_.size() >= kMaxToldProblems || !told_.insert(line).second) return;
  terminal_ << line << '\n';
  // The insert has just raised the count, so 1 marks the first problem and the limit marks the
  // last; either note comes once.
  if (told_.size() == 1 && file_.is_open()) terminal_ << "(the game's whole log: " << path_.string() << ")\n";
  if (told_.size() == kMaxToldProblems)
    terminal_ << "(more problems than that: the rest are only in the game's log)\n";
  terminal_.flush();
}

std::filesystem::path DefaultLogFile() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && std::filesystem::path(state).is_absolute())
    return std::filesystem::path(state) / "dollhouse" / "dollhouse.log";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "state" / "dollhouse" / "dollhouse.log";
  return {};
}

}  // namespace dh::app
