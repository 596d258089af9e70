#include "core/player/data_controller.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "events/passes/pass_data_controllers.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "menu/home/main_menu_controller.h"

namespace pan {

/// The main menu's buttons and shortcut for testers. Its node stays only on the devices of the test list.
class MenuTestTools final : public Component {
 public:
  void BTN_Add_EventPass() { EventPassDataController::instance->points.Add(1); }
  void BTN_Add_EventPass5() { EventPassDataController::instance->points.Add(5); }
  void BTN_Add_ChristmasNight() { ChristmasNightDataController::instance->points.Add(1); }
  void BTN_Add_ChristmasNight5() { ChristmasNightDataController::instance->points.Add(5); }
  void BTN_Add_EasterDayPass() { EasterDayPassDataController::instance->points.Add(5); }
  void BTN_Add_CollectHeart() { CollectHeartDataController::instance->points.Add(6); }

  void BTN_Add_CollectHeart2() {
    menu->IncreaseEv({}, 3, menu->collectHeartProp, "collectHeart", menu->collectHeartIcon);
    CollectHeartDataController::instance->points.Set(0);
  }

  void BTN_Claim_Fruit_Chess_Reward() {
    const int roll = Random::Game().Int(0, 10);
    Log::Info("Claim {}", roll < 8 ? "50-200" : roll == 8 ? "201-300" : "301-400");
  }

  /// From the last list of rivals' names, which has no family names.
  void BTN_Get_RandomName() {
    if (NameLists().empty()) return;
    for (const std::string& given : NameLists().back().ten) AddName(given);
    Log::Info("{}", names);
  }

  /// From all the other lists.
  void BTN_Get_RandomName2() {
    for (int i = 0; i + 1 < std::ssize(NameLists()); ++i) {
      const auto& list = NameLists()[i];
      for (const std::string& given : list.ten) AddName(given + Random::Game().Pick(list.ho));
    }
    Log::Info("{}", names);
  }

  /// Lets the super chef's closing reward be paid again.
  void DeleteSaveFile() { prefs::kIsCollelctDoneEventSuperChef.Set(0); }

  HANDLERS(BTN_Add_EventPass, BTN_Add_EventPass5, BTN_Add_ChristmasNight, BTN_Add_ChristmasNight5,
           BTN_Add_EasterDayPass, BTN_Add_CollectHeart, BTN_Add_CollectHeart2, BTN_Claim_Fruit_Chess_Reward,
           BTN_Get_RandomName, BTN_Get_RandomName2, DeleteSaveFile)

 private:
  static const std::vector<ListNameControllerDefault>& NameLists() {
    return ListNameController::instance->listNameControllerDefaults.items;
  }

  void Start() override { node.SetActive(DataController::instance->IsTestUser()); }

  void Update() override {
    if (Input::WasTyped("p")) menu->StartRoutine(menu->DelayOpenResUnlockPanel(chapter));
  }

  void AddName(const std::string& name) { names += fmt::format("\"{}{}\",", name, Random::Game().Int(100000, 999999)); }

  Ref<MainMenuController> menu;
  /// The restaurant whose locked popup the key P shows.
  int chapter = 2;
  FIELDS(menu, chapter)

  std::string names;
};

REGISTER_COMPONENT(MenuTestTools, Component);

}  // namespace pan
