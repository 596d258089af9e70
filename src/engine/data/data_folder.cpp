#include "engine/data/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/log.h"

namespace pan {

namespace fs = std::filesystem;

/// Carries out changes one after another on its own thread.
class DataFolder::Writer {
 public:
  struct Change {
    fs::path path;
    /// Null for a removal.
    std::shared_ptr<const std::string> bytes;
    /// The number that it was queued with, and that of the latest change to the file that overtook it.
    uint64_t first = 0;
    uint64_t number = 0;
  };

  ~Writer() {
    Flush();
    thread.request_stop();
  }

  void Queue(Change change) {
    const std::lock_guard guard(mutex);
    change.first = change.number = ++queued;
    // A change that has not begun is overtaken by the next to the same file, which bounds the queue on a slow disk.
    // The newer one takes its place in the queue, so that what was queued after it still reaches the disk after it.
    const auto waiting = queue.empty() ? queue.end()
                                       : std::find_if(queue.begin() + 1, queue.end(),
                                                      [&](const Change& other) { return other.path == change.path; });
    if (waiting == queue.end()) {
      queue.push_back(std::move(change));
    } else {
      waiting->bytes = std::move(change.bytes);
      waiting->number = change.number;
    }
    changed.notify_all();
  }

  uint64_t Mark() {
    const std::lock_guard guard(mutex);
    return queued;
  }

  DataFolder::Progress ProgressOf(uint64_t since, uint64_t mark) {
    const std::lock_guard guard(mutex);
    if (std::ranges::any_of(queue, [&](const Change& change) { return change.first <= mark; })) {
      return Progress::Pending;
    }
    return lastFailed > since ? Progress::Failed : Progress::Written;
  }

  /// Oldest first.
  std::deque<Change> Pending() {
    const std::lock_guard guard(mutex);
    return queue;
  }

  std::optional<Change> Latest(const fs::path& path) {
    const std::lock_guard guard(mutex);
    const auto found = std::find_if(queue.rbegin(), queue.rend(), [&](const Change& c) { return c.path == path; });
    return found == queue.rend() ? std::nullopt : std::optional(*found);
  }

  bool Flush() {
    std::unique_lock guard(mutex);
    changed.wait(guard, [&] { return queue.empty(); });
    return !std::exchange(failed, false);
  }

  void Await() {
    std::unique_lock guard(mutex);
    changed.wait(guard, [&] { return queue.empty(); });
  }

 private:
  static bool Apply(const Change& change) {
    if (change.bytes) return ReplaceFile(change.path, *change.bytes);
    std::error_code problem;
    fs::remove(change.path, problem);
    if (problem) Log::Warning("cannot remove {}: {}", change.path.string(), problem.message());
    return !problem;
  }

