#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

struct Clip;
struct Cue;
struct Skin;

/// Clips and skins. On its own, in a template, it is a set that many animators `use`.
class Clips : public Component {
 public:
  Clips();
  ~Clips() override;

  /// Its own come before those it uses, and of two with one name the later one counts. Null when there is none.
  const Clip* FindClip(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;

 protected:
  /// Visits the clips or skins that the look-ups can return.
  void ForEachClip(const std::function<void(const Clip&)>& visit) const;
  void ForEachSkin(const std::function<void(const Skin&)>& visit) const;

 private:
  std::vector<const Clips*> Sources(int depth = 0) const;

  std::vector<Template> use;
  std::vector<Clip> clips;
  std::vector<Skin> skins;
  FIELDS(use, clips, skins)
};

/// How to play a clip.
struct PlayOptions {
  /// Track 1 plays over track 0.
  int track = 0;
  /// By default as the clip says.
  std::optional<bool> loop;
  float speed = 1;
  /// Called when this clip first reaches its end, but not if it is replaced before.
  std::function<void()> onComplete;
};

/// Plays clips on the nodes below it: the states of a panel, or the moves of a puppet. Time runs, and events fire,
/// whether or not anything is drawn. An unknown clip or skin throws.
class Animator : public Clips {
 public:
  static constexpr int kTracks = 2;

  Animator();
  ~Animator() override;

  /// From its start, dropping what was queued on that track.
  void Play(std::string_view clip, PlayOptions options = {});
  /// Like `Play`, but leaves the clip running when it is the current one.
  void Continue(std::string_view clip, PlayOptions options = {});
  /// Plays after the track's current clip or loop has ended, and `delay` more seconds.
  void Queue(std::string_view clip, PlayOptions options = {}, float delay = 0);
  /// Holds a clip still, at `progress` from 0 to 1.
  void Freeze(std::string_view clip, float progress, int track = 0);
  /// Takes the track's clip off, and with it its pose.
  void Stop(int track = 0);

  void SetSkin(std::string_view name);
  const std::string& CurrentSkin() const { return skin; }

  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
  bool HasSkin(std::string_view name) const { return FindSkin(name) != nullptr; }
  float Length(std::string_view clip) const;
  /// Empty when the track has none.
  std::string_view Current(int track = 0) const;
  /// Whether the track has a clip that has not ended.
  bool IsPlaying(int track = 0) const;

  // These carry the clip's name, or the cue's. A looping clip completes at the end of each round.
  Signal<std::string_view> started;
  Signal<std::string_view> completed;
  Signal<std::string_view> cued;

  /// Multiplies each clip's own; 0 pauses.
  float speed = 1;
  Clock clock = Clock::Game;
  /// Seconds after each activation at which its clips slow to a stop and rest, for motion that only has to catch the
  /// eye, such as light turning over a whole screen; 0 never.
  float restAfter = 0;

 protected:
  void OnLoaded() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  class Player;

  void Update() override;
  const Clip& RequireClip(std::string_view name) const;
  void PlayClip(std::string_view clip) { Play(clip); }

  /// The clip that starts at each activation, unless code has chosen one by then.
  std::string play;
  std::string skin;
  /// Seconds over which one clip's pose melts into the next.
  float blend = 0;
  /// How long it has played since its activation, while it is to come to rest.
  float playedFor = 0;
  FIELDS(play, skin, speed, clock, blend, restAfter)
  HANDLERS(PlayClip)

  std::unique_ptr<Player> player;
};

}  // namespace pan
