/// The player can be asked for consent in three places. The answers meet here, so that a yes in one never overrides a
/// no in another.
#pragma once

#include <optional>

#include "engine/base/fields.h"

namespace pan {

enum class ConsentSource { GamePopup, Form, TrackingPrompt };
ENUM_NAMES(ConsentSource, GamePopup, Form, TrackingPrompt);

/// Keeps the answer, and tells the ad and attribution services whether every answer so far is a yes.
void RecordConsent(ConsentSource source, bool consents);

/// Nothing while the player has not answered there.
std::optional<bool> ConsentFrom(ConsentSource source);

/// Tells the services of the answers given in earlier runs, if there are any.
void HandOverConsent();

}  // namespace pan
