/*
 * Queues nodes whose layout has changed and lays them out in one pass. A marked node is first
 * traced up to the outermost node that depends on it, so a tree of nested groups is rebuilt once,
 * from the top. Each rebuild settles the whole tree's widths before its heights. Groups learn what
 * their children want from `ResolvedWish`, which falls back on `ContentSize`, and that in turn may
 * measure a nested group. Components only mark; the work happens in the layout phase, or at once
 * through `FlushLayout` and `RebuildLayout`.
 */
#include "engine/canvas/layout/layout.h"

#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

/// Wide enough that no text wraps.
constexpr float kUnbounded = 1e6f;

// Treats a disabled component as absent, and takes null so that the parent of a topmost node can
// be passed.
template <class T>
T* Enabled(const Node* node) {
  T* component = node ? node->Get<T>() : nullptr;
  return component && component->IsEnabled() ? component : nullptr;
}

bool IsSizedToContent(const Node& node, int axis) {
  const auto* fitter = Enabled<SizeToContent>(&node);
  return fitter && fitter->Fits(axis);
}

bool IsIgnored(const Node& node) {
  const auto* element = Enabled<LayoutElement>(&node);
  return element && element->IsIgnored();
}

/// Marked to collapse, and showing nothing.
bool IsCollapsed(const Node& node) {
  const auto* element = Enabled<LayoutElement>(&node);
  if (!element || !element->CollapsesWhenEmpty()) return false;
  if (!node.Children().empty()) {
    // With children, only their own active flags count; the node's graphics are not looked at.
    return std::ranges::none_of(node.Children(), [](const auto& child) { return child->IsActiveSelf(); });
  }
  bool image = false;
  for (const auto& component : node.Components()) {
    if (component->Role() != Component::CanvasRole::Graphic || !component->IsEnabled()) continue;
    const auto* shown = dynamic_cast<const Image*>(component.get());
    if (!shown || shown->GetSprite()) return false;
    image = true;
  }
  // A node without any enabled graphic gives false, so a bare spacer keeps its room.
  return image;
}

bool IsPlacedByGroup(const Node& node) { return Enabled<LayoutGroup>(node.Parent()) && !IsIgnored(node); }

/// The outermost node whose layout depends on this one's.
Node& RootOf(Node& node) { return IsPlacedByGroup(node) ? RootOf(*node.Parent()) : node; }

void Arrange(Node& node, int axis) {
  auto* group = Enabled<LayoutGroup>(&node);
  if (!group) return;
  // The group goes before its children, because a nested group arranges itself within the size it
  // has just been given.
  group->Arrange(axis);
  for (const auto& child : node.Children()) {
    if (!child->IsActiveSelf() || IsIgnored(*child)) continue;
    if (IsCollapsed(*child)) {
      // Left out by the group, it is drawn at no size where it stands.
      Placement placement = child->GetPlacement();
      placement.anchorMin[axis] = placement.anchorMax[axis] = static_cast<float>(axis);
      placement.size[axis] = 0;
      child->SetPlacement(placement);
      continue;
    }
    Arrange(*child, axis);
  }
}

class LayoutSystem : public Lifetime {
 public:
  LayoutSystem() {
    OnPhase(Phase::Layout, *this, [this] { Flush(); });
    PreferredSizeChanged().Connect(*this, [this](Graphic* graphic) {
      Node& node = graphic->GetNode();
      // Elsewhere a graphic's preferred size has no bearing on the layout.
      if (Enabled<SizeToContent>(&node) || IsPlacedByGroup(node)) Mark(node);
    });
  }

  /// What is inactive is marked again when it is enabled.
  void Mark(Node& node) {
    if (!node.IsActiveInHierarchy()) return;
    Node* root = &RootOf(node);
    // The root being rebuilt is skipped: arranging resizes nodes that lead back to it, and
    // queueing it again would keep `Flush` going for ever.
    if (root != rebuilding_ && std::ranges::count(stale_, root, &Ref<Node>::Get) == 0) stale_.emplace_back(root);
  }

  void Flush() {
    // A rebuild can resize, and so mark, only roots further down.
    while (!stale_.empty()) {
      // The queue is swapped out first, so that marks made during a rebuild go to a fresh list and
      // not the one being walked.
      for (const Ref<Node>& root : std::exchange(stale_, {})) {
        // The node may be gone by now, or may have come under a group since it was marked, so its
        // root is looked up again.
        if (root) Rebuild(RootOf(*root));
      }
    }
  }

  void Rebuild(Node& root) {
    // The outer root is kept because a rebuild may start within another, and the outer one must
    // still be recognised afterwards.
    Node* const outer = std::exchange(rebuilding_, &root);
    const Subscription restore([this, outer] { rebuilding_ = outer; });
    // Heights can depend on widths, as with wrapped text, so the first axis is finished all the
    // way down before the second starts.
    for (const int axis : {0, 1}) {
      if (IsSizedToContent(root, axis)) {
        Vec2 size = root.Size();
        size[axis] = *ResolvedWish(root, axis).preferred;
        root.SetSize(size);
      }
      Arrange(root, axis);
    }
  }

 private:
  std::vector<Ref<Node>> stale_;
  Node* rebuilding_ = nullptr;
};

}  // namespace

// Creates the system with the first layout component, so that it is there for `MarkStale`, which
// only looks for an existing one.
LayoutComponent::LayoutComponent() { Global<LayoutSystem>(); }

void LayoutComponent::MarkStale() {
  auto* system = ExistingGlobal<LayoutSystem>();
  if (system && !HasEnded()) system->Mark(GetNode());
}

