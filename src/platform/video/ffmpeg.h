#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace pan {

/// The functions of FFmpeg that playing a video needs. Its libraries bring in over a hundred others, so they are loaded
/// on first use rather than at start-up.
class Ffmpeg {
 public:
  /// None when the libraries are not installed.
  static const Ffmpeg* Load();

 private:
  void* Open(const char* library, int version);
  void* Find(void* library, const char* name);

  bool complete = true;
  void* util = Open("avutil", LIBAVUTIL_VERSION_MAJOR);
  void* codec = Open("avcodec", LIBAVCODEC_VERSION_MAJOR);
  void* format = Open("avformat", LIBAVFORMAT_VERSION_MAJOR);
  void* scale = Open("swscale", LIBSWSCALE_VERSION_MAJOR);

 public:
#define PAN_IMPORT(library, name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(library, #name))
  PAN_IMPORT(util, av_log_set_level);
  PAN_IMPORT(util, av_dict_set);
  PAN_IMPORT(util, av_dict_free);
  PAN_IMPORT(util, av_frame_alloc);
  PAN_IMPORT(util, av_frame_free);
  PAN_IMPORT(codec, av_packet_alloc);
  PAN_IMPORT(codec, av_packet_unref);
  PAN_IMPORT(codec, av_packet_free);
  PAN_IMPORT(codec, avcodec_alloc_context3);
  PAN_IMPORT(codec, avcodec_parameters_to_context);
  PAN_IMPORT(codec, avcodec_open2);
  PAN_IMPORT(codec, avcodec_send_packet);
  PAN_IMPORT(codec, avcodec_receive_frame);
  PAN_IMPORT(codec, avcodec_free_context);
  PAN_IMPORT(format, avformat_open_input);
  PAN_IMPORT(format, avformat_find_stream_info);
  PAN_IMPORT(format, av_find_best_stream);
  PAN_IMPORT(format, av_read_frame);
  PAN_IMPORT(format, avformat_close_input);
  PAN_IMPORT(scale, sws_getCachedContext);
  PAN_IMPORT(scale, sws_scale);
  PAN_IMPORT(scale, sws_freeContext);
#undef PAN_IMPORT
};

}  // namespace pan
