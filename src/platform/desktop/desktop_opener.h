#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/opener.h"

namespace pan {

/// Uses the desktop's opener and the Pictures folder. To share a picture is to open it in the desktop's viewer.
class DesktopOpener : public Opener {
 public:
  DesktopOpener();

  const Links& GetLinks() const override { return links; }
  void OpenUrl(const std::string& url) override;
  void ComposeMail(const std::string& address, const std::string& subject, const std::string& body) override;
  void Share(const std::filesystem::path& file, const std::string& subject, const std::string& targetApp) override;
  bool SaveToGallery(const std::filesystem::path& file, const std::string& album, const std::string& name) override;

 protected:
  /// Hands an address or an absolute path to whichever application takes it. Returns whether the opener started.
  virtual bool Launch(const std::string& target);
  virtual std::filesystem::path PicturesFolder() const;

 private:
  void LaunchOrExplain(const std::string& target);

  Links links;
  std::vector<pid_t> children;
};

}  // namespace pan
