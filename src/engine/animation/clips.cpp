/*
 * Looks up clips and skins by name in a set and the sets it uses. Sources flattens that tree into
 * a list with the strongest first, and the look-ups take the first match, searching each set from
 * its end.
 */
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(Clips, Component);

namespace {

constexpr int kMaxUseDepth = 16;

template <class T>
const T* FindLast(const std::vector<T>& list, std::string_view name) {
  for (const T& item : list | std::views::reverse) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

}  // namespace

Clips::Clips() = default;
Clips::~Clips() = default;

std::vector<const Clips*> Clips::Sources(int depth) const {
  // Sets that use each other would otherwise recurse without end; 16 levels below the first are
  // allowed.
  if (depth > kMaxUseDepth) throw Error("the clips of \"{}\" use themselves", node.name);
  std::vector<const Clips*> sources{this};
  // Backwards, so that a set listed later overrides an earlier one.
  for (const Template& used : use | std::views::reverse) {
    std::ranges::copy(used.Inspect<Clips>().Sources(depth + 1), std::back_inserter(sources));
  }
  return sources;
}

const Clip* Clips::FindClip(std::string_view name) const {
  for (const Clips* source : Sources()) {
    if (const Clip* clip = FindLast(source->clips, name)) return clip;
  }
  return nullptr;
}

const Skin* Clips::FindSkin(std::string_view name) const {
  for (const Clips* source : Sources()) {
    if (const Skin* skin = FindLast(source->skins, name)) return skin;
  }
  return nullptr;
}

void Clips::ForEachClip(const std::function<void(const Clip&)>& visit) const {
  for (const Clips* source : Sources()) {
    for (const Clip& clip : source->clips) {
      // Compares addresses, which skips a clip hidden by another of its name.
      if (FindClip(clip.name) == &clip) visit(clip);
    }
  }
}

void Clips::ForEachSkin(const std::function<void(const Skin&)>& visit) const {
  for (const Clips* source : Sources()) {
    for (const Skin& skin : source->skins) {
      if (FindSkin(skin.name) == &skin) visit(skin);
    }
  }
}

}  // namespace pan
