/*
 * Lets the current `Script` decide how ads, purchases and reachability turn out. Each call reads
 * the script afresh, so a change counts from the next call on. `Ask` falls through to the desktop
 * class, while the other outcomes are reported without waiting for a tap.
 */
#include "platform/scripted/scripted_services.h"

#include "engine/data/data_folder.h"
#include "platform/desktop/answers.h"
#include "platform/scripted/script.h"

namespace pan {

bool ScriptedAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  const AdOutcome outcome = Script::Get().ad;
  return outcome != AdOutcome::None && outcome != AdOutcome::LoadFail && DesktopAdMediation::IsReady(format, adUnitId);
}

// `None` does not stop a load here; `IsReady` hides the ad until the script changes.
bool ScriptedAdMediation::Fills(AdFormat format) const {
  return Script::Get().ad != AdOutcome::LoadFail && DesktopAdMediation::Fills(format);
}

void ScriptedAdMediation::Present(AdFormat format, const std::string& adUnitId) {
  const AdOutcome outcome = Script::Get().ad;
  if (outcome == AdOutcome::Ask) return DesktopAdMediation::Present(format, adUnitId);
  if (outcome == AdOutcome::Fail) return ReportDisplayFailed(format, adUnitId, "scripted failure");
  ReportDisplayed(format, adUnitId);
  // `Complete` closes with true, and `Skip` with false.
  ReportClosed(format, adUnitId, outcome == AdOutcome::Complete);
}

void ScriptedStore::TakePayment(const StoreProduct& product, Done done) {
  // Scripted outcomes are posted to `Answers`, so `done` is not called from inside this function.
  switch (Script::Get().store) {
    case StoreOutcome::Ask: return DesktopStore::TakePayment(product, std::move(done));
    case StoreOutcome::Complete: return Answers::Post(std::move(done), PurchaseStatus::Completed);
    case StoreOutcome::Cancel: return Answers::Post(std::move(done), PurchaseStatus::UserCancelled);
    case StoreOutcome::Fail: return Answers::Post(std::move(done), PurchaseStatus::PaymentDeclined);
  }
}

std::filesystem::path ScriptedOpener::PicturesFolder() const { return DataFolder::Get().Path() / "Pictures"; }

bool ScriptedReachability::IsOnline() const { return Script::Get().online; }

}  // namespace pan
