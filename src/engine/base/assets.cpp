/*
 * Maps asset names to files below one root folder. Read goes through Locate and so refuses the
 * same names, and List returns names relative to the root, the form that both accept.
 */
#include "engine/base/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pan {

namespace fs = std::filesystem;

const fs::path& Assets::Root() {
  // The first parent_path drops the program's name and the second its folder: /opt/game/bin/play
  // gives /opt/game/share/panmelody.
  static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "panmelody";
  return root;
}

std::optional<fs::path> Assets::Locate(std::string_view name) {
  // An absolute name would replace the root in the join below. The test for dots is a plain
  // search, so "a..b.svg" is refused too.
  if (name.starts_with('/') || name.find("..") != name.npos || name.find('\0') != name.npos) return std::nullopt;
  fs::path path = Root() / name;
  std::error_code problem;
  if (!fs::is_regular_file(path, problem)) return std::nullopt;
  return path;
}

std::optional<std::string> Assets::Read(std::string_view name) {
  const auto path = Locate(name);
  if (!path) return std::nullopt;
  const std::ifstream file(*path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code problem;
  // A folder that cannot be opened gives the end iterator, and so an empty list.
  for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, problem)) {
    if (entry.path().extension() == extension) names.push_back(entry.path().lexically_relative(Root()).string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace pan
