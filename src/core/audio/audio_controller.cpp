/*
 * Keeps three player switches in the preferences and applies them to the mixer and to vibration.
 * Each setter stores its switch and then refreshes the cached flags that the play methods test, so
 * a change made straight in the preferences counts only after ResetAudio.
 */
#include "core/audio/audio_controller.h"

#include "engine/audio/mixer.h"
#include "engine/data/preferences.h"
#include "engine/scene/registry.h"
#include "platform/vibration.h"

namespace pan {
namespace {

// Only a stored 1 counts as on, and 1 is the default, so a new player starts with all three on.
const IntPref kMusic{"music_audio", 1};
const IntPref kSfx{"sfx_audio", 1};
const IntPref kVibration{"vibration", 1};

}  // namespace

REGISTER_COMPONENT(AudioController, Component);

bool AudioController::Music() { return kMusic.Get() == 1; }
bool AudioController::SFX() { return kSfx.Get() == 1; }
bool AudioController::Vibration() { return kVibration.Get() == 1; }

void AudioController::SetMusic(bool on) {
  kMusic.Set(on);
  ResetAudio();
  if (on) {
    Mixer::Get().PlayMusic();
  } else {
    Mixer::Get().StopMusic();
  }
}

void AudioController::SetSFX(bool on) {
  kSfx.Set(on);
  ResetAudio();
}

void AudioController::SetVibration(bool on) {
  kVibration.Set(on);
  ResetAudio();
}

void AudioController::ResetAudio() {
  isMusicMute = !Music();
  isSfxMute = !SFX();
  isVibrationOff = !Vibration();
  // Applies the current mute again, which carries a changed effects switch to the mixer.
  SetMuted(muted);
}

void AudioController::PlaySfx(Sound clip) {
  if (!isSfxMute) Mixer::Get().PlayEffect(clip);
}

void AudioController::PlayMusic(Sound clip, bool isLoop) {
  Mixer::Get().SetMusic(clip, isLoop);
  if (!isMusicMute) Mixer::Get().PlayMusic();
}

void AudioController::Vibrate() {
  // The `pan::` is needed, because inside this class plain `Vibration` names the static method.
  if (!isVibrationOff) pan::Vibration::Get().Pulse();
}

void AudioController::PauseMusic() { Mixer::Get().PauseMusic(); }
void AudioController::UnPauseMusic() { Mixer::Get().ResumeMusic(); }

void AudioController::SetMuted(bool value) {
  muted = value;
  Mixer::Get().MuteMusic(muted);
  // Buttons and clips play straight through the mixer, so the switch has to hold there.
  Mixer::Get().MuteEffects(muted || isSfxMute);
}

}  // namespace pan
