#include "engine/scene/scene_library.h"

#include "engine/base/assets.h"
#include "engine/scene/scene_builder.h"

namespace pan {
namespace {

template <class Map>
std::vector<std::string> Names(const Map& definitions) {
  std::vector<std::string> names;
  for (const auto& [name, element] : definitions) names.push_back(name);
  return names;
}

template <class Map>
const SceneElement* Lookup(const Map& definitions, std::string_view name) {
  const auto found = definitions.find(name);
  return found == definitions.end() ? nullptr : found->second;
}

}  // namespace

SceneLibrary::SceneLibrary() = default;
SceneLibrary::~SceneLibrary() = default;

void SceneLibrary::AddShipped() {
  for (const std::string& name : Assets::List("scenes", ".xml")) {
    Guarded([&] { Add(name, Assets::Read(name).value_or("")); });
  }
}

void SceneLibrary::Add(std::string fileName, std::string xml) {
  const SceneElement& root =
      *files.emplace_back(std::make_unique<SceneElement>(SceneElement::Parse(std::move(fileName), xml)));
  if (root.tag != "Templates") return Define(root);
  for (const SceneElement& element : root.children) Define(element);
}

void SceneLibrary::Define(const SceneElement& element) {
  const std::string_view name = element.Value("name");
  if (name.empty()) throw element.Problem("a scene or template needs a name");
  const auto [place, isNew] = (element.tag == "Scene" ? scenes : templates).emplace(name, &element);
  if (!isNew) throw element.Problem(fmt::format("\"{}\" is already defined in {}", name, *place->second->file));
}

std::vector<std::string> SceneLibrary::SceneNames() const { return Names(scenes); }
std::vector<std::string> SceneLibrary::TemplateNames() const { return Names(templates); }
const SceneElement* SceneLibrary::FindScene(std::string_view name) const { return Lookup(scenes, name); }
const SceneElement* SceneLibrary::FindTemplate(std::string_view name) const { return Lookup(templates, name); }

void SceneLibrary::BuildScene(std::string_view name, Node& root) const {
  if (!HasScene(name)) throw Error("there is no scene \"{}\"", name);
  SceneBuilder(*this).Build(*FindScene(name), root);
}

Node& SceneLibrary::Original(std::string_view name) {
  if (const auto built = originals.find(name); built != originals.end()) return *built->second;
  if (!HasTemplate(name)) throw Error("there is no template \"{}\"", name);
  auto root = std::make_unique<Node>();
  SceneBuilder(*this).Build(*FindTemplate(name), *root);
  return *originals.emplace(name, std::move(root)).first->second;
}

std::vector<std::string> SceneLibrary::Check() {
  std::vector<std::string> problems;
  for (const Definitions* definitions : {&scenes, &templates}) {
    for (const auto& [name, element] : *definitions) {
      if (element->Value("abstract") == "true") continue;
      try {
        Node root;
        SceneBuilder(*this).Build(*element, root);
      } catch (const Error& error) {
        problems.push_back(fmt::format("{} (in \"{}\")", error.what(), name));
      }
    }
  }
  return problems;
}

}  // namespace pan
