#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/error.h"

namespace pan {

/// An empty folder that goes away with the test.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "panmelody-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("cannot make {}", pattern);
    path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::filesystem::path path;
};

}  // namespace pan
