#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/error.h"

namespace pan {

/// A problem in a scene file; its message already says where.
struct SceneError : Error {
  using Error::Error;
};

/// One element of a scene file, as written.
struct SceneElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  /// The root element of a file. Throws when the XML is malformed.
  static SceneElement Parse(std::string fileName, const std::string& xml);

  /// Empty when absent.
  std::string_view Value(std::string_view attribute) const;

  SceneError Problem(std::string_view message) const { return SceneError("{}:{}: {}", *file, line, message); }

  /// Runs `work`, giving any error it throws this element's place.
  template <class Work>
  void Blame(Work&& work) const {
    try {
      work();
    } catch (const SceneError&) {
      throw;
    } catch (const std::exception& error) {
      throw Problem(error.what());
    }
  }

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<SceneElement> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace pan
