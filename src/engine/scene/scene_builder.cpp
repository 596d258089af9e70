/*
 * Expands a scene or template definition into nodes and components in two phases. First Expand and
 * Apply call each other through bases and children: nodes are added, components attached and node
 * values set at once, while text for component fields is queued in `assignments` with its element
 * and scope. Then BindFields parses the queue against the finished tree, and OnLoaded runs last.
 * Expansions are numbered, and `authors` records which one made a node, so that Context can prefer
 * names written in the same definition. The queue and maps are not cleared between builds, so a
 * builder serves for one Build.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/scene_library.h"

namespace pan {
namespace {

// Bounds both nested expansions and the chain of bases that TakesParameter follows: 40 nested
// expansions pass, the 41st throws.
constexpr int kMaxNesting = 40;

// The result points into `fields`, so that list must outlive it. A field without a parser counts
// as not found, since no attribute text could set it.
const Field* FindField(const FieldList& fields, std::string_view name) {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() || !found->ops->parse ? nullptr : &*found;
}

// Matches the name of the record's type, not that of the field; the first list wins when two hold
// the same type.
const Field* FindRecordList(const FieldList& fields, std::string_view tag) {
  const auto found =
      std::ranges::find_if(fields, [&](const Field& f) { return f.ops->record && TypeName(*f.ops->record) == tag; });
  return found == fields.end() ? nullptr : &*found;
}

FieldList FieldsOf(Component& component) { return ComponentType::Of(component).FieldsOf(component); }

// Offers x, y, width and height as names for the halves of position and size, so parsing one
// writes straight into the node.
FieldList FieldsOf(NodeProperties& node) {
  FieldList fields = binding::FieldsOf<NodeProperties>(node);
  fields.insert(fields.end(), {binding::MakeField("x", node.position.x), binding::MakeField("y", node.position.y),
                               binding::MakeField("width", node.size.x), binding::MakeField("height", node.size.y)});
  return fields;
}

const SceneElement* FindParameter(const SceneElement& definition, std::string_view name) {
  const auto found = std::ranges::find_if(
      definition.children, [&](const auto& child) { return child.tag == "Param" && child.Value("name") == name; });
  return found == definition.children.end() ? nullptr : &*found;
}

}  // namespace

/// Resolves references outwards from one node.
class SceneBuilder::Context final : public BindContext {
 public:
  Context(const SceneBuilder& builder, Node& here, int expansion)
      : builder(builder), here(here), expansion(expansion) {}

  Node& Here() const override { return here; }

  std::vector<Node*> Resolve(std::string_view reference) const override {
    if (!reference.starts_with('#')) binding::Reject(reference, "a reference, which begins with #");
    std::string_view path = reference.substr(1);
    const bool wantsChildren = path.ends_with('*');
    if (wantsChildren) path = path == "*" ? "." : path.substr(0, path.size() - 2);

    // The whole way up to the root is searched for nodes of this expansion before others are
    // considered, so an own node far away beats a foreign one close by.
    Node* found = Nearest(path, /*ownOnly=*/true);
    if (!found) found = Nearest(path, /*ownOnly=*/false);
    if (!found) throw Error("there is no node {}", reference);
    if (!wantsChildren) return {found};
    std::vector<Node*> children;
    for (const auto& child : found->Children()) children.push_back(child.Get());
    return children;
  }

  /// The nearest match below `top`, preferring the nodes of this expansion.
  Node* Below(Node& top, std::string_view path) const {
    Node* own = Below(top, path, /*ownOnly=*/true);
    return own ? own : Below(top, path, /*ownOnly=*/false);
  }

 private:
  // Paths that begin with a dot are followed from this node. Other names are looked for below it,
  // then below its parent and so on, so the closest ancestor with a match under it decides.
  Node* Nearest(std::string_view path, bool ownOnly) const {
    if (path == ".") return &here;
    if (path == "..") return here.parent;
    if (path.starts_with("./")) return here.Find(path.substr(2)).Get();
    if (path.starts_with("../") && here.parent) return here.parent->Find(path.substr(3)).Get();
    for (Node* top = &here; top; top = top->parent) {
      if (Node* found = Below(*top, path, ownOnly)) return found;
      // Below does not test the node it starts from. Inner ancestors are still met as children of
      // their parents, but the root has no parent, so its name is compared here, in the second
      // pass only.
      if (!ownOnly && !top->parent && top->name == path) return top;
    }
    return nullptr;
  }

  // Breadth first, so a shallower match wins. "Panel/Title" finds a Panel, then a Title at any
  // depth under it; when that Panel has none, the search goes on to the next one. `ownOnly` binds
  // the first name alone, as the rest goes through the two-step Below.
  Node* Below(Node& top, std::string_view path, bool ownOnly) const {
    const size_t slash = path.find('/');
    std::vector<Node*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
      for (const auto& child : queue[next]->children) {
        queue.push_back(child.get());
        if (child->name != path.substr(0, slash) || (ownOnly && !IsOwn(*child))) continue;
        if (Node* found = slash == path.npos ? child.get() : Below(*child, path.substr(slash + 1))) return found;
      }
    }
    return nullptr;
  }

  // The node made for a template's tag belongs to the expansion that wrote the tag, the nodes
  // inside it to the template's own. The root given to Build has no author, so it is never own.
  bool IsOwn(const Node& node) const {
    const auto author = builder.authors.find(&node);
    return author != builder.authors.end() && author->second == expansion;
  }

  const SceneBuilder& builder;
  Node& here;
  int expansion;
};

