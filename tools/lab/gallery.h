/// `panmelody-lab gallery`: a picture of every scene and panel. Each feature's pictures are in gallery/.
#pragma once

#include "engine/data/value.h"
#include "engine/render/bitmap.h"
#include "lab/catalogue.h"
#include "lab/driver.h"

namespace pan::lab {

struct GalleryPicture {
  std::function<void(Driver&)> arrange;
};

/// `GALLERY("menu/settings") { ... }`. The body has a `driver` on a game just launched, and leaves it showing the
/// thing with plausible data. A picture for each row of a table comes from `Catalogue<GalleryPicture>::Add`.
#define GALLERY(name) LAB_ENTRY(::pan::lab::GalleryPicture, name, void, ::pan::lab::Driver& driver)

/// Replaces the scenes with a plain backdrop, and returns its canvas.
Node& ShowBackdrop(Driver& driver);
/// A copy of a template on that backdrop, once it has had time to appear.
Node& ShowTemplate(Driver& driver, std::string name);

/// The paths of the tappable widgets and the labels that the screen, a mask or a scroll view's viewport hides in
/// part. What scrolls may hide what lies along its axis: the player can bring it into sight.
std::vector<std::string> CutSights();

/// The edges of a frame ("top", "bottom", "left", "right") along which the renderer's own ground shows: the scene's
/// backdrop falls short of the screen there.
std::vector<std::string> BareEdges(const Bitmap& frame);

/// Draws the pictures whose names contain `only` into `folder`.
Value DrawGallery(const std::filesystem::path& folder, const DriverOptions& options, std::string_view only);

}  // namespace pan::lab
