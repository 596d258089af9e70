/*
 * Adds four content checks, for scenes, pictures, JSON files and texts. The first two pass on what
 * the engine's own checks find; the others go through every file or text themselves and carry on
 * after a problem, so one run lists them all.
 */
#include "engine/base/assets.h"
#include "engine/data/json.h"
#include "engine/data/localization.h"
#include "engine/render/label.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_library.h"
#include "lab/content.h"

namespace pan::lab {

CONTENT_CHECK("scenes") { problems.AddAll(SceneLibrary::Get().Check()); }

CONTENT_CHECK("pictures") { problems.AddAll(CheckPictures()); }

CONTENT_CHECK("json") {
  for (const std::string& name : Assets::List("content", ".json")) {
    try {
      ParseJson(Assets::Read(name).value_or(""));
    } catch (const Error& error) {
      problems.Add("{}: {}", name, error.what());
    }
  }
}

CONTENT_CHECK("texts") {
  Localization& localization = Localization::Get();
  problems.AddAll(localization.Check());
  Node node;
  Label& label = node.Add<Label>();
  for (const Language& language : kLanguages) {
    // Set before the lookups, which are given nothing but the key.
    localization.SetLanguage(language.name);
    for (const std::string& key : localization.Keys()) {
      label.SetText(Text::Rich(*localization.Lookup(key)));
      if (label.HasMissingGlyphs()) problems.Add("\"{}\" has a letter in {} that no font has", key, language.name);
    }
  }
}

}  // namespace pan::lab
