#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/record.h"

namespace pan {

/// Where one piece of content comes from: the remote value of its key when that is not empty, else the file that ships
/// with the game. It reads anew each time, so it sees remote values as soon as they are activated.
struct ContentSource {
  /// Empty for content that cannot be overridden.
  std::string key;
  /// Its name below "content/", without ".json". Empty when that is the key.
  std::string asset;
  /// Lines to log when the remote or the shipped text is used, with "{}" for that text.
  std::string_view remoteLog;
  std::string_view assetLog;
  /// Whether `remoteLog` is written even when the remote value is empty, so that the log shows what was asked.
  bool alwaysLogsRemote = false;

  /// The same content, whatever the remote configuration says.
  ContentSource Shipped() const { return {.asset = AssetName()}; }
  const std::string& AssetName() const { return asset.empty() ? key : asset; }
  std::string AssetPath() const;

  /// Empty when there is none.
  std::string ReadText() const;

  /// A remote value that is no `T` is logged and the shipped file used. Nothing when that is missing too.
  template <class T>
  std::optional<T> TryParse() const {
    std::optional<T> record;
    Read([&](std::string_view text) { record = FromJson<T>(text); });
    return record;
  }

  /// For content that always ships. Should it be missing, that is logged and the result has the defaults.
  template <class T>
  T Parse() const {
    std::optional<T> record = TryParse<T>();
    if (!record) LogMissing();
    return record ? std::move(*record) : T{};
  }

  /// Hands the remote text to `parse`, and the shipped one if there is none or `parse` throws.
  void Read(const std::function<void(std::string_view)>& parse) const;

 private:
  void LogMissing() const;
};

/// The active remote value of a key; empty when it has none.
std::string RemoteValue(const std::string& key);

}  // namespace pan
