/*
 * Redeems a gift code with one request that needs a login, and turns each outcome into either the
 * gift or a text that says why there is none. A missing SDK and a blank code are answered at once,
 * without a request.
 */
#include "sdk/services/validator_gift_code.h"

#include "sdk/services/service_request.h"

namespace pan::sdk {

void ValidatorGiftCode::RedeemGiftCode(const std::string& giftCode, TextCallback successCallback,
                                       TextCallback errorCallback) {
  if (!QBXBehaviour::GetInstance()) return Notify(errorCallback, kNotInit);
  if (Trim(giftCode).empty()) {
    LogUtil::LogError("giftCode is null or empty!!");
    return Notify(errorCallback, "giftCode is blank!!");
  }
  const auto read = [successCallback, errorCallback](const std::string& body) {
    // An answer that cannot be read becomes a default result, with code 0 and an empty gift, and
    // so ends as "Server error!" below.
    const auto answer = QBXSerializer::Deserialize<GiftCodeResult>(body).value_or(GiftCodeResult{});
    if (answer.code == GiftCodeResult::kRefused) return Notify(errorCallback, answer.result.message);
    if (answer.result.gift.empty()) return Notify(errorCallback, "Server error!");
    Notify(successCallback, answer.result.gift);
  };
  const RequestInfo request(Address(Role::QBX, "/api/giftcode/sdk/check/{}", giftCode));
  Send(request, Login::Required, read, TextOnly(errorCallback));
}

}  // namespace pan::sdk
