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

struct FileChange {
  fs::path path;
  /// Null for a removal.
  std::shared_ptr<const std::string> bytes;
};

namespace {

/// The file that holds a change to several files while it is being made, so that a kill in the middle is finished at
/// the next start. Its name does not stand for a file of the game's own.
constexpr std::string_view kJournal = "changes.journal";
constexpr std::string_view kJournalHeading = "panmelody changes 1\n";

/// The journal of a change: for each file "write NAME-LENGTH BYTES-LENGTH", or "remove NAME-LENGTH", a line feed, the
/// name and the bytes; "end" once all are there.
std::string EncodeJournal(const fs::path& root, const std::vector<FileChange>& files) {
  std::string text(kJournalHeading);
  for (const FileChange& file : files) {
    const std::string name = file.path.lexically_relative(root).string();
    text += file.bytes ? fmt::format("write {} {}\n", name.size(), file.bytes->size())
                       : fmt::format("remove {}\n", name.size());
    text += name;
    if (file.bytes) text += *file.bytes;
  }
  return text + "end\n";
}

using JournalEntries = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// The names, relative to the folder, and their new bytes or none for a removal; nothing when the journal is not whole.
std::optional<JournalEntries> DecodeJournal(std::string_view text) {
  if (!text.starts_with(kJournalHeading)) return std::nullopt;
  text.remove_prefix(kJournalHeading.size());
  JournalEntries files;
  const auto take = [&](size_t count) -> std::optional<std::string> {
    if (count > text.size()) return std::nullopt;
    std::string taken(text.substr(0, count));
    text.remove_prefix(count);
    return taken;
  };
  while (text != "end\n") {
    const size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::string line(text.substr(0, lineEnd));
    text.remove_prefix(lineEnd + 1);
    size_t nameLength = 0;
    size_t byteLength = 0;
    char tail = 0;
    if (std::sscanf(line.c_str(), "write %zu %zu%c", &nameLength, &byteLength, &tail) == 2) {
      auto name = take(nameLength);
      auto bytes = take(byteLength);
      if (!name || !bytes) return std::nullopt;
      files.emplace_back(std::move(*name), std::move(*bytes));
    } else if (std::sscanf(line.c_str(), "remove %zu%c", &nameLength, &tail) == 1) {
      auto name = take(nameLength);
      if (!name) return std::nullopt;
      files.emplace_back(std::move(*name), std::nullopt);
    } else {
      return std::nullopt;
    }
  }
  return files;
}

bool ApplyTo(const FileChange& file) {
  return file.bytes ? ReplaceFile(file.path, *file.bytes) : RemoveFile(file.path);
}

}  // namespace

/// Carries out changes one after another on its own thread. A change to several files reaches the disk as one: its
/// journal is written first and removed last, and a journal found at the start is carried out before anything is read.
class DataFolder::Writer {
 public:
  struct Change {
    std::vector<FileChange> files;
    /// Downloads and other files that may be lost go on their own, never in a journal.
    bool alone = false;
    /// The number that it was queued with, and that of the latest change that joined it.
    uint64_t first = 0;
    uint64_t number = 0;
  };

  explicit Writer(fs::path root) : journal(root / kJournal), root(std::move(root)) {}

  ~Writer() {
    Flush();
    thread.request_stop();
  }

