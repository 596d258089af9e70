/*
 * Parses XML text into a tree of SceneElements that know their file and line. Parse lets pugixml
 * read the text, then one Reader walks the result in document order and copies it, so nothing
 * refers to the pugixml document afterwards.
 */
#include "engine/scene/scene_element.h"

#include <pugixml.hpp>

#include <algorithm>

namespace pan {
namespace {

// The root is at depth 0, so 101 levels pass.
constexpr int kMaxDepth = 100;

class Reader {
 public:
  Reader(std::string fileName, const std::string& xml)
      : file(std::make_shared<const std::string>(std::move(fileName))), xml(xml) {}

  /// Offsets must not go backwards, which keeps counting lines linear.
  SceneElement At(ptrdiff_t offset) {
    // Clamping turns an offset behind the last one, or pugixml's -1 for an unknown place, into the
    // current line.
    offset = std::clamp<ptrdiff_t>(offset, counted, std::ssize(xml));
    line += static_cast<int>(std::count(xml.begin() + std::exchange(counted, offset), xml.begin() + offset, '\n'));
    return {.file = file, .line = line};
  }

  SceneElement Read(pugi::xml_node source, int depth = 0) {
    SceneElement element = At(source.offset_debug());
    // By default pugixml makes no nodes for comments or blank text, so real text or CDATA ends up
    // here.
    if (source.type() != pugi::node_element) throw element.Problem("text outside an attribute");
    // Each level is a recursive call, so the depth is checked before the children are read.
    if (depth > kMaxDepth) throw element.Problem("nested too deeply");
    element.tag = source.name();
    for (const pugi::xml_attribute attribute : source.attributes()) {
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : source.children()) element.children.push_back(Read(child, depth + 1));
    return element;
  }

 private:
  std::shared_ptr<const std::string> file;
  const std::string& xml;
  ptrdiff_t counted = 0;
  int line = 1;
};

}  // namespace

SceneElement SceneElement::Parse(std::string fileName, const std::string& xml) {
  Reader reader(std::move(fileName), xml);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw reader.At(result.offset).Problem(result.description());
  const pugi::xml_node root = document.document_element();
  if (root.next_sibling()) throw reader.At(root.next_sibling().offset_debug()).Problem("a file has one root element");
  return reader.Read(root);
}

std::string_view SceneElement::Value(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? std::string_view() : found->value;
}

}  // namespace pan
