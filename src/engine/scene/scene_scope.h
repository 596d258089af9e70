#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/scene_element.h"

namespace pan {

/// The parameters in force where an element is read, and which expansion of which definition it belongs to.
struct SceneScope {
  using Values = std::map<std::string, std::string, std::less<>>;
  using Visitor = std::function<void(const SceneElement&, const SceneScope&)>;

  /// Replaces each `$name` and `${name}`; `$$` is a dollar sign.
  std::string Expand(std::string_view text) const;

  /// The element's attributes, expanded, without those that only steer the reading and those that a parameter left
  /// empty.
  std::vector<SceneElement::Attribute> Attributes(const SceneElement& element) const;

  /// Visits the element's children, with `<Repeat>` unrolled and `if` obeyed.
  void ForEachChild(const SceneElement& element, const Visitor& visit) const;

  std::shared_ptr<const Values> values = std::make_shared<Values>();
  int expansion = 0;

 private:
  void Repeat(const SceneElement& repeat, const Visitor& visit) const;
};

}  // namespace pan
