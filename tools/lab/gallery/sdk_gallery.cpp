#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"

namespace pan::lab {
namespace {

/// The game's icon stands for a downloaded creative.
void ShowAd(Driver& driver, std::string name) {
  ShowTemplate(driver, std::move(name)).At("Creative").Require<Image>().picture = Picture("kit/app-icon");
}

}  // namespace

GALLERY("sdk/picture-ad") { ShowAd(driver, "QBXLandscapeInterstitial"); }
GALLERY("sdk/video-ad") {
  ShowAd(driver, "QBXLandscapeVideo");
  FindNode("QBXLandscapeVideo")->At("Install").SetActive(true);
}

}  // namespace pan::lab
