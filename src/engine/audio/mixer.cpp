/*
 * Keeps the game's view of what is playing and turns each change into a command for the speaker's
 * thread. State and history are updated first, whether or not there is a speaker, so silent runs
 * answer queries alike. Commands capture their values by copy, because they run later on another
 * thread.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/speaker.h"
#include "engine/audio/speaker_thread.h"

namespace pan {
namespace {

constexpr size_t kHistoryLength = 64;

}  // namespace

Mixer::Mixer(Output output) {
  if (output == Output::SoundCard) speaker = std::make_unique<SpeakerThread>();
}

Mixer::~Mixer() = default;

void Mixer::PlayEffect(Sound clip, float volume) {
  // An effect asked for while muted or suspended is dropped, not put off.
  if (!clip || effectsMuted || suspended) return;
  Remember(clip);
  SendAudible([=](Speaker& out) { out.PlayEffect(clip, volume); });
}

void Mixer::MuteEffects(bool muted) {
  if (std::exchange(effectsMuted, muted) == muted) return;
  Send([=](Speaker& out) { out.MuteEffects(muted); });
}

void Mixer::SetMusic(Sound clip, bool loop) {
  StopMusic();
  music.clip = clip;
  music.loop = loop;
}

void Mixer::PlayMusic() {
  if (!music.clip) return;
  music.playback = Playback::Playing;
  // Muted music is started all the same, so that unmuting finds it under way; it just stays out of
  // the history.
  if (!music.muted) Remember(music.clip);
  SendAudible([clip = music.clip, loop = music.loop](Speaker& out) { out.PlayMusic(clip, loop); });
}

void Mixer::PlayMusic(Sound clip, bool loop) {
  SetMusic(clip, loop);
  PlayMusic();
}

void Mixer::StopMusic() {
  // `SetMusic` relies on this to leave the state at Stopped before it changes the clip.
  if (std::exchange(music.playback, Playback::Stopped) == Playback::Stopped) return;
  Send([](Speaker& out) { out.StopMusic(); });
}

void Mixer::PauseMusic() {
  if (music.playback != Playback::Playing) return;
  music.playback = Playback::Paused;
  Send([](Speaker& out) { out.PauseMusic(true); });
}

void Mixer::ResumeMusic() {
  if (music.playback != Playback::Paused) return;
  music.playback = Playback::Playing;
  Send([](Speaker& out) { out.PauseMusic(false); });
}

void Mixer::MuteMusic(bool muted) {
  if (std::exchange(music.muted, muted) == muted) return;
  Send([=](Speaker& out) { out.MuteMusic(muted); });
}

void Mixer::SetSuspended(bool value) {
  // `playback` stays untouched, so the speaker can tell suspended music from paused music.
  if (std::exchange(suspended, value) == value) return;
  Send([=](Speaker& out) { out.SetSuspended(value); });
}

int Mixer::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(history, Sound(name)));
}

int Mixer::TakeChannel() {
  // Takes the lowest free number: with 0, 1 and 3 taken it returns 2.
  int channel = 0;
  while (!takenChannels.insert(channel).second) ++channel;
  return channel;
}

void Mixer::Remember(Sound clip) {
  if (history.size() == kHistoryLength) history.pop_front();
  history.push_back(clip);
}

void Mixer::Send(std::function<void(Speaker&)> command) {
  if (speaker) speaker->Post(std::move(command));
}

void Mixer::SendAudible(std::function<void(Speaker&)> command) {
  if (speaker) speaker->Start();
  Send(std::move(command));
}

}  // namespace pan
