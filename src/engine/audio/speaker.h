#pragma once

#include <memory>

#include "engine/audio/sound.h"

namespace pan {

/// The sound card, as the `Mixer` drives it. A channel is any small number that the caller chooses.
class Speaker {
 public:
  /// Nothing, and a warning, when there is no sound card.
  static std::unique_ptr<Speaker> Open();
  virtual ~Speaker() = default;

  virtual void PlayEffect(Sound clip, float volume) = 0;
  virtual void MuteEffects(bool muted) = 0;

  virtual void PlayChannel(int channel, Sound clip, bool loop, float volume) = 0;
  virtual void PauseChannel(int channel, bool paused) = 0;
  virtual void StopChannel(int channel) = 0;

  virtual void PlayMusic(Sound clip, bool loop) = 0;
  virtual void PauseMusic(bool paused) = 0;
  virtual void StopMusic() = 0;
  virtual void MuteMusic(bool muted) = 0;

  virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace pan
