#pragma once
// Log lines of the running world. The game writes plain sentences ("Problem inside ENV_Bed >
// ReconnectDollWithBed"); tests read them back; front-ends may also echo them or write a file.
#include <functional>
#include <string>
#include <vector>

namespace dh {

class Log {
 public:
  void Write(const std::string& line);
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(const std::string& line) const;
  void Clear() { lines_.clear(); }
  /// Also hands every line to `echo` (a console, a file), as it is written.
  void SetEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

 private:
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> echo_;
};

}  // namespace dh
