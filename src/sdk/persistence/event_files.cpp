/*
 * Stores pages of events as JSON lines and reads them back. A page stays in `unconfirmed` after
 * the write until TakeFailed finds its lines in the file, or hands its events back to be queued
 * again. The UTC stamp in a file's name alone decides its age. When reading, a bad line costs only
 * itself, not the rest of the file.
 */
#include "sdk/persistence/event_files.h"

#include "engine/data/data_folder.h"
#include "engine/data/record.h"
#include "engine/time/wall_clock.h"
#include "sdk/core/constants.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

constexpr std::string_view kStampPattern = "yyyyMMdd_HHmmss_fff";
// The limit for one read, 8,388,608 bytes.
constexpr size_t kLargestEventFile = 8 << 20;

// With a limit of 15, a file stamped exactly 15 days ago is kept. A name that does not fit the
// pattern gives no date and so never expires.
bool HasExpired(const std::string& fileName, int limitDay) {
  const auto written = DateTime::ParseExact(std::filesystem::path(fileName).stem().string(), kStampPattern);
  return written && (WallClock::UtcNow() - *written).TotalDays() > limitDay;
}

}  // namespace

void WriteFileService::WriteFile(std::vector<EventItem> page) {
  std::string fileName = fmt::format("{}/{}.jsonl", Constants::EventFolder, WallClock::UtcNow().Format(kStampPattern));
  std::string lines;
  // The closing line break lets another page be appended without joining two objects on one line.
  for (const EventItem& event : page) lines += ToJson(event) + '\n';
  DataFolder& folder = DataFolder::Get();
  // The earlier bytes are put in front, so that a second page with the same stamp does not replace
  // the first.
  folder.Write(fileName, folder.Read(fileName).bytes + lines);
  unconfirmed.push_back({std::move(fileName), std::move(lines), std::move(page)});
}

std::vector<EventItem> WriteFileService::TakeFailed() {
  const DataFolder& folder = DataFolder::Get();
  std::vector<EventItem> failed;
  // The list is emptied before the loop, so pages still pending can be put back without disturbing
  // the one being walked.
  for (Page& page : std::exchange(unconfirmed, {})) {
    // Pending pages are left for a later call, since their file cannot be judged yet. For the
    // others the lines are searched for, not compared with the whole file, which may hold further
    // pages.
    if (folder.IsPending(page.fileName)) {
      unconfirmed.push_back(std::move(page));
    } else if (folder.Read(page.fileName).bytes.find(page.lines) == std::string::npos) {
      LogUtil::LogError("Write file error: {}", page.fileName);
      failed.insert(failed.end(), page.events.begin(), page.events.end());
    }
  }
  return failed;
}

bool WriteFileService::IsUnconfirmed(std::string_view fileName) const {
  return std::ranges::find(unconfirmed, fileName, &Page::fileName) != unconfirmed.end();
}

std::vector<std::string> ReadFileService::ListFresh(int limitDay) {
  DataFolder& folder = DataFolder::Get();
  std::vector<std::string> fresh;
  for (std::string& fileName : folder.List(Constants::EventFolder)) {
    if (HasExpired(fileName, limitDay)) {
      folder.Remove(fileName);
    } else {
      fresh.push_back(std::move(fileName));
    }
  }
  return fresh;
}

std::vector<EventItem> ReadFileService::ReadFile(const std::string& fileName) {
  const FileContents file = DataFolder::Get().Read(fileName, kLargestEventFile);
  if (file.IsUnreadable()) LogUtil::LogError("Read file error: {}: {}", fileName, file.problem);

  std::vector<EventItem> events;
  // Keeps only the latest problem, so a file with many bad lines gives one warning.
  std::string problem;
  for (const auto piece : std::views::split(file.bytes, '\n')) {
    const std::string_view line = Trim({piece.begin(), piece.end()});
    // The break after the last event leaves an empty piece, which is no error.
    if (line.empty()) continue;
    // The cheap test first: a file of noise has too many lines to parse and fail on each within a frame.
    std::optional<EventItem> event = line.starts_with('{') ? TryFromJson<EventItem>(line, &problem) : EventItem{};
    // A line that does not begin with a brace arrives here as an event without a name, and is
    // refused like an object that lacks one.
    if (event && !event->eventName.empty()) {
      events.push_back(std::move(*event));
    } else if (event) {
      problem = "Not DeserializeObject";
    }
  }
  if (!problem.empty()) LogUtil::LogWarning("Deserialize line failed in file {}: {}", fileName, problem);
  return events;
}

}  // namespace pan::sdk
