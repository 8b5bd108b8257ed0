#include "engine/core/Analytics.h"

#include <nlohmann/json.hpp>

namespace dh {

std::string AnalyticsEvent::ToJson() const {
  nlohmann::ordered_json j;
  j["event"] = name;
  nlohmann::ordered_json vals = nlohmann::ordered_json::object();
  // A plain loop variable: clang 14 (the fuzzing build) cannot capture structured bindings.
  for (const auto& entry : values) std::visit([&](const auto& x) { vals[entry.first] = x; }, entry.second);
  j["values"] = vals;
  // Names come from scene data: a broken byte sequence is replaced rather than thrown.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

JsonLinesAnalytics::JsonLinesAnalytics(const std::string& path) : out_(path, std::ios::app) {}

void JsonLinesAnalytics::Send(const AnalyticsEvent& event) {
  if (!out_) return;
  out_ << event.ToJson() << '\n';
  out_.flush();
}

Analytics::Analytics() : memory_(std::make_shared<MemoryAnalytics>()) {
  sinks_.push_back(memory_);
}

void Analytics::Send(const std::string& name, std::map<std::string, AnalyticsValue> values) {
  AnalyticsEvent event{name, std::move(values)};
  for (auto& sink : sinks_) sink->Send(event);
}

}  // namespace dh
