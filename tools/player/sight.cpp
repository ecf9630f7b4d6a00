/*
 * Takes a snapshot of the drawn canvas and answers what can be seen and pressed on it. The
 * constructor keeps the draw list twice: whole, for hit tests, and cut down to the items that pass
 * IsVisible, which the listings and the search walk. Three mutable maps, filled by const methods
 * and keyed by raw node pointers, remember the handlers found, so an object must not be used once
 * the scene has changed.
 */
#include "player/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/canvas/input/input.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/io/text.h"

namespace zedivi::drive {
namespace {

constexpr float kFaintest = 0.02f;

bool IsVisible(const DrawItem& item) {
  const Graphic& graphic = *item.graphic;
  const bool takesPointer = item.takesPointer && graphic.takesPointer;
  // A clear graphic still counts while it takes presses, but a faint item alpha hides it either
  // way.
  if (item.alpha < kFaintest || (graphic.GetColor().a < kFaintest && !takesPointer)) return false;
  const Node& node = graphic.GetNode();
  const Rect shown = node.WorldBounds().Intersect(item.clip);
  // Text shows even from a rectangle of no size, but a panel that has slid just off the screen does not.
  if (node.Size().x == 0 || node.Size().y == 0)
    return dynamic_cast<const Text*>(&graphic) && item.clip.Contains(node.WorldPosition());
  return shown.Width() > 0.5f && shown.Height() > 0.5f;
}

std::string TextOf(const Graphic& graphic) {
  const auto* text = dynamic_cast<const Text*>(&graphic);
  return text ? text->PlainText() : std::string();
}

/// A text as it would be typed: no-break spaces and line ends are plain spaces.
std::string AsTyped(const std::string& text) {
  // Trim comes last, so that a line end at either edge, by then a space, goes too. Inner runs of
  // spaces stay as they are.
  return Trim(ReplaceAll(ReplaceAll(ReplaceAll(text, "\u00a0", " "), "\u202f", " "), "\n", " "));
}

// Matches whole names from the node upwards. For "Menu/Play", a node "Play" leaves "Menu/", and
// its parent is asked for "Menu". A node "Play" does not match "xPlay", since "x" is left with no
// slash.
bool PathEndsWith(const Node& node, std::string_view end) {
  const std::string_view name = node.Name();
  if (!end.ends_with(name)) return false;
  end.remove_suffix(name.size());
  if (end.empty()) return true;
  return end.ends_with('/') && node.Parent() && PathEndsWith(*node.Parent(), end.substr(0, end.size() - 1));
}

Vec2 HitSize(const Node& node) {
  const Vec2 local = node.LocalRect().Size(), shown = node.WorldBounds().Size();
  Vec2 size = shown;
  for (const auto& component : node.Components()) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      const Vec2 least = graphic->LeastHitSize();
      // The least size is in the node's own units, so it is scaled as the node is: a least width
      // of 120 on a node 100 wide, shown 50 wide, becomes 60. The floor avoids dividing by zero.
      size.x = std::max(size.x, least.x * shown.x / std::max(local.x, 1e-3f));
      size.y = std::max(size.y, least.y * shown.y / std::max(local.y, 1e-3f));
    }
  }
  return size;
}

}  // namespace

Sight::Sight() : all_(CollectDrawList()) { std::ranges::copy_if(all_, std::back_inserter(visible_), IsVisible); }

std::vector<SeenNode> Sight::Nodes() const {
  std::vector<SeenNode> nodes;
  // The reference holds only until the next call, as a new entry may move the others.
  const auto add = [&](Node& node) -> SeenNode& {
    const auto known = std::ranges::find(nodes, &node, [](const SeenNode& seen) { return seen.node.Get(); });
    if (known != nodes.end()) return *known;
    const Rect bounds = node.WorldBounds();
    const Rect rect{TheScreen().ToPixel({bounds.min.x, bounds.max.y}),
                    TheScreen().ToPixel({bounds.max.x, bounds.min.y})};
    return nodes.emplace_back(SeenNode{node, node.Path(), {}, rect, TapPoint(node).has_value()});
  };
  for (const DrawItem& item : visible_) {
    Node& node = item.graphic->GetNode();
    if (Node* input = InputNodeOf(*item.graphic)) add(*input).hitSize = HitSize(*input);
    if (std::string text = TextOf(*item.graphic); !text.empty()) {
      SeenNode& seen = add(node);
      seen.text = std::move(text);
      // TextOf gives a non-empty string only for a Text, so the cast needs no check.
      const auto& label = static_cast<const Text&>(*item.graphic);
      const float scale = node.WorldBounds().Height() / std::max(node.LocalRect().Height(), 1e-3f);
      seen.textSize = label.Layout().fontSize * scale;
      seen.textCut = label.Layout().cut || label.Layout().overflows;
    }
  }
  return nodes;
}

