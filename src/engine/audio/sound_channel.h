#pragma once

#include "engine/audio/mixer.h"

namespace pan {

/// A channel of one's own, for a sound that has to be paused or stopped, such as a pan's sizzle. It plays one clip at a
/// time, is silent while the effects are muted, and stops when it is destroyed.
class SoundChannel {
 public:
  SoundChannel() = default;
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;
  ~SoundChannel() { Stop(); }

  /// Plays `sound` once from its beginning, in place of what was playing. `volume` goes from 0 to 1.
  void Play(Sound sound, float volume = 1);
  /// Plays `sound` over and over. If it is looping already it carries on, so this can be called every frame.
  void Loop(Sound sound, float volume = 1);
  void Pause();
  /// Goes on with a paused clip; a stopped one stays stopped.
  void Resume();
  void Stop();

  Sound Clip() const { return clip; }
  Playback State() const { return playback; }
  bool IsPlaying() const { return playback == Playback::Playing; }

 private:
  void Start(Sound sound, bool loop, float volume);
  void SetPaused(bool paused);

  Ref<Mixer> mixer;  ///< Set while `channel` is taken from it.
  int channel = 0;
  Sound clip;
  bool looping = false;
  Playback playback = Playback::Stopped;
};

}  // namespace pan