// Components load in the order they were attached: those of an element's base, then its own, then
// those of its children. One whose Ref is empty by now is skipped.
void SceneBuilder::Build(const SceneElement& definition, Node& root) {
  Expand(definition, root, {});
  BindFields();
  for (const auto& [component, element] : components) {
    if (component) element->Blame([&] { component->OnLoaded(); });
  }
}

// Arguments that no Param here claims stay in `arguments` and travel on through Apply to the base,
// so a template's user can set parameters that only its base declares.
Node& SceneBuilder::Expand(const SceneElement& definition, Node& node, SceneScope::Values arguments) {
  if (++depth > kMaxNesting) throw definition.Problem("a template contains itself");
  const auto values = std::make_shared<SceneScope::Values>();
  const SceneScope scope{values, ++expansions};
  // The scope shares the map that this loop fills, so a Param's default or table row may use the
  // Params above it.
  for (const SceneElement& child : definition.children) {
    if (child.tag != "Param") continue;
    const std::string name(child.Value("name"));
    const auto given = arguments.extract(name);
    child.Blame([&] { (*values)[name] = ParameterValue(child, scope, given ? &given.mapped() : nullptr); });
  }
  Node* slot = nullptr;
  definition.Blame([&] { slot = &Apply(definition, node, scope, std::move(arguments)); });
  --depth;
  return *slot;
}

