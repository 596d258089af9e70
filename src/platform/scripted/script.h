#pragma once

#include "engine/base/fields.h"
#include "engine/base/service.h"

namespace pan {

/// How ads end. `Ask` shows the placeholder and leaves it to taps; `None` has no ad to load; with `LoadFail` every
/// load fails, as it does without fill.
enum class AdOutcome { Ask, Complete, Skip, Fail, None, LoadFail };
ENUM_NAMES(AdOutcome, Ask, Complete, Skip, Fail, None, LoadFail);

/// How purchases end. `Ask` shows the sheet and leaves it to taps.
enum class StoreOutcome { Ask, Complete, Cancel, Fail };
ENUM_NAMES(StoreOutcome, Ask, Complete, Cancel, Fail);

/// What the outside world does in a scripted run. Each field holds until it is set again.
struct Script : Service<Script> {
  AdOutcome ad = AdOutcome::Ask;
  StoreOutcome store = StoreOutcome::Ask;
  bool online = true;
};

}  // namespace pan
