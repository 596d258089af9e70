#pragma once

#include <filesystem>

#include "engine/data/value.h"

namespace pan::levels {

struct GeneratorOptions {
  /// The project's folder.
  std::filesystem::path root = ".";
  /// Guess the goals in place of having bots play for them.
  bool draft = false;
};

/// Writes one restaurant's content and levels from its design and its kitchen's scene, and returns a summary.
Value Generate(int chapter, const GeneratorOptions& options);

}  // namespace pan::levels
