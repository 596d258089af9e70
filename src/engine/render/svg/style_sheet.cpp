/*
 * Cuts CSS text into one rule per selector and notes the classes that each selector names.
 * `CanMatch` then tells whether a picture that uses a given set of classes could be touched by the
 * rule.
 */
#include "engine/render/svg/style_sheet.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace pan {
namespace {

std::string WithoutComments(std::string_view css) {
  std::string text(css);
  for (size_t start = text.find("/*"); start != text.npos; start = text.find("/*", start)) {
    const size_t end = text.find("*/", start + 2);
    // A comment without an end takes the rest of the text with it.
    text.erase(start, end == text.npos ? end : end + 2 - start);
  }
  return text;
}

std::vector<std::string> ClassesOf(std::string_view selector) {
  std::vector<std::string> classes;
  for (size_t dot = selector.find('.'); dot != selector.npos; dot = selector.find('.')) {
    selector.remove_prefix(dot + 1);
    // `g.ink:hover > .gold` gives "ink" and "gold".
    classes.emplace_back(selector.substr(0, selector.find_first_of(" \t\n.#:>+~[)")));
  }
  return classes;
}

}  // namespace

bool StyleRule::CanMatch(const std::set<std::string>& classesInUse) const {
  // A selector without classes passes for any picture.
  return std::ranges::all_of(classes, [&](const std::string& name) { return classesInUse.contains(name); });
}

std::vector<StyleRule> ParseStyleSheet(std::string_view css) {
  std::vector<StyleRule> rules;
  for (const std::string& block : Split(WithoutComments(css), '}')) {
    const size_t brace = block.find('{');
    // What follows the last `}` has no brace and is dropped here.
    if (brace == block.npos) continue;
    for (const std::string& selector : Split(block.substr(0, brace), ',')) {
      rules.push_back({std::string(Trim(selector)), block.substr(brace + 1), ClassesOf(selector)});
    }
  }
  return rules;
}

}  // namespace pan
