#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pan {

/// One of the game's effects or tunes, by name: `Sound("ui/click")`. It is as cheap to copy as a pointer. The default
/// is no sound, which can be played like any other and is silent.
class Sound {
 public:
  Sound() = default;
  /// An empty name is no sound; an unknown one throws.
  explicit Sound(std::string_view name);
  static Sound Parse(std::string_view name) { return Sound(name); }

  static std::vector<Sound> All();

  std::string_view Name() const { return name ? std::string_view(*name) : std::string_view(); }
  /// The rendered file, as `Assets` names it.
  std::string AssetName() const;

  explicit operator bool() const { return name != nullptr; }
  bool operator==(const Sound&) const = default;

 private:
  const std::string* name = nullptr;
};

}  // namespace pan
