#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

/// Shows something in the place of a station that is not in the kitchen yet, so that no worktop stands bare.
class StandIn final : public Component {
 public:
  Ref<Node> station;
  Ref<Node> look;
  FIELDS(station, look)

 private:
  // Stations take themselves away at different moments of a level's opening.
  void LateUpdate() override { look->SetActive(!station->IsActive()); }
};

}  // namespace

REGISTER_COMPONENT(StandIn, Component);

}  // namespace pan
