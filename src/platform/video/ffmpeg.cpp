/*
 * Loads FFmpeg's libraries and looks up their functions at run time.
 */
#include "platform/video/ffmpeg.h"

#include <dlfcn.h>

#include "engine/base/log.h"

namespace pan {

// The static is built once, so a failed load is not tried again.
const Ffmpeg* Ffmpeg::Load() {
  static const Ffmpeg ffmpeg;
  if (!ffmpeg.complete) return nullptr;
  ffmpeg.av_log_set_level(AV_LOG_QUIET);
  return &ffmpeg;
}

void* Ffmpeg::Open(const char* library, int version) {
  void* handle = dlopen(fmt::format("lib{}.so.{}", library, version).c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) Log::Warning("videos cannot be played: {}", dlerror());
  return handle;
}

void* Ffmpeg::Find(void* library, const char* name) {
  // A library that failed to open also clears `complete`, which makes `Load` return null.
  void* function = library ? dlsym(library, name) : nullptr;
  if (!function) complete = false;
  return function;
}

}  // namespace pan
