/*
 * Finds pictures by name in a folder of SVG files and paints them with librsvg. A plain name such
 * as "hero" means the root of hero.svg, and "hero:hat" the symbol "hat" in it. `Find` has the file
 * parsed into an `SvgSheet`, wraps the element in an `SvgSource` and caches that by name. Painting
 * composes a small document for the one element and renders it. Every sheet refers to the one from
 * `Shared`, which is therefore made first and kept.
 */
#include "engine/render/svg/svg_library.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <sstream>

#include "engine/base/assets.h"
#include "engine/base/error.h"
#include "engine/render/cairo_canvas.h"
#include "engine/render/picture_source.h"
#include "engine/render/svg/svg_sheet.h"

namespace pan {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSharedFile = "defs.svg";
constexpr const char* kStyleFile = "style.css";
// `Check` throws these bitmaps away; only whether painting fails counts.
constexpr int kTrialSide = 16;

// Borrows the sheet and a node in its document, both owned by the library.
class SvgSource final : public PictureSource {
 public:
  SvgSource(std::string_view pictureName, const SvgSheet& sheet, pugi::xml_node element)
      : sheet(sheet), element(element) {
    // Throws without a proper viewBox, so the picture fails when it is looked up, not when it is
    // first painted.
    const Rect view = sheet.ViewBox(element);
    name = pictureName;
    // SVG's y points down and the box's points up. Negating y swaps the two ends: a viewBox of "0
    // 0 40 30" becomes a box from (0, -30) to (40, 0).
    box = {{view.min.x, -view.max.y}, {view.max.x, -view.min.y}};
    // Must come after `box` is set, which `ParseSlice` measures the borders against.
    if (const pugi::xml_attribute borders = element.attribute("data-slice")) slice = ParseSlice(borders.value());
  }

  void Paint(Bitmap& target) const override {
    const std::string svg = sheet.Compose(element);
    GError* problem = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &problem));
    const RsvgRectangle viewport{0, 0, 1.0 * target.Width(), 1.0 * target.Height()};
    // Both librsvg calls report into `problem`. The second is skipped when the first gave no
    // handle, so the first error is not written over.
    if (handle && rsvg_handle_render_document(handle.get(), CanvasOver(target).get(), &viewport, &problem)) return;
    const Owned<GError, g_error_free> owner(problem);
    throw Error("{}: {}", sheet.Where(element), problem ? problem->message : "cannot be drawn");
  }

 private:
  Insets ParseSlice(std::string_view text) const {
    try {
      const Insets borders = Insets::Parse(text);
      const Vec2 middle = borders.Shrink(box).Size();
      // A middle of zero size still passes; only a negative border or middle is refused.
      if (std::min({borders.left, borders.top, borders.right, borders.bottom, middle.x, middle.y}) < 0) {
        throw Error("the borders do not fit in the viewBox");
      }
      return borders;
    } catch (const Error& error) {
      throw Error("{}: data-slice: {}", sheet.Where(element), error.what());
    }
  }

  const SvgSheet& sheet;
  pugi::xml_node element;
};

/// Runs `work`, adding what it throws to `problems`.
bool Attempt(std::vector<std::string>& problems, const std::function<void()>& work) {
  // Only `Error` is taken as a fault to list. Any other exception goes through to the caller.
  try {
    work();
    return true;
  } catch (const Error& error) {
    problems.emplace_back(error.what());
    return false;
  }
}

}  // namespace

SvgLibrary::SvgLibrary(fs::path folder) : folder(std::move(folder)) {}
// Defined here because the header only declares `SvgSheet`, and the unique pointers need the whole
// type to delete it.
SvgLibrary::~SvgLibrary() = default;

SvgLibrary& SvgLibrary::Shipped() {
  static SvgLibrary library(Assets::Root() / "art");
  return library;
}

std::shared_ptr<const PictureSource> SvgLibrary::Get(std::string_view name) {
  // After a null from `Find`, what is left is to tell a missing file from a missing symbol for the
  // message.
  if (auto found = Find(name)) return found;
  const std::string file = std::string(name.substr(0, name.find(':'))) + ".svg";
  if (!HasFile(file)) throw Error("there is no picture file {}", NameForMessages(file));
  throw Error("there is no picture \"{}\": its sheet has no such symbol", name);
}

