/*
 * Keeps login records in files named by UTC date, so that the name itself shows whether the day
 * has one, and reads each back as a single JSON object.
 */
#include "sdk/persistence/login_files.h"

#include "engine/data/data_folder.h"
#include "engine/data/record.h"
#include "engine/time/wall_clock.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

// The limit for one read, 131,072 bytes.
constexpr size_t kLargestLoginFile = 128 << 10;

}  // namespace

std::string SaveLoginService::TodaysFile() {
  return fmt::format("{}/{}.jsonl", Constants::LoginFolder, WallClock::UtcNow().Format("yyyy-MM-dd"));
}

void SaveLoginService::WriteFileSync(const LoginInfo& loginInfo) {
  DataFolder& folder = DataFolder::Get();
  if (loginInfo.IsValid() && !folder.Exists(TodaysFile())) folder.Write(TodaysFile(), ToJson(loginInfo));
}

std::optional<LoginInfo> ReadLoginService::ReadFile(const std::string& fileName) {
  const FileContents file = DataFolder::Get().Read(fileName, kLargestLoginFile);
  // Starts with the read's own problem, which the parser can replace, so the one warning below
  // covers both an unreadable file and bad JSON.
  std::string problem = file.problem;
  const auto login = file ? TryFromJson<LoginInfo>(file.bytes, &problem) : std::nullopt;
  if (!login) LogUtil::LogWarning("Deserialize line failed in file {}: {}", fileName, problem);
  return login;
}

}  // namespace pan::sdk
