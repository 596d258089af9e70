#pragma once

#include <string>

#include "core/keeper.h"

namespace pan {

/// Changes scenes behind the loading screen.
class SceneController final : public Keeper<SceneController> {
 public:
  /// Returns at once. An unknown scene, or a call during another change, is refused; the save is still asked for.
  void LoadScene(const std::string& sceneName, bool saveData);
  bool IsLoading() const { return swap.IsRunning(); }

 private:
  Routine Swap(std::string sceneName);

  Task swap;
};

}  // namespace pan
