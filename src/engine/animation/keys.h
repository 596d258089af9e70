#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/binding.h"

namespace pan {

/// The parts of one written key: "time:value~Ease", of which only the value must be there.
struct KeyText {
  static std::vector<KeyText> ParseAll(std::string_view text);

  std::optional<float> time;
  std::string value;
  std::optional<Ease> ease;
};

/// One property over the length of a clip. Copies share their keys.
template <class T>
class Keys {
 public:
  static Keys Parse(std::string_view text) {
    const std::vector<KeyText> written = KeyText::ParseAll(text);
    // A gliding value reaches its last key at the end; a switching one gives each key an equal share.
    const float shares = static_cast<float>(std::max<size_t>(written.size() - kGlides, 1));
    auto keys = std::make_shared<std::vector<Key>>();
    for (const KeyText& key : written) {
      keys->push_back({key.time.value_or(keys->size() / shares), binding::ParsePlain<T>(key.value), key.ease});
    }
    Keys result;
    result.keys = std::move(keys);
    result.spread = !written.front().time;
    return result;
  }

  explicit operator bool() const { return keys != nullptr; }

  T At(float seconds, float clipLength, Ease usualEase = Ease::Step) const {
    const float time = !spread ? seconds : clipLength > 0 ? seconds / clipLength : 1;
    auto next = keys->begin();
    while (next != keys->end() && next->time <= time) ++next;
    if (next == keys->begin()) return next->value;
    const Key& last = *std::prev(next);
    if constexpr (kGlides) {
      if (next != keys->end()) {
        const float t = (time - last.time) / (next->time - last.time);
        return Lerp(last.value, next->value, Eased(next->ease.value_or(usualEase), t));
      }
    }
    return last.value;
  }

 private:
  static constexpr bool kGlides = std::is_same_v<T, float> || std::is_same_v<T, Color>;

  struct Key {
    float time;
    T value;
    std::optional<Ease> ease;
  };

  std::shared_ptr<const std::vector<Key>> keys;
  /// Whether the times are fractions of the clip.
  bool spread = false;
};

}  // namespace pan