// The order decides who wins: the base is expanded first, then the element's own component,
// attributes and children are laid over it, so that later text replaces the base's.
Node& SceneBuilder::Apply(const SceneElement& element, Node& node, const SceneScope& scope,
                          SceneScope::Values arguments) {
  auto attributes = scope.Attributes(element);
  // A node being edited may already have a slot from the template that made it, and its new
  // children belong there.
  const auto knownSlot = slots.find(&node);
  Ref<Node> slot = knownSlot != slots.end() && knownSlot->second ? knownSlot->second : node;

  if (const SceneElement* base = BaseOf(element, scope)) {
    // Attributes that name a parameter of the base become arguments instead of fields. emplace
    // keeps what came from further out: if B extends A with size="1", only A declares size, and B
    // is used with size="2", then A receives 2.
    std::erase_if(attributes, [&](const auto& attribute) {
      const bool isArgument = TakesParameter(base, attribute.name);
      if (isArgument) arguments.emplace(attribute.name, attribute.value);
      return isArgument;
    });
    slot = Expand(*base, node, std::move(arguments));
  }

  Component* own = nullptr;
  if (const ComponentType* type = ComponentType::Find(element.tag)) {
    if (!type->create) throw Error("{} is only a base class", element.tag);
    own = &node.Attach(type->create);
    components.emplace_back(own, &element);
  }

  // On an Edit, the name is the path to the target and must not rename it.
  for (const auto& attribute : attributes) {
    if (element.tag != "Edit" || attribute.name != "name") SetAttribute(node, own, attribute, element, scope);
  }
  // An Edit or Remove among the children may take the slot's node away; the children after it then
  // land in the node itself.
  scope.ForEachChild(element, [&](const SceneElement& child, const SceneScope& inner) {
    ReadChild(child, node, slot ? *slot : node, inner);
  });

  // Read after the children, because the slot may be a node they have just made. The name "."
  // undoes a slot inherited from the base.
  if (const std::string_view name = element.Value("slot"); !name.empty()) {
    slot = name == "." ? &node : Context(*this, node, scope.expansion).Below(node, name);
    if (!slot) throw Error("there is no slot \"{}\"", name);
  }
  // Only a slot elsewhere is remembered; a node without an entry takes its children itself.
  if (!slot || slot == &node) {
    slots.erase(&node);
    return node;
  }
  return *(slots[&node] = slot);
}

// A child is an edit, a record for a component here, a component that joins `node`, or a node of
// its own. Only the last goes into `slot`.
void SceneBuilder::ReadChild(const SceneElement& child, Node& node, Node& slot, const SceneScope& scope) {
  if (child.tag == "Edit" || child.tag == "Remove") return Edit(child, node, scope);

  const ComponentType* type = ComponentType::Find(child.tag);
  const bool isNode = type || child.tag == "Node" || library.HasTemplate(child.tag);
  // Tried before templates, so a tag that names both a record and a template is read as the
  // record.
  if (AssignRecord(node, child, scope)) return;
  if (!isNode) throw Error("<{}> is no component or template, nor a record of this node", child.tag);

  if (type && !StandsAlone(child, *type)) {
    Apply(child, node, scope);
    return;
  }
  Node& made = slot.AddChild(child.tag);
  authors[&made] = scope.expansion;
  // The maps are keyed by address, and a new node may get the address of one removed earlier. A
  // stale slot would send its children elsewhere.
  slots.erase(&made);
  Apply(child, made, scope);
}

// Runs while the tree is being made, so it reaches only nodes from the base or from elements
// before it.
void SceneBuilder::Edit(const SceneElement& edit, Node& node, const SceneScope& scope) {
  const std::string path = scope.Expand(edit.Value("name"));
  Node* target = node.Find(path).Get();
  if (!target) throw Error("there is no \"{}\" below \"{}\"", path, node.name);
  if (edit.tag == "Remove") {
    target->Detach();
  } else {
    Apply(edit, *target, scope);
  }
}

// The element's own component comes first, then the node, then other components. If the component
// has a field x, x="5" sets that field and the node stays where it is.
void SceneBuilder::SetAttribute(Node& node, Component* own, const SceneElement::Attribute& attribute,
                                const SceneElement& element, const SceneScope& scope) {
  const auto& [name, value] = attribute;
  if (own && Assign(*own, name, value, element, scope)) return;
  if (name == "active") return node.SetActive(binding::ParseFlag(value));

  // The node's own values are set behind its back, so it is told that it may have moved.
  const FieldList nodeFields = FieldsOf(static_cast<NodeProperties&>(node));
  if (const Field* field = FindField(nodeFields, name)) {
    // Unlike component fields, this is parsed at once, while the tree is still growing.
    field->ops->parse(field->value, value, Context(*this, node, scope.expansion));
    return node.Moved();
  }

  // "Image.picture" picks a component; a bare name goes to the newest one that has such a field.
  const size_t dot = name.find('.');
  for (const auto& component : node.components | std::views::reverse) {
    // A prefix also accepts classes derived from the one it names. Without a prefix, an element
    // with a component of its own matches nothing here, so its bare attributes do not spill over
    // to its neighbours.
    if (dot != name.npos ? !ComponentType::Of(*component).Is(name.substr(0, dot)) : own != nullptr) continue;
    if (Assign(*component, dot == name.npos ? name : name.substr(dot + 1), value, element, scope)) return;
  }
  throw Error("<{}> has no attribute \"{}\"", element.tag, name);
}

