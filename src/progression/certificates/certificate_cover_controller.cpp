#include "progression/certificates/certificate_cover_controller.h"

#include "core/audio/audio_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "progression/certificates/certificate_flight.h"
#include "progression/titles/achivement_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

constexpr float kFlightSeconds = 1.f / 3;
constexpr float kLandingScale = 1.f / 3;
/// The cover is large, so it counts as home while still well short of the button.
constexpr float kLandingRadius = 1.5_wu;

}  // namespace

REGISTER_COMPONENT(CertificateCoverController, UIView);

void CertificateCoverController::Init(int resID, Node& destination, std::function<void()> onArrival) {
  target = destination;
  onCloseCallback = std::move(onArrival);
  // It is not on the back stack, so the key would otherwise ask whether to quit.
  Input::InterceptBack(*this, [this] { OnHide(); });
  const Title title = AchivementController::GetWinrateCerti(resID);
  coverImg->SetSkin(std::to_string(resID));
  coverIconImg->color = title.Tint();
  APIController::instance->LogEventCertificateTracking(title.key, resID);
}

void CertificateCoverController::OnHide() {
  if (std::exchange(isLeaving, true)) return;
  Layer0->SetActive(false);
  // Unseen, it still keeps taps from the map until the cover has landed.
  bgImg->alpha = 0;
  StartRoutine(FlyAway());
}

Routine CertificateCoverController::FlyAway() {
  co_await Wait(kTakeOffDelay);
  AudioController::instance->PlaySfx(Sound("ui/whoosh"));
  Tween::Scale(coverImg->node, kLandingScale, kFlightSeconds);
  const Vec2 home = target->WorldPosition();
  co_await SwingTo(coverImg->node, home, kFlightSeconds, kLandingRadius);
  node.Destroy();
  if (const auto onArrival = std::exchange(onCloseCallback, nullptr)) onArrival();
}

}  // namespace pan
