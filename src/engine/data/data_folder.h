#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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

  /// Replaces the file safely. A failure is logged and leaves the old file. What `writing` adds reaches the disk with
  /// it as one change: a kill leaves all of them as they were or all as they are now.
  void Write(std::string_view name, std::string bytes);
  void Remove(std::string_view name);
  /// Keeps a damaged file under another name, with one warning that says `why` (see `SetFileAside`). If that fails,
  /// the file is not written to for the rest of the run.
  void SetAside(std::string_view name, std::string_view why = "could not be read");
  /// Removes everything in `kTemporary`.
  void ClearTemporary();

  /// Whether a change to the file has yet to reach the disk. Once it has, a read shows whether it succeeded.
  bool IsPending(std::string_view name) const;
  /// Waits for the pending changes. False when one has failed since the last call.
  bool Flush();
  /// Waits for them too, and leaves a failure for `Flush` to report.
  void Await() const;

  /// Where the changes stand, without waiting: a mark counts the changes queued so far.
  enum class Progress { Pending, Written, Failed };
  uint64_t Mark() const;
  /// Whether every change queued up to `mark` is on the disk, or one queued after `since` has failed.
  Progress ProgressOf(uint64_t since, uint64_t mark) const;

  /// Raised before a change is queued, so that whoever holds changes yet to be written adds them to it, and the disk
  /// never holds one part of a step without the rest: a reward without the mark that it was given, or the mark
  /// without the reward. Not raised for the temporary files.
  Signal<std::string_view> writing;

 private:
  class Writer;

  void Change(std::string_view name, std::shared_ptr<const std::string> bytes);

  std::filesystem::path root;
  bool throwaway;
  int lock = -1;
  std::vector<std::string> protectedNames;
  std::unique_ptr<Writer> writer;
  /// The files of the change being gathered while `writing` is raised.
  std::vector<FileChange> gathered;
  bool gathering = false;
};

}  // namespace pan
