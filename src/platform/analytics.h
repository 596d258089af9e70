/*
 * Declares an interface for reporting events and user properties, to be implemented per platform.
 * A parameter's value keeps its type, text, integer or floating point, so an implementation has to
 * handle all three.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/service.h"

namespace pan {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

/// Named events and user properties, sent and forgotten: `LogEvent("winter_pack", {{"open", 1}})`.
class Analytics : public Service<Analytics> {
 public:
  using Parameters = std::vector<AnalyticsParameter>;

  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace pan
