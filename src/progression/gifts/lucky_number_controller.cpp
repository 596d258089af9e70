/*
 * Draws a number when the panel first opens, keeps it in the preferences and shows the same one
 * from then on.
 */
#include "progression/gifts/lucky_number_controller.h"

#include "engine/base/random.h"
#include "engine/data/preferences.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "platform/opener.h"

namespace pan {
namespace {

/// 0 until it is drawn.
const IntPref kYourLuckyNumber{"YourLuckyNumber"};
constexpr int kHighestNumber = 999999;

}  // namespace

REGISTER_COMPONENT(LuckyNumberController, UIView);

void LuckyNumberController::OnOpen() {
  // The draw starts at 1, because 0 marks a number not yet drawn.
  if (kYourLuckyNumber.Get() == 0) kYourLuckyNumber.Set(Random::Game().Int(1, kHighestNumber + 1));
  number->text = kYourLuckyNumber.Get();
}

void LuckyNumberController::OnClickOpenStore() {
  // The page opens only if `Close` succeeds.
  if (Close()) Opener::Get().OpenUrl(Opener::Get().GetLinks().socialPage);
}

}  // namespace pan