std::vector<Node*> Sight::InputNodes() const {
  std::vector<Node*> nodes;
  for (const DrawItem& item : visible_) {
    Node* node = InputNodeOf(*item.graphic);
    // Several graphics may share one handler; its node keeps the place of the first.
    if (node && std::ranges::count(nodes, node) == 0) nodes.push_back(node);
  }
  return nodes;
}

std::vector<Node*> Sight::Find(const std::string& target) const {
  const std::string typed = AsTyped(target);
  std::vector<Node*> found;
  std::set<const Node*> visited;
  for (size_t index = visible_.size(); index-- > 0 && !target.empty();) {
    Node* node = &visible_[index].graphic->GetNode();
    const std::string text = TextOf(*visible_[index].graphic);
    if (!text.empty() && AsTyped(text) == typed) found.push_back(node);
    // Climbing stops at a node already visited, because its parents were walked then.
    for (; node && visited.insert(node).second; node = node->Parent()) {
      if (PathEndsWith(*node, target) && std::ranges::count(found, node) == 0) found.push_back(node);
    }
  }
  return found;
}

bool Sight::Reaches(Vec2 point, Node& node) const {
  const Graphic* graphic = HitTest(all_, point);
  if (!graphic) return false;
  Node& hit = graphic->GetNode();
  if (const Node* receiver = ReceiverOf(hit)) {
    // A handler further up that happens to catch the press is not the one that the node belongs to.
    return receiver->IsUnder(node) || PressNodeOf(node) == receiver;
  }
  // With no receiver, as for a node that only takes drags, the hit must lie under the node and
  // have no press handler of its own or above.
  return hit.IsUnder(node) && !PressNodeOf(hit);
}

// Each parent asked on the way up stores its own answer, null included, so siblings stop at their
// parent's entry.
Node* Sight::HandlerNodeOf(Node& node) const {
  const auto [known, added] = handler_nodes_.try_emplace(&node, nullptr);
  if (added) {
    Node* found = node.Get<IPressHandler>() || node.Get<IDragHandler>() ? &node : nullptr;
    if (!found && node.Parent()) found = HandlerNodeOf(*node.Parent());
    // The map may have grown in the parents' look.
    handler_nodes_[&node] = found;
    return found;
  }
  return known->second;
}

Node* Sight::InputNodeOf(const Graphic& graphic) const {
  return graphic.takesPointer ? HandlerNodeOf(graphic.GetNode()) : nullptr;
}

const Node* Sight::ReceiverOf(Node& hit) const {
  const auto [known, added] = receivers_.try_emplace(&hit, nullptr);
  if (added) known->second = PressReceiver(hit);
  return known->second;
}

const Node* Sight::PressNodeOf(const Node& node) const {
  const auto [known, added] = press_nodes_.try_emplace(&node, nullptr);
  if (added) {
    // The handler is an interface, so it is cast to the component that implements it to learn its
    // node.
    const auto* handler = dynamic_cast<const Component*>(node.GetInParents<IPressHandler>());
    known->second = handler ? &handler->GetNode() : nullptr;
  }
  return known->second;
}

std::optional<Vec2> Sight::TapPoint(Node& node) const {
  // The middle first, then further out: a card in a fan shows only its edge.
  constexpr float kFractions[] = {0.5f, 0.75f, 0.25f, 0.92f, 0.08f};
  const Rect rect = node.LocalRect();
  // Tries up to 25 points, row by row. In a 200 by 100 rectangle from the origin these are (100,
  // 50), (150, 50), (50, 50) and so on. They are taken in local space, so they follow a turned
  // node.
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const Vec2 point = node.ToWorld(rect.min + rect.Size() * Vec2{x, y});
      if (Reaches(point, node)) return point;
    }
  }
  return {};
}

std::string Sight::Describe() const {
  std::vector<std::string> entries;
  for (const SeenNode& seen : Nodes()) {
    if (!seen.text.empty()) {
      entries.push_back(fmt::format("{} \"{}\"", seen.node->Name(), seen.text));
    } else {
      entries.push_back(fmt::format(fmt::runtime(seen.tap ? "[{}]" : "({})"), seen.node->Name()));
    }
  }
  return entries.empty() ? "nothing" : Join(entries, ", ");
}

}  // namespace zedivi::drive
