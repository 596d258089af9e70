/*
 * Keeps the definitions of scene files by name and has a SceneBuilder turn them into nodes on
 * demand. Add parses a file, stores its element tree in `files` and enters pointers to it in
 * `scenes` or `templates`. Builders come back for bases through FindScene and FindTemplate, and
 * for table values through Cell. Parsed tables and the trees of Original are kept for later calls.
 */
#include "engine/scene/scene_library.h"

#include "engine/base/assets.h"
#include "engine/data/json.h"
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

// Integers are handled before other numbers, so a large one keeps all its digits instead of
// passing through a double. The list [1, 2, 3] becomes "1 2 3", and an empty list an empty text.
std::string CellText(const Value& cell) {
  if (cell.IsString()) return cell.AsString();
  if (cell.IsBool()) return cell.AsBool() ? "true" : "false";
  if (cell.IsInt()) return std::to_string(cell.AsInt64());
  if (cell.IsNumber()) return fmt::format("{}", cell.AsDouble());
  if (!cell.IsList()) throw Error("a table cell is a number, a text or a list of them");
  std::string text;
  for (const Value& item : cell.Items()) text += (text.empty() ? "" : " ") + CellText(item);
  return text;
}

}  // namespace

SceneLibrary::SceneLibrary() = default;
SceneLibrary::~SceneLibrary() = default;

void SceneLibrary::AddShipped() {
  for (const std::string& name : Assets::List("scenes", ".xml")) {
    // A file that cannot be read counts as empty text, which Parse rejects.
    Guarded([&] { Add(name, Assets::Read(name).value_or("")); });
  }
}

void SceneLibrary::Add(std::string fileName, std::string xml) {
  // Stored before anything is defined, since the maps keep pointers into it. The unique_ptr holds
  // the root in place while the vector grows.
  const SceneElement& root =
      *files.emplace_back(std::make_unique<SceneElement>(SceneElement::Parse(std::move(fileName), xml)));
  if (root.tag != "Templates") return Define(root);
  // An error ends the loop, but the definitions entered before it stay.
  for (const SceneElement& element : root.children) Define(element);
}

void SceneLibrary::Define(const SceneElement& element) {
  const std::string_view name = element.Value("name");
  if (name.empty()) throw element.Problem("a scene or template needs a name");
  // Scenes and templates have separate maps, so one of each may share a name. On a clash, emplace
  // leaves the first definition in place, and the error names its file.
  const auto [place, isNew] = (element.tag == "Scene" ? scenes : templates).emplace(name, &element);
  if (!isNew) throw element.Problem(fmt::format("\"{}\" is already defined in {}", name, *place->second->file));
}

std::vector<std::string> SceneLibrary::SceneNames() const { return Names(scenes); }
std::vector<std::string> SceneLibrary::TemplateNames() const { return Names(templates); }
const SceneElement* SceneLibrary::FindScene(std::string_view name) const { return Lookup(scenes, name); }
const SceneElement* SceneLibrary::FindTemplate(std::string_view name) const { return Lookup(templates, name); }

// The builder works directly on `root`, so after an error it may hold part of the scene.
void SceneLibrary::BuildScene(std::string_view name, Node& root) const {
  if (!HasScene(name)) throw Error("there is no scene \"{}\"", name);
  SceneBuilder(*this).Build(*FindScene(name), root);
}

Node& SceneLibrary::Original(std::string_view name) {
  if (const auto built = originals.find(name); built != originals.end()) return *built->second;
  if (!HasTemplate(name)) throw Error("there is no template \"{}\"", name);
  auto root = std::make_unique<Node>();
  // Entered in `originals` only once the build succeeds, so a failing template throws again on the
  // next call.
  SceneBuilder(*this).Build(*FindTemplate(name), *root);
  return *originals.emplace(name, std::move(root)).first->second;
}

std::optional<std::string> SceneLibrary::Cell(std::string_view table, std::string_view row,
                                              std::string_view column) const {
  const size_t slash = table.find('/');
  if (slash == table.npos) throw Error("the table \"{}\" is not written \"file/list\"", table);
  const std::string file = fmt::format("content/{}.json", table.substr(0, slash));
  auto parsed = tables.find(file);
  if (parsed == tables.end()) {
    std::optional<Value> value = TryParseJson(Assets::Read(file).value_or(""));
    if (!value) throw Error("{} is missing or not JSON", file);
    parsed = tables.emplace(file, std::move(*value)).first;
  }
  const Value& rows = parsed->second[table.substr(slash + 1)];
  if (!rows.IsList()) throw Error("{} has no list \"{}\"", file, table.substr(slash + 1));
  for (const Value& candidate : rows.Items()) {
    // Rows without a text id are passed over, and the first match is used.
    if (const Value& id = candidate["id"]; !id.IsString() || id.AsString() != row) continue;
    // "itemIds.1" is the second item of the list "itemIds".
    const size_t dot = column.find('.');
    const Value* cell = candidate.Find(column.substr(0, dot));
    if (cell && dot != column.npos) {
      // An index past the end, or one into a cell that is no list, counts as an absent cell, which
      // lets a Param fall back on its default. A suffix that does not begin with a number makes
      // stoul throw.
      const size_t index = std::stoul(std::string(column.substr(dot + 1)));
      cell = cell->IsList() && index < cell->Size() ? &cell->At(index) : nullptr;
    }
    if (!cell) return std::nullopt;
    return CellText(*cell);
  }
  throw Error("the table {} has no row \"{}\"", table, row);
}

// Every definition gets a new builder and a throwaway root, and its components are bound and
// loaded as in a real build. The first error ends that build, so a definition adds at most one
// problem.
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
