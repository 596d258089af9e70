/*
 * Copies a node tree in two passes. CopyTree first builds all nodes and components and records
 * each original with its counterpart; only then does Copy fill in the component fields, when the
 * map already covers the whole tree. Template::Root supplies the original, either from the scene
 * library by name or from the node it was given.
 */
#include "engine/scene/template.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene_library.h"

namespace pan {
namespace {

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

std::unique_ptr<Node> CopyTree(const Node& from, CopyMap& map, ComponentPairs& pairs) {
  auto to = std::make_unique<Node>();
  map.Add(from, *to);
  for (const auto& component : from.Components()) {
    Component& copy = to->Attach(ComponentType::Of(*component).create);
    copy.SetEnabled(component->IsEnabled());
    map.Add(*component, copy);
    // Fields cannot be copied yet, because the map still lacks the nodes and components that come
    // later in the walk.
    pairs.emplace_back(component.get(), &copy);
  }
  // After the components, whose constructors may give their node defaults.
  to->SetProperties(from.Properties());
  to->SetActive(from.IsActiveSelf());
  for (int i = 0; i < from.ChildCount(); ++i) to->AddChild(CopyTree(from.Child(i), map, pairs));
  return to;
}

}  // namespace

Template::Template(std::string templateName) : name(std::move(templateName)) {
  if (!SceneLibrary::Get().HasTemplate(name)) throw Error("there is no template \"{}\"", name);
}

Node& Template::Root() const {
  if (!*this) throw Error("used a template that was never set");
  // A named original is looked up on each call, not kept here.
  return name.empty() ? *original : SceneLibrary::Get().Original(name);
}

std::unique_ptr<Node> Template::Copy() const {
  CopyMap map;
  ComponentPairs pairs;
  std::unique_ptr<Node> copy = CopyTree(Root(), map, pairs);
  for (const auto& [from, to] : pairs) {
    const ComponentType& type = ComponentType::Of(*from);
    CopyFields(type.FieldsOf(*to), type.FieldsOf(*from), map);
  }
  if (name.empty()) copy->SetActive(true);
  return copy;
}

}  // namespace pan
