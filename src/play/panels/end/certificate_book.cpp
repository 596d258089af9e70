/*
 * Shows the restaurant's book on the win panel and flies the statistics into it. `Enter` records
 * the win and dresses the cover; `Collect` then starts one `IMove` for each flyer, and each
 * landing turns the book, plays a sound and raises `onArrival`.
 */
#include "play/panels/end/certificate_book.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/rewards/reward_flight.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "menu/map/restaurant_button.h"
#include "progression/titles/achivement_controller.h"

namespace pan {

REGISTER_COMPONENT(CertificateBook, Component);

namespace {

constexpr double kFlightGap = 0.2;
constexpr double kTakeOffSeconds = 0.6;
constexpr float kFlightSpeed = 2;
constexpr float kFlightShrink = 0.5f;

}  // namespace

void CertificateBook::Enter(int chapter, const LevelStatistics& statistics) {
  DataController& data = *DataController::instance;
  node.SetActive(true);
  bookIcon->picture = ShopFront(chapter);
  certiIcon->node.SetActive(data.GetRestaurantKeyGranted(chapter) == data.GetTotalLevelsPerRestaurant(chapter));
  // Added before the win rate is read, so that the tint already includes this win.
  AchivementController::AddCertificateValue(chapter, statistics.combos, statistics.likes, statistics.dishes);
  certiIcon->color = AchivementController::GetWinrateCerti(chapter).Tint();
}

Routine CertificateBook::Collect() {
  for (const Ref<Node>& flyer : flyers) {
    if (flyer != flyers.front()) co_await Wait(kFlightGap);
    // Started but not awaited, so flights overlap: three flyers begin at 0, 0.2 and 0.4 seconds
    // and take off 0.6 seconds later.
    StartRoutine(IMove(flyer));
  }
}

// Takes the `Ref` by value, because the routine runs on after the caller's loop has moved on.
Routine CertificateBook::IMove(Ref<Node> flyer) {
  co_await Wait(kTakeOffSeconds);
  const Vec2 from = flyer->WorldPosition();
  const Vec2 to = book->node.WorldPosition();
  const CurveFlight how{.speed = kFlightSpeed, .shrink = kFlightShrink};
  flyer->SetActive(true);
  co_await FlyAlongCurve(flyer, SwingControl(from, to), to, how);
  flyer->SetActive(false);
  book->Play("ObjectRotate");
  AudioController::instance->PlaySfx(IncreaseGoldAudio);
  onArrival.Emit();
}

}  // namespace pan
