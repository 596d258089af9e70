#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/data/value.h"
#include "engine/scene/node.h"

namespace pan {

struct SceneElement;

/// Every scene and template that the scene files define, by name (see docs/scenes.md).
class SceneLibrary : public Service<SceneLibrary> {
 public:
  SceneLibrary();
  ~SceneLibrary();

  /// Reads the shipped scene files. One that is malformed is logged and left out.
  void AddShipped();
  /// Reads one more file's worth of definitions. Throws when it is malformed or a name is taken.
  void Add(std::string fileName, std::string xml);

  bool HasScene(std::string_view name) const { return scenes.contains(name); }
  bool HasTemplate(std::string_view name) const { return templates.contains(name); }
  std::vector<std::string> SceneNames() const;
  std::vector<std::string> TemplateNames() const;

  /// Fills `root` with the scene's nodes. Throws an error that names file and line.
  void BuildScene(std::string_view name, Node& root) const;
  /// The tree that copies of a template are made from, built on first use.
  Node& Original(std::string_view name);

  /// Builds every scene, and every template that is not marked `abstract`; returns what went wrong.
  std::vector<std::string> Check();

  const SceneElement* FindScene(std::string_view name) const;
  const SceneElement* FindTemplate(std::string_view name) const;

  /// One cell of a shipped content table, as a scene file writes it: `table` is "file/list" for the list "list" of
  /// "content/file.json", whose rows are maps told apart by their "id"; a list cell's items go between blanks, and
  /// "column.2" is the third item of one. Nothing when the row has no such column or item. Throws when the table or
  /// the row is missing.
  std::optional<std::string> Cell(std::string_view table, std::string_view row, std::string_view column) const;

 private:
  using Definitions = std::map<std::string, const SceneElement*, std::less<>>;
  void Define(const SceneElement& element);

  std::vector<std::unique_ptr<SceneElement>> files;
  Definitions scenes;
  Definitions templates;
  std::map<std::string, std::unique_ptr<Node>, std::less<>> originals;
  /// The content files that cells were read from, parsed once.
  mutable std::map<std::string, Value, std::less<>> tables;
};

}  // namespace pan
