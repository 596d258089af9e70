/// What a pass's panel, cells and premium panel ask of the pass's menu button, found by its type when the menu holds
/// one.
#pragma once

#include "events/passes/pass_keys.h"

namespace pan {

/// The badge, after a claim or a purchase.
void RefreshPassBadge(PassId pass);
/// The button's period and visibility, then its badge, after the panel has closed.
void RefreshPassButton(PassId pass);

}  // namespace pan
