#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/service.h"

namespace pan {

/// The answer to a question about the signed-in account.
struct GraphResult {
  /// A JSON object; empty when there is an error.
  std::string json;
  std::string error;
  bool cancelled = false;
};

/// Signing in with a social account. The player stays signed in from one run to the next.
class SocialLogin : public Service<SocialLogin> {
 public:
  virtual ~SocialLogin() = default;

  virtual bool IsInitialized() const = 0;
  /// `onGameShown` hears false when the sign-in screen covers the game, and true when it has gone.
  virtual void Initialize(std::function<void()> done, std::function<void(bool shown)> onGameShown) = 0;
  virtual void ActivateApp() = 0;

  /// When `done` runs, `IsLoggedIn` tells how it went.
  virtual void LogIn(const std::vector<std::string>& permissions, std::function<void()> done) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual void LogOut() = 0;

  /// "me?fields=name" gives `{"name", "id"}`, and "/me/picture?..." gives `{"data": {"url"}}`.
  virtual void GraphGet(const std::string& path, std::function<void(const GraphResult&)> done) = 0;
};

}  // namespace pan
