#include "platform/video/video_file.h"

#include "engine/base/log.h"
#include "platform/video/ffmpeg.h"

namespace pan {
namespace {

// Videos come from ad servers. Playlist formats would let one name other files or addresses to open.
constexpr const char* kContainers = "mov,matroska,avi,ogg,yuv4mpegpipe";
constexpr int64_t kMaxPixels = 4096 * 2304;
// A slow machine plays slowly rather than spending whole frames on catching up.
constexpr int kMaxFramesAStep = 8;
// The converter's vector code may write past the end of a row.
constexpr int kRowPadding = 64;

}  // namespace

/// Stays one frame ahead, so that it knows when the next one is due.
class VideoFile::Decoder {
 public:
  explicit Decoder(const Ffmpeg& av) : av(av) {}

  ~Decoder() {
    av.sws_freeContext(converter);
    av.av_frame_free(&due);
    av.av_frame_free(&upcoming);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&codec);
    av.avformat_close_input(&container);
  }

  bool Open(const std::filesystem::path& file) {
    if (!packet || !due || !upcoming || !OpenContainer(file) || !OpenCodec() || !DecodeUpcoming()) return false;
    firstStamp = upcoming->best_effort_timestamp;
    return true;
  }

  double UpcomingTime() const {
    const double ticks = static_cast<double>(upcoming->best_effort_timestamp) - static_cast<double>(firstStamp);
    return ticks * av_q2d(container->streams[stream]->time_base);
  }

  /// Makes the upcoming frame the due one. Returns whether another follows it.
  bool Step() {
    std::swap(due, upcoming);
    return DecodeUpcoming();
  }

  std::optional<Bitmap> DueFrame() {
    const int width = due->width;
    const int height = due->height;
    if (std::max(width, height) > Bitmap::kMaxSide) return std::nullopt;
    converter = av.sws_getCachedContext(converter, width, height, static_cast<AVPixelFormat>(due->format), width,
                                        height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter) return std::nullopt;

    const size_t pitch = width + kRowPadding;
    padded.resize(pitch * height);
    uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(padded.data())};
    const int strides[4] = {static_cast<int>(pitch * sizeof(uint32_t))};
    av.sws_scale(converter, due->data, due->linesize, 0, height, planes, strides);

    Bitmap bitmap(width, height);
    const auto opaque = [](uint32_t pixel) { return pixel | 0xff000000; };
    for (int y = 0; y < height; ++y)
      std::transform(&padded[y * pitch], &padded[y * pitch + width], bitmap.Row(y), opaque);
    return bitmap;
  }

 private:
  bool OpenContainer(const std::filesystem::path& file) {
    AVDictionary* options = nullptr;
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    av.av_dict_set(&options, "format_whitelist", kContainers, 0);
    const int result = av.avformat_open_input(&container, ("file:" + file.string()).c_str(), nullptr, &options);
    av.av_dict_free(&options);
    return result >= 0 && av.avformat_find_stream_info(container, nullptr) >= 0;
  }

  bool OpenCodec() {
    const AVCodec* kind = nullptr;
    stream = av.av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
    if (stream < 0) return false;
    codec = av.avcodec_alloc_context3(kind);
    if (!codec || av.avcodec_parameters_to_context(codec, container->streams[stream]->codecpar) < 0) return false;
    codec->max_pixels = kMaxPixels;
    return av.avcodec_open2(codec, kind, nullptr) >= 0;
  }

  bool DecodeUpcoming() {
    int result;
    while ((result = av.avcodec_receive_frame(codec, upcoming)) == AVERROR(EAGAIN)) {
      if (!Feed()) return false;
    }
    return result >= 0;
  }

  /// Gives the codec the next packet, or at the end of the file tells it to hand over what it still holds.
  bool Feed() {
    if (av.av_read_frame(container, packet) < 0) return av.avcodec_send_packet(codec, nullptr) >= 0;
    const bool accepted = packet->stream_index != stream || av.avcodec_send_packet(codec, packet) >= 0;
    av.av_packet_unref(packet);
    return accepted;
  }

  const Ffmpeg& av;
  AVFormatContext* container = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* converter = nullptr;
  AVPacket* packet = av.av_packet_alloc();
  AVFrame* due = av.av_frame_alloc();
  AVFrame* upcoming = av.av_frame_alloc();
  int stream = -1;
  int64_t firstStamp = 0;
  std::vector<uint32_t> padded;
};

VideoFile::VideoFile(const std::filesystem::path& file) {
  if (const Ffmpeg* av = Ffmpeg::Load()) decoder = std::make_unique<Decoder>(*av);
  if (decoder && decoder->Open(file)) return;
  decoder.reset();
  Log::Warning("cannot play the video {}", file.string());
}

VideoFile::~VideoFile() = default;

std::optional<Bitmap> VideoFile::AdvanceTo(double seconds) {
  if (!decoder || decoder->UpcomingTime() > seconds) return std::nullopt;
  bool more = decoder->Step();
  for (int step = 1; more && step < kMaxFramesAStep && decoder->UpcomingTime() <= seconds; ++step) {
    more = decoder->Step();
  }
  std::optional<Bitmap> frame = decoder->DueFrame();
  if (!more) decoder.reset();
  return frame;
}

}  // namespace pan
