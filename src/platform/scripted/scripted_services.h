/// The desktop's services, changed only where the `Script` has a say or where they would reach outside the process.
#pragma once

#include "platform/desktop/desktop_ad_mediation.h"
#include "platform/desktop/desktop_opener.h"
#include "platform/desktop/desktop_store.h"
#include "platform/reachability.h"

namespace pan {

class ScriptedAdMediation final : public DesktopAdMediation {
 public:
  /// Loaded ads are only withheld while the script says there are none, so its next word counts at once.
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;

 private:
  bool Fills(AdFormat format) const override;
  void Present(AdFormat format, const std::string& adUnitId) override;
};

class ScriptedStore final : public DesktopStore {
  void TakePayment(const StoreProduct& product, Done done) override;
};

/// Opens nothing, and keeps its gallery in the data folder.
class ScriptedOpener final : public DesktopOpener {
  bool Launch(const std::string&) override { return true; }
  std::filesystem::path PicturesFolder() const override;
};

class ScriptedReachability final : public Reachability {
 public:
  bool IsOnline() const override;
};

}  // namespace pan
