#include "engine/audio/sound.h"

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/error.h"

namespace pan {
namespace {

constexpr std::string_view kFolder = "audio";
constexpr std::string_view kExtension = ".ogg";

std::vector<std::string> ListNames() {
  std::vector<std::string> names = Assets::List(kFolder, kExtension);
  for (std::string& name : names) {
    name.erase(0, kFolder.size() + 1);
    name.resize(name.size() - kExtension.size());
  }
  std::ranges::sort(names);
  return names;
}

// Every Sound points into this list, and the speaker's thread keys its loaded effects by these names, so it is never
// destroyed: at exit, the statics go while that thread may still be looking an effect up.
const std::vector<std::string>& Names() {
  static const std::vector<std::string>& names = *new std::vector<std::string>(ListNames());
  return names;
}

}  // namespace

Sound::Sound(std::string_view wanted) {
  if (wanted.empty()) return;
  const auto found = std::lower_bound(Names().begin(), Names().end(), wanted);
  if (found == Names().end() || *found != wanted) throw Error("there is no sound \"{}\"", wanted);
  name = &*found;
}

std::vector<Sound> Sound::All() { return std::vector<Sound>(Names().begin(), Names().end()); }

std::string Sound::AssetName() const { return fmt::format("{}/{}{}", kFolder, Name(), kExtension); }

}  // namespace pan
