/*
 * Splits the written text of a track into keys and rejects mixed or falling times; "0.5:1~OutQuad"
 * becomes time 0.5, value 1 and ease OutQuad.
 */
#include "engine/animation/keys.h"

namespace pan {

std::vector<KeyText> KeyText::ParseAll(std::string_view text) {
  std::vector<KeyText> keys;
  for (const std::string& word : Words(text)) {
    KeyText key{.value = word};
    // The ease is cut off first, so that what is left is a value with perhaps a time.
    if (const size_t tilde = word.find('~'); tilde != word.npos) {
      key.ease = binding::ParsePlain<Ease>(word.substr(tilde + 1));
      key.value.resize(tilde);
    }
    // A picture's name has a colon too, but never a number before it.
    if (const size_t colon = key.value.find(':'); colon != word.npos) {
      key.time = ParseNumber<float>(word.substr(0, colon));
      if (key.time) key.value.erase(0, colon + 1);
    }
    if (!keys.empty() && key.time.has_value() != keys.back().time.has_value()) {
      throw Error("in \"{}\", give every key a time or none", text);
    }
    // Keys without times compare equal and pass, as do equal times.
    if (!keys.empty() && key.time < keys.back().time) throw Error("in \"{}\", the times go backwards", text);
    keys.push_back(std::move(key));
  }
  if (keys.empty()) throw Error("a track needs at least one key");
  return keys;
}

}  // namespace pan
