/*
 * Turns the written attributes and children of a scene element into what a reader should act on,
 * given the parameters in force. Text goes through Expand, which looks parameters up in the shared
 * `values` map. ForEachChild tests conditions and hands `<Repeat>` elements to Repeat, which calls
 * ForEachChild again with an enlarged copy of the map, so loops nest to any depth.
 */
#include "engine/scene/scene_scope.h"

#include <cctype>

#include "engine/scene/binding.h"

namespace pan {
namespace {

// Limits the size of `count` and `from` separately, in both directions. A negative `count` within
// it simply adds no items.
constexpr int kMaxRepeats = 1000;

bool Steers(std::string_view attribute) {
  return attribute == "extends" || attribute == "if" || attribute == "slot" || attribute == "abstract";
}

/// Takes "name" or "{name}" off the front of `text`.
std::string_view PopParameter(std::string_view& text) {
  const bool braced = text.starts_with('{');
  // `braced` counts as 0 or 1 here. For "{ab}c" the scan runs from 1 to 3, the name is "ab", and
  // four characters are removed, leaving "c".
  size_t end = braced;
  while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
  const std::string_view name = text.substr(braced, end - braced);
  if (braced && !text.substr(end).starts_with('}')) throw Error("\"${{{}\" lacks its closing brace", name);
  text.remove_prefix(end + braced);
  return name;
}

}  // namespace

std::string SceneScope::Expand(std::string_view text) const {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
      continue;
    }
    const std::string_view name = PopParameter(text);
    const auto found = values->find(name);
    if (found == values->end()) throw Error("there is no parameter \"{}\"", name);
    result += found->second;
  }
  return result.append(text);
}

std::vector<SceneElement::Attribute> SceneScope::Attributes(const SceneElement& element) const {
  std::vector<SceneElement::Attribute> attributes;
  for (const auto& [name, written] : element.attributes) {
    if (Steers(name)) continue;
    std::string value = Expand(written);
    // Only a value that became empty through expansion is dropped; one written as "" is kept.
    if (!value.empty() || written.empty()) attributes.push_back({name, std::move(value)});
  }
  return attributes;
}

void SceneScope::ForEachChild(const SceneElement& element, const Visitor& visit) const {
  for (const SceneElement& child : element.children) {
    if (child.tag == "Param") continue;
    child.Blame([&] {
      if (const std::string_view condition = child.Value("if"); !condition.empty()) {
        const bool negated = condition.starts_with('!');
        const std::string value = Expand(condition.substr(negated));
        // Empty and "false" count as false. With "!$x" and an empty x both sides are true, so the
        // child is visited.
        if ((value.empty() || value == "false") != negated) return;
      }
      child.tag == "Repeat" ? Repeat(child, visit) : visit(child, *this);
    });
  }
}

void SceneScope::Repeat(const SceneElement& repeat, const Visitor& visit) const {
  std::vector<std::string> items;
  std::string variable = "i";
  int count = 0;
  int from = 0;
  for (const auto& [name, value] : Attributes(repeat)) {
    if (name == "values") {
      items = binding::Items(value);
    } else if (name == "as") {
      variable = value;
    } else if (name == "count" || name == "from") {
      const int number = binding::ParsePlain<int>(value);
      if (number < -kMaxRepeats || number > kMaxRepeats) throw Error("{} is beyond {}", name, kMaxRepeats);
      (name == "count" ? count : from) = number;
    } else {
      throw Error("<Repeat> has no attribute \"{}\"", name);
    }
  }
  // Counted items follow any from `values`: `from` 3 and `count` 2 add "3" and "4".
  for (int i = 0; i < count; ++i) items.push_back(std::to_string(from + i));
  for (size_t i = 0; i < items.size(); ++i) {
    // Each pass gets its own copy, so its variables shadow outer ones of the same name without
    // changing them for later siblings.
    auto inner = std::make_shared<Values>(*values);
    (*inner)[variable] = items[i];
    (*inner)[variable + "Index"] = std::to_string(from + static_cast<int>(i));
    SceneScope{inner, expansion}.ForEachChild(repeat, visit);
  }
}

}  // namespace pan
