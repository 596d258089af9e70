#pragma once

#include <functional>
#include <string>

#include "engine/base/service.h"

namespace pan {

/// What reading a user's node gave.
struct CloudNode {
  enum class Status {
    Faulted,
    /// The database gave no answer about the node.
    NoSnapshot,
    /// The node holds nothing: a first login.
    Empty,
    Found,
  };

  Status status = Status::Faulted;
  std::string json;
};

/// The cloud's sign-in and its database of saves, which the game only reads.
class CloudCopy : public Service<CloudCopy> {
 public:
  virtual ~CloudCopy() = default;

  /// Signs in with the social account's access token.
  virtual void SignIn(const std::string& accessToken, std::function<void(bool succeeded)> done) = 0;
  /// Empty until a sign-in has succeeded.
  virtual std::string CurrentUserId() const = 0;

  virtual void Read(const std::string& userId, std::function<void(const CloudNode&)> done) = 0;
};

}  // namespace pan
