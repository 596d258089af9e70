// The social account's name and picture.
#include "core/login/database_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/data/data_folder.h"
#include "engine/data/record.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/render/bitmap.h"
#include "platform/social_login.h"

namespace pan {
namespace {

// How long StorePicture waits, once it has written the file, before it tells the menu.
constexpr double kReloadDelay = 0.1;

struct NameAnswer {
  // NameCallBack leaves the stored profile as it is while this is empty.
  std::optional<std::string> name;
  std::string id;
  FIELDS(name, id)
};

struct PictureAnswer {
  struct Data {
    std::string url;
    FIELDS(url)
  };
  Data data;
  FIELDS(data)
};

// Gives nothing for a request that failed or was cancelled, without looking at its JSON, so each
// callback needs only one test for all of these cases.
template <class Record>
std::optional<Record> Read(const GraphResult& result) {
  if (!result.error.empty() || result.cancelled) return std::nullopt;
  return TryFromJson<Record>(result.json);
}

// The body is decoded before anything is written, so an answer that is no picture leaves the
// stored file alone. Encoding it again makes the file a PNG, as its name says, whatever format was
// sent.
void StorePicture(const HttpResponse& response) {
  const auto picture = response.Ok() ? Bitmap::Decode(response.body) : std::nullopt;
  if (!picture) return Log::Warning("the profile picture could not be downloaded");
  DataFolder::Get().Write(DatabaseController::kProfileImage, picture->EncodePng());
  UIController::instance->After(kReloadDelay, [] { UIController::instance->menu.profileImageStored.Emit(); });
}

}  // namespace

// The two requests are independent, and either answer may come first. With redirect=false the
// Graph API sends JSON that holds the picture's address instead of the picture itself, which is
// the shape that PictureAnswer reads.
void DatabaseController::GetFacebookProfileImage() {
  SocialLogin::Get().GraphGet("/me/picture?redirect=false&width=500&height=500", CacheProfilePicture);
  SocialLogin::Get().GraphGet("me?fields=name", NameCallBack);
}

void DatabaseController::NameCallBack(const GraphResult& result) {
  const auto answer = Read<NameAnswer>(result);
  if (!answer || !answer->name) return;
  ProfileData& profile = DataController::instance->GetGameData().profileDatas;
  profile.fullName = *answer->name;
  profile.fbuserID = answer->id;
  DataController::instance->SaveData(false);
}

void DatabaseController::CacheProfilePicture(const GraphResult& result) {
  const auto answer = Read<PictureAnswer>(result);
  if (!answer || !IsWebAddress(answer->data.url)) return;
  // Set before the download starts, so the profile has the address even if the picture never
  // arrives.
  DataController::instance->GetGameData().profileDatas.avatarUrl = answer->data.url;
  Http::Get().Send(*DataController::instance, {.url = answer->data.url, .followRedirects = true}, StorePicture);
}

}  // namespace pan
