#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pan {

/// The read-only files that ship with the game, named by their path below the asset folder ("art/kit/coin.svg").
class Assets {
 public:
  /// `../share/panmelody` beside the running program.
  static const std::filesystem::path& Root();

  /// Nothing when the file is missing, or when `name` would lead out of the asset folder.
  static std::optional<std::filesystem::path> Locate(std::string_view name);
  static std::optional<std::string> Read(std::string_view name);

  /// The names of all files with that extension (".xml") at any depth below `folder`, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace pan
