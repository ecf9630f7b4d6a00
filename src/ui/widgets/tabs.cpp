#include "ui/widgets/tabs.h"

#include "engine/canvas/screen.h"
#include "ui/kit.h"

namespace zedivi::ui {
namespace {

constexpr Color TabInk(bool selected) { return selected ? theme::kOnGold : theme::kMist; }

}  // namespace

void TriangleManager::GoToPos(int index) {
  if (index < 0 || index >= std::ssize(pos) || index == indexPos_) return;
  indexPos_ = index;
  startMove_ = GameTime();
  SetEnabled(true);
}

void TriangleManager::OnCreated() {
  TheScreen().resized.Observe().DelayFrames(1).Subscribe(*this, [this] { Refresh(); });
}

void TriangleManager::OnUpdate() {
  const Vec2 here = thisTransform->WorldPosition();
  const float goal = indexPos_ < 0 ? here.x : pos.at(indexPos_)->WorldPosition().x;
  if (std::abs(goal - here.x) <= Tolerance) return SetEnabled(false);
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

  for (int index = 0; index < std::ssize(titles); ++index) {
    Node& tab = rail.AddChild("Tab" + std::to_string(index), Region({index * share, 0}, {(index + 1) * share, 1}));
    tab.Add<HitArea>().minHitSize = kKnobSize;
    tab.Add<Button>().onClick.Connect(script, [&script, index] { script.OnTabClicked(index); });
    script.marker->pos.emplace_back(tab);
    script.labels.emplace_back(
        Label(tab, "Label", titles[index], {theme::kSmallName.text, TabInk(index == 0)}, Stretch({6, 0, 6, 0})));
  }
  return script;
}

}  // namespace zedivi::ui
