#pragma once

#include <array>

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Image;
class Label;

/// The main menu's energy display, which also credits the energy that comes back with time. Other components reach it
/// with `FindComponent<EnergyController>()`.
class EnergyController final : public Component {
 public:
  void OpenBuyEnergyPanel();
  /// Shows the energy as it is now, without waiting for the next tick.
  void SetTextEnergyCount();
  /// Flies one piece to the icon for each unit gained since the energy was last shown.
  void PlayIncreaseEnergyEffect();
  /// For after the minutes were added. Without a parent it starts from the middle of the screen.
  void PlayUnlimitedEnergyEffect(Ref<Node> parent = nullptr);
  void IncreaseOneEnergy();
  HANDLERS(OpenBuyEnergyPanel)

 private:
  void Start() override;
  void RestartCountdown();
  Routine ReplenishEnergy();
  Routine FlyEnergy(Ref<Node> piece);
  Routine FlyUnlimitedEnergy(Ref<Node> piece);
  void ShowLanding();

  Ref<Label> energyCount;
  Ref<Label> timeCountDown;
  Ref<Image> energyIcon;
  /// Normal, and unlimited.
  std::array<Picture, 2> imageEneryIcons;
  Ref<Node> buyEnergyBtn;
  Ref<Node> cameraCanvas;
  Template energyPanelPrefab;
  Template energyProp;
  Template unlimitedEnergyProp;
  Sound landingAudio{"reward/energy"};
  FIELDS(energyCount, timeCountDown, energyIcon, imageEneryIcons, buyEnergyBtn, cameraCanvas, energyPanelPrefab,
         energyProp, unlimitedEnergyProp, landingAudio)

  int currentEnergy = 0;
  Task countdown;
};

}  // namespace pan
