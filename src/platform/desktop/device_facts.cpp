/*
 * Gathers facts from the kernel's files and system calls, and falls back where a file gives
 * nothing. `ReadDeviceFacts` starts from the scripted facts and replaces those that the machine
 * can tell, with an id loaded from the data folder or made there.
 */
#include "platform/desktop/device_facts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/data/data_folder.h"

namespace pan {
namespace {

constexpr std::string_view kIdFile = "device_id";
constexpr size_t kIdLength = 32;
constexpr int kMegabyte = 1 << 20;

// Upper-case digits fail, and so does a trailing newline, which would make 33 characters.
bool IsId(std::string_view id) {
  return id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The machine's own id is meant to stay private, so servers get one that belongs to this installation.
std::string LoadOrMakeId() {
  DataFolder& folder = DataFolder::Get();
  const FileContents file = folder.Read(kIdFile);
  if (file && IsId(file.bytes)) return file.bytes;
  if (!file.IsMissing()) {
    const std::string problem = file ? fmt::format("it holds no id of {} hex digits", kIdLength) : file.problem;
    folder.SetAside(kIdFile, fmt::format("cannot be used ({}), so this installation is given a new id", problem));
  }

  std::random_device entropy;
  // Each draw is padded to 8 digits, so 255 becomes `000000ff`. Four of them make the 32 that
  // `IsId` demands; a shorter id would be rejected at the next start and replaced.
  const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  folder.Write(kIdFile, id);
  return id;
}

/// What follows `label` and any colon on the first line of `file` that starts with it.
std::string ReadFact(const char* file, std::string_view label, const std::string& fallback) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(label)) continue;
    // `model name : Fast CPU` yields `Fast CPU`. An empty label matches the first line, so that
    // line itself is the fact.
    const size_t start = line.find_first_not_of(" \t:", label.size());
    return start == std::string::npos ? fallback : line.substr(start);
  }
  return fallback;
}

}  // namespace

DeviceFacts ScriptedDeviceFacts() {
  return {.id = "scripted-device",
          .name = "lab",
          .model = "Scripted computer",
          .type = "Desktop",
          .platform = "Linux",
          .operatingSystemFamily = "Linux",
          .processorType = "Scripted processor",
          .processorCount = 4,
          .systemMemoryMb = 4096,
          .appVersion = PAN_VERSION,
          .appIdentifier = "panmelody"};
}

DeviceFacts ReadDeviceFacts() {
  utsname system{};
  uname(&system);

  // Type, platform, system family, version and identifier keep their scripted values.
  DeviceFacts facts = ScriptedDeviceFacts();
  facts.id = LoadOrMakeId();
  facts.name = system.nodename;
  facts.model = ReadFact("/sys/class/dmi/id/product_name", "", fmt::format("{} {}", system.sysname, system.machine));
  facts.processorType = ReadFact("/proc/cpuinfo", "model name", system.machine);
  facts.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  // 4194304 pages of 4096 bytes give 16384.
  facts.systemMemoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
  return facts;
}

}  // namespace pan
