/*
 * Drives the mixer and its looping channels in two ways. The plain tests ask the mixer for its
 * history, music state and play counts; the fixture's tests judge the bytes that SDL's disk driver
 * writes to a file. The fixture sets SDL's environment variables before a test body builds its
 * Mixer for the sound card, and that order matters because the variables choose the driver. After
 * a change of mute, suspension or pause, those tests wait for loud or quiet output before they
 * make the next change.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/sound_channel.h"
#include "support/temp_folder.h"
#include "support/test_log.h"

namespace pan {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Sound, IsKnownByItsNameAlone) {
  EXPECT_EQ(Sound::Parse("ui/click").Name(), "ui/click");
  EXPECT_EQ(Sound(""), Sound());
  // A name has to match in full: a shortened name, a bare folder, an added extension and a path
  // that climbs are each refused.
  for (const char* name : {"ui/clic", "ui", "ui/click.ogg", "../audio/ui/click", "zzz"}) {
    EXPECT_THROW(Sound::Parse(name), Error) << name;
  }
}

TEST(Mixer, RemembersOnlyWhatCouldBeHeard) {
  Mixer mixer;
  mixer.PlayEffect(Sound("ui/open"));
  mixer.PlayEffect(Sound());
  mixer.MuteEffects(true);
  mixer.PlayEffect(Sound("ui/click"));
  // A channel's loop stays out of the history, like the empty sound and the effect played while
  // effects are muted. Music is still noted, because the mute covers effects alone.
  SoundChannel().Loop(Sound("kitchen/fry"));
  mixer.PlayMusic(Sound("play/win"), false);
  EXPECT_THAT(mixer.History(), ElementsAre(Sound("ui/open"), Sound("play/win")));
}

TEST(Mixer, ResumesPausedMusicButNotStoppedMusic) {
  Mixer mixer;
  mixer.SetMusic(Sound("play/win"), true);
  // SetMusic has chosen the music without starting it, so this pause has nothing to hold and the
  // resume must leave it stopped.
  mixer.PauseMusic();
  mixer.ResumeMusic();
  EXPECT_EQ(mixer.Music().playback, Playback::Stopped);
  mixer.PlayMusic();
  mixer.PauseMusic();
  mixer.ResumeMusic();
  EXPECT_EQ(mixer.Music().playback, Playback::Playing);
}

TEST(SoundChannel, DoesNotRestartItsLoopAndMayOutliveTheMixer) {
  // Declared before the mixer, so it is destroyed after it: locals go in reverse order.
  SoundChannel channel;
  Mixer mixer;
  channel.Loop(Sound("kitchen/fry"));
  channel.Pause();
  // Looping the same sound again lifts the pause but does not start it anew, so the count stays at
  // 1.
  channel.Loop(Sound("kitchen/fry"));
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_EQ(mixer.TimesPlayed("kitchen/fry"), 1);
}

/// Listens to the real output, through SDL's driver that writes it to a file.
class MixerOutput : public testing::Test {
 protected:
  MixerOutput() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
  }
  ~MixerOutput() override {
    // The environment belongs to the whole process, so later tests would inherit these values.
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
  }

  bool GetsLoud() { return Becomes(true); }
  bool GetsQuiet() { return Becomes(false); }

  TempFolder folder;
  // Must stay below folder, whose path it reads; both are ready before the constructor's body uses
  // them.
  std::filesystem::path recording = folder.path / "output.raw";

 private:
  /// Waits for a third of a second of new output that is all silence, or that is not.
  bool Becomes(bool loud) {
    constexpr int kStretch = 60'000;
    // A hundred naps of 50 ms give up after about five seconds.
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::this_thread::sleep_for(50ms);
      std::ifstream file(recording, std::ios::binary);
      std::string bytes(kStretch, '\0');
      // Seeking fails while the file is absent or shorter than the stretch, and then the read
      // fails too, so the loop tries again.
      if (!file.seekg(-kStretch, std::ios::end).read(bytes.data(), kStretch)) continue;
      // One byte other than zero makes the stretch loud. Quiet needs all 60,000 to be zero, so it
      // is reported once the earlier sound has left the stretch.
      if ((bytes.find_first_not_of('\0') != bytes.npos) == loud) return true;
    }
    return false;
  }
};

TEST_F(MixerOutput, AChannelFollowsMuteAndSuspensionAndEndsWithItsOwner) {
  Mixer mixer(Mixer::Output::SoundCard);
  auto channel = std::make_unique<SoundChannel>();
  channel->Loop(Sound("kitchen/sizzle"));
  // An assertion, because the checks for quiet below would prove nothing if the loop had not been
  // heard first.
  ASSERT_TRUE(GetsLoud());
  mixer.MuteEffects(true);
  EXPECT_TRUE(GetsQuiet());
  mixer.MuteEffects(false);
  EXPECT_TRUE(GetsLoud());
  mixer.SetSuspended(true);
  EXPECT_TRUE(GetsQuiet());
  channel->Pause();
  // Lifting the suspension must not wake a channel that was paused on its own in the meantime.
  mixer.SetSuspended(false);
  EXPECT_TRUE(GetsQuiet());
  channel->Resume();
  EXPECT_TRUE(GetsLoud());
  channel.reset();
  EXPECT_TRUE(GetsQuiet());
}

TEST_F(MixerOutput, MusicFollowsMuteAndSuspension) {
  Mixer mixer(Mixer::Output::SoundCard);
  mixer.MuteMusic(true);
  mixer.PlayMusic(Sound("kitchen/boil"), true);
  EXPECT_TRUE(GetsQuiet());
  mixer.MuteMusic(false);
  ASSERT_TRUE(GetsLoud());
  mixer.SetSuspended(true);
  // Music started during a suspension stays silent, yet is heard as soon as the suspension ends.
  mixer.PlayMusic();
  EXPECT_TRUE(GetsQuiet());
  mixer.SetSuspended(false);
  EXPECT_TRUE(GetsLoud());
  mixer.StopMusic();
  EXPECT_TRUE(GetsQuiet());
}

TEST_F(MixerOutput, EverySoundDecodes) {
  Mixer mixer(Mixer::Output::SoundCard);
  for (const Sound sound : Sound::All()) {
    if (sound.Name().starts_with("music/")) {
      mixer.PlayMusic(sound, false);
    } else {
      mixer.PlayEffect(sound);
    }
  }
}

TEST_F(MixerOutput, WithoutASoundCardWarnsOnceAndGoesOn) {
  // Replaces the driver name set by the fixture, and must come before the mixer is built.
  setenv("SDL_AUDIODRIVER", "absent", 1);
  TestLog log;
  {
    Mixer mixer(Mixer::Output::SoundCard);
    mixer.PlayEffect(Sound("ui/click"));
    mixer.PlayEffect(Sound("ui/click"));
    EXPECT_EQ(mixer.TimesPlayed("ui/click"), 2);
  }
  // Checked after the mixer is gone, so a second warning from its destruction would count as well.
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace pan
