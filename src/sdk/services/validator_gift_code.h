#pragma once

#include <string>

#include "engine/base/fields.h"
#include "sdk/core/request_info.h"

namespace pan::sdk {

/// Redeems a gift code that the player typed: the game-services server answers with the gift, or with why it refuses.
class ValidatorGiftCode {
 public:
  struct GiftCodeData {
    /// JSON text, in a form that is the game's own.
    std::string gift;
    int giftType = 1;
    std::string message = "This giftcode out of quota";
    FIELDS(gift, giftType, message)
  };
  struct GiftCodeResult {
    static constexpr int kRefused = 1;

    int code = 0;
    GiftCodeData result;
    FIELDS(code, result)
  };

  /// Always ends in one of the callbacks: with the gift, or with the reason why there is none.
  static void RedeemGiftCode(const std::string& giftCode, TextCallback successCallback, TextCallback errorCallback);
};

}  // namespace pan::sdk