std::shared_ptr<const PictureSource> SvgLibrary::Find(std::string_view name) {
  if (const auto found = pictures.find(name); found != pictures.end()) return found->second;
  const size_t colon = name.find(':');
  const std::string stem(name.substr(0, colon));
  std::shared_ptr<const PictureSource> source;
  if (HasFile(stem + ".svg")) {
    const SvgSheet& sheet = Sheet(stem);
    // Only the first colon divides the name, so an id may itself contain colons.
    const pugi::xml_node element = colon == name.npos ? sheet.Root() : sheet.Symbol(name.substr(colon + 1));
    if (element) source = std::make_shared<SvgSource>(name, sheet, element);
  }
  // A null is stored too, so an absent name costs one look at the disk, and a file added later
  // under that name goes unnoticed. When the sheet or picture throws, nothing is stored and the
  // next call tries again.
  return pictures.emplace(name, std::move(source)).first->second;
}

std::vector<std::string> SvgLibrary::List() {
  std::vector<std::string> names;
  for (const std::string& stem : Stems()) std::ranges::move(NamesIn(stem), std::back_inserter(names));
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> SvgLibrary::Check() {
  std::vector<std::string> problems;
  // Every sheet is built on the shared one, so if that cannot be made there is nothing more to
  // check.
  if (!Attempt(problems, [&] { problems = Shared().Problems(); })) return problems;
  for (const std::string& stem : Stems()) {
    // A sheet that cannot be parsed gives one message and its pictures are skipped. Past this
    // point the sheet is cached, and `NamesIn` does not parse it again.
    if (!Attempt(problems, [&] { std::ranges::copy(Sheet(stem).Problems(), std::back_inserter(problems)); })) continue;
    for (const std::string& name : NamesIn(stem)) {
      Bitmap trial(kTrialSide, kTrialSide);
      Attempt(problems, [&] { Get(name)->Paint(trial); });
    }
  }
  return problems;
}

const SvgSheet& SvgLibrary::Shared() {
  if (!shared) shared = std::make_unique<SvgSheet>(NameForMessages(kSharedFile), Read(kSharedFile), Read(kStyleFile));
  return *shared;
}

const SvgSheet& SvgLibrary::Sheet(const std::string& stem) {
  if (const auto found = sheets.find(stem); found != sheets.end()) return *found->second;
  const std::string file = stem + ".svg";
  auto sheet = std::make_unique<SvgSheet>(NameForMessages(file), Read(file), Shared());
  // The sheet lives behind a pointer, so the references held by the sources stay valid while the
  // map grows. `emplace` is reached only if parsing succeeded.
  return *sheets.emplace(stem, std::move(sheet)).first->second;
}

std::vector<std::string> SvgLibrary::Stems() const {
  std::vector<std::string> stems;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::path file = entry.path().lexically_relative(folder);
    // The path is relative to the folder, so ui/button.svg gives "ui/button", and only the
    // defs.svg at the top is left out.
    if (file.extension() == ".svg" && file != kSharedFile) stems.push_back(file.replace_extension().string());
  }
  std::ranges::sort(stems);
  return stems;
}

std::vector<std::string> SvgLibrary::NamesIn(const std::string& stem) {
  const SvgSheet& sheet = Sheet(stem);
  std::vector<std::string> names;
  for (const std::string& id : sheet.SymbolIds()) names.push_back(fmt::format("{}:{}", stem, id));
  // The root of a sheet of symbols is a picture only if it has a viewBox. A file with no symbols
  // to list is named in any case, so that `Check` reports a missing viewBox.
  if (names.empty() || sheet.Root().attribute("viewBox")) names.push_back(stem);
  return names;
}

bool SvgLibrary::HasFile(const std::string& file) const {
  // A leading slash would make the join below drop `folder`, and ".." could climb out of it. The
  // test is on the text alone, so a name like "a..b" is refused as well.
  const bool inside = !file.starts_with('/') && file.find("..") == file.npos && file.find('\0') == file.npos;
  std::error_code problem;
  // With the error code, a path that cannot be examined counts as absent instead of throwing.
  return inside && fs::is_regular_file(folder / file, problem);
}

std::string SvgLibrary::Read(const std::string& file) const {
  std::ifstream in;
  if (HasFile(file)) in.open(folder / file, std::ios::binary);
  if (!in.is_open()) throw Error("there is no picture file {}", NameForMessages(file));
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

// For a folder that ends in "art", defs.svg becomes "art/defs.svg".
std::string SvgLibrary::NameForMessages(const std::string& file) const {
  return fmt::format("{}/{}", folder.filename().string(), file);
}

}  // namespace pan
