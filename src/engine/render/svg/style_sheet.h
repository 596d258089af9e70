#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pan {

/// One selector of a stylesheet with its declarations. Rules are kept apart so that a picture is handed only those
/// that can match it: the rasteriser tries every rule that it is given on every element.
struct StyleRule {
  std::string selector;
  std::string declarations;
  /// The classes that the selector names.
  std::vector<std::string> classes;

  bool CanMatch(const std::set<std::string>& classesInUse) const;
};

std::vector<StyleRule> ParseStyleSheet(std::string_view css);

}  // namespace pan
