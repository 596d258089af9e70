#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/scene/scene_scope.h"

namespace pan {

class SceneLibrary;

/// Turns one definition into nodes. It makes the whole tree first and sets the components' fields afterwards, so that
/// a reference may point anywhere and the last word on a field is the only one that is read.
class SceneBuilder {
 public:
  explicit SceneBuilder(const SceneLibrary& library) : library(library) {}

  void Build(const SceneElement& definition, Node& root);

 private:
  class Context;

  /// A field's text, or for a list of records the element of one more record.
  struct Assignment {
    Ref<Component> component;
    Field field;
    std::string text;
    const SceneElement* element;
    SceneScope scope;
  };

  // These return the node that takes the element's child nodes.
  Node& Expand(const SceneElement& definition, Node& node, SceneScope::Values arguments);
  Node& Apply(const SceneElement& element, Node& node, const SceneScope& scope, SceneScope::Values arguments = {});

  void ReadChild(const SceneElement& child, Node& node, Node& slot, const SceneScope& scope);
  void Edit(const SceneElement& edit, Node& node, const SceneScope& scope);
  void SetAttribute(Node& node, Component* own, const SceneElement::Attribute& attribute, const SceneElement& element,
                    const SceneScope& scope);
  bool Assign(Component& component, std::string_view fieldName, std::string text, const SceneElement& element,
              const SceneScope& scope);
  bool AssignRecord(Node& node, const SceneElement& element, const SceneScope& scope);

  /// What an expansion's parameter holds: the value given, the table's cell, or the default.
  std::string ParameterValue(const SceneElement& parameter, const SceneScope& scope, const std::string* given) const;
  const SceneElement* BaseOf(const SceneElement& element, const SceneScope& scope) const;
  bool TakesParameter(const SceneElement* definition, std::string_view name, int hops = 0) const;
  bool StandsAlone(const SceneElement& element, const ComponentType& type) const;

  void BindFields();
  void BindRecord(const Field& list, const SceneElement& element, const SceneScope& scope, Node& node) const;

  const SceneLibrary& library;
  std::vector<Assignment> assignments;
  std::vector<std::pair<Ref<Component>, const SceneElement*>> components;
  /// The expansion whose element made each node: references prefer the nodes written beside them.
  std::unordered_map<const Node*, int> authors;
  /// Where `<Edit>` puts new children, for nodes made from a template with a slot.
  std::unordered_map<const Node*, Ref<Node>> slots;
  int expansions = 0;
  int depth = 0;
};

}  // namespace pan
