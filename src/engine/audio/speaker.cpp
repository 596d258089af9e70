/*
 * Carries out the mixer's commands with SDL_mixer. `Open` starts the audio subsystem and the
 * device before it builds an `SdlSpeaker`, whose destructor undoes both. Voices 0 to 15 form a
 * group for the effects, and channels get the voices above. Pausing by the game and suspending are
 * stored apart and combined whenever either changes, so ending one does not cancel the other.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "engine/base/assets.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace pan {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kEveryVoice = -1;

/// The first voices are shared by the effects; each channel has one of those after them.
constexpr int kEffectVoices = 16;
constexpr int kEffectGroup = 1;

/// Copies of an effect that start closer together than this would only add up to one loud one.
constexpr std::chrono::milliseconds kRetriggerGap(35);

// Half volume gives 64 of SDL_mixer's 128 steps.
int ToLevel(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
int VoiceOf(int channel) { return kEffectVoices + channel; }
std::string FileOf(Sound clip) { return Assets::Root() / clip.AssetName(); }

class SdlSpeaker final : public Speaker {
 public:
  SdlSpeaker() {
    Mix_AllocateChannels(kEffectVoices);
    Mix_GroupChannels(0, kEffectVoices - 1, kEffectGroup);
    MuteEffects(false);
    MuteMusic(false);
  }

  ~SdlSpeaker() override {
    Mix_HaltChannel(kEveryVoice);
    // Clips are freed by hand here, as the members would otherwise outlive the closed device.
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(Sound clip, float volume) override {
    Effect& effect = Load(clip);
    const Clock::time_point now = Clock::now();
    // A refused start does not renew the gap: of starts at 0, 20 and 40 ms, the first and third
    // are heard.
    if (now - effect.lastStart < kRetriggerGap) return;
    effect.lastStart = now;
    const int idle = Mix_GroupAvailable(kEffectGroup);
    // With all the group's voices busy, the one that started longest ago is cut off.
    // `Mix_GroupOldest` returns -1 if it finds none, hence the floor of 0.
    const int voice = idle >= 0 ? idle : std::max(0, Mix_GroupOldest(kEffectGroup));
    Mix_Volume(voice, ToLevel(volume));
    Mix_PlayChannel(voice, effect.samples.get(), 0);
  }

  void MuteEffects(bool muted) override { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

  void PlayChannel(int channel, Sound clip, bool loop, float volume) override {
    const int voice = VoiceOf(channel);
    // Channel 2 uses voice 18 and needs 19 voices. The count grows on demand and is not reduced.
    if (voice >= voiceCount) voiceCount = Mix_AllocateChannels(voice + 1);
    Mix_Volume(voice, ToLevel(volume));
    Mix_PlayChannel(voice, Load(clip).samples.get(), loop ? kForever : 0);
    // Clears a pause mark left by the number's last user, since `StopChannel` keeps it, and holds
    // the new clip if the speaker is suspended.
    PauseChannel(channel, false);
  }

  void PauseChannel(int channel, bool paused) override {
    if (paused) {
      pausedVoices.insert(VoiceOf(channel));
    } else {
      pausedVoices.erase(VoiceOf(channel));
    }
    ApplyPause(VoiceOf(channel));
  }

  void StopChannel(int channel) override { Mix_HaltChannel(VoiceOf(channel)); }

  void PlayMusic(Sound clip, bool loop) override {
    StopMusic();
    music.reset(Mix_LoadMUS(FileOf(clip).c_str()));
    if (!music) throw Error("cannot play {}: {}", clip.AssetName(), Mix_GetError());
    // Music counts plays, where `Mix_PlayChannel` counts repeats, so once is 1 here and 0 there.
    Mix_PlayMusic(music.get(), loop ? kForever : 1);
    PauseMusic(false);
  }

  void PauseMusic(bool paused) override {
    musicPaused = paused;
    if (musicPaused || suspended) {
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
  }

  // Freeing music that is playing also halts it.
  void StopMusic() override { music.reset(); }

  void MuteMusic(bool muted) override { Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME); }

  void SetSuspended(bool value) override {
    suspended = value;
    // Passes the stored flag back in, so that only the effect of `suspended` changes.
    PauseMusic(musicPaused);
    for (int voice = 0; voice < voiceCount; ++voice) ApplyPause(voice);
  }

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
  };
  struct Effect {
    std::unique_ptr<Mix_Chunk, Free> samples;
    Clock::time_point lastStart;
  };

  Effect& Load(Sound clip) {
    Effect& effect = effects[clip.Name()];
    // Samples stay loaded for later plays. After a failure the entry remains empty, so the next
    // call tries the file again.
    if (!effect.samples) effect.samples.reset(Mix_LoadWAV(FileOf(clip).c_str()));
    if (!effect.samples) throw Error("cannot play {}: {}", clip.AssetName(), Mix_GetError());
    return effect;
  }

  void ApplyPause(int voice) {
    if (suspended || pausedVoices.contains(voice)) {
      Mix_Pause(voice);
    } else {
      Mix_Resume(voice);
    }
  }

  std::map<std::string_view, Effect> effects;
  std::unique_ptr<Mix_Music, Free> music;
  std::set<int> pausedVoices;
  int voiceCount = kEffectVoices;
  bool musicPaused = false;
  bool suspended = false;
};

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Keeping the clips' own rate spares the loops a resampler, which would click at their seams.
  if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
    return std::make_unique<SdlSpeaker>();
  }
  Log::Warning("playing without sound: {}", SDL_GetError());
  // SDL counts subsystem starts, so only a successful one is undone.
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace pan
