/*
 * Holds the parts of binding that do not depend on a field's type: resolving a single node,
 * leading pointers to their counterparts in a copied tree, and splitting and reading attribute
 * text. Text that does not fit ends in Reject, which throws, so the parsers return only good
 * values.
 */
#include "engine/scene/binding.h"

namespace pan {

Node& BindContext::ResolveOne(std::string_view reference) const {
  const std::vector<Node*> nodes = Resolve(reference);
  if (nodes.size() != 1) binding::Reject(reference, "one node");
  return *nodes.front();
}

Object* CopyMap::operator()(Object* from) const {
  const auto found = copies.find(from);
  // Null is not in the map either, so it comes back as null.
  return found == copies.end() ? from : found->second;
}

Template CopyMap::operator()(Template from) const {
  from.original = static_cast<Node*>((*this)(from.original.Target()));
  return from;
}

// Fields are paired by position, so both lists must come from the same record type.
void CopyFields(const FieldList& to, const FieldList& from, const CopyMap& map) {
  for (size_t i = 0; i < to.size(); ++i) to[i].ops->copy(to[i].value, from[i].value, map);
}

namespace binding {

std::vector<std::string> Items(std::string_view text) {
  if (text.find('|') == text.npos) return Words(text);
  std::vector<std::string> items;
  for (const std::string& item : Split(text, '|')) {
    // Blank items are dropped: "a | | b" gives "a" and "b".
    if (!Trim(item).empty()) items.emplace_back(Trim(item));
  }
  return items;
}

bool ParseFlag(std::string_view text) {
  if (text != "true" && text != "false" && text != "1" && text != "0") Reject(text, "true or false");
  return text == "true" || text == "1";
}

std::vector<HandlerCall> ParseCalls(std::string_view text, bool eventHasValue, const BindContext& context) {
  std::vector<HandlerCall> calls;
  if (text == "none") return calls;
  for (const std::string& item : Items(text)) {
    // Only an item that starts with "#" names another node: "#Shop:OnHide" splits into "#Shop" and
    // "OnHide". In "OnSay(a:b)" the colon stays part of the argument.
    const size_t colon = item.starts_with('#') ? item.find(':') : item.npos;
    const Node& from = colon == item.npos ? context.Here() : context.ResolveOne(item.substr(0, colon));
    calls.push_back(HandlerCall::Find(from, colon == item.npos ? item : item.substr(colon + 1), eventHasValue));
  }
  return calls;
}

void Reject(std::string_view text, std::string_view expected) { throw Error("\"{}\" is not {}", text, expected); }

void Binding<Template>::Parse(Template& value, std::string_view text, const BindContext& context) {
  if (text == "none") {
    value = {};
  } else {
    value = text.starts_with('#') ? Template(context.ResolveOne(text)) : Template(std::string(text));
  }
}

}  // namespace binding
}  // namespace pan
