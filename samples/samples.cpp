/*
 * Adds the sample scenes from the assets to the scene library, starts the SDK with automatic start
 * off, and then opens the hub, which is loaded by name and so comes after the library has been
 * filled.
 */
#include "samples/samples.h"

#include "engine/base/assets.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "sdk/core/qbx_initialization.h"

namespace pan::samples {

void StartSamples() {
  for (const std::string& file : Assets::List("samples", ".xml")) {
    SceneLibrary::Get().Add(file, Assets::Read(file).value());
  }
  sdk::QBXSettings settings = sdk::QBXSettings::LoadSettings();
  settings.autoInit = false;
  sdk::QBXInitialization::Start(settings);
  Scenes::Get().Load("MainSampleScene");
}

}  // namespace pan::samples
