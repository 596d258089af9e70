#pragma once

#include <string>

#include "engine/base/fields.h"

namespace pan::sdk {

enum class MailContentType { Normal = 1, Reward, OpenLink, Input };

/// A message in the player's mailbox.
struct MailBoxItem {
  /// The fields from `read` on exist in JSON only.
  static constexpr size_t kPackedFields = 7;

  std::string id;
  std::string title;
  std::string body;
  MailContentType type = MailContentType::Normal;
  std::string reward;
  std::string link;
  int64_t createdAt = 0;
  bool read = false;
  bool used = false;
  std::string metaData;
  FIELDS(id, title, body, type, reward, link, createdAt, read, used, metaData)
};

}  // namespace pan::sdk
