/*
 * Parses an SVG file, settles its references once, and writes a document of its own for any
 * picture in it. Both constructors run `Parse`, which indexes the ids and collects the style
 * rules, and then `Link`, which rewrites references and notes those that lead nowhere. The order
 * matters: a reference may point to an element further down, and a class to a rule further down.
 * `Compose` leaves the work to a `Composer`, which relies on the rewritten references and can look
 * each one up by its id. Ids and rules that a sheet lacks are sought in the shared sheet, which
 * must outlive it.
 */
#include "engine/render/svg/svg_sheet.h"

#include <sstream>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace pan {
namespace {

constexpr std::string_view kSharedPrefix = "shared--";
constexpr std::string_view kUrlStart = "url(#";

bool Is(pugi::xml_node node, std::string_view name) { return node.name() == name; }
// Matches both `href` and the older `xlink:href`.
bool IsLink(pugi::xml_attribute attribute) { return std::string_view(attribute.name()).ends_with("href"); }
// Elements that `Resolve` does not accept as the target of a `url(#id)`.
bool IsShape(pugi::xml_node node) { return Is(node, "symbol") || Is(node, "g") || Is(node, "path"); }

// A node counts as within itself. The loop stops either at the ancestor or at null, so the node
// left over is the answer.
bool IsWithin(pugi::xml_node node, pugi::xml_node ancestor) {
  while (node && node != ancestor) node = node.parent();
  return node;
}

// Visits a parent before its children. `visit` may change attributes, but must not remove
// elements, since the walk goes on from them.
template <class Visit>
void ForEachElement(pugi::xml_node node, const Visit& visit) {
  if (node.type() != pugi::node_element) return;
  visit(node);
  for (const pugi::xml_node child : node.children()) ForEachElement(child, visit);
}

/// Calls `visit(start, length)` for the id in each `url(#id)`. It may replace the id by a longer one.
template <class Visit>
void ForEachUrl(const std::string& text, const Visit& visit) {
  // In "url(#gold)" the id starts at 5 and has length 4. The next search begins at the id, in the
  // text as `visit` left it. Without a closing bracket the length reaches past the end, which
  // `substr` and `replace` cut to the rest of the text.
  for (size_t at = text.find(kUrlStart); at != text.npos; at = text.find(kUrlStart, at)) {
    at += kUrlStart.size();
    visit(at, text.find(')', at) - at);
  }
}

// Accepts commas or spaces: "10,20 40,30" gives the rectangle from (10, 20) to (50, 50). A missing
// attribute has no words and so gives null.
std::optional<Rect> ParseViewBox(pugi::xml_node node) {
  std::vector<float> numbers;
  for (const std::string& word : Words(ReplaceAll(node.attribute("viewBox").value(), ",", " "))) {
    const auto number = ParseNumber<float>(word);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return Rect{{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
}

void Set(pugi::xml_node node, const char* name, float value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value;
}

}  // namespace

/// Gathers what one picture needs, following references from elements and from the rules that those bring in.
class SvgSheet::Composer {
 public:
  Composer(const SvgSheet& sheet, pugi::xml_node picture) : sheet(sheet), picture(picture) {
    Scan(picture);
    // A rule can bring in a definition, whose classes can let further rules match, even ones
    // already passed over. So the rules are gone through again until a pass adds no class. The set
    // starts with "ink", so there is at least one pass.
    for (size_t known = 0; known != classes.size();) {
      known = classes.size();
      ForEachRule([&](const StyleRule& rule) { NeedUrls(rule.declarations); });
    }
  }

  std::string Write() const {
    const Rect view = sheet.ViewBox(picture);
    std::ostringstream out;
    // Without `preserveAspectRatio="none"` the picture would keep its proportions and leave part
    // of a differently shaped bitmap empty.
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        << fmt::format(R"(preserveAspectRatio="none" viewBox="{} {} {} {}">)", view.min.x, view.min.y, view.Size().x,
                       view.Size().y);
    // In CDATA, a selector with `>` or `&` needs no escaping.
    out << "<style><![CDATA[";
    ForEachRule([&](const StyleRule& rule) { out << rule.selector << '{' << rule.declarations << '}'; });
    out << "]]></style><defs>";
    for (const pugi::xml_node definition : definitions) definition.print(out, "", pugi::format_raw);
    out << R"(</defs><g class="ink">)";
    // As a group the picture keeps its own class, fill and so on; what only a viewport has is ignored there.
    pugi::xml_document body;
    // The renaming is done on a copy, as the sheet must stay as it is for later calls. A `symbol`
    // would not be drawn where it stands, but a `g` is.
    body.append_copy(picture).set_name("g");
    body.first_child().print(out, "", pugi::format_raw);
    out << "</g></svg>";
    return std::move(out).str();
  }

 private:
  void ForEachRule(const std::function<void(const StyleRule&)>& visit) const {
    // The shared rules come first, so that between equally specific rules the sheet's own wins.
    for (const auto* list : {&sheet.shared->rules, &sheet.rules}) {
      for (const StyleRule& rule : *list) {
        if (rule.CanMatch(classes)) visit(rule);
      }
    }
  }

  // Collects the classes of `root` and everything below it, and follows each link and `url(#id)`
  // in their attributes.
  void Scan(pugi::xml_node root) {
    ForEachElement(root, [&](pugi::xml_node element) {
      for (std::string& name : Words(element.attribute("class").value())) classes.insert(std::move(name));
      for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string value = attribute.value();
        if (IsLink(attribute) && value.starts_with('#')) Need(value.substr(1));
        NeedUrls(value);
      }
    });
  }

  void NeedUrls(const std::string& text) {
    ForEachUrl(text, [&](size_t start, size_t length) { Need(text.substr(start, length)); });
  }

  void Need(std::string_view id) {
    const pugi::xml_node target = sheet.Find(id);
    // Skips ids that lead nowhere, elements that are written as part of the picture anyway, and
    // those already taken.
    if (!target || IsWithin(target, picture) || std::ranges::count(definitions, target)) return;
    // Stored before it is scanned, which ends circles: if a refers to b and b to a, the scan of b
    // finds a already in the list.
    definitions.push_back(target);
    Scan(target);
  }

  const SvgSheet& sheet;
  pugi::xml_node picture;
  // `Write` puts the picture in a group of class "ink", so rules for that class are needed even if
  // no element names it.
  std::set<std::string> classes{"ink"};
  std::vector<pugi::xml_node> definitions;
};

// Leaves `shared` null, which is how the other methods know the shared sheet.
SvgSheet::SvgSheet(std::string file, std::string xml, std::string_view css)
    : file(std::move(file)), xml(std::move(xml)), rules(ParseStyleSheet(css)) {
  Parse();
  Link();
}

SvgSheet::SvgSheet(std::string file, std::string xml, const SvgSheet& shared)
    : file(std::move(file)), xml(std::move(xml)), shared(&shared) {
  Parse();
  Link();
}

void SvgSheet::Parse() {
  // The document keeps its own copy of the text; `xml` stays as read, for `Where` to count lines
  // in.
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw Error("{}: {}", Where(result.offset), result.description());
  if (!Is(Root(), "svg")) throw Error("{}: the root is not <svg>", Where(Root()));
  // Style elements are only noted during the walk and removed after it, since removing one would
  // break the iteration over its siblings.
  std::vector<pugi::xml_node> styles;
  ForEachElement(Root(), [&](pugi::xml_node element) {
    if (Is(element, "style")) styles.push_back(element);
    pugi::xml_attribute id = element.attribute("id");
    if (!id) return;
    const std::string written = id.value();
    // In the shared sheet "gold" becomes "shared--gold" in the document itself, so it is written
    // out under that id too.
    if (!shared) id = fmt::format("{}{}", kSharedPrefix, written).c_str();
    // Of two elements with one id the first is kept. The message gives the id as written, without
    // the prefix.
    if (!elementsById.emplace(id.value(), element).second) Report(element, fmt::format("a second id \"{}\"", written));
  });
  for (const pugi::xml_node style : styles) {
    std::ranges::move(ParseStyleSheet(style.text().get()), std::back_inserter(rules));
    // Its rules are in `rules` now, from where `Write` takes the ones that can match. Left in
    // place, the element would be copied along with a root picture.
    style.parent().remove_child(style);
  }
}

void SvgSheet::Link() {
  // A rule belongs to no element, so its faults are reported at the root's line.
  for (StyleRule& rule : rules) rule.declarations = LinkUrls(Root(), rule.declarations);
  ForEachElement(Root(), [&](pugi::xml_node element) {
    for (const pugi::xml_attribute attribute : element.attributes()) LinkAttribute(element, attribute);
    // Needs the link that `LinkAttribute` has just rewritten, and adds attributes, so it waits
    // until the loop over them is done.
    if (Is(element, "use")) KeepSymbolCoordinates(element);
    CheckClasses(element);
  });
}

void SvgSheet::LinkAttribute(pugi::xml_node element, pugi::xml_attribute attribute) {
  // Looking up by name gives the first attribute of that name, so a repeated one differs from it.
  if (element.attribute(attribute.name()) != attribute) {
    Report(element, fmt::format("a second attribute \"{}\"", attribute.name()));
  }
  const std::string_view value = attribute.value();
  if (IsLink(attribute) && value.starts_with('#')) {
    attribute = ("#" + Resolve(element, std::string(value.substr(1)), false)).c_str();
  } else if (IsLink(attribute)) {
    // Only reported; the link stays as written.
    Report(element, fmt::format("\"{}\" leads out of the file", value));
  } else if (value.find(kUrlStart) != value.npos) {
    attribute = LinkUrls(element, std::string(value)).c_str();
  }
}

std::string SvgSheet::LinkUrls(pugi::xml_node element, std::string text) {
  ForEachUrl(text, [&](size_t start, size_t length) {
    // "url(#gold)" may become "url(#shared--gold)". `text` is this method's own copy, which
    // `ForEachUrl` reads by reference and so sees changed.
    text.replace(start, length, Resolve(element, text.substr(start, length), true));
  });
  return text;
}

std::string SvgSheet::Resolve(pugi::xml_node element, const std::string& id, bool asPaint) {
  // A shape cannot be a paint or contain itself, so such a reference means the shared element of the same name.
  const pugi::xml_node own = Find(id);
  // With `<g id="gold" fill="url(#gold)">` the sheet's own "gold" is a shape, so the fill goes to
  // "shared--gold". The same happens to a link "#gold" from inside that group.
  if (own && (asPaint ? !IsShape(own) : !IsWithin(element, own))) return id;
  // References within the shared sheet also arrive here, as its ids already carry the prefix and
  // the plain one is not found.
  std::string sharedId = fmt::format("{}{}", kSharedPrefix, id);
  if (!Find(sharedId)) Report(element, fmt::format("nothing to refer to as \"#{}\"", id));
  // Returned even if nothing has that id. `Need` then finds no target and adds no definition.
  return sharedId;
}

/// SVG would stretch a symbol used without a size over the whole picture; here it is placed like a group instead.
void SvgSheet::KeepSymbolCoordinates(pugi::xml_node use) {
  const std::string_view link = use.find_attribute(IsLink).value();
  if (link.empty() || use.attribute("width") || use.attribute("height")) return;
  const auto view = ParseViewBox(Find(link.substr(1)));
  if (!view) return;
  // With a viewBox of "10 20 40 30" and x="5", the result is x 15, y 20, width 40 and height 30.
  // The symbol's point (10, 20) lands on (15, 20), moved by 5 and not scaled, as in a group.
  Set(use, "x", use.attribute("x").as_float() + view->min.x);
  Set(use, "y", use.attribute("y").as_float() + view->min.y);
  Set(use, "width", view->Size().x);
  Set(use, "height", view->Size().y);
}

void SvgSheet::CheckClasses(pugi::xml_node element) {
  for (const std::string& name : Words(element.attribute("class").value())) {
    const auto namesIt = [&](const StyleRule& rule) { return std::ranges::count(rule.classes, name) > 0; };
    // It is enough that some selector names the class, whether or not the whole selector would
    // match here.
    if (std::ranges::any_of(rules, namesIt) || (shared && std::ranges::any_of(shared->rules, namesIt))) continue;
    Report(element, fmt::format("no style for the class \"{}\"", name));
  }
}

pugi::xml_node SvgSheet::Find(std::string_view id) const {
  if (const auto found = elementsById.find(id); found != elementsById.end()) return found->second;
  return shared ? shared->Find(id) : pugi::xml_node();
}

// Does not look in the shared sheet, unlike `Find`, so a picture's name reaches only symbols of
// its own file.
pugi::xml_node SvgSheet::Symbol(std::string_view id) const {
  const auto found = elementsById.find(id);
  return found != elementsById.end() && Is(found->second, "symbol") ? found->second : pugi::xml_node();
}

std::vector<std::string> SvgSheet::SymbolIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, element] : elementsById) {
    if (Is(element, "symbol") && element.attribute("viewBox")) ids.push_back(id);
  }
  return ids;
}

Rect SvgSheet::ViewBox(pugi::xml_node picture) const {
  if (const auto view = ParseViewBox(picture)) return *view;
  throw Error("{}: a picture needs a viewBox of four numbers, with a width and a height", Where(picture));
}

std::string SvgSheet::Compose(pugi::xml_node picture) const { return Composer(*this, picture).Write(); }

std::string SvgSheet::Where(ptrdiff_t offset) const {
  const std::string_view before = std::string_view(xml).substr(0, std::max<ptrdiff_t>(offset, 0));
  return fmt::format("{}:{}", file, std::ranges::count(before, '\n') + 1);
}

void SvgSheet::Report(pugi::xml_node node, std::string_view problem) {
  problems.push_back(fmt::format("{}: {}", Where(node), problem));
}

}  // namespace pan
