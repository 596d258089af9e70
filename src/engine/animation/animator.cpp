/*
 * Runs timed clips on two tracks and poses the nodes below with the result. Update scales the
 * frame's time and hands it to Player::Advance, which moves each lane on, fires cues and
 * completions, starts what is queued, and then has Draw sample the lanes into the rig. Play,
 * Queue, Freeze and Stop act on the same lanes at once, even from inside an event, so a lane's
 * serial tells running code whether its clip was replaced. OnLoaded checks names and paths
 * beforehand.
 */
#include "engine/animation/animator.h"

#include <deque>

#include "engine/animation/rig.h"
#include "engine/audio/mixer.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(Animator, Clips);

namespace {

/// From full speed to a stop: the clips cover half this time's worth of their motion meanwhile.
constexpr float kSlowingSeconds = 2;

}  // namespace

/// The clips in play and those waiting. Every event may start another clip, so each step checks that its own is still
/// the current one.
class Animator::Player {
 public:
  struct Entry {
    const Clip* clip = nullptr;
    PlayOptions options;
    float delay = 0;
  };

  struct Lane {
    Entry entry;
    std::vector<Rig::Piece*> pieces;
    std::deque<Entry> queue;
    float time = 0;
    /// Cues up to this time have fired in this round.
    float cuedUntil = -1;
    bool ended = false;
    // Goes up with each Begin and Clear; comparing clips would miss a clip that restarts itself.
    int serial = 0;
  };

  explicit Player(Animator& owner) : rig(owner.node), owner(owner) {}

  void Begin(Entry entry) {
    Lane& lane = lanes.at(entry.options.track);
    std::vector<Rig::Piece*> pieces;
    for (const Track& track : entry.clip->tracks) pieces.push_back(&rig.PieceAt(track.node));
    blendLeft = lane.entry.clip ? owner.blend : 0;
    // Taken from the nodes as they stand, before Draw writes the new pose, so a blend cut short
    // goes on from where it was.
    if (blendLeft > 0) rig.HoldPose();
    lane = {std::move(entry), std::move(pieces), std::move(lane.queue), .0f, -1, false, lane.serial + 1};
    const std::string& name = lane.entry.clip->name;
    Draw();
    owner.started.Emit(name);
  }

  void Clear(int track) {
    Lane& lane = lanes.at(track);
    lane = {.serial = lane.serial + 1};
    Draw();
  }

  void Advance(float seconds) {
    // Read before the countdown, so the step that uses up the blend still asks for a drawing at
    // full weight.
    bool moved = blendLeft > 0;
    blendLeft = std::max(blendLeft - seconds, 0.f);
    for (Lane& lane : lanes) {
      if (!lane.entry.clip) continue;
      moved |= !lane.ended && seconds > 0;
      lane.ended ? AwaitNext(lane, seconds) : Run(lane, seconds);
    }
    posePending |= moved;
    if (posePending && Time::OnBeat(Pace(), owner.clock)) Draw();
  }

  /// The clips in play agree on one, or are posed every frame.
  float Pace() const {
    if (blendLeft > 0) return 0;
    float pace = 0;
    for (const Lane& lane : lanes) {
      if (!lane.entry.clip || lane.ended) continue;
      if (lane.entry.clip->pace <= 0) return 0;
      // With paces of 10 and 15, both clips are posed 15 times a second.
      pace = std::max(pace, lane.entry.clip->pace);
    }
    return pace;
  }

  void Draw() {
    posePending = false;
    rig.Begin();
    for (const Lane& lane : lanes) {
      // Later lanes overwrite, property by property, what earlier ones wrote to a shared piece.
      for (size_t i = 0; i < lane.pieces.size(); ++i) {
        Rig::Sample(*lane.pieces[i], lane.entry.clip->tracks[i], lane.time, lane.entry.clip->length);
      }
    }
    // With a blend of 0.5 and 0.2 seconds left, the new pose weighs 1 - 0.2 / 0.5 = 0.6.
    rig.Commit(blendLeft > 0 ? 1 - blendLeft / owner.blend : 1);
  }

  Rig rig;
  std::array<Lane, kTracks> lanes;
  /// Whether a clip was chosen since the animator was last switched off.
  bool chosen = false;
  bool dressed = false;

 private:
  void Run(Lane& lane, float seconds) {
    const Clip& clip = *lane.entry.clip;
    const int serial = lane.serial;
    // A negative speed holds the clip still; time does not run backwards.
    const float reached = lane.time + std::max(seconds * lane.entry.options.speed, 0.f);
    lane.time = std::min(reached, clip.length);
    // Cues after the old mark and up to the new one are due; the mark of -1 lets a cue at 0 fire.
    const float after = std::exchange(lane.cuedUntil, lane.time);
    for (const Cue& cue : clip.cues) {
      if (lane.serial == serial && cue.at > after && cue.at <= lane.time) Fire(cue);
    }
    if (lane.serial != serial || reached < clip.length) return;

    // A waiting clip ends the loop at the end of its round.
    if (lane.entry.options.loop.value_or(clip.loop) && lane.queue.empty()) {
      // A round of 1 second that reached 1.2 goes on from 0.2, and the next step also fires the
      // cues up to there.
      lane.time = clip.length > 0 ? std::fmod(reached, clip.length) : 0;
      lane.cuedUntil = -1;
    } else {
      lane.ended = true;
    }
    // Taken out first: it runs once even for a loop, and it may start a clip that overwrites this
    // entry.
    if (const auto callback = std::exchange(lane.entry.options.onComplete, nullptr)) Guarded(callback);
    owner.completed.Emit(clip.name);
    if (lane.serial != serial || !lane.ended) return;
    if (lane.queue.empty() && !clip.next.empty()) {
      lane.queue.push_back({&owner.RequireClip(clip.next), {.track = lane.entry.options.track}});
    }
    // With no delay, the next clip starts in this same step.
    AwaitNext(lane, 0);
  }

