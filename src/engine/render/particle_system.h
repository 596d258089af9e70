#pragma once

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace pan {

class Random;

/// Sends out small pictures: steam, sparks, confetti. A particle is just a time of birth and a seed, and its flight is
/// worked out when it is drawn, so a system that nobody sees costs next to nothing.
class ParticleSystem : public Drawable {
 public:
  /// "min max", or one number. Each particle draws its own value.
  struct Range {
    static Range Parse(std::string_view text);
    float Draw(Random& random) const;

    float min = 0;
    float max = 0;
  };

  /// Each particle takes one picture and one colour at random.
  std::vector<Picture> pictures;
  std::vector<Color> colors;
  /// Particles a second, and how many come at once on `Play`.
  float rate = 0;
  int burst = 0;
  /// For how many seconds `rate` goes on; 0 is until `Stop`.
  float duration = 0;
  /// The size of the rectangle around the node's origin in which particles are born.
  Vec2 area;

  Range life{1, 1};
  Range speed{100, 100};
  /// Degrees anticlockwise from the right, and the whole width of the fan around that.
  float angle = 90;
  float spread = 0;
  /// Downwards, in canvas units a second squared.
  float gravity = 0;
  /// How quickly the starting speed dies away, per second.
  float drag = 0;
  /// The starting rotation in degrees, and degrees a second.
  Range tilt;
  Range spin;
  /// Of the picture's natural size.
  Range particleScale{1, 1};
  /// Factors spread evenly from birth to death: "0 1 1 0" grows, stays and shrinks.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife{1, 1, 0};

  Clock clock = Clock::Game;
  bool playOnEnable = true;
  /// Particles stay where they were born when the node moves on, and so leave a trail.
  bool worldSpace = false;
  /// Destroys the node once it has played and the last particle is gone.
  bool destroyWhenDone = false;
  /// Poses a second for slow, soft effects, which need no new pose every frame; 0 poses every frame.
  float pace = 0;

  void Play();
  /// The particles in the air finish their flight.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  /// Whether it is sending particles out or has some in the air.
  bool IsPlaying() const { return playing; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  FIELDS(pictures, colors, rate, burst, duration, area, life, speed, angle, spread, gravity, drag, tilt, spin,
         particleScale, sizeOverLife, alphaOverLife, clock, playOnEnable, worldSpace, destroyWhenDone, pace)
  HANDLERS(Play, Stop)

 private:
  struct Particle {
    double birth = 0;
    uint64_t seed = 0;
    /// The node's place in the world at that time, for `worldSpace`.
    Transform origin;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(const Painter& painter) const override;
  bool ChangesOnlyOnBeats() const override { return pace > 0; }
  void DrawParticle(const Painter& painter, const Particle& particle, const Transform& origin) const;
  void Emit(double birth);

  std::vector<Particle> particles;
  double startTime = 0;
  double nextBirth = 0;
  /// The time that the particles are drawn at: the last beat of the pace.
  double posedAt = 0;
  int burstDue = 0;
  bool emitting = false;
  bool playing = false;
};

}  // namespace pan
