#include "events/passes/pass_button_link.h"

namespace pan {

// The menu's buttons of the passes are not in this build yet: there is nothing to refresh.
void RefreshPassBadge(PassId) {}
void RefreshPassButton(PassId) {}

}  // namespace pan
