#include "platform/desktop/desktop_reachability.h"

#include <fstream>

namespace pan {

bool DesktopReachability::IsOnline() const {
  std::error_code problem;
  const std::filesystem::directory_iterator links("/sys/class/net", problem);
  // Where the kernel does not say, requests are left to find out for themselves.
  if (problem) return true;
  for (const auto& link : links) {
    std::string state;
    std::ifstream(link.path() / "operstate") >> state;
    if (link.path().filename() != "lo" && (state == "up" || state == "unknown")) return true;
  }
  return false;
}

}  // namespace pan
