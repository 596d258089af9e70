/*
 * Rethrows the exception being handled to recover its type, then logs its text.
 */
#include "engine/base/error.h"

#include "engine/base/log.h"

namespace pan {

void LogCurrentException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    Log::Error("{}", exception.what());
  } catch (...) {
    Log::Error("unknown exception");
  }
}

}  // namespace pan