// Text for a field is only queued, so a bad value shows up in BindFields. "enabled" takes effect
// right away, unless the component has a field of that name.
bool SceneBuilder::Assign(Component& component, std::string_view fieldName, std::string text,
                          const SceneElement& element, const SceneScope& scope) {
  const FieldList fields = FieldsOf(component);
  if (const Field* field = FindField(fields, fieldName)) {
    assignments.push_back({component, *field, std::move(text), &element, scope});
    return true;
  }
  if (fieldName == "enabled") component.SetEnabled(binding::ParseFlag(text));
  return fieldName == "enabled";
}

// The newest component with a fitting list takes the record. The queue keeps document order, so a
// base's records come before those of the element that uses it.
bool SceneBuilder::AssignRecord(Node& node, const SceneElement& element, const SceneScope& scope) {
  if (element.tag == "Node" || ComponentType::Find(element.tag)) return false;
  for (const auto& component : node.components | std::views::reverse) {
    const FieldList fields = FieldsOf(*component);
    if (const Field* list = FindRecordList(fields, element.tag)) {
      assignments.push_back({*component, *list, {}, &element, scope});
      return true;
    }
  }
  return false;
}

// A tag that is neither plain nor a component is itself the name of the base: a Button element
// expands the template Button. `extends` takes precedence over the tag, and a Scene looks among
// the scenes before the templates.
const SceneElement* SceneBuilder::BaseOf(const SceneElement& element, const SceneScope& scope) const {
  if (element.Value("extends").empty()) {
    const bool isPlain = element.tag == "Node" || element.tag == "Scene" || element.tag == "Edit";
    if (isPlain || ComponentType::Find(element.tag)) return nullptr;
  }
  const std::string name = element.Value("extends").empty() ? element.tag : scope.Expand(element.Value("extends"));
  const SceneElement* base = element.tag == "Scene" ? library.FindScene(name) : nullptr;
  if (!base) base = library.FindTemplate(name);
  if (!base) throw Error("there is no component or template \"{}\"", name);
  return base;
}

std::string SceneBuilder::ParameterValue(const SceneElement& parameter, const SceneScope& scope,
                                         const std::string* given) const {
  const std::string_view table = parameter.Value("table");
  if (table.empty()) return given ? *given : scope.Expand(parameter.Value("default"));
  // A value that a table holds is written there alone, so that no copy of it can disagree.
  if (given) throw Error("\"{}\" comes from the table {}, and is not given", parameter.Value("name"), table);
  // A Param named "price" without a column reads the column "price".
  const std::string_view column =
      parameter.Value("column").empty() ? parameter.Value("name") : parameter.Value("column");
  std::optional<std::string> cell = library.Cell(table, scope.Expand(parameter.Value("row")), scope.Expand(column));
  if (cell) return std::move(*cell);
  // Value cannot tell an absent default from an empty one, so the attributes are searched:
  // default="" gives an empty text, while no default at all is an error.
  const bool hasDefault = std::ranges::any_of(parameter.attributes, [](const auto& a) { return a.name == "default"; });
  if (!hasDefault)
    throw Error("the row \"{}\" of {} has no \"{}\"", scope.Expand(parameter.Value("row")), table, column);
  return scope.Expand(parameter.Value("default"));
}