void LayoutElement::SetWish(int axis, const LayoutWish& wish) {
  if (std::exchange(wishes_[axis], wish) != wish) MarkStale();
}

void LayoutElement::SetIgnored(bool ignored) {
  // Marked on both sides of the change, since the node joins or leaves its group.
  MarkStale();
  ignored_ = ignored;
  MarkStale();
}

void LayoutElement::SetCollapsesWhenEmpty(bool collapses) {
  if (std::exchange(collapsesWhenEmpty_, collapses) != collapses) MarkStale();
}

void SizeToContent::OnResized() {
  if (IsActiveAndEnabled()) MarkStale();
}

// While a rebuild runs, a group placed within it leads back to the root in hand, which `Mark`
// skips, so these resizes queue nothing.
void LayoutGroup::OnResized() {
  if (IsActiveAndEnabled()) MarkStale();
}

void LayoutGroup::OnChildrenChanged() {
  if (IsActiveAndEnabled()) MarkStale();
}

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members;
  for (const auto& child : GetNode().Children()) {
    // Measuring and arranging both take this list, so the room asked for matches the children
    // placed.
    if (child->IsActiveSelf() && !IsIgnored(*child) && !IsCollapsed(*child)) members.push_back(child.get());
  }
  return members;
}

void LayoutGroup::Place(Node& child, int axis, float start, float size) {
  Placement placement = child.GetPlacement();
  placement.anchorMin[axis] = placement.anchorMax[axis] = static_cast<float>(axis);
  placement.size[axis] = size;
  // Turns an edge into the pivot's position. A width of 100 starting at 10 with its pivot in the
  // middle gives 60. Heights count down while Y points up, so a height of 40 starting at 10 gives
  // -10 - 20 = -30.
  placement.position[axis] = axis == 0 ? start + size * placement.pivot.x : -start - size * (1 - placement.pivot.y);
  child.SetPlacement(placement);
}

float LayoutGroup::PaddingAlong(const Insets& padding, int axis) {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignedStart(int axis, float size, const Insets& padding, Vec2 align) const {
  // Negative when the content is too large; the overflow is then shared out by the alignment. At
  // 0.5, content 20 too wide starts 10 before the padding.
  const float spare = GetNode().Size()[axis] - PaddingAlong(padding, axis) - size;
  return axis == 0 ? padding.left + spare * align.x : padding.top + spare * (1 - align.y);
}

float ContentSize(const Node& node, int axis) {
  if (const auto* group = Enabled<LayoutGroup>(&node)) return group->Measure(axis);
  float size = 0;
  for (const auto& component : node.Components()) {
    if (component->Role() != Component::CanvasRole::Graphic) continue;
    const auto* graphic = static_cast<const Graphic*>(component.get());
    // The height is asked for at the node's present width, so that width must be settled first. Of
    // several graphics, the largest counts.
    size = std::max(size, graphic->PreferredSize(axis == 0 ? kUnbounded : node.Size().x)[axis]);
  }
  return size;
}

/// What the node's graphics ask of its group, the one of highest priority heard.
std::optional<LayoutWish> GraphicWish(const Node& node, int axis) {
  std::optional<LayoutWish> wish;
  int priority = 0;
  for (const auto& component : node.Components()) {
    // Asked of every node that a group places, at each arrangement: the role spares a cast of each component.
    if (component->Role() != Component::CanvasRole::Graphic || !component->IsEnabled()) continue;
    const auto* graphic = static_cast<const Graphic*>(component.get());
    auto asked = graphic->LayoutWishAlong(axis);
    // On equal priority the first one stays. The first wish is taken whatever its priority, even a
    // negative one.
    if (asked && (!wish || graphic->LayoutPriority() > priority)) wish = asked, priority = graphic->LayoutPriority();
  }
  return wish;
}

LayoutWish ResolvedWish(const Node& node, int axis, bool stretched) {
  const auto* element = Enabled<LayoutElement>(&node);
  // An enabled `LayoutElement` replaces the graphics' wish altogether, even where it asks for
  // nothing.
  LayoutWish wish = element ? element->Wish(axis) : GraphicWish(node, axis).value_or(LayoutWish{});
  if (!wish.preferred) {
    const bool driven = wish.min || wish.flexible > 0;
    // A node that asks for nothing keeps its present size. One with only a `min` of 50 starts from
    // 0 and is raised to 50 below.
    wish.preferred = stretched || IsSizedToContent(node, axis) ? ContentSize(node, axis)
                     : driven                                  ? 0
                                                               : node.Size()[axis];
  }
  // From here on `preferred` is no less than `min`, which lets a line shrink from one towards the
  // other. Without a `min` the two are equal, and there is nothing to give up.
  wish.preferred = std::max(*wish.preferred, wish.min.value_or(0));
  wish.min = wish.min.value_or(*wish.preferred);
  return wish;
}

void RebuildLayout(Node& node) {
  auto& system = Global<LayoutSystem>();
  // Goes to `Rebuild` directly, since `Mark` passes over inactive nodes. The root above comes
  // first, as it may resize what lies below.
  system.Rebuild(RootOf(node));
  for (LayoutComponent* below : node.GetAllInChildren<LayoutComponent>()) {
    Node& root = below->GetNode();
    // Nodes placed by a group are left out here, since they are laid out from that group's root.
    if (&root != &node && !IsPlacedByGroup(root)) system.Rebuild(root);
  }
}

void FlushLayout() {
  if (auto* system = ExistingGlobal<LayoutSystem>()) system->Flush();
}

}  // namespace zedivi::inline engine
