/*
 * Tests gift codes against a local test server, and the lucky number that is drawn once. Connect
 * scripts the server, writes a settings file that points to it and launches the game; AnswerWith
 * sets the gift and TypeCode fills the panel up to the point of redeeming. The tests then leave
 * the scene, kill the game or watch the disk writes, and compare the save with amounts taken
 * beforehand.
 */
#include <set>

#include "core/content/item_ids.h"
#include "core/save/save_file.h"
#include "core/scenes/scene_controller.h"
#include "engine/data/data_folder.h"
#include "engine/data/message_pack.h"
#include "menu/home/menu_gates.h"
#include "platform/scripted/script.h"
#include "progression/gifts/gift_code_panel_controller.h"
#include "support/home_test.h"
#include "support/test_server.h"

namespace pan {
namespace {

// The last part is the code itself, so it has to match what TypeCode types.
constexpr const char* kCodePath = "/api/giftcode/sdk/check/TREAT";

class GiftCodeTest : public HomeTest {
 protected:
  // The driver belongs to the base class and would outlive the server declared below. Ending the
  // game here keeps it from talking to a server that is already destroyed.
  ~GiftCodeTest() override { driver.reset(); }

  void Connect() {
    server.Answer("/api/config", "{}");
    server.Answer("/api/auth/sdk/login", WriteMessagePack(Value::List({"token"})));
    Value servers;
    for (const char* role : {"config", "sso", "qbxProd"}) servers.Set(role, server.Url());
    // The settings have to be written and named in the options before Launch starts the game that
    // reads them.
    options.settings = folder.path / "settings.json";
    const Value sdk = Value::Map({{"appId", "app"}, {"requestTimeOut", 20}});
    ReplaceFile(options.settings, WriteJson(Value::Map({{"QBXSettings", sdk}, {"QBXServers", servers}})));
    Launch();
  }
  // The gift is JSON text held as a string inside the JSON answer. A test can therefore send a
  // broken gift in an answer that is itself well formed and reports code 0.
  void AnswerWith(const std::string& gift) {
    server.Answer(kCodePath, WriteJson(Value::Map({{"code", 0}, {"result", Value::Map({{"gift", gift}})}})));
  }
  void TypeCode() {
    ShowMapAfter({1, 8});
    lab::OpenSettings(*driver);
    Tap("GiftCode");
    Tap("Entering/Code");
    driver->Type("TREAT");
  }

