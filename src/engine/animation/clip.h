/// The records that scene files write inside an `Animator` or `Clips` (see docs/scenes.md).
#pragma once

#include "engine/animation/keys.h"
#include "engine/audio/sound.h"
#include "engine/render/picture.h"

namespace pan {

/// What a clip does to one node.
struct Track {
  /// A path below the animator's node, or "." for that node. With a final "?" it may be missing.
  std::string node = ".";
  Ease ease = Ease::InOutSine;
  Keys<float> x, y, rotation, scale, scaleX, scaleY, alpha;
  Keys<Color> tint;
  Keys<bool> active;
  Keys<Picture> picture;
  FIELDS(node, ease, x, y, rotation, scale, scaleX, scaleY, alpha, tint, active, picture)

  /// Writes the properties that this track has keys for.
  void Sample(float seconds, float clipLength, Pose& pose) const;
};

/// A moment in a clip at which something happens: a named event, a handler on the node or above it, a sound.
struct Cue {
  float at = 0;
  std::string name;
  std::string call;
  Sound sound;
  FIELDS(at, name, call, sound)
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  /// The clip that follows this one when nothing is queued.
  std::string next;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
  /// Poses a second for slow motion in the background, or 0 for every frame; see `Time::OnBeat`. Time and cues are
  /// never paced, and a clip is posed at once when it starts.
  float pace = 0;
  FIELDS(name, length, loop, next, tracks, cues, pace)
};

/// What a skin changes on one node.
struct Dress {
  std::string node = ".";
  std::optional<Picture> picture;
  std::optional<Color> tint;
  std::optional<bool> active;
  FIELDS(node, picture, tint, active)
};

struct Skin {
  std::string name;
  std::vector<Dress> pieces;
  FIELDS(name, pieces)
};

}  // namespace pan
