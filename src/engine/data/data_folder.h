#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/service.h"
#include "engine/base/signal.h"
#include "engine/data/files.h"

namespace pan {

/// One file's part of a change to the data folder.
struct FileChange;

/// The folder of the player's own files, readable by its owner alone and used by one copy of the game at a time.
/// Files are named by their path below it ("data.dat", "temp/ad.png"); a name that leads outside throws. Changes reach
/// the disk in order on a background thread, so no frame waits for a sync, and every read already sees them.
///
/// What a step of the game changes reaches the disk as one: the changes asked for are gathered until the end of the
/// frame, or until something waits for the disk, and then go together, with whatever else `writing` adds, so that a
/// kill leaves all of them as they were or all as they are now. A reward and the mark that it was given are never
/// apart on the disk, whichever files hold them and in whatever order they were written. Used from the main thread;
/// only the temporary files, which go on their own, may be written from others.
class DataFolder : public Service<DataFolder> {
 public:
  /// The subfolder for downloads and other files that may be lost.
  static constexpr std::string_view kTemporary = "temp";

  /// `$XDG_DATA_HOME/panmelody`.
  static std::filesystem::path DefaultPath();

  /// Throws a message for the player when the folder cannot be made or another copy of the game is using it. An empty
  /// path gives a throwaway folder that is removed with this object.
  explicit DataFolder(std::filesystem::path path = {});
  /// Finishes the pending changes.
  ~DataFolder();

  const std::filesystem::path& Path() const { return root; }
  /// For code that must open the file itself; `Flush` first if it was just written.
  std::filesystem::path PathOf(std::string_view name) const;

  FileContents Read(std::string_view name, size_t maxBytes = kLargestFile) const;
  bool Exists(std::string_view name) const;
  /// The names ("temp/ad.png") of the files directly in `folder`, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  /// Replaces the file safely. A failure leaves the old file; a disk that refuses the change keeps it to be tried
  /// again.
  void Write(std::string_view name, std::string bytes);
  void Remove(std::string_view name);
  /// Sends what has been gathered to the disk, as one change. The application does so at the end of each frame.
  void Commit();
  /// Keeps a damaged file under another name, with one warning that says `why` (see `SetFileAside`), and returns that
  /// name. If that fails, the file is not written to for the rest of the run.
  std::optional<std::string> SetAside(std::string_view name, std::string_view why = "could not be read");
  /// Removes everything in `kTemporary`.
  void ClearTemporary();

  /// Whether a change to the file has yet to reach the disk. Once it has, a read shows whether it succeeded.
  bool IsPending(std::string_view name) const;
  /// Commits, and waits for the pending changes; a change that the disk refuses is tried once more first. False when
  /// the disk still refuses one, or since the last call a temporary file failed or a file was left out of its change
  /// because nothing can be written where it goes (a folder in its place).
  bool Flush();
  /// Commits and waits too, but not for a change that the disk refuses, beyond a try of it already asked for.
  void Await();

  /// Where the changes stand, without waiting: a mark commits, counts the changes queued so far, and has a refused
  /// change tried again at once. A refused change is kept, and tried again with every later one, until it lands.
  enum class Progress { Pending, Written, Refused };
  uint64_t Mark();
  /// Whether every change queued up to `mark` is on the disk, or the last try of them was refused.
  Progress ProgressOf(uint64_t mark) const;

  /// While the disk refuses the oldest change (full, read-only, gone), the application has it tried again at this
  /// pace, and at once on going to the background; a successful try ends the refusal.
  static constexpr double kRetryPause = 3;
  /// Paces those tries and tells of the refusal: called with the real seconds of each frame.
  void Update(double seconds);
  /// Has a refused change tried again now, without waiting for it.
  void TryAgain();
  /// Whether the disk refused the last try of the oldest change.
  bool Refusing() const { return refusingNow; }
  /// Raised in `Update` as the disk begins to refuse changes (true), and when it takes them again (false). Each spell
  /// of refusal is logged once, with the folder and the reason.
  Signal<bool> refusing;

  /// For tests and the lab: from now on, each write and removal of that file (of every file, for an empty name) fails
  /// with `error`, as ENOSPC or EROFS would from the disk, a full disk still allowing removals; 0 lets them through.
  void Refuse(std::string_view name, int error);

  /// Raised as a change is committed, so that whoever holds changes yet to be written, such as a save asked for a
  /// moment from now, adds them to it.
  Signal<> writing;

 private:
  class Writer;

  void Change(std::string_view name, std::shared_ptr<const std::string> bytes);
  const FileChange* Gathered(const std::filesystem::path& path) const;

  std::filesystem::path root;
  bool throwaway;
  int lock = -1;
  std::vector<std::string> protectedNames;
  std::unique_ptr<Writer> writer;
  /// The files of the change being gathered.
  std::vector<FileChange> gathered;
  bool committing = false;
  /// What `Update` last found.
  bool refusingNow = false;
  uint64_t spellsTold = 0;
  double sinceTry = 0;

  /// Logs a new spell of refusal and returns whether the disk refuses now.
  bool Observe();
};

}  // namespace pan