  void AwaitNext(Lane& lane, float seconds) {
    if (lane.queue.empty() || (lane.queue.front().delay -= seconds) > 0) return;
    Entry next = std::move(lane.queue.front());
    lane.queue.pop_front();
    Begin(std::move(next));
  }

  void Fire(const Cue& cue) {
    if (cue.sound) Mixer::Get().PlayEffect(cue.sound);
    if (!cue.call.empty()) HandlerCall::Find(owner.node, cue.call, false)();
    if (!cue.name.empty()) owner.cued.Emit(cue.name);
  }

  Animator& owner;
  float blendLeft = 0;
  /// Whether the clips have moved on since they were last posed.
  bool posePending = false;
};

Animator::Animator() : player(std::make_unique<Player>(*this)) {}
Animator::~Animator() = default;

void Animator::Play(std::string_view clip, PlayOptions options) {
  // Looked up first, so an unknown name throws before the track is touched.
  const Clip& found = RequireClip(clip);
  player->chosen |= options.track == 0;
  player->lanes.at(options.track).queue.clear();
  player->Begin({&found, std::move(options)});
}

void Animator::Continue(std::string_view clip, PlayOptions options) {
  if (Current(options.track) != clip) Play(clip, std::move(options));
}

void Animator::Queue(std::string_view clip, PlayOptions options, float delay) {
  Player::Lane& lane = player->lanes.at(options.track);
  // An ended clip still occupies its track; only on an empty one does the new clip start at once,
  // without the delay.
  if (!lane.entry.clip) return Play(clip, std::move(options));
  lane.queue.push_back({&RequireClip(clip), std::move(options), delay});
}

void Animator::Freeze(std::string_view clip, float progress, int track) {
  Continue(clip, {.track = track});
  Player::Lane& lane = player->lanes.at(track);
  lane.time = Clamp01(progress) * Length(clip);
  // Stops the clock without firing cues or completing the clip.
  lane.ended = true;
  player->Draw();
}

void Animator::Stop(int track) { player->Clear(track); }

void Animator::SetSkin(std::string_view name) {
  // The field may already name a skin that was not yet put on, so the name alone is not enough.
  if (player->dressed && name == skin) return;
  const Skin* found = FindSkin(name);
  if (!found) throw Error("\"{}\" has no skin \"{}\"", node.Path(), name);
  skin = found->name;
  player->dressed = true;
  player->rig.Wear(*found);
}

float Animator::Length(std::string_view clip) const { return RequireClip(clip).length; }

std::string_view Animator::Current(int track) const {
  const Clip* clip = player->lanes.at(track).entry.clip;
  return clip ? std::string_view(clip->name) : std::string_view();
}

bool Animator::IsPlaying(int track) const { return !Current(track).empty() && !player->lanes.at(track).ended; }

void Animator::OnLoaded() {
  const auto checkNode = [&](const std::string& path, bool needsImage) {
    const Ref<Node> piece = Rig::Locate(node, path);
    if (piece && needsImage) piece->Require<Image>();
  };
  ForEachClip([&](const Clip& clip) {
    if (!clip.next.empty()) RequireClip(clip.next);
    for (const Track& track : clip.tracks) checkNode(track.node, static_cast<bool>(track.picture));
    for (const Cue& cue : clip.cues) {
      if (cue.at < 0 || cue.at > clip.length) throw Error("a cue lies outside the clip \"{}\"", clip.name);
      if (!cue.call.empty()) HandlerCall::Find(node, cue.call, false);
    }
  });
  ForEachSkin([&](const Skin& worn) {
    for (const Dress& dress : worn.pieces) checkNode(dress.node, dress.picture.has_value());
  });
  if (!play.empty()) RequireClip(play);
  if (!skin.empty() && !HasSkin(skin)) throw Error("there is no skin \"{}\"", skin);
}

void Animator::Awake() {
  if (!skin.empty()) SetSkin(skin);
}

void Animator::OnEnable() {
  playedFor = 0;
  if (!play.empty() && !player->chosen) Play(play);
}

// The next activation starts the default clip again, though a lane keeps its clip meanwhile.
void Animator::OnDisable() { player->chosen = false; }

void Animator::Update() {
  float pace = speed;
  if (restAfter > 0) {
    playedFor += Time::Delta(clock);
    // With restAfter at 5, the pace is whole until 5 seconds, half at 6 and 0 from 7 on.
    pace *= Clamp01(1 - (playedFor - restAfter) / kSlowingSeconds);
  }
  player->Advance(Time::Delta(clock) * pace);
}

const Clip& Animator::RequireClip(std::string_view name) const {
  if (const Clip* clip = FindClip(name)) return *clip;
  throw Error("\"{}\" has no clip \"{}\"", node.Path(), name);
}

}  // namespace pan
