#include "engine/data/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/data_folder.h"

namespace pan {
namespace {

// Everything the handler needs is made ready beforehand: once memory may be damaged, it only formats into fixed
// buffers and calls what is safe in a signal handler.

constexpr size_t kMostPathBytes = 3800;
constexpr size_t kMostVersionBytes = 64;
constexpr int kMostFrames = 64;
constexpr size_t kAlternateStackBytes = 64 * 1024;

struct FatalSignal {
  int number;
  const char* name;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};

/// The folder with a slash at its end.
char folderPath[kMostPathBytes];
char versionText[kMostVersionBytes];
std::atomic_flag handling;
/// A stack that is still there when the thread's own has overflowed.
alignas(16) char alternateStack[kAlternateStackBytes];

/// Text put together without allocating, cut short at its end.
class Line {
 public:
  Line& operator<<(const char* text) {
    while (*text && size < sizeof(bytes)) bytes[size++] = *text++;
    return *this;
  }

  /// At least `digits` digits of `value` in `base`.
  Line& Number(uint64_t value, int base = 10, int digits = 1) {
    char reversed[24];
    int count = 0;
    do {
      reversed[count++] = "0123456789abcdef"[value % base];
      value /= base;
    } while (value > 0 || count < digits);
    while (count > 0 && size < sizeof(bytes)) bytes[size++] = reversed[--count];
    return *this;
  }

  const char* Text() {
    bytes[std::min(size, sizeof(bytes) - 1)] = '\0';
    return bytes;
  }
  size_t Size() const { return size; }

 private:
  char bytes[kMostPathBytes + 200];
  size_t size = 0;
};

struct Stamp {
  uint64_t year, month, day, hour, minute, second;
};

/// The date and time in UTC of `seconds` since 1970, without the library, whose time zone code may allocate. Days are
/// counted in eras of 400 years from 1 March of the year 0, in years that begin in March, so that a leap day ends one.
Stamp StampOf(time_t seconds) {
  constexpr int64_t kSecondsPerDay = 86'400;
  constexpr int64_t kDaysPerEra = 146'097;
  constexpr int64_t kFirstMarchOfYear0To1970 = 719'468;
  const int64_t ofDay = seconds % kSecondsPerDay;
  const int64_t shifted = seconds / kSecondsPerDay + kFirstMarchOfYear0To1970;
  const int64_t era = shifted / kDaysPerEra;
  const int64_t ofEra = shifted - era * kDaysPerEra;
  const int64_t yearOfEra = (ofEra - ofEra / 1'460 + ofEra / 36'524 - ofEra / (kDaysPerEra - 1)) / 365;
  const int64_t dayOfYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const int64_t year = yearOfEra + era * 400 + (month <= 2);
  return {static_cast<uint64_t>(year),
          static_cast<uint64_t>(month),
          static_cast<uint64_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1),
          static_cast<uint64_t>(ofDay / 3'600),
          static_cast<uint64_t>(ofDay / 60 % 60),
          static_cast<uint64_t>(ofDay % 60)};
}

/// "2026-12-29 23:21:36", or "20261229-232136" with no marks.
void AddStamp(Line& line, const Stamp& stamp, bool marks) {
  line.Number(stamp.year, 10, 4) << (marks ? "-" : "");
  line.Number(stamp.month, 10, 2) << (marks ? "-" : "");
  line.Number(stamp.day, 10, 2) << (marks ? " " : "-");
  line.Number(stamp.hour, 10, 2) << (marks ? ":" : "");
  line.Number(stamp.minute, 10, 2) << (marks ? ":" : "");
  line.Number(stamp.second, 10, 2);
}

void WriteAll(int file, const char* bytes, size_t count) {
  while (count > 0) {
    const ssize_t written = write(file, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    count -= static_cast<size_t>(written);
  }
}

int OpenPrivate(const char* path) { return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); }

void OnFatalSignal(int number, siginfo_t* info, void*) {
  if (handling.test_and_set()) {
    // Another thread is writing the report, and ends the process when it is done.
    for (;;) pause();
  }
  const int savedErrno = errno;
  const char* name = "a fatal signal";
  for (const FatalSignal& each : kFatalSignals) {
    if (each.number == number) name = each.name;
  }
  const Stamp stamp = StampOf(time(nullptr));
  Line fileName;
  fileName << "crash-";
  AddStamp(fileName, stamp, false);
  fileName << ".txt";

  Line report;
  report << "PanMelody ended on " << name << " (";
  report.Number(static_cast<uint64_t>(number)) << ")";
  if (info && info->si_code <= 0) {
    report << ", sent by process ";
    report.Number(static_cast<uint64_t>(info->si_pid)) << "\n";
  } else {
    report << " at address 0x";
    report.Number(reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr), 16, 2 * sizeof(void*)) << "\n";
  }
  report << "Version: " << versionText << "\nTime: ";
  AddStamp(report, stamp, true);
  report << " UTC\nBacktrace:\n";

  void* frames[kMostFrames];
  const int frameCount = backtrace(frames, kMostFrames);
  WriteAll(STDERR_FILENO, report.Text(), report.Size());
  backtrace_symbols_fd(frames, frameCount, STDERR_FILENO);

  Line path;
  path << folderPath << fileName.Text();
  if (const int file = OpenPrivate(path.Text()); file >= 0) {
    WriteAll(file, report.Text(), report.Size());
    backtrace_symbols_fd(frames, frameCount, file);
    fsync(file);
    close(file);
    // Named only once the report is whole.
    Line marker;
    marker << folderPath << CrashReport::kLastCrash.data();
    if (const int last = OpenPrivate(marker.Text()); last >= 0) {
      WriteAll(last, fileName.Text(), fileName.Size());
      fsync(last);
      close(last);
    }
    Line where;
    where << "The report is in " << path.Text() << "\n";
    WriteAll(STDERR_FILENO, where.Text(), where.Size());
  }
  errno = savedErrno;
  // The handler was reset when it was called, so the signal, blocked until it returns, then ends the process as it
  // would have: a fault happens again, and a raised signal is delivered.
  raise(number);
}

}  // namespace

void CrashReport::Install(const std::filesystem::path& folder, std::string_view version) {
  const std::string path = (std::filesystem::absolute(folder) / "").string();
  if (path.size() >= kMostPathBytes) throw Error("The data folder's path is too long: {}", path);
  std::memcpy(folderPath, path.c_str(), path.size() + 1);
  const size_t versionBytes = std::min(version.size(), kMostVersionBytes - 1);
  std::memcpy(versionText, version.data(), versionBytes);
  versionText[versionBytes] = '\0';

  // The first backtrace loads what it needs, which must not happen in the handler.
  void* frames[1];
  backtrace(frames, 1);
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof(alternateStack);
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const FatalSignal& each : kFatalSignals) sigaction(each.number, &action, nullptr);
}

void CrashReport::MentionLast(DataFolder& folder) {
  const FileContents last = folder.Read(kLastCrash);
  if (last.IsMissing()) return;
  const std::string_view name = Trim(last.bytes);
  const bool named = !name.empty() && name.find('/') == std::string_view::npos && name != "..";
  Log::Warning("the last run ended in a crash; its report is {}",
               named ? folder.PathOf(name).string() : std::string("lost"));
  folder.Remove(kLastCrash);
}

}  // namespace pan
