/// The tutorials that the player has seen, by id, in the save's list of completed tutorials. Older installs kept some
/// of them in a preference instead; those are copied into the list before it is read.
#pragma once

#include <string>

namespace pan {

/// A tutorial's id, and the preference that an older install set to 1 once it had shown it.
struct TutorialId {
  int id = 0;
  std::string oldKey;

  static TutorialId LevelDetail() { return {62, "level6_2_tut"}; }
  static TutorialId MysteryKeyBox() { return {6000, "key_box"}; }
  static TutorialId IceCreamCar() { return {102000, {}}; }
  static TutorialId IceCreamUpgrade() { return {102002, "has_display_icecream_upgrade_tut"}; }
  static TutorialId BoosterEquip(int itemId);
  static TutorialId BoosterBuy(int itemId);
};

/// Whether the tutorial has been shown. Copies the old preference into the list; asks for no save.
bool IsTutorialDone(const TutorialId& tutorial);
/// True when the tutorial is due, which it then no longer is: it is recorded in the list (the caller saves).
bool CheckAndRecord(const TutorialId& tutorial);

}  // namespace pan
