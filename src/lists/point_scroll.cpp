/*
 * Builds a row of page dots and fades their colours as the selection changes. BuildPageDots
 * supplies the dot builder and the spacing, which InitAll needs to create the dots; InitAll may be
 * called again for another count. A click only raises GoToIndexEvent with the dot's index, and the
 * selection moves when SetSelected is called.
 */
#include "lists/point_scroll.h"

#include <algorithm>

#include "engine/core/log.h"
#include "ui/kit.h"

namespace zedivi::lists {
namespace {

PointScrollScript& BuildDot(Node& row) {
  Node& node = row.AddChild("Dot", Centered(ui::kKnobSize));
  node.Add<HitArea>();
  auto& dot = node.Add<PointScrollScript>();
  dot.colorSelected = ui::theme::kGold;
  dot.colorNotSelected = ui::theme::kMist.WithAlpha(0.35f);
  dot.image = ui::Decoration(node, "Disc", {kFullyRound}, Centered({14, 14}));
  dot.image->SetColor(dot.colorNotSelected);
  node.Add<Button>().onClick.Connect(dot, &PointScrollScript::ClickHandler);
  return dot;
}

}  // namespace

void PointScrollScript::SetSelected(bool selected) {
  // A fade still running would go on writing its colour against the new one.
  fade_.Kill();
  fade_ = TweenColor(*this, *image, selected ? colorSelected : colorNotSelected, timeCrossFadeColor);
}

void PointScrollScript::AddButtonCallBack(int indexCallback, Lifetime& owner, Function<void(int)> callback) {
  // One index serves all of the dot's callbacks, so a later call changes what the earlier ones
  // receive.
  indexPoint_ = indexCallback;
  callBackButtonClick_.AddListener(owner, std::move(callback));
}

void PointScrollBarScript::InitAll(int nbPoint, int firstSelected) {
  for (const auto& point : std::exchange(allPoint_, {})) point->GetNode().Destroy();
  for (int i = 0; i < nbPoint; ++i) {
    auto& point = Instantiate([this]() -> PointScrollScript& { return templateCirclePattern(GetNode()); });
    point.GetNode().SetName(fmt::format("Dot{}", i));
    // Centres the row: four dots 40 apart stand at -60, -20, 20 and 60.
    point.GetNode().SetAnchoredPosition({distanceBetweenPoint * (i - (nbPoint - 1) / 2.f), 0});
    point.AddButtonCallBack(i, *this, [this](int index) { GoToIndex(index); });
    allPoint_.emplace_back(point);
  }
  // As wide as its dots, so that what is set beside it stays clear of them.
  GetNode().SetSize({distanceBetweenPoint * nbPoint, GetNode().Size().y});
  // Without dots the inner min gives -1 and the outer max 0, which matches no dot.
  SetSelected(std::max(0, std::min(firstSelected, nbPoint - 1)));
}

void PointScrollBarScript::SetSelected(int indexSelected) {
  for (int i = 0; i < std::ssize(allPoint_); ++i) allPoint_[i]->SetSelected(i == indexSelected);
}

PointScrollBarScript& BuildPageDots(Node& parent, const Placement& placement) {
  auto& dots = parent.AddChild("Dots", placement).Add<PointScrollBarScript>();
  dots.templateCirclePattern = BuildDot;
  dots.distanceBetweenPoint = ui::theme::kTouchTarget;
  return dots;
}

}  // namespace zedivi::lists
