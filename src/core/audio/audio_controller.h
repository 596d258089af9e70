#pragma once

#include "core/keeper.h"
#include "engine/audio/sound.h"

namespace pan {

/// The game's sounds and vibration, behind the player's three switches.
class AudioController final : public Keeper<AudioController> {
 public:
  static bool Music();
  static bool SFX();
  static bool Vibration();
  /// Starts or stops the music at once.
  void SetMusic(bool on);
  void SetSFX(bool on);
  void SetVibration(bool on);
  /// Reads the switches from the preferences again.
  void ResetAudio();

  void PlaySfx(Sound clip);
  /// While music is off the clip is only put on, ready for when it is switched on.
  void PlayMusic(Sound clip, bool isLoop);
  void Vibrate();

  void PauseMusic();
  void UnPauseMusic();
  /// Silences the effects as well.
  void MuteMusic() { SetMuted(true); }
  void UnMuteMusic() { SetMuted(false); }

 private:
  void OnTakeCharge() override { ResetAudio(); }
  void SetMuted(bool value);

  bool isSfxMute = false;
  bool isMusicMute = false;
  bool isVibrationOff = false;
  bool muted = false;
};

}  // namespace pan
