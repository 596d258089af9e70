/// What the campaign server says and is told.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace pan {

/// The values of `AdsElement::type`.
struct CreativeType {
  static constexpr const char* kIcon = "1";
  static constexpr const char* kPortraitPicture = "4";
  static constexpr const char* kLandscapePicture = "5";
  static constexpr const char* kPortraitVideo = "6";
  static constexpr const char* kLandscapeVideo = "7";
};

/// One picture or video. The last three fields are its campaign's, filled in when it is chosen.
struct AdsElement {
  std::string type;
  std::string url;
  /// The name of its file in the creatives' folder.
  std::string name;
  std::string targetUrl;
  std::string pknId;
  std::string id;
  FIELDS(type, url, name, targetUrl, pknId, id)
};

struct AdsCampaign {
  std::string id;
  /// The package of the promoted app.
  std::string pknId;
  std::string targetUrl;
  std::vector<AdsElement> arrImages;
  /// Changes whenever the campaign does.
  int64_t time = 0;
  FIELDS(id, pknId, targetUrl, arrImages, time)
};

struct AdsCampaignCollection {
  int code = 0;
  std::optional<std::vector<AdsCampaign>> result;
  FIELDS(code, result)
};

enum class CampaignAct { Shown = 1, Tapped };

struct AdsCampaignStatus {
  std::string appId;
  std::string deviceId;
  std::string campId;
  int os = 0;
  CampaignAct act = CampaignAct::Shown;
  int type = 0;
  FIELDS(appId, deviceId, campId, os, act, type)
};

}  // namespace pan
