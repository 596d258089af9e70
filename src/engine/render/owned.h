#pragma once

#include <memory>

namespace pan {

template <auto kRelease>
struct Releaser {
  void operator()(auto* object) const { kRelease(object); }
};

/// Owns a C library's object and hands it to `kRelease` at the end.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

}  // namespace pan
