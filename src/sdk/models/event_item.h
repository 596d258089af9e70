#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace pan::sdk {

/// One value of an analytics event, always held as text.
struct Parameter {
  Parameter() = default;
  Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  template <class Number>
  requires std::is_arithmetic_v<Number> Parameter(std::string name, Number value)
      : Parameter(std::move(name), fmt::to_string(value)) {}

  bool operator==(const Parameter&) const = default;

  std::string name;
  std::string value;
  FIELDS(name, value)
};

/// One analytics event.
struct EventItem {
  /// A repeated name replaces the earlier parameter, and moves to the end.
  void AddParameter(Parameter parameter) {
    std::erase_if(parameters, [&](const Parameter& earlier) { return earlier.name == parameter.name; });
    parameters.push_back(std::move(parameter));
  }

  std::string eventName;
  std::vector<Parameter> parameters;
  FIELDS(eventName, parameters)
};

struct CounterItem {
  std::string paramterName;
  int64_t value = 0;
  FIELDS(paramterName, value)
};

}  // namespace pan::sdk
