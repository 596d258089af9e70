/*
 * Reads, replaces, removes and renames whole files with POSIX calls. In a replacement or removal a
 * failed step throws std::system_error, which the Try functions catch and return as an error code;
 * ReplaceFile and RemoveFile add a log line to that. A replacement is built under a second name,
 * and only the rename makes it visible at the real path. Reading reports failure in the returned
 * FileContents instead.
 */
#include "engine/data/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/base/log.h"

namespace pan {
namespace {

namespace fs = std::filesystem;

// Call this right after the failing call, before another one can change errno.
std::string LastProblem() { return std::generic_category().message(errno); }

/// Closes its file when it goes out of scope.
struct Descriptor {
  explicit Descriptor(int number) : number(number) {}
  // A copy would close the same number twice, perhaps hitting a file opened in between.
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  int number;
};

/// Makes one system call of a replacement, and throws if it fails.
template <class Call>
auto Step(const FileFault& fault, Call call) {
  // The fault is asked once per step, not once per retry, and its error leaves the call unmade.
  if (const int error = fault ? fault() : 0) throw std::system_error(error, std::generic_category());
  for (;;) {
    if (const auto result = call(); result >= 0) return result;
    // A signal may interrupt a call before it has done anything; only then is it repeated.
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

void WriteAndSync(const fs::path& path, std::string_view bytes, const FileFault& fault) {
  // O_TRUNC drops what an interrupted attempt left under this name, and O_NOFOLLOW refuses a
  // symbolic link there.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
  const Descriptor file(Step(fault, [&] { return open(path.c_str(), kFlags, S_IRUSR | S_IWUSR); }));
  while (!bytes.empty()) {
    // A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
    // other 6.
    bytes.remove_prefix(Step(fault, [&] { return write(file.number, bytes.data(), bytes.size()); }));
  }
  Step(fault, [&] { return fsync(file.number); });
}

// A rename or unlink changes the folder, not the file, so it is the folder that must be synced for
// the change to last.
void SyncFolder(const fs::path& path, const FileFault& fault) {
  const Descriptor folder(Step(fault, [&] { return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  Step(fault, [&] { return fsync(folder.number); });
}

}  // namespace

FileContents ReadFile(const fs::path& path, size_t maxBytes) {
  using Status = FileContents::Status;
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.number < 0) {
    return {.status = errno == ENOENT ? Status::Missing : Status::Unreadable, .problem = LastProblem()};
  }
  FileContents contents{.status = Status::Read};
  std::array<char, 1 << 16> buffer;
  // Zero means the end of the file; -1 counts as true, so errors are handled inside the loop.
  while (const ssize_t count = read(file.number, buffer.data(), buffer.size())) {
    if (count > 0) {
      // A file of exactly maxBytes passes. One byte more gives up the whole read, including what
      // was gathered.
      if (contents.bytes.size() + count > maxBytes) return {.status = Status::Unreadable, .problem = "too large"};
      contents.bytes.append(buffer.data(), count);
    } else if (errno != EINTR) {
      return {.status = Status::Unreadable, .problem = LastProblem()};
    }
  }
  return contents;
}

std::error_code TryReplaceFile(const fs::path& path, std::string_view bytes, const FileFault& fault) {
  // Lies in the same folder as the target ("data.dat.partial"), since a rename cannot cross file
  // systems.
  const fs::path temporary = fs::path(path) += ".partial";
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  try {
    // Its filesystem_error derives from std::system_error, so the catch below covers this too.
    fs::create_directories(folder);
    WriteAndSync(temporary, bytes, fault);
    Step(fault, [&] { return rename(temporary.c_str(), path.c_str()); });
    SyncFolder(folder, fault);
    return {};
  } catch (const std::system_error& problem) {
    unlink(temporary.c_str());
    return problem.code();
  }
}

bool ReplaceFile(const fs::path& path, std::string_view bytes, const FileFault& fault) {
  const std::error_code problem = TryReplaceFile(path, bytes, fault);
  if (problem) Log::Warning("cannot write {}: {}", path.string(), problem.message());
  return !problem;
}

std::error_code TryRemoveFile(const fs::path& path, const FileFault& fault) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  try {
    if (const int error = fault ? fault() : 0) throw std::system_error(error, std::generic_category());
    // A file that is already gone counts as removed, and its folder is still synced.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) throw std::system_error(errno, std::generic_category());
    SyncFolder(folder, fault);
    return {};
  } catch (const std::system_error& problem) {
    return problem.code();
  }
}

bool RemoveFile(const fs::path& path, const FileFault& fault) {
  const std::error_code problem = TryRemoveFile(path, fault);
  if (problem) Log::Warning("cannot remove {}: {}", path.string(), problem.message());
  return !problem;
}

std::optional<fs::path> SetFileAside(const fs::path& path, std::string_view why) {
  std::error_code problem;
  fs::path aside;
  int number = 0;
  // Takes the first free number, so with "damaged-1" present the file becomes "damaged-2". The
  // link itself is examined, so a dangling link also occupies its name. This matters because the
  // rename would replace an existing file.
  do {
    aside = fmt::format("{}.damaged-{}", path.string(), ++number);
  } while (fs::exists(fs::symlink_status(aside, problem)));

  fs::rename(path, aside, problem);
  if (problem) {
    Log::Warning("{} {}; it cannot be set aside: {}", path.string(), why, problem.message());
    return std::nullopt;
  }
  Log::Warning("{} {}; the damaged file is kept as {}", path.string(), why, aside.filename().string());
  return aside;
}

}  // namespace pan
