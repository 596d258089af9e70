#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Image;

/// One restaurant's certificate on the profile's shelf.
class CertificateItemController final : public Component {
 public:
  void ShowNotification() { notificationIcon->SetActive(true); }
  void OnClickCertificate();
  HANDLERS(OnClickCertificate)

 private:
  void Start() override;

  int resId = 1;
  /// The seal, in the colour of the win rate's title.
  Ref<Image> resIcon;
  Ref<Node> lockIcon;
  Ref<Node> notificationIcon;
  Template certificationPanel;
  FIELDS(resId, resIcon, lockIcon, notificationIcon, certificationPanel)

  bool isFullKey = false;
  bool isFullStage = false;
};

}  // namespace pan