// The hop limit ends a chain of bases that loops. The answer is then no, which leaves it to Expand
// to report the loop.
bool SceneBuilder::TakesParameter(const SceneElement* definition, std::string_view name, int hops) const {
  if (!definition || hops > kMaxNesting) return false;
  return FindParameter(*definition, name) || TakesParameter(BaseOf(*definition, {}), name, hops + 1);
}

// A component element makes a node of its own when it says anything about one; otherwise it joins the enclosing node.
bool SceneBuilder::StandsAlone(const SceneElement& element, const ComponentType& type) const {
  if (!type.create || !element.Value("name").empty() || !element.Value("extends").empty()) return true;
  // A throwaway component shows which fields the class has, so constructors also run for
  // components that never join the tree. `fields` points into the probe, which must live as long
  // as it is used.
  Node probe;
  const FieldList fields = FieldsOf(probe.Attach(type.create));
  // For a class with a field "picture" but no "x", picture="a" lets the element join the enclosing
  // node, while x="5" gives it its own.
  const auto isForNode = [&](const SceneElement::Attribute& attribute) {
    return attribute.name != "if" && attribute.name != "enabled" && !FindField(fields, attribute.name);
  };
  // A Repeat is looked through, at any depth, since what it repeats decides.
  const std::function<bool(const SceneElement&)> isNode = [&](const SceneElement& child) {
    return child.tag == "Repeat" ? std::ranges::any_of(child.children, isNode) : !FindRecordList(fields, child.tag);
  };
  return std::ranges::any_of(element.attributes, isForNode) || std::ranges::any_of(element.children, isNode);
}

void SceneBuilder::BindFields() {
  // Must come first: the field pointers of a component that is gone lead nowhere, and the loop
  // below reads its node.
  std::erase_if(assignments, [](const Assignment& assignment) { return !assignment.component; });
  // Keyed by the field's address. When a template sets picture="a" and its user picture="b", both
  // share a key and only "b" is parsed, so "a" need not even be valid. The pointers hold because
  // the vector no longer changes.
  std::unordered_map<const void*, const Assignment*> lastWord;
  for (const Assignment& assignment : assignments) lastWord[assignment.field.value] = &assignment;

  for (const Assignment& assignment : assignments) {
    const auto& [component, field, text, element, scope] = assignment;
    try {
      // Records add up instead of replacing each other, so the last word does not apply to them.
      if (field.ops->record) {
        BindRecord(field, *element, scope, component->node);
      } else if (lastWord[field.value] == &assignment) {
        field.ops->parse(field.value, text, Context(*this, component->node, scope.expansion));
      }
    } catch (const SceneError&) {
      // Caught by the clause below, it would get a second file and line in front.
      throw;
    } catch (const std::exception& error) {
      throw element->Problem(fmt::format("{}: {}", field.name, error.what()));
    }
  }
}

// Appends one record and fills it at once, which works because the tree is complete. `fields`
// points into that new record, so nested elements append to the lists inside it.
void SceneBuilder::BindRecord(const Field& list, const SceneElement& element, const SceneScope& scope,
                              Node& node) const {
  const FieldList fields = list.ops->append(list.value);
  for (const auto& [name, value] : scope.Attributes(element)) {
    const Field* field = FindField(fields, name);
    if (!field) throw Error("<{}> has no attribute \"{}\"", element.tag, name);
    field->ops->parse(field->value, value, Context(*this, node, scope.expansion));
  }
  scope.ForEachChild(element, [&](const SceneElement& child, const SceneScope& inner) {
    const Field* nested = FindRecordList(fields, child.tag);
    if (!nested) throw Error("<{}> cannot hold <{}>", element.tag, child.tag);
    BindRecord(*nested, child, inner, node);
  });
}

}  // namespace pan
