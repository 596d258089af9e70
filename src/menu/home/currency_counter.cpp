#include "menu/home/currency_counter.h"

#include <cmath>

#include "engine/render/label.h"

namespace pan {
namespace {

constexpr double kCountSeconds = 0.1;
/// Makes the square root of the time reach 1 just before the count is over.
constexpr double kCountPace = 3.34;
constexpr float kSwell = 0.25;

}  // namespace

void CurrencyCounter::Bind(Ref<Label> label, Ref<Node> pulsingIcon, int balance) {
  text = label;
  icon = pulsingIcon;
  from = target = balance;
  Show(balance, 1);
}

void CurrencyCounter::Follow(int balance) {
  if (std::exchange(target, balance) != balance && !isLockUpdateData) Pulse();
}

// Each landing counts on from the figure on show, so that pieces landing closer together than a count lasts carry it
// on towards the balance rather than back to where the first one started.
void CurrencyCounter::Pulse() {
  from = shown;
  timeStamp = Time::Now();
  settled = false;
  isLockUpdateData = false;
}

void CurrencyCounter::Update(int balance) {
  if (settled) return;
  const double elapsed = Time::Now() - timeStamp;
  if (elapsed < kCountSeconds) {
    const double progress = std::min(1.0, std::sqrt(elapsed) * kCountPace);
    Show(static_cast<int>(std::lerp(from, target, progress)), 1 + kSwell * (1 - progress));
    return;
  }
  // The next pulse goes on from here, so the figure never jumps back to an older balance.
  from = target = balance;
  Show(balance, 1);
  settled = true;
}

void CurrencyCounter::Show(int value, float iconScale) {
  shown = value;
  text->SetText(value);
  icon->SetScale(Vec2::All(iconScale));
}

}  // namespace pan
