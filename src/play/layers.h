#pragma once

namespace pan {

/// Where things fly in a level: over the kitchen and the top board, and under the panels.
constexpr int kEffectsLayer = 20;

}  // namespace pan
