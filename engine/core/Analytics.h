#pragma once
// Usage events: a name plus named values. The world keeps them in memory; a JSON-lines file form
// serves the runner's --events option.
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace dh {

using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;

struct AnalyticsEvent {
  std::string name;
  std::map<std::string, AnalyticsValue> values;
  std::string ToJson() const;  ///< one line, no newline
};

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Send(const AnalyticsEvent& event) = 0;
};

class MemoryAnalytics : public AnalyticsSink {
 public:
  void Send(const AnalyticsEvent& event) override { events_.push_back(event); }
  const std::vector<AnalyticsEvent>& Events() const { return events_; }

 private:
  std::vector<AnalyticsEvent> events_;
};

/// Appends each event as one JSON line to a file, flushing so a crash loses nothing.
class JsonLinesAnalytics : public AnalyticsSink {
 public:
  explicit JsonLinesAnalytics(const std::string& path);
  bool IsOpen() const { return out_.is_open(); }
  void Send(const AnalyticsEvent& event) override;

 private:
  std::ofstream out_;
};

/// Sends to every sink it holds; the world's analytics entry point.
class Analytics {
 public:
  Analytics();
  void Send(const std::string& name, std::map<std::string, AnalyticsValue> values = {});
  void AddSink(std::shared_ptr<AnalyticsSink> sink) { sinks_.push_back(std::move(sink)); }
  const MemoryAnalytics& Memory() const { return *memory_; }

 private:
  std::shared_ptr<MemoryAnalytics> memory_;
  std::vector<std::shared_ptr<AnalyticsSink>> sinks_;
};

}  // namespace dh
