#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/data/value.h"

namespace pan {

/// Assembles a `Value` from the events of a streaming parser.
class ValueBuilder {
 public:
  /// Names the next value of the open map.
  void Key(std::string name) { key = std::move(name); }

  Value& Add(Value value) {
    if (open.empty()) return root = std::move(value);
    return open.back()->IsMap() ? open.back()->Append(key, std::move(value)) : open.back()->Push(std::move(value));
  }

  void Open(Value container) {
    if (open.size() >= kMaxValueDepth) throw Error("nested more than {} deep", kMaxValueDepth);
    open.push_back(&Add(std::move(container)));
  }
  void Close() { open.pop_back(); }

  Value Take() { return std::move(root); }

 private:
  Value root;
  std::vector<Value*> open;
  std::string key;
};

}  // namespace pan
