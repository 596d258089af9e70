/*
 * Turns a `ContentSource` into text, trying the remote value before the shipped file. `ReadText`
 * and the parsing templates all go through `Read`, and a source without a key goes straight to its
 * file.
 */
#include "core/remote/content_source.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "platform/remote_config.h"

namespace pan {
namespace {

void Note(std::string_view line, std::string_view text) {
  if (!line.empty()) Log::Info(fmt::runtime(line), text);
}

}  // namespace

std::string RemoteValue(const std::string& key) {
  const RemoteConfig* config = RemoteConfig::Find();
  return config && !key.empty() ? config->GetString(key) : "";
}

std::string ContentSource::AssetPath() const { return fmt::format("content/{}.json", AssetName()); }

std::string ContentSource::ReadText() const {
  std::string result;
  Read([&](std::string_view text) { result = text; });
  return result;
}

// `parse` can run twice, for the remote text and then the shipped one, so it should overwrite its
// result and not add to it. A remote text that it takes without throwing settles the matter, even
// if it stored nothing.
void ContentSource::Read(const std::function<void(std::string_view)>& parse) const {
  const std::string remote = RemoteValue(key);
  if (!remote.empty() || alwaysLogsRemote) Note(remoteLog, remote);
  if (!remote.empty()) {
    try {
      return parse(remote);
    } catch (const Error& error) {
      Log::Warning("the remote value of {} is ignored: {}", key, error.what());
    }
  }
  if (const std::optional<std::string> shipped = Assets::Read(AssetPath())) {
    Note(assetLog, *shipped);
    try {
      parse(*shipped);
    } catch (const Error& error) {
      Log::Error("{}: {}", AssetPath(), error.what());
    }
  }
}

void ContentSource::LogMissing() const { Log::Error("there is no usable {}", AssetPath()); }

}  // namespace pan
