/*
 * Reads the pictures for each level from a text, and gives a node the look of a level through its
 * images and its animator's skin.
 */
#include "stations/looks/level_image.h"

#include "core/content/restaurant_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(LevelImage, Image);

LevelPictures LevelPictures::Parse(std::string_view text) {
  const std::vector<std::string> names = binding::Items(text);
  LevelPictures looks;
  if (names.size() == 1 && !Picture::Exists(names.front())) {
    for (int level = 1; level <= kMaxUpgradeLevel; ++level) {
      looks.pictures.emplace_back(fmt::format("{}-{}", names.front(), level));
    }
  } else {
    for (const std::string& name : names) looks.pictures.emplace_back(name);
  }
  return looks;
}

// Level 1 is index 0. With three pictures, level 7 gets the third and level 0 the first.
Picture LevelPictures::At(int level) const { return ClampedAt(pictures, level - 1); }

void ShowLevel(Node& node, int level) {
  for (const auto& image : node.GetAllInChildren<LevelImage>(Search::All)) image->Show(level);
  // Levels below 1 use skin "1". A missing skin leaves the animator unchanged.
  const std::string skin = std::to_string(std::max(level, 1));
  if (const Ref<Animator> animator = node.Get<Animator>(); animator && animator->HasSkin(skin)) animator->SetSkin(skin);
}

}  // namespace pan
