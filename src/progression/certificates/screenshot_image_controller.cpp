#include "progression/certificates/screenshot_image_controller.h"

#include "engine/animation/tween.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "progression/certificates/certificate_flight.h"

namespace pan {
namespace {

constexpr float kFlightSeconds = 0.5f;
/// The scale is this over the share of the way done, so the picture starts at about the screen's size.
constexpr float kLandingScale = 0.25f;
constexpr float kFirstShare = 0.04f;
constexpr float kLandingRadius = 0.3_wu;

}  // namespace

REGISTER_COMPONENT(ScreenshotImageController, Component);

void ScreenshotImageController::Init(Bitmap picture, Vec2 target) {
  screenshot->picture = Picture(std::move(picture));
  StartRoutine(Fly(target));
}

Routine ScreenshotImageController::Fly(Vec2 target) {
  node.alpha = 0;
  co_await Wait(kTakeOffDelay);
  Tween::Value(node, kFirstShare, 1, kFlightSeconds, [this](float share) {
    node.alpha = 1;
    node.SetScale(Vec2::All(kLandingScale / share));
  });
  co_await SwingTo(node, target, kFlightSeconds, kLandingRadius);
  node.Destroy();
}

}  // namespace pan
