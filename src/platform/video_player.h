#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/component.h"

namespace pan {

class VideoFile;

/// Plays the pictures of a local video file on its node's `Image`, on real time, and leaves the last one standing.
class VideoPlayer final : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// A file that cannot be played leaves the image as it is.
  void Play(const std::filesystem::path& file);
  bool IsPlaying() const;

 private:
  void Update() override;

  std::unique_ptr<VideoFile> video;
  double position = 0;
};

}  // namespace pan