  TestServer server;
};

TEST_F(GiftCodeTest, AGiftIsPaidEvenIfThePanelIsGoneWhenItArrives) {
  Connect();
  AnswerWith(R"({"RubyAmount":7,"ItemId":[101000],"ItemAmount":[2],"IsRemoveAds":true})");
  for (const bool leaves : {false, true}) {
    const int rubies = Data().Ruby();
    const int puddings = Data().GetItemQuantity(ItemId::kPudding);
    TypeCode();
    const auto panel = FindComponent<GiftCodePanelController>();
    // Two claims in a row must send one request. The two rounds of the loop together make the 2
    // requests counted at the end.
    panel->OnClickClaim();
    panel->OnClickClaim();
    if (leaves) SceneController::instance->LoadScene("Zones", false);
    driver->Wait(4);
    EXPECT_FALSE(panel);
    if (leaves) lab::EnterQuietMenu(*driver);
    Tap("Buttons/Claim");
    EXPECT_EQ(Data().Ruby(), rubies + 7);
    EXPECT_EQ(Data().GetItemQuantity(ItemId::kPudding), puddings + 2);
    ExpectFreeMap();
  }
  EXPECT_EQ(Data().gameData.RemoveAds, 1);
  EXPECT_EQ(server.Requests(kCodePath).size(), 2u);
}

// The server counts the code as used when it answers: from then on the gift is owed, though the game end before the
// menu can show it.
TEST_F(GiftCodeTest, AGiftAnsweredAndNotYetShownIsPaidOnceAfterAKill) {
  Connect();
  AnswerWith(R"({"RubyAmount":7,"ItemId":[101000],"ItemAmount":[2],"IsRemoveAds":true})");
  const int rubies = Data().Ruby();
  const int puddings = Data().GetItemQuantity(ItemId::kPudding);
  TypeCode();
  FindComponent<GiftCodePanelController>()->OnClickClaim();
  SceneController::instance->LoadScene("Zones", false);
  driver->Until([&] { return server.Requests(kCodePath).size() == 1; });
  // The request has been seen by now; this gives its answer time to reach the game before the
  // kill.
  driver->Wait(2);
  KillNow();
  // The first round reads the save as it stands after the kill, the second after one more launch,
  // which must not pay the same promise again.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_EQ(Data().Ruby(), rubies + 7);
    EXPECT_EQ(Data().GetItemQuantity(ItemId::kPudding), puddings + 2);
    EXPECT_EQ(Data().gameData.RemoveAds, 1);
    Launch();
  }
}

// The window between the server's spending the code and the gift's promise on the disk is as short as the disk
// allows: the change that carries the promise is sent before the answer goes any further.
TEST_F(GiftCodeTest, TheGiftsPromiseGoesToTheDiskBeforeTheAnswerGoesAnyFurther) {
  Connect();
  AnswerWith(R"({"RubyAmount":7,"IsRemoveAds":true})");
  TypeCode();
  const auto panel = FindComponent<GiftCodePanelController>();
  // Stays empty until a commit carries the promise. The handler then returns early, so later
  // commits cannot change what was seen.
  std::optional<bool> panelOpen;
  // Raised as a change is committed, once the keepers have added theirs.
  DataFolder::Get().writing.Connect([&] {
    const FileContents preferences = DataFolder::Get().Read("prefs.json");
    if (panelOpen || !DataFolder::Get().IsPending("prefs.json")) return;
    if (preferences.bytes.find("promised_rewards") == std::string::npos) return;
    panelOpen = panel && panel->IsOpen();
    EXPECT_EQ(ReadSaveFile("data.dat", {}).value().RemoveAds, 1) << "the gift's mark goes with its promise";
  });
  Tap("Redeem");
  driver->Until([&] { return panelOpen.has_value(); });
  EXPECT_TRUE(*panelOpen) << "the promise waited for a later change";
}

TEST_F(GiftCodeTest, BadGiftsPayNothingAndTheFifthClosesThePanel) {
  Connect();
  TypeCode();
  // After the first four refusals the panel must still be open, or the next Redeem could not be
  // tapped. After the fifth the map has to be free without a Back.
  for (const char* gift :
       {"", "{}", "not json", R"({"GoldAmount":5,"ItemId":[101000]})", R"({"ItemId":[101000],"ItemAmount":[-3]})"}) {
    AnswerWith(gift);
    Tap("Redeem");
    EXPECT_TRUE(driver->Sees("Server error!")) << gift;
    Tap("Refused/Ok");
  }
  ExpectFreeMap();
}

TEST_F(GiftCodeTest, WithoutANetworkOrABackendThePlayerIsTold) {
  // Connect is not called here, so going online again still leaves the game without a server, and
  // the second attempt ends in a refusal instead of the network notice.
  TypeCode();
  Script::Get().online = false;
  Tap("Redeem");
  EXPECT_TRUE(driver->Sees("NotifyPanel"));
  Script::Get().online = true;
  Tap("Buttons/Ok");
  Tap("Redeem");
  EXPECT_TRUE(driver->Sees("Refused"));
}

using LuckyNumberTest = HomeTest;

TEST_F(LuckyNumberTest, IsDrawnOnceForGood) {
  std::set<int> numbers;
  for (int launch = 0; launch < 2; ++launch) {
    // A new seed would almost surely give another number if it were drawn again. The set must end
    // with one element, so both launches showed the same number.
    ++options.seed;
    Launch();
    prefs::kIsShowLuckyNumber.Set(1);
    ShowMapAfter({1, 8});
    Tap("LuckyButton");
    numbers.insert(std::stoi(TextOf("Ticket/Number")));
    Back();
    ExpectFreeMap();
  }
  EXPECT_THAT(numbers, testing::ElementsAre(testing::AllOf(testing::Ge(1), testing::Le(999999))));
}

}  // namespace
}  // namespace pan
