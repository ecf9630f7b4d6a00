#include "ui/widgets/tabs.h"

#include <algorithm>

#include "engine/canvas/screen.h"
#include "ui/kit.h"

namespace zedivi::ui {
namespace {

constexpr Color TabInk(bool selected) { return selected ? theme::kOnGold : theme::kMist; }

/// Tells its text's group that the text was resized.
class SharedTextSizeMember final : public Component {
 public:
  explicit SharedTextSizeMember(SharedTextSize& group) : group_(group) {}

 private:
  void OnResized() override {
    if (group_) group_->Fit();
  }

  Ref<SharedTextSize> group_;
};

/// Sends the marker back to its target when the target, or the node that lays it out, changes.
class TriangleTarget final : public Component {
 public:
  explicit TriangleTarget(TriangleManager& marker) : marker_(marker) {}

 private:
  void OnResized() override { Follow(); }
  void OnChildrenChanged() override { Follow(); }
  void Follow() {
    if (marker_) marker_->Refresh();
  }

  Ref<TriangleManager> marker_;
};

}  // namespace

void SharedTextSize::Add(Text& text) {
  members_.push_back({text, text.Style().size});
  text.GetNode().Add<SharedTextSizeMember>(*this);
  Fit();
}

void SharedTextSize::Fit() {
  // Text widths grow with the size, so each text's own fit is its full size scaled to its room; a little is kept
  // back for the rounding of the glyphs' advances.
  constexpr float kSlack = 0.98f;
  float shared = 0;
  for (const Member& member : members_) shared = std::max(shared, member.fullSize);
  for (const Member& member : members_) {
    if (!member.text) continue;
    const float room = member.text->GetNode().Size().x;
    const float width = member.text->Measure(member.text->GetText()).x;
    if (room <= 0 || width <= 0) continue;
    const float full = width * member.fullSize / member.text->Style().size;
    shared = std::min(shared, full <= room ? member.fullSize : member.fullSize * room / full * kSlack);
  }
  for (const Member& member : members_) {
    // Never under the smallest size that the text's style allows: below it, a text is cut as it would be alone.
    const float size = member.text ? std::max(shared, member.text->Style().minSize) : 0;
    if (member.text && member.text->Style().size != size) member.text->SetFontSize(size);
  }
}

void TriangleManager::GoToPos(int index) {
  if (index < 0 || index >= std::ssize(pos) || index == indexPos_) return;
  indexPos_ = index;
  startMove_ = GameTime();
  startFrame_ = FrameCount();
  SetEnabled(true);
}

void TriangleManager::OnCreated() {
  TheScreen().resized.Observe().DelayFrames(1).Subscribe(*this, [this] { Refresh(); });
}

void TriangleManager::OnStart() {
  std::vector<Node*> watched;
  for (const Ref<Node>& target : pos) {
    for (Node* node : {&*target, target->Parent()}) {
      if (node && std::ranges::find(watched, node) == watched.end()) watched.push_back(node);
    }
  }
  for (Node* node : watched) node->Add<TriangleTarget>(*this);
}

void TriangleManager::OnUpdate() {
  const Vec2 here = thisTransform->WorldPosition();
  const float goal = indexPos_ < 0 ? here.x : pos.at(indexPos_)->WorldPosition().x;
  if (std::abs(goal - here.x) <= Tolerance) {
    // A move asked as the tabs first show comes before their layout, which may shift them without resizing them:
    // the marker looks again in the next frame.
    if (FrameCount() > startFrame_) return SetEnabled(false);
    return RequestFrame();
  }
  const auto done = static_cast<float>(std::min(1.0, (GameTime() - startMove_) / timeTravel));
  thisTransform->SetWorldPosition({Lerp(here.x, goal, done), here.y});
  RequestFrame();
}

void TabsScript::Select(int index) {
  marker->GoToPos(index);
  fades_.Renew();
  for (int tab = 0; tab < std::ssize(labels); ++tab) {
    TweenColor(fades_, *labels[tab], TabInk(tab == Selected()), marker->timeTravel / 2);
  }
}

void TabsScript::OnTabClicked(int index) {
  if (index == Selected()) return;
  PlaySound();
  Select(index);
  onSelected.Invoke(index);
}

TabsScript& BuildTabs(Node& parent, std::string name, const std::vector<std::string>& titles,
                      const Placement& placement) {
  Node& node =
      Plate(parent, std::move(name), {theme::kRowRadius, theme::kNight, theme::kFaintEdge}, placement).GetNode();
  auto& script = node.Add<TabsScript>();
  Node& rail = node.AddChild("Rail", Stretch(5));
  const float share = 1.f / titles.size();
  Node& pill =
      Decoration(rail, "Marker", {theme::kPlateRadius, theme::kGoldFill}, Region({0, 0}, {share, 1})).GetNode();
  script.marker = pill.Add<TriangleManager>();
  script.marker->thisTransform = pill;
  script.marker->timeTravel = theme::kPageTurn.duration;
  auto& labelSize = node.Add<SharedTextSize>();

  for (int index = 0; index < std::ssize(titles); ++index) {
    Node& tab = rail.AddChild("Tab" + std::to_string(index), Region({index * share, 0}, {(index + 1) * share, 1}));
    tab.Add<HitArea>().minHitSize = kKnobSize;
    tab.Add<Button>().onClick.Connect(script, [&script, index] { script.OnTabClicked(index); });
    script.marker->pos.emplace_back(tab);
    script.labels.emplace_back(
        Label(tab, "Label", titles[index], {theme::kSmallName.text, TabInk(index == 0)}, Stretch({6, 0, 6, 0})));
    labelSize.Add(*script.labels.back());
  }
  return script;
}

}  // namespace zedivi::ui
