#pragma once

#include <filesystem>
#include <string>

#include "engine/base/fields.h"
#include "engine/base/service.h"

namespace pan {

/// The settings' "links": the pages and the address that the game points to.
struct Links {
  std::string storePage;
  std::string socialPage;
  std::string privacyPage;
  std::string subscriptionPage;
  std::string supportAddress;
  FIELDS(storePage, socialPage, privacyPage, subscriptionPage, supportAddress)
};

/// Hands links, mail and pictures to other applications. An empty address tells the player that it is not set up, so
/// callers need not check: `Opener::Get().OpenUrl(Opener::Get().GetLinks().storePage)`.
class Opener : public Service<Opener> {
 public:
  virtual ~Opener() = default;

  virtual const Links& GetLinks() const = 0;

  /// Refuses anything but http and https.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void ComposeMail(const std::string& address, const std::string& subject, const std::string& body) = 0;
  virtual void Share(const std::filesystem::path& file, const std::string& subject, const std::string& targetApp) = 0;
  /// Copies a picture file into an album, beside any that has the name already. Returns whether that worked.
  virtual bool SaveToGallery(const std::filesystem::path& file, const std::string& album, const std::string& name) = 0;
};

}  // namespace pan