  void Queue(Change change) {
    const std::lock_guard guard(mutex);
    change.first = change.number = ++queued;
    // A change that has not begun takes in the next one, newer bytes winning, which bounds the queue on a slow disk.
    // Joining only the last keeps the order of the rest: the disk goes from before the one to after the other at once.
    if (queue.size() >= 2 && !queue.back().alone && !change.alone) {
      Change& last = queue.back();
      for (FileChange& file : change.files) {
        const auto same = std::ranges::find(last.files, file.path, &FileChange::path);
        if (same == last.files.end()) {
          last.files.push_back(std::move(file));
        } else {
          same->bytes = std::move(file.bytes);
        }
      }
      last.number = change.number;
    } else {
      queue.push_back(std::move(change));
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
  std::vector<FileChange> Pending() {
    const std::lock_guard guard(mutex);
    std::vector<FileChange> files;
    for (const Change& change : queue) files.insert(files.end(), change.files.begin(), change.files.end());
    return files;
  }

  std::optional<FileChange> Latest(const fs::path& path) {
    const std::lock_guard guard(mutex);
    for (auto change = queue.rbegin(); change != queue.rend(); ++change) {
      const auto found = std::ranges::find(change->files, path, &FileChange::path);
      if (found != change->files.end()) return *found;
    }
    return std::nullopt;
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

  /// Finishes the change that a kill interrupted, or sets aside a journal that cannot be used.
  void Recover() {
    const FileContents contents = ReadFile(journal);
    if (contents.IsMissing()) return;
    const auto files = contents ? DecodeJournal(contents.bytes) : std::nullopt;
    if (!files) {
      SetFileAside(journal, "is not whole; the files that it was changing keep what they held before");
      return;
    }
    for (const auto& [name, bytes] : *files) {
      const fs::path relative = fs::path(name).lexically_normal();
      if (name.empty() || relative.is_absolute() || *relative.begin() == "..") {
        Log::Warning("{} names \"{}\", outside the data folder; that change is left out", journal.string(), name);
        continue;
      }
      ApplyTo({root / relative, bytes ? std::make_shared<const std::string>(*bytes) : nullptr});
    }
    RemoveFile(journal);
  }

 private:
  /// A failure midway leaves the files that were written; the journal goes all the same, so that no later start
  /// writes it over newer changes.
  bool Apply(const Change& change) {
    if (change.files.size() == 1) return ApplyTo(change.files.front());
    if (!ReplaceFile(journal, EncodeJournal(root, change.files))) return false;
    bool applied = true;
    for (const FileChange& file : change.files) applied &= ApplyTo(file);
    return RemoveFile(journal) && applied;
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

  const fs::path journal;
  const fs::path root;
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

/// A kill while a file was being replaced leaves its new bytes beside it as NAME.partial, which nothing reads and no
/// later write of another file takes up.
void RemoveLeftoverPartials(const fs::path& root) {
  std::error_code problem;
  for (fs::recursive_directory_iterator entry(root, problem), end; !problem && entry != end; entry.increment(problem)) {
    std::error_code ignored;
    if (entry->path().extension() == ".partial" && entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
  }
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
      writer(std::make_unique<Writer>(root)) {
  writer->Recover();
  RemoveLeftoverPartials(root);
}

DataFolder::~DataFolder() {
  Commit();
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
  const FileChange* gatheredChange = Gathered(path);
  const auto pending = gatheredChange ? std::optional(*gatheredChange) : writer->Latest(path);
  if (!pending) return ReadFile(path, maxBytes);
  if (!pending->bytes) return {.status = FileContents::Status::Missing};
  return {.status = FileContents::Status::Read, .bytes = *pending->bytes};
}

bool DataFolder::Exists(std::string_view name) const {
  const fs::path path = PathOf(name);
  if (const FileChange* change = Gathered(path)) return change->bytes != nullptr;
  if (const auto pending = writer->Latest(path)) return pending->bytes != nullptr;
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
  const fs::path parent = folder.empty() ? root : PathOf(folder);
  const auto nameOf = [&](const fs::path& path) { return (folder / path.filename()).string(); };
  // Taken first: a change that ends meanwhile must not slip between the two.
  std::vector<FileChange> pending = writer->Pending();
  pending.insert(pending.end(), gathered.begin(), gathered.end());
  std::set<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(parent, ignored)) {
    const bool ours = entry.path().extension() != ".partial" && entry.path() != root / kJournal;
    if (entry.is_regular_file(ignored) && ours) names.insert(nameOf(entry.path()));
  }
  for (const FileChange& change : pending) {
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
  if (std::ranges::count(protectedNames, name) > 0) return Log::Warning("not writing over the damaged {}", name);
  Change(name, std::make_shared<const std::string>(std::move(bytes)));
}

void DataFolder::Remove(std::string_view name) { Change(name, nullptr); }

void DataFolder::Change(std::string_view name, std::shared_ptr<const std::string> bytes) {
  FileChange file{PathOf(name), std::move(bytes)};
  if (*fs::path(name).lexically_normal().begin() == kTemporary) {
    return writer->Queue({.files = {std::move(file)}, .alone = true});
  }
  const auto same = std::ranges::find(gathered, file.path, &FileChange::path);
  if (same == gathered.end()) {
    gathered.push_back(std::move(file));
  } else {
    same->bytes = std::move(file.bytes);
  }
}

void DataFolder::Commit() {
  if (gathered.empty() || std::exchange(committing, true)) return;
  writing.Emit();
  committing = false;
  writer->Queue({.files = std::exchange(gathered, {})});
}

const FileChange* DataFolder::Gathered(const fs::path& path) const {
  const auto found = std::ranges::find(gathered, path, &FileChange::path);
  return found == gathered.end() ? nullptr : &*found;
}

std::optional<std::string> DataFolder::SetAside(std::string_view name, std::string_view why) {
  Flush();
  const std::optional<fs::path> aside = SetFileAside(PathOf(name), why);
  if (aside) return fs::path(name).replace_filename(aside->filename()).string();
  if (Exists(name)) protectedNames.emplace_back(name);
  return std::nullopt;
}

void DataFolder::ClearTemporary() {
  Flush();
  std::error_code problem;
  fs::remove_all(PathOf(kTemporary), problem);
  if (problem) Log::Warning("cannot clear the temporary files: {}", problem.message());
}

bool DataFolder::IsPending(std::string_view name) const {
  const fs::path path = PathOf(name);
  return Gathered(path) || writer->Latest(path).has_value();
}

bool DataFolder::Flush() {
  Commit();
  return writer->Flush();
}

void DataFolder::Await() {
  Commit();
  writer->Await();
}

uint64_t DataFolder::Mark() {
  Commit();
  return writer->Mark();
}

DataFolder::Progress DataFolder::ProgressOf(uint64_t since, uint64_t mark) const {
  return writer->ProgressOf(since, mark);
}

}  // namespace pan
