#pragma once

#include <filesystem>
#include <string>

#include "engine/render/picture.h"
#include "engine/time/routine.h"

namespace pan::sdk {

/// A subfolder of the player's data that holds downloaded ad pictures and videos. Their names come from a server, so
/// one that is not a plain file name is treated as a file that does not exist and cannot be downloaded.
class CreativeFolder {
 public:
  /// `folder` is a literal.
  constexpr explicit CreativeFolder(std::string_view folder) : folder(folder) {}

  static bool IsPlainFileName(std::string_view name);

  bool Has(std::string_view name) const;
  /// Empty when there is no such file.
  std::filesystem::path PathOf(std::string_view name) const;
  /// None when the file is missing, or is no PNG or JPEG.
  Picture LoadPicture(std::string_view name) const;

  /// Fetches an http or https address, without any token, in place of the file. A failure is logged and leaves the
  /// folder as it was. The routine ends when the file is on the disk.
  Routine Download(std::string url, std::string name) const;

  /// Deletes every file once there are `fileLimitCount` of them.
  void Purge(int fileLimitCount) const;

 private:
  std::string_view folder;
};

}  // namespace pan::sdk
