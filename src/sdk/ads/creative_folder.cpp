/*
 * Stores ad files in one subfolder of the data folder and reads them back. Looking up, loading and
 * downloading all test the name before it is joined to the folder, so one with a path separator
 * never reaches the disk. Purging works on the names that the data folder itself lists.
 */
#include "sdk/ads/creative_folder.h"

#include "engine/data/data_folder.h"
#include "engine/net/fetch.h"
#include "engine/render/bitmap.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

constexpr size_t kLongestName = 200;
constexpr double kDownloadSeconds = 120;

std::string NameIn(std::string_view folder, std::string_view name) { return fmt::format("{}/{}", folder, name); }

Routine DownloadTo(std::string url, std::string fileName) {
  const HttpRequest request{
      .url = url, .timeoutSeconds = kDownloadSeconds, .maxBytes = kLargestFile, .followRedirects = true};
  HttpResponse response;
  co_await Fetch(request, &response);
  if (!response.Ok()) co_return LogUtil::LogError("{}", response.error);
  DataFolder::Get().Write(fileName, std::move(response.body));
  // The caller looks for the file as soon as this ends, so it waits until the write is no longer
  // pending.
  co_await WaitUntil([&] { return !DataFolder::Get().IsPending(fileName); });
}

Routine Skip() { co_return; }

}  // namespace

bool CreativeFolder::IsPlainFileName(std::string_view name) {
  // Taken as uint8_t, the bytes of non-ASCII letters are above 127 and pass; as a signed char they
  // would be negative and count as control characters.
  const auto forbidden = [](uint8_t c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
         std::ranges::none_of(name, forbidden);
}

bool CreativeFolder::Has(std::string_view name) const {
  return IsPlainFileName(name) && DataFolder::Get().Exists(NameIn(folder, name));
}

std::filesystem::path CreativeFolder::PathOf(std::string_view name) const {
  return Has(name) ? DataFolder::Get().PathOf(NameIn(folder, name)) : std::filesystem::path();
}

Picture CreativeFolder::LoadPicture(std::string_view name) const {
  if (!Has(name)) return {};
  std::optional<Bitmap> bitmap = Bitmap::Decode(DataFolder::Get().Read(NameIn(folder, name)).bytes);
  if (bitmap) return Picture(std::move(*bitmap));
  LogUtil::LogWarning("The ad {} is not a picture", name);
  return {};
}

Routine CreativeFolder::Download(std::string url, std::string name) const {
  // Skip ends at once, so the caller can await the result whether or not the name was accepted.
  return IsPlainFileName(name) ? DownloadTo(std::move(url), NameIn(folder, name)) : Skip();
}

void CreativeFolder::Purge(int fileLimitCount) const {
  const std::vector<std::string> fileNames = DataFolder::Get().List(folder);
  // With a limit of 60, 59 files stay and 60 are all deleted. A limit of zero or less deletes
  // whatever is there.
  if (std::ssize(fileNames) < fileLimitCount) return;
  for (const std::string& fileName : fileNames) DataFolder::Get().Remove(fileName);
}

}  // namespace pan::sdk
