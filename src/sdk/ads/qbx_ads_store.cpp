/*
 * Holds one creative per ad type and picks full-screen types by the screen's shape. SlotOf maps a
 * type to a member pointer, which reading, clearing and filling share.
 */
#include "sdk/ads/qbx_ads_store.h"

#include "engine/scene/screen.h"

namespace pan::sdk {

using enum QBXAdsType;

// A square screen counts as landscape.
bool IsLandScape() { return Screen::Pixels().x >= Screen::Pixels().y; }
QBXAdsType InterstitialType() { return IsLandScape() ? AdFullLandscape : AdFullPortrait; }
QBXAdsType VideoType() { return IsLandScape() ? VideoAdLandscape : VideoAdPortrait; }

QBXAdsStore::Slot QBXAdsStore::*QBXAdsStore::SlotOf(QBXAdsType type) {
  switch (type) {
    case Icon: return &QBXAdsStore::icon;
    case Banner: return &QBXAdsStore::banner;
    case Square: return &QBXAdsStore::square;
    case AdFullPortrait: return &QBXAdsStore::adFullPortrait;
    case AdFullLandscape: return &QBXAdsStore::adFullLandscape;
    case VideoAdPortrait: return &QBXAdsStore::videoPortrait;
    case VideoAdLandscape: return &QBXAdsStore::videoLandscape;
  }
  // An item's type comes from the server, and a number outside the enum has no slot, so such an
  // item is dropped.
  return nullptr;
}

std::optional<QBXAdsData> QBXAdsStore::GetAdsData(QBXAdsType type) const {
  // On a 1080 by 1920 screen a request for AdFullLandscape reads the adFullPortrait slot. ResetAds
  // and UpdateAdsData take the type as given.
  if (type == AdFullPortrait || type == AdFullLandscape) type = InterstitialType();
  if (type == VideoAdPortrait || type == VideoAdLandscape) type = VideoType();
  const auto slot = SlotOf(type);
  return slot && this->*slot && (this->*slot)->IsAdsAvaiable() ? this->*slot : std::nullopt;
}

void QBXAdsStore::ResetAds(QBXAdsType type) {
  if (const auto slot = SlotOf(type)) (this->*slot).reset();
}

void QBXAdsStore::UpdateAdsData(const std::string& campaignId, const AdsItem& item) {
  if (const auto slot = SlotOf(item.type)) {
    // PathOf is empty for a missing file, so call this once the file is there.
    this->*slot = QBXAdsData{campaignId, item.type, item.name, item.installLink, kAdsFolder.PathOf(item.name)};
  }
}

}  // namespace pan::sdk
