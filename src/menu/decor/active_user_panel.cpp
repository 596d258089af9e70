/*
 * Shows a random number as the count of active users and redraws it every minute while the
 * component runs. The connection is checked once, at the start; without one the node is hidden and
 * no routine begins.
 */
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "platform/reachability.h"

namespace pan {

/// A made-up count of the players online, drawn anew each minute. It hides without a connection.
class ActiveUserPanel final : public Component {
  static constexpr double kRefreshSeconds = 60;

  void Start() override {
    if (!Reachability::Get().IsOnline()) return node.SetActive(false);
    StartRoutine(Refresh());
  }

  Routine Refresh() {
    while (true) {
      activeUserQuantity->SetText(RadomActiveUser());
      co_await Wait(kRefreshSeconds);
    }
  }

  int RadomActiveUser() const {
    const int users = Random::Visual().Int(minActiveUser, maxActiveUser);
    const int shifted = users + Random::Visual().Int(-maxRange, maxRange);
    // A shifted value that reaches the maximum is dropped for the unshifted one: 44800 + 300 gives
    // 45100, so 44800 is shown. The lower side has no such check, so the defaults can go down to
    // 34500.
    return shifted < maxActiveUser ? shifted : users;
  }

  int minActiveUser = 35000;
  int maxActiveUser = 45000;
  int maxRange = 500;
  Ref<Label> activeUserQuantity;
  FIELDS(minActiveUser, maxActiveUser, maxRange, activeUserQuantity)
};

REGISTER_COMPONENT(ActiveUserPanel, Component);

}  // namespace pan
