/*
 * Emits particles and works out their flight from a seed and an age. `Play` sets the clocks and
 * the burst, `Update` adds births and drops the dead, and `Draw` derives each pose afresh without
 * storing it. `posedAt` links the two: removal and drawing both measure age by it, not by the
 * current time.
 */
#include "engine/render/particle_system.h"

#include "engine/base/random.h"
#include "engine/render/draw/painter.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(ParticleSystem, Component);

namespace {

constexpr int kMaxParticles = 1000;
constexpr float kMaxRate = 1000;

// With keys 0 1 1 0, a fraction of 0.1 lies at place 0.3 and gives 0.3. At 1 the index is the last
// key, so its neighbour is capped. No keys means a factor of 1.
float AtAge(const std::vector<float>& keys, float fraction) {
  if (keys.empty()) return 1;
  const float place = Clamp01(fraction) * (keys.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(keys.at(index), keys.at(std::min(index + 1, keys.size() - 1)), place - index);
}

}  // namespace

ParticleSystem::Range ParticleSystem::Range::Parse(std::string_view text) {
  const Vec2 ends = Vec2::Parse(text);
  return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

float ParticleSystem::Range::Draw(Random& random) const { return Lerp(min, max, random.Float()); }

/// The burst waits for the update, since whoever made the node has usually yet to place it.
void ParticleSystem::Play() {
  playing = true;
  emitting = rate > 0;
  startTime = nextBirth = Time::Now(clock);
  burstDue = std::min(burst, kMaxParticles);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  playing = emitting = false;
  Clear();
}

void ParticleSystem::Update() {
  if (!playing) return;
  const double now = Time::Now(clock);
  for (; burstDue > 0; --burstDue) Emit(now);
  // After a long gap, births older than one greatest step are skipped instead of coming all at
  // once.
  nextBirth = std::max(nextBirth, now - Time::kMaxStep);
  // `nextBirth` advances by the interval, not to `now`, so the remainder carries over and the
  // spacing does not depend on the frame rate. `rate > 0` also guards the division.
  for (; emitting && rate > 0 && nextBirth <= now; nextBirth += 1 / std::min(rate, kMaxRate)) Emit(nextBirth);
  if (duration > 0 && now >= startTime + duration) Stop();

  if (Time::OnBeat(pace, clock)) posedAt = now;
  // Alive as drawn: one that dies between beats goes with the next pose.
  const auto isAlive = [&](const Particle& particle) { return posedAt - particle.birth < life.max; };
  // Births are roughly in order, so only the front is cut, by the longest possible life. One that
  // outlived its own shorter life may remain, and `DrawParticle` skips it.
  particles.erase(particles.begin(), std::ranges::find_if(particles, isAlive));
  playing = emitting || !particles.empty();
  if (!playing && destroyWhenDone) node.Destroy();
}

void ParticleSystem::Emit(double birth) {
  if (ParticleCount() >= kMaxParticles) return;
  particles.push_back({birth, Random::Visual().Next(), worldSpace ? node.WorldTransform() : Transform()});
}

void ParticleSystem::Draw(const Painter& painter) const {
  if (pictures.empty() || particles.empty()) return;
  // Cancels the node's present placement, which the painter applies, so that particles stay at
  // their birthplace.
  const Transform fromWorld = worldSpace ? node.WorldTransform().Inverse() : Transform();
  for (const Particle& particle : particles) DrawParticle(painter, particle, fromWorld * particle.origin);
}

void ParticleSystem::DrawParticle(const Painter& painter, const Particle& particle, const Transform& origin) const {
  // The same seed repeats the same values each frame, so the order of the draws below must not
  // depend on age.
  Random random(particle.seed);
  // One born since the last pose waits for the next.
  const auto age = static_cast<float>(posedAt - particle.birth);
  const float fraction = age / life.Draw(random);
  const Picture& picture = random.Pick(pictures);
  // The negated comparison also rejects the NaN of a zero age over a zero life.
  if (age < 0 || !(fraction < 1) || !picture) return;

  const Vec2 start = area * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
  const Vec2 direction = Transform::From({}, angle + spread * random.Float(-0.5f, 0.5f), {1, 1}).xAxis;
  // The distance under decaying speed: at speed 100 and drag 2 it approaches 50 and never passes
  // it.
  const float travel = speed.Draw(random) * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
  const Vec2 position = start + direction * travel - Vec2{0, gravity * age * age / 2};
  const float startRotation = tilt.Draw(random);
  const float rotation = startRotation + spin.Draw(random) * age;
  const float scale = particleScale.Draw(random) * AtAge(sizeOverLife, fraction);
  const Color color = colors.empty() ? Color() : random.Pick(colors);

  painter.WithAnimated(origin * Transform::From(position, rotation, Vec2::All(scale)))
      .WithTint(color.WithAlpha(color.a * AtAge(alphaOverLife, fraction)))
      .Stretch(*picture.Source(), Rect::Around({}, picture.Size()));
}

}  // namespace pan
