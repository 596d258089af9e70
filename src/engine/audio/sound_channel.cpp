/*
 * Borrows a numbered channel from the mixer for as long as a clip is set going, and gives it back
 * in `Stop`.
 */
#include "engine/audio/sound_channel.h"

#include "engine/audio/speaker.h"

namespace pan {

void SoundChannel::Play(Sound sound, float volume) { Start(sound, false, volume); }

void SoundChannel::Loop(Sound sound, float volume) {
  // A matching loop is only resumed, so a new `volume` has no effect on it.
  if (looping && clip == sound && playback != Playback::Stopped) {
    Resume();
  } else {
    Start(sound, true, volume);
  }
}

void SoundChannel::Pause() {
  if (playback == Playback::Playing) SetPaused(true);
}

void SoundChannel::Resume() {
  if (playback == Playback::Paused) SetPaused(false);
}

void SoundChannel::Stop() {
  playback = Playback::Stopped;
  if (!mixer) return;
  // The stop is posted before the number is released, so it precedes commands from the channel's
  // next holder.
  mixer->Send([channel = channel](Speaker& out) { out.StopChannel(channel); });
  mixer->takenChannels.erase(channel);
  mixer = nullptr;
}

void SoundChannel::Start(Sound sound, bool loop, float volume) {
  Stop();
  clip = sound;
  looping = loop;
  // No sound leaves the channel stopped, without a number taken.
  if (!sound) return;
  mixer = Mixer::Get();
  channel = mixer->TakeChannel();
  playback = Playback::Playing;
  if (!mixer->EffectsMuted()) mixer->Remember(sound);
  mixer->SendAudible([=, channel = channel](Speaker& out) { out.PlayChannel(channel, sound, loop, volume); });
}

void SoundChannel::SetPaused(bool paused) {
  playback = paused ? Playback::Paused : Playback::Playing;
  if (mixer) mixer->Send([paused, channel = channel](Speaker& out) { out.PauseChannel(channel, paused); });
}

}  // namespace pan
