#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "core/panels/ui_view.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

namespace pan {

class AvatarView;
class Bitmap;
class FullCertificateLayerController;
class Image;
class Label;
class ProfilePanelController;
struct CertificateData;

/// A restaurant's certificate, open: the chef and the figures on the left, the award on the right. It can share or
/// save a picture of itself.
class CertificationPanelController final : public UIView {
 public:
  /// `profile` is the window that it was opened from, if any.
  void SetupData(int restaurant, bool isFulKey, bool isFullStage, Ref<ProfilePanelController> profile);

  void OnClickShare();
  void SaveImage();
  void OnClickPlay();
  void OnClickHelpBtn() { helpPanel.Instantiate(node); }
  HANDLERS(OnClickShare, SaveImage, OnClickPlay, OnClickHelpBtn)

 private:
  void OnClose() override;
  void ShowFigures(const CertificateData& record);
  /// The screen without the panel's buttons.
  Bitmap Capture();
  /// Writes a temporary file. Nothing when that fails.
  static std::optional<std::filesystem::path> Store(const Bitmap& picture, std::string_view fileName);
  static void ReportFailure();

  /// Has a skin for each restaurant.
  Ref<Animator> binding;
  Ref<AvatarView> portrait;
  Ref<Label> restaurantTxt;
  Ref<Label> winRateTxt;
  Ref<Label> comboTxt;
  Ref<Label> likeTxt;
  Ref<Label> serveTxt;
  Ref<Image> certiImage;
  /// By win-rate band, the best first.
  std::array<Picture, 4> certiSprites;
  Ref<FullCertificateLayerController> fullCertificateLayer;
  /// Holds all five.
  Ref<Node> buttons;
  Ref<Node> saveBtn;
  Ref<Node> playBtn;
  Template helpPanel;
  Template certiTut;
  Template screenshotImage;
  Sound completeAudio{"reward/fanfare"};
  FIELDS(binding, portrait, restaurantTxt, winRateTxt, comboTxt, likeTxt, serveTxt, certiImage, certiSprites,
         fullCertificateLayer, buttons, saveBtn, playBtn, helpPanel, certiTut, screenshotImage, completeAudio)

  int resID = 1;
  Ref<ProfilePanelController> profilePanel;
};

}  // namespace pan
