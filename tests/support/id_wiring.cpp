#include "support/id_wiring.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/component.h"

namespace zedivi {
namespace {

/// The node that a bound object is, or that it is a component of; null for anything else.
const Node* NodeOf(const Lifetime* object) {
  if (const auto* node = dynamic_cast<const Node*>(object)) return node;
  if (const auto* component = dynamic_cast<const Component*>(object)) return &component->GetNode();
  return nullptr;
}

/// A node and what it holds below it, such as a button and its label; or one object that is no node.
bool OneNode(const std::set<const Node*>& nodes, const std::set<const void*>& others) {
  if (nodes.empty()) return others.size() <= 1;
  if (!others.empty()) return false;
  const Node* top = *std::ranges::min_element(nodes, {}, [](const Node* node) { return node->Path().size(); });
  return std::ranges::all_of(nodes, [top](const Node* node) { return node->IsUnder(*top); });
}

void CollectContexts(const Node& node, std::set<const Container*>& contexts) {
  contexts.insert(&node.Context());
  for (const auto& child : node.Children()) CollectContexts(*child, contexts);
}

bool IsPathOf(const std::string& id, const Node& node) {
  const std::string path = node.Path();
  return path == id || (path.ends_with(id) && path[path.size() - id.size() - 1] == '/');
}

}  // namespace

std::vector<std::string> IdWiringFaults(const Node& root, const IdLookups& lookups,
                                        const Function<bool(const std::string&)>& writtenOnce) {
  std::vector<std::string> faults;
  const auto named = [](const std::string& id) { return '"' + id + '"'; };

  // An id under which a member gathers every binding may name as many objects as are bound. A member that may go
  // without its object finds none where another scene binds it, such as a lobby's view that the table lacks.
  std::set<std::string> gathered, foundSomewhere;
  for (const IdLookups::Lookup& lookup : lookups.lookups) {
    if (lookup.need == Dependency::Need::All) gathered.insert(lookup.id);
    if (!lookup.found.empty()) foundSomewhere.insert(lookup.id);
  }
  for (const IdLookups::Lookup& lookup : lookups.lookups) {
    if (lookup.need == Dependency::Need::All) continue;
    const size_t found = lookup.found.size();
    if (found == 1) continue;
    if (found == 0 && lookup.need == Dependency::Need::Optional && foundSomewhere.contains(lookup.id)) continue;
    faults.push_back(TypeName(*lookup.consumer) + " asks " + TypeName(*lookup.type) + ' ' + named(lookup.id) +
                     " and finds " + std::to_string(found));
  }

  std::set<const Container*> contexts;
  CollectContexts(root, contexts);
  std::set<std::string> reported;
  for (const Container* context : contexts) {
    struct Named {
      std::set<const Node*> nodes;
      std::set<const void*> others;
      std::set<std::string> concretes;
      bool twice = false;
    };
    std::map<std::string, Named> ids;
    for (const IdBinding& binding : context->IdBindings()) {
      Named& same = ids[binding.id];
      const Node* node = NodeOf(binding.object);
      if (node) {
        same.nodes.insert(node);
      } else {
        same.others.insert(binding.object);
      }
      same.twice |= !same.concretes.insert(TypeName(*binding.concrete)).second;
      if (node && binding.id.find('/') != std::string::npos && !IsPathOf(binding.id, *node) &&
          !writtenOnce(binding.id) && reported.insert(binding.id).second) {
        faults.push_back(named(binding.id) + " is not the path of " + node->Path() + " nor a constant written once");
      }
    }
    for (const auto& [id, same] : ids) {
      if ((same.twice || !OneNode(same.nodes, same.others)) && !gathered.contains(id))
        faults.push_back(named(id) + " names several objects in one context");
    }
  }
  return faults;
}

}  // namespace zedivi
