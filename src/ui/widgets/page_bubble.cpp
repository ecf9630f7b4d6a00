/*
 * Follows a list's scroll position with a numbered bubble. Each change reported by the list moves
 * the bubble, rewrites its number and restarts its stay; OnUpdate fades it out once that stay has
 * run out.
 */
#include "ui/widgets/page_bubble.h"

#include "ui/kit.h"

namespace zedivi::ui {

void SignalPosBulle::ReposBulle() {
  const float ratio = scroll->Position().x;
  // With no elements the test stops before the exchange, so the ratio is not recorded and the
  // first movement after a count arrives still registers.
  if (nbElem_ <= 0 || std::exchange(oldRatio_, ratio) == ratio) return;

  const Placement &area = scrollTransform->GetPlacement(), &bubble = infoPos->GetPlacement();
  const float x = std::clamp(Lerp(area.anchorMin.x, area.anchorMax.x, ratio), 0.f, 1.f);
  infoPos->SetAnchors({x, bubble.anchorMin.y}, {x, bubble.anchorMax.y});
  // With 10 elements, 0.3 gives 3.3 and reads 3, while the ends give 0 and 11, clamped to 1 and
  // 10.
  text->SetText(std::to_string(std::clamp<long>(std::lrint(ratio * (nbElem_ + 1)), 1, nbElem_)));

  if (!IsActiveAndEnabled()) return;
  if (!currentlyVisible_) Fade(true);
  startVisible_ = GameTime();
}

void SignalPosBulle::UpdateColor(float currentAlpha) {
  toModifieColor->SetAlpha(currentAlpha);
  text->SetAlpha(currentAlpha);
}

void SignalPosBulle::OnDisabled() {
  fade_.Kill();
  currentlyVisible_ = false;
  UpdateColor(0);
}

void SignalPosBulle::OnUpdate() {
  if (!currentlyVisible_) return;
  // Movement pushes startVisible_ forward, so the rest is worked out afresh: 0.4 s after the last
  // one, 0.6 s of the default 1 s remain.
  const Seconds left = visibleTime - (GameTime() - startVisible_);
  left < Seconds{} ? Fade(false) : RequestFrame(left);
}

void SignalPosBulle::Fade(bool visible) {
  // Set as the fade starts, not when it ends, so movement during a fade-out brings the bubble
  // back.
  currentlyVisible_ = visible;
  fade_.Kill();
  fade_ =
      TweenValue(*this, visible ? 0 : 1, visible ? 1 : 0, animationTime, [this](float alpha) { UpdateColor(alpha); });
}

SignalPosBulle& BuildPageBubble(Node& parent, ScrollView& list, const Placement& band) {
  Node& node = parent.AddChild("PageBubble", band);
  auto& script = node.Add<SignalPosBulle>();
  script.scroll = list;
  script.scrollTransform = node.AddChild("Area");
  script.toModifieColor = Decoration(node, "Bubble", theme::kBubbleShape, At({0, 0.5f}, {}, {52, 36}));
  script.infoPos = script.toModifieColor->GetNode();
  script.text = Label(*script.infoPos, "Number", "", {theme::kSmallName.text, theme::kInk});
  list.onValueChanged.Connect(script, &SignalPosBulle::ReposBulle);
  return script;
}

}  // namespace zedivi::ui
