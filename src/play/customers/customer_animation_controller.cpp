/*
 * Shows a customer's mood through looping puppet clips and voice lines. PlayAnimation clears
 * isCompleted and the puppet's completed signal sets it again, so UpdateWaitingAnimation changes
 * the mood only after a clip has run a full round. Clips started straight through PlayAnimation
 * cut in at once.
 */
#include "play/customers/customer_animation_controller.h"

#include "core/audio/audio_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(CustomerAnimationController, Component);

namespace {

constexpr std::string_view Idle_Hash = "idle";
constexpr std::string_view Discomfort_Hash = "discomfort";
constexpr std::string_view Frustrating_Hash = "frustrating";

constexpr float kDiscomfortFrom = 0.5;
constexpr float kFrustratingFrom = 0.25;
constexpr float kDaydreamChance = 0.24;

}  // namespace

void CustomerAnimationController::Awake() {
  puppet->completed.Connect(*this, [this](std::string_view anim) { OnAnimationComplete(anim); });
}

void CustomerAnimationController::PlayAnimation(std::string_view anim) {
  isCompleted = false;
  puppet->Play(anim, {.loop = true});
}

void CustomerAnimationController::OnAnimationComplete(std::string_view anim) {
  isCompleted = true;
  // The daydream is a clip of its own, so once its round ends, the next update with enough
  // patience goes back to idle.
  if (anim == Idle_Hash && Random::Game().Chance(kDaydreamChance)) PlayAnimation("idle_nor");
}

void CustomerAnimationController::UpdateWaitingAnimation(float percentTimeRemain) {
  if (!isCompleted) return;
  // Each bound belongs to the worse mood: exactly 0.5 is discomfort, exactly 0.25 frustrating.
  if (percentTimeRemain > kDiscomfortFrom) {
    ChangeMood(Idle_Hash, {});
  } else if (percentTimeRemain > kFrustratingFrom) {
    ChangeMood(Discomfort_Hash, angrySfx);
  } else {
    ChangeMood(Frustrating_Hash, sadSfx);
  }
}

void CustomerAnimationController::ChangeMood(std::string_view anim, Sound voice) {
  // Without this the voice would sound again after each round of an unchanged mood.
  if (puppet->Current() == anim) return;
  PlayAnimation(anim);
  AudioController::instance->PlaySfx(voice);
}

void CustomerAnimationController::SetSkeletonState(bool isFlip) {
  Node& body = puppet->node;
  // Starting from the absolute value keeps a repeated call from flipping the puppet back.
  body.SetScale(body.scale.WithX(isFlip ? -std::abs(body.scale.x) : std::abs(body.scale.x)));
}

void CustomerAnimationController::SetCross(bool isCross) { puppet->SetSkin(isCross ? "cross" : "calm"); }

void CustomerAnimationController::PlayAppearAudioClip() const { AudioController::instance->PlaySfx(appearSfx); }

void CustomerAnimationController::PlayHappyAudioClip() const { AudioController::instance->PlaySfx(happySfx); }

}  // namespace pan
