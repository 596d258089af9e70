/*
 * Plays a video by putting each due frame into the node's `Image`; between frames the last picture
 * stays.
 */
#include "platform/video_player.h"

#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "platform/video/video_file.h"

namespace pan {

REGISTER_COMPONENT(VideoPlayer, Component);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(const std::filesystem::path& file) {
  video = std::make_unique<VideoFile>(file);
  position = 0;
}

bool VideoPlayer::IsPlaying() const { return video && !video->HasEnded(); }

void VideoPlayer::Update() {
  if (!IsPlaying()) return;
  if (std::optional<Bitmap> frame = video->AdvanceTo(position))
    node.Require<Image>().picture = Picture(std::move(*frame));
  // Advances after the frame is taken, so the first update asks for time 0.
  position += Time::Delta(Clock::Real);
}

}  // namespace pan
