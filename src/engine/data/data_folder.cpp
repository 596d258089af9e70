#include "engine/data/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/log.h"
#include "engine/data/change_journal.h"

namespace pan {

namespace fs = std::filesystem;

namespace {

/// What the disk said when it last refused a change: the file that it refused and why.
struct Refusal {
  fs::path file;
  std::string reason;
  /// No try can write that file, so it is left out and the others go on.
  bool ofThatPath = false;
};

/// A failure that tests and the lab ask for: every file, or the one at `path`.
struct InjectedFault {
  fs::path path;
  int error = 0;

  /// Removing a file takes no space, so a full disk allows it.
  FileFault For(const fs::path& file, bool removal) const {
    const bool hits = error != 0 && (path.empty() || path == file) && !(removal && error == ENOSPC);
    return [error = hits ? error : 0] { return error; };
  }
};

/// Whether a failure comes from where the one file would go (a folder in its place, a name too long) rather than from
/// the disk refusing writes, which waiting, space or access can mend.
bool IsOfThatPath(const std::error_code& problem) {
  static constexpr std::array kOfThatPath{ENOTDIR, EISDIR, ENAMETOOLONG, ELOOP, EINVAL, EEXIST, ENOTEMPTY};
  return problem.category() == std::generic_category() && std::ranges::count(kOfThatPath, problem.value()) > 0;
}

std::optional<Refusal> ApplyTo(const FileChange& file, const InjectedFault& fault) {
  const std::error_code problem = file.bytes ? TryReplaceFile(file.path, *file.bytes, fault.For(file.path, false))
                                             : TryRemoveFile(file.path, fault.For(file.path, true));
  if (!problem) return std::nullopt;
  return Refusal{file.path, problem.message(), IsOfThatPath(problem)};
}

}  // namespace

/// Carries out changes one after another on its own thread. A change to several files reaches the disk as one: its
/// journal is written first and removed last, and a journal found at the start is carried out before anything is read.
///
/// A change that the disk refuses stays at the head of the queue, whole, and takes in every later change (newer bytes
/// winning), so that when a later try lands the disk goes from the last whole step straight to the newest: nothing
/// newer reaches the disk before it. A journal that was written for it stays until then, so a kill meanwhile leaves
/// the next start to finish the step that it holds.
class DataFolder::Writer {
 public:
  struct Change {
    std::vector<FileChange> files;
    /// Downloads and other files that may be lost go on their own, never in a journal, and are dropped if they fail.
    bool alone = false;
    /// The number that it was queued with, and that of the latest change that joined it.
    uint64_t first = 0;
    uint64_t number = 0;
  };

  struct State {
    /// Counts the spells of refusal so far.
    uint64_t spells = 0;
    bool refusing = false;
  };

  explicit Writer(fs::path root) : journal(root / kJournal), root(std::move(root)) {}

  ~Writer() {
    Flush();
    thread.request_stop();
  }

  void Queue(Change change) {
    const std::lock_guard guard(mutex);
    change.first = change.number = ++queued;
    // A change that has not begun takes in the next one, which bounds the queue on a slow disk. Joining only the last
    // keeps the order of the rest: the disk goes from before the one to after the other at once.
    if (change.alone) {
      queue.push_back(std::move(change));
    } else if (refusal && !trying) {
      Join(std::move(change), queue.front());
    } else if (queue.size() >= 2 && !queue.back().alone) {
      Join(std::move(change), queue.back());
    } else {
      queue.push_back(std::move(change));
    }
    changed.notify_all();
  }

  uint64_t Mark() {
    const std::lock_guard guard(mutex);
    return queued;
  }

  DataFolder::Progress ProgressOf(uint64_t mark) {
    const std::lock_guard guard(mutex);
    if (!Waits(mark)) return Progress::Written;
    return refusal && triedUpTo >= mark ? Progress::Refused : Progress::Pending;
  }

  State Now() {
    const std::lock_guard guard(mutex);
    return {.spells = spells, .refusing = refusal.has_value()};
  }

