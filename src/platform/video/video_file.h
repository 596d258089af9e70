#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

namespace pan {

/// The pictures of a local video file, decoded from start to end.
class VideoFile {
 public:
  /// A file that cannot be played is a warning, and gives no frames.
  explicit VideoFile(const std::filesystem::path& file);
  ~VideoFile();

  /// The latest frame that is due `seconds` into the video; nothing when that one has been given already.
  std::optional<Bitmap> AdvanceTo(double seconds);
  bool HasEnded() const { return !decoder; }

 private:
  class Decoder;
  std::unique_ptr<Decoder> decoder;
};

}  // namespace pan
