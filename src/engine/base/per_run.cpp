/*
 * Keeps reset callbacks and runs them in order of registration.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace pan {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Built on first use, so statics in any file can register.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void OnPerRunReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetPerRunValues() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace pan
