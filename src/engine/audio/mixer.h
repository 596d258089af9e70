#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/base/ref.h"
#include "engine/base/service.h"

namespace pan {

class Speaker;
class SpeakerThread;

/// What a channel was last told to do. A clip that runs out does not change it, so that the game behaves the same with
/// and without a sound card.
enum class Playback { Stopped, Playing, Paused };

/// Plays one piece of music and any number of overlapping effects. No call waits for the sound card or the disk, and
/// none is needed each frame. The card is opened with the first sound; without one the mixer is silent.
class Mixer : public Object, public Service<Mixer> {
 public:
  enum class Output { Silent, SoundCard };

  struct MusicState {
    Sound clip;
    bool loop = false;
    bool muted = false;
    Playback playback = Playback::Stopped;
  };

  explicit Mixer(Output output = Output::Silent);
  ~Mixer() override;

  /// Plays `clip` once, over whatever else is playing. `volume` goes from 0 to 1.
  void PlayEffect(Sound clip, float volume = 1);
  /// Silences the effects and every `SoundChannel`.
  void MuteEffects(bool muted);
  bool EffectsMuted() const { return effectsMuted; }

  /// Stops the music and puts on the clip that `PlayMusic()` will start.
  void SetMusic(Sound clip, bool loop);
  /// Starts the clip from its beginning.
  void PlayMusic();
  void PlayMusic(Sound clip, bool loop);
  void StopMusic();
  void PauseMusic();
  /// Goes on with paused music; stopped music stays stopped.
  void ResumeMusic();
  /// Muted music runs on unheard.
  void MuteMusic(bool muted);
  const MusicState& Music() const { return music; }

  /// Holds everything where it is while the window is minimised. What was paused before stays paused afterwards.
  void SetSuspended(bool value);
  bool IsSuspended() const { return suspended; }

  /// The latest sounds that started unmuted, oldest first.
  const std::deque<Sound>& History() const { return history; }
  int TimesPlayed(std::string_view name) const;
  void ClearHistory() { history.clear(); }

 private:
  friend class SoundChannel;

  int TakeChannel();
  void Remember(Sound clip);
  void Send(std::function<void(Speaker&)> command);
  /// Like `Send`, for a command that is worth opening the sound card for.
  void SendAudible(std::function<void(Speaker&)> command);

  MusicState music;
  bool effectsMuted = false;
  bool suspended = false;
  std::set<int> takenChannels;
  std::deque<Sound> history;
  std::unique_ptr<SpeakerThread> speaker;
};

}  // namespace pan
