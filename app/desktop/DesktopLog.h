#pragma once
// Where the desktop game's log lines go. The game writes a line for many things that are no fault
// of the player's (a switch it could not make, a trolley call, a button without a binding), some on
// every press: they all go to the log file, and the terminal shows only the problems somebody can
// act on (a scene that does not load, a picture or sound that cannot be read), each text once.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <string>
#include <unordered_set>

namespace dh {
class World;
}

namespace dh::app {

class DesktopLog {
 public:
  /// The log file holds at most this many bytes of lines; later ones are left out.
  static constexpr std::size_t kMaxFileBytes = 32u << 20;
  /// The terminal shows at most this many different problems; the log file has them all.
  static constexpr std::size_t kMaxToldProblems = 200;

  explicit DesktopLog(std::ostream& terminal) : terminal_(terminal) {}

  /// Starts the log file afresh at `file`; false with a sentence in `error` when it cannot be
  /// written (the game then plays on with no file). `makeFolder`: create its folder first.
  bool Open(const std::filesystem::path& file, bool makeFolder, std::string& error);

  /// Takes every line of the world's log, and the problems of each scene that cannot load
  /// (a problem each). The log must outlive the world.
  void Follow(World& world);

  /// A line of the game's log: to the file only.
  void Line(const std::string& line);
  /// A problem to act on: to the terminal the first time its text comes (it is in the log already
  /// as a line of its own).
  void Problem(const std::string& line);

 private:
  std::ostream& terminal_;
  std::ofstream file_;
  std::filesystem::path path_;
  std::size_t written_ = 0;
  bool full_ = false;
  std::unordered_set<std::string> told_;
};

/// The log file a game started without --log writes: dollhouse/dollhouse.log in the folder
/// named by $XDG_STATE_HOME (when it is an absolute path), else in $HOME/.local/state; empty when neither is
/// set.
std::filesystem::path DefaultLogFile();

}  // namespace dh::app