  /// The latest refusal, which may have ended since.
  Refusal Last() {
    const std::lock_guard guard(mutex);
    return lastRefusal;
  }

  void TryAgain() {
    const std::lock_guard guard(mutex);
    retryNow = true;
    changed.notify_all();
  }

  void Inject(InjectedFault fault) {
    const std::lock_guard guard(mutex);
    injected = std::move(fault);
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

  /// Waits for the changes queued so far, or for one more try of them to be refused.
  bool Flush() {
    std::unique_lock guard(mutex);
    const uint64_t target = queued;
    const uint64_t triesBefore = tries;
    retryNow = true;
    changed.notify_all();
    changed.wait(guard, [&] { return !Waits(target) || (refusal && tries > triesBefore && triedUpTo >= target); });
    return !std::exchange(leftOut, false) && !(refusal && Waits(target));
  }

  /// A try that has been asked for is waited for, so that one run of frames always sees the same.
  void Await() {
    std::unique_lock guard(mutex);
    const uint64_t target = queued;
    changed.wait(guard, [&] { return !Waits(target) || (refusal && !retryNow && !trying); });
  }

  /// Finishes the change that a kill interrupted, or sets aside a journal that cannot be used. A disk that refuses to
  /// finish it keeps the journal, and the change waits at the head of the queue as any refused one does, so that
  /// reads see it and it is tried again.
  void Recover() {
    const FileContents contents = ReadFile(journal);
    if (contents.IsMissing()) return;
    const auto entries = contents ? DecodeJournal(contents.bytes) : std::nullopt;
    if (!entries) {
      SetFileAside(journal, "is not whole; the files that it was changing keep what they held before");
      return;
    }
    Change change;
    for (const auto& [name, bytes] : *entries) {
      const fs::path relative = fs::path(name).lexically_normal();
      if (name.empty() || relative.is_absolute() || *relative.begin() == "..") {
        Log::Warning("{} names \"{}\", outside the data folder; that change is left out", journal.string(), name);
        continue;
      }
      change.files.push_back({root / relative, bytes ? std::make_shared<const std::string>(*bytes) : nullptr});
    }
    std::optional<Refusal> refused;
    for (const FileChange& file : change.files) {
      if ((refused = ApplyTo(file, {}))) break;
    }
    if (!refused) refused = ApplyTo({journal, nullptr}, {});
    if (!refused) return;
    const std::lock_guard guard(mutex);
    journalStands = true;
    change.first = change.number = triedUpTo = ++queued;
    queue.push_front(std::move(change));
    Refused(*refused);
  }

 private:
  /// Whether a change queued up to `mark` has yet to land.
  bool Waits(uint64_t mark) const {
    return std::ranges::any_of(queue, [&](const Change& change) { return change.first <= mark; });
  }

  static void Join(Change change, Change& into) {
    for (FileChange& file : change.files) {
      const auto same = std::ranges::find(into.files, file.path, &FileChange::path);
      if (same == into.files.end()) {
        into.files.push_back(std::move(file));
      } else {
        same->bytes = std::move(file.bytes);
      }
    }
    into.number = std::max(into.number, change.number);
  }

  void Refused(const Refusal& why) {
    if (!refusal) ++spells;
    refusal = lastRefusal = why;
    for (auto later = std::next(queue.begin()); later != queue.end();) {
      if (later->alone) {
        ++later;
      } else {
        Join(std::move(*later), queue.front());
        later = queue.erase(later);
      }
    }
  }

  /// Stops at the first file that fails. A journal stays until every file of its change is written, and a journal
  /// left by a refused change is replaced whole by the next try's, which holds all of it.
  std::optional<Refusal> Apply(const Change& change, const InjectedFault& fault) {
    if (change.files.size() == 1 && !journalStands) {
      auto refused = ApplyTo(change.files.front(), fault);
      return refused && !LeftOut(*refused) ? refused : std::nullopt;
    }
    if (auto refused =
            ApplyTo({journal, std::make_shared<const std::string>(EncodeJournal(root, change.files))}, fault)) {
      return refused;
    }
    journalStands = true;
    for (const FileChange& file : change.files) {
      if (auto refused = ApplyTo(file, fault); refused && !LeftOut(*refused)) return refused;
    }
    if (auto refused = ApplyTo({journal, nullptr}, fault)) return refused;
    journalStands = false;
    return std::nullopt;
  }

  /// A file that no try can write is left out of its change with a warning, rather than hold up every later one.
  bool LeftOut(const Refusal& refused) {
    if (!refused.ofThatPath) return false;
    Log::Warning("cannot write {}: {}; it is left out", refused.file.string(), refused.reason);
    const std::lock_guard guard(mutex);
    leftOut = true;
    return true;
  }

  void Run(const std::stop_token& stop) {
    std::unique_lock guard(mutex);
    while (changed.wait(guard, stop, [&] { return !queue.empty() && (!refusal || retryNow); })) {
      retryNow = false;
      trying = true;
      const Change change = queue.front();  // It stays queued, for reads to find, until it is on the disk.
      const InjectedFault fault = injected;
      guard.unlock();
      const std::optional<Refusal> refused = Apply(change, fault);
      guard.lock();
      trying = false;
      if (!change.alone) {
        ++tries;
        triedUpTo = change.number;
      }
      if (!refused) {
        queue.pop_front();
        refusal.reset();
      } else if (change.alone) {
        Log::Warning("cannot write {}: {}", refused->file.string(), refused->reason);
        leftOut = true;
        queue.pop_front();
      } else {
        Refused(*refused);
      }
      changed.notify_all();
    }
  }

  const fs::path journal;
  const fs::path root;
  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<Change> queue;
  uint64_t queued = 0;
  /// Set while the disk refuses the change at the head of the queue.
  std::optional<Refusal> refusal;
  Refusal lastRefusal;
  uint64_t spells = 0;
  /// The tries of changes of the game's own, and the number of the latest change that the last one held.
  uint64_t tries = 0;
  uint64_t triedUpTo = 0;
  bool retryNow = false;
  bool trying = false;
  /// A temporary file, or one that no try can write, has failed since the last `Flush`.
  bool leftOut = false;
  InjectedFault injected;
  /// Only the writer's thread, and `Recover` before it has anything to do, touch this.
  bool journalStands = false;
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
  writer->Flush();
  Observe();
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
  const bool written = writer->Flush();
  Observe();
  return written;
}

void DataFolder::Await() {
  Commit();
  writer->Await();
}

uint64_t DataFolder::Mark() {
  Commit();
  if (refusingNow) writer->TryAgain();
  return writer->Mark();
}

DataFolder::Progress DataFolder::ProgressOf(uint64_t mark) const { return writer->ProgressOf(mark); }

void DataFolder::Update(double seconds) {
  const bool refused = Observe();
  if (refused != refusingNow) {
    refusingNow = refused;
    sinceTry = 0;
    if (!refused) Log::Info("{} takes writes again: the game's progress is kept", root.string());
    refusing.Emit(refused);
  }
  if (refusingNow && (sinceTry += seconds) >= kRetryPause) {
    sinceTry = 0;
    writer->TryAgain();
  }
}

void DataFolder::TryAgain() { writer->TryAgain(); }

bool DataFolder::Observe() {
  const Writer::State now = writer->Now();
  if (std::exchange(spellsTold, now.spells) != now.spells) {
    const Refusal last = writer->Last();
    Log::Warning("cannot write {}: {}; the game's progress is not kept in {} until it takes writes again",
                 last.file.string(), last.reason, root.string());
  }
  return now.refusing;
}

void DataFolder::Refuse(std::string_view name, int error) {
  writer->Inject({.path = name.empty() ? fs::path() : PathOf(name), .error = error});
}

}  // namespace pan