  void Run(const std::stop_token& stop) {
    std::unique_lock guard(mutex);
    while (changed.wait(guard, stop, [&] { return !queue.empty(); })) {
      const Change change = queue.front();  // It stays queued, for reads to find, until it is on the disk.
      guard.unlock();
      const bool applied = Apply(change);
      guard.lock();
      failed |= !applied;
      if (!applied) lastFailed = queue.front().number;
      queue.pop_front();
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<Change> queue;
  bool failed = false;
  uint64_t queued = 0;
  uint64_t lastFailed = 0;
  std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

namespace {

fs::path MakeThrowawayFolder() {
  std::string pattern = fs::temp_directory_path() / "panmelody-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Error("Cannot make a folder like {}.", pattern);
  return pattern;
}

fs::path MakePrivateFolder(const fs::path& path) {
  std::error_code problem;
  fs::create_directories(path, problem);
  if (problem) throw Error("Cannot use {} for the game's data: {}.", path.string(), problem.message());
  // A folder that all users share, such as /tmp, is not ours to close; the files in it are private anyway.
  const bool shared = (fs::status(path, problem).permissions() & fs::perms::sticky_bit) != fs::perms::none;
  if (!shared) fs::permissions(path, fs::perms::owner_all, problem);
  if (problem) Log::Warning("cannot make {} private: {}", path.string(), problem.message());
  return fs::absolute(path);
}

/// The lock lasts as long as the returned descriptor, so a crash cannot leave it behind.
int Lock(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw Error("Cannot open {}: {}.", folder.string(), std::generic_category().message(errno));
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw Error("Another copy of the game is already using {}.", folder.string());
  }
  return descriptor;
}

}  // namespace

fs::path DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "panmelody";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Error("HOME is not set: name a folder for the game's data with --data.");
  return fs::path(home) / ".local/share/panmelody";
}

DataFolder::DataFolder(fs::path path)
    : root(path.empty() ? MakeThrowawayFolder() : MakePrivateFolder(path)),
      throwaway(path.empty()),
      lock(Lock(root)),
      writer(std::make_unique<Writer>()) {}

DataFolder::~DataFolder() {
  writer.reset();
  flock(lock, LOCK_UN);  // A child that is just being launched may still share the descriptor.
  close(lock);
  std::error_code ignored;
  if (throwaway) fs::remove_all(root, ignored);
}

fs::path DataFolder::PathOf(std::string_view name) const {
  const fs::path relative = fs::path(name).lexically_normal();
  if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() ||
      *relative.begin() == "..") {
    throw Error("\"{}\" is not a name in the data folder", name);
  }
  return root / relative;
}

FileContents DataFolder::Read(std::string_view name, size_t maxBytes) const {
  const fs::path path = PathOf(name);
  const auto pending = writer->Latest(path);
  if (!pending) return ReadFile(path, maxBytes);
  if (!pending->bytes) return {.status = FileContents::Status::Missing};
  return {.status = FileContents::Status::Read, .bytes = *pending->bytes};
}

bool DataFolder::Exists(std::string_view name) const {
  const fs::path path = PathOf(name);
  if (const auto pending = writer->Latest(path)) return pending->bytes != nullptr;
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
  const fs::path parent = folder.empty() ? root : PathOf(folder);
  const auto nameOf = [&](const fs::path& path) { return (folder / path.filename()).string(); };
  const auto pending = writer->Pending();  // Taken first: a change that ends meanwhile must not slip between the two.
  std::set<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(parent, ignored)) {
    if (entry.is_regular_file(ignored) && entry.path().extension() != ".partial") names.insert(nameOf(entry.path()));
  }
  for (const Writer::Change& change : pending) {
    if (change.path != parent / change.path.filename()) continue;
    if (change.bytes) {
      names.insert(nameOf(change.path));
    } else {
      names.erase(nameOf(change.path));
    }
  }
  return {names.begin(), names.end()};
}

void DataFolder::Write(std::string_view name, std::string bytes) {
  fs::path path = PathOf(name);
  if (std::ranges::count(protectedNames, name) > 0) return Log::Warning("not writing over the damaged {}", name);
  writing.Emit(name);
  writer->Queue({std::move(path), std::make_shared<const std::string>(std::move(bytes))});
}

void DataFolder::Remove(std::string_view name) { writer->Queue({PathOf(name), nullptr}); }

std::optional<std::string> DataFolder::SetAside(std::string_view name, std::string_view why) {
  writer->Flush();
  const std::optional<fs::path> aside = SetFileAside(PathOf(name), why);
  if (aside) return fs::path(name).replace_filename(aside->filename()).string();
  if (Exists(name)) protectedNames.emplace_back(name);
  return std::nullopt;
}

void DataFolder::ClearTemporary() {
  writer->Flush();
  std::error_code problem;
  fs::remove_all(PathOf(kTemporary), problem);
  if (problem) Log::Warning("cannot clear the temporary files: {}", problem.message());
}

bool DataFolder::IsPending(std::string_view name) const { return writer->Latest(PathOf(name)).has_value(); }

bool DataFolder::Flush() { return writer->Flush(); }

void DataFolder::Await() const { writer->Await(); }

uint64_t DataFolder::Mark() const { return writer->Mark(); }

DataFolder::Progress DataFolder::ProgressOf(uint64_t since, uint64_t mark) const {
  return writer->ProgressOf(since, mark);
}

}  // namespace pan
