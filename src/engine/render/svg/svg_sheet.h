#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/svg/style_sheet.h"

namespace pan {

/// One parsed SVG file: a single picture, or a sheet of symbols. It is only read once made, from any thread.
///
/// What it refers to but does not define comes from a shared sheet. The ids of that one are given a prefix, so that
/// a symbol "gold" and a shared gradient "gold" can meet in one picture.
class SvgSheet {
 public:
  /// The shared sheet, whose `css` applies to every picture. Throws when `xml` is malformed.
  SvgSheet(std::string file, std::string xml, std::string_view css);
  /// Throws when `xml` is malformed.
  SvgSheet(std::string file, std::string xml, const SvgSheet& shared);

  pugi::xml_node Root() const { return document.document_element(); }
  /// Null when there is none.
  pugi::xml_node Symbol(std::string_view id) const;
  /// The ids of the symbols that have a viewBox.
  std::vector<std::string> SymbolIds() const;

  /// In the SVG's coordinates, y down. Throws when it is missing or malformed.
  Rect ViewBox(pugi::xml_node picture) const;
  /// A document that holds `picture` and just the definitions and style rules that it needs.
  std::string Compose(pugi::xml_node picture) const;

  /// The references and classes that lead nowhere, and the like: faults that do not keep a picture from being drawn.
  const std::vector<std::string>& Problems() const { return problems; }
  /// "file:line"
  std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

 private:
  class Composer;

  void Parse();
  void Link();
  void LinkAttribute(pugi::xml_node element, pugi::xml_attribute attribute);
  std::string LinkUrls(pugi::xml_node element, std::string text);
  std::string Resolve(pugi::xml_node element, const std::string& id, bool asPaint);
  void KeepSymbolCoordinates(pugi::xml_node use);
  void CheckClasses(pugi::xml_node element);
  pugi::xml_node Find(std::string_view id) const;
  std::string Where(ptrdiff_t offset) const;
  void Report(pugi::xml_node node, std::string_view problem);

  std::string file;
  std::string xml;
  const SvgSheet* shared = nullptr;
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node, std::less<>> elementsById;
  std::vector<StyleRule> rules;
  std::vector<std::string> problems;
};

}  // namespace pan
