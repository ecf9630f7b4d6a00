/*
 * Gives the popup views their shared life cycle, their text filling and two kinds of animation.
 * `Show` restarts a view and calls `PlayShow`; `Hide` blocks input and calls `PlayHide`, whose
 * animation must end in `HideOver`, where the listeners hear that the view has gone. A clicked
 * answer is remembered on the view and handed to its configuration around that end. Views are
 * reused from one popup to the next, so leftovers of the last showing are cleared or taken out
 * first.
 */
#include "ui/popups/popup_views.h"

#include "engine/core/log.h"
#include "foundation/localization/localize.h"

namespace zedivi::ui {

void PopupView::SetHideEvent(Lifetime& owner, Action toCallWhenHideOver) {
  endHidePopup_.AddListener(owner, std::move(toCallWhenHideOver));
}

void PopupView::Show() {
  // From scratch, as it may still be hiding after a cancel.
  GetNode().SetActive(false);
  // A hide cut short leaves this true, and the next `Hide` would then return without doing
  // anything.
  isClosing_ = false;
  const bool interrupted = std::exchange(pendingAnswer_, false);
  const Ref<PopupQuestionConfig> answered = std::exchange(answeredConfig_, {});
  GetNode().SetActive(true);
  GetNode().GetOrAdd<CanvasGroup>().interactable = true;
  PlayShow();
  // Delivers the answer of a hide that this show cut short, as its `HideOver` may never come: Yes
  // is clicked, the popup is cancelled while it hides, and the next one takes the same view.
  // Without `HideOnclick` the listener heard it at the click.
  if (interrupted && answered && answered->HideOnclick) answered->OnAnswer(lastAnswer_);
}

void PopupView::Hide() {
  // A second call during the hide is ignored, so the animation does not start again.
  if (std::exchange(isClosing_, true)) return;
  GetNode().GetOrAdd<CanvasGroup>().interactable = false;
  // An inactive view has no animation to wait for, so it finishes at once.
  GetNode().IsActiveInHierarchy() ? PlayHide() : HideOver();
}

void PopupView::HideOver() {
  // Taken first: the next popup may be given this same view during the event.
  const bool pending = std::exchange(pendingAnswer_, false);
  const Ref<PopupQuestionConfig> answered = std::exchange(answeredConfig_, {});
  GetNode().SetActive(false);
  isClosing_ = false;
  // The close event comes before the answer below, and `PopupManager` counts on that order when it
  // marks a closed asking and settles it only at the end of the frame.
  endHidePopup_.Invoke();
  if (pending && answered) answered->OnAnswer(lastAnswer_);
}

void PopupView::ClickHide() {
  if (popupConfig_ && popupConfig_->HideOnclick) Hide();
}

void PopupView::OnModalBtnClick(bool answer) {
  auto* asked = dynamic_cast<PopupQuestionConfig*>(popupConfig_.Get());
  if (!asked) return;
  pendingAnswer_ = true;
  lastAnswer_ = answer;
  // Kept apart from `popupConfig_`, which may already name the next popup when the answer is
  // delivered.
  answeredConfig_ = *asked;
  if (!asked->HideOnclick) asked->OnAnswer(answer);
}

// `popupConfig_` changes only for an accepted configuration. Callers test the result before
// filling labels, since `Fill` reads that field.
bool PopupView::Accept(PopupConfig& config, bool accepted, std::string_view complaint) {
  if (accepted) {
    popupConfig_ = config;
    return true;
  }
  LogError(fmt::runtime(complaint), NameOf(config.PopupType()));
  Hide();
  return false;
}

void PopupView::Fill(Text& label, const std::string& text, bool warnMissing) const {
  // Empty text leaves the old words in the label, which is hidden on the next line instead.
  if (!text.empty()) label.SetText(popupConfig_->Shown(text, warnMissing));
  ui::Show(label, !text.empty());
}

void PopupView::Fill(KitButton& button, Text& label, const std::string& text) const {
  if (!text.empty()) label.SetText(popupConfig_->Shown(text));
  button.SetActive(!text.empty());
}

void AnimatedPopup::PlayHide() {
  // Shown and hidden within one frame: the animator has not seen the show, and one trigger does not count to two.
  ShowWaits() ? HideOver() : SetHideTrigger();
}

namespace {

constexpr Seconds kSlideTime{0.5};
constexpr Seconds kScaleTime{0.3};

}  // namespace

void PopupNotification::SetPopupConfig(PopupConfig& config) {
  // Must come before the `Fill` calls, which translate through `popupConfig_`.
  popupConfig_ = config;
  topBackground->SetColor(config.ColorTop());
  bottomBackground->SetColor(config.ColorBottom());
  _iconTop->GetNode().SetSize(config.SizeImage());
  _iconTop->SetSprite(config.ImgPopup);
  Fill(*_topText0, config.UpText0, false);
  if (config.PopupType() == TypePopup::Transaction) {
    // A receipt's amount, already formatted.
    _topText1->SetText(config.UpText1);
    ui::Show(*_topText1, !config.UpText1.empty());
  } else {
    Fill(*_topText1, config.UpText1, false);
  }
  Fill(*_topText2, config.UpText2, false);
  Fill(*_bottomText, config.BottomText, false);
}

void PopupModal::MyInitialize() {
  for (const auto& [button, answer] : {std::pair(buttonRight, true), std::pair(buttonLeft, false)}) {
    button->OnClickAsObservable().Subscribe(*this, [this, answer] {
      // Recorded before the hide, because `HideOver` passes on whatever answer is pending by then.
      OnModalBtnClick(answer);
      ClickHide();
    });
  }
}

void PopupModal::SetPopupConfig(PopupConfig& config) {
  const auto* modal = dynamic_cast<PopupModalConfig*>(&config);
  if (!Accept(config, modal && config.PopupType() == TypePopup::Modal)) return;
  ImageLogo->SetSprite(config.ImgPopup);
  TextMain->SetText(config.Shown(config.UpText0));
  TextBtnLeft->SetText(config.Shown(modal->BtnLeftText));
  TextBtnRight->SetText(config.Shown(modal->BtnRightText));
}

void PopupLeftRight::MyInitialize() {
  // OK and right both answer true, left and close both false, so listeners cannot tell which of a
  // pair was pressed.
  for (const auto& [button, answer] : {std::pair(btnOkBtn, true), std::pair(btnLeftBtn, false),
                                       std::pair(btnRightBtn, true), std::pair(btnClose, false)}) {
    button->Clicked().Connect(*this, [this, answer] { OnModalBtnClick(answer); });
  }
}

void PopupLeftRight::SetPopupConfig(PopupConfig& config) {
  const auto* choice = dynamic_cast<PopupLeftRightConfig*>(&config);
  if (!Accept(config, choice && config.PopupType() == TypePopup::LeftRight)) return;
  Fill(*titleText, config.UpText0);
  Fill(*descText, config.UpText1);
  Fill(*subDescText, config.UpText2);
  // A button with empty text disappears, so the configuration's texts decide whether the player
  // sees OK, a pair or another mix.
  Fill(*btnRightBtn, *btnRightText, choice->BtnYesText);
  Fill(*btnLeftBtn, *btnLeftText, choice->BtnNoText);
  Fill(*btnOkBtn, *btnOkText, choice->BtnOkText);
  btnClose->SetActive(choice->CloseButton);
}

void PopupModalV2::SetPopupConfig(PopupConfig& config) {
  // Null for a notice, and also for a `ModalV2` whose configuration is of another class; the check
  // below lets the first through and refuses the second.
  const auto* modal = config.PopupType() == TypePopup::ModalV2 ? dynamic_cast<PopupModalConfig*>(&config) : nullptr;
  if (!Accept(config, modal || config.PopupType() == TypePopup::NotificationV2,
              "Error trying to open popup modal V2 with incorrect config type: {0}")) {
    return;
  }
  imageMain->SetSprite(config.ImgPopup);
  textMain->SetText(config.Shown(config.UpText0));
  rejectButtonContainer->SetActive(modal != nullptr);
  // A notice has no `BtnLeftText`, so its one button borrows this label for `BottomText`.
  textBtnLeft->SetText(config.Shown(modal ? modal->BtnLeftText : config.BottomText));
  if (modal) textBtnRight->SetText(config.Shown(modal->BtnRightText));
}

void PopupModalV2::OnStart() {
  // Read only here, so it has to be set before the view starts; the two buttons then stay unwired.
  if (noPopupConfig) return;
  for (const auto& [button, answer] : {std::pair(acceptButton, true), std::pair(rejectButton, false)}) {
    button->Clicked().Connect(*this, [this, answer] { Answer(answer); });
  }
}

void PopupModalV2::Answer(bool answer) {
  // Taps during the hide are dropped, so they cannot overwrite the answer already recorded.
  if (IsClosing()) return;
  if (!popupConfig_ || popupConfig_->PopupType() != TypePopup::ModalV2) {
    // A notice's one button only closes it.
    Hide();
    return;
  }
  OnModalBtnClick(answer);
  ClickHide();
}

Tween SlidingPopup::SlideIn() {
  // Jumps to the outside position first, since the view may have been left anywhere by an earlier
  // show or hide.
  Slide(1).Complete();
  return Slide(0);
}

void SlidingPopup::PlayHide() {
  // Has to precede the new tweens: they run on `Routines()` as well and would be stopped along
  // with the old ones.
  StopAllRoutines();
  Slide(1).OnComplete([this] { HideOver(); });
}

// `away` runs from 0, in place, to 1, a full width outside. At 0.5 the right-hand parts span
// anchors 0.5 to 1.5, the left-hand ones -0.5 to 0.5, and the veil is half transparent.
Tween SlidingPopup::Slide(float away) {
  auto slide = TweenSequence(Routines());
  if (veil) slide.Join(TweenAlpha(Routines(), *veil, 1 - away, kSlideTime));
  for (const auto& part : fromRight) slide.Join(TweenAnchorsX(Routines(), *part, away, 1 + away, kSlideTime));
  for (const auto& part : fromLeft) slide.Join(TweenAnchorsX(Routines(), *part, -away, 1 - away, kSlideTime));
  return slide;
}

Tween ScalingPopup::ScaleIn() {
  root->SetScale(0);
  veil->SetAlpha(0);
  TweenAlpha(Routines(), *veil, 1, kScaleTime);
  // The scale tween is the one returned, so a caller that waits for it waits for the panel; the
  // fade runs alongside for the same time.
  return TweenScale(Routines(), *root, 1, kScaleTime).SetEase(Ease::OutBack);
}

void ScalingPopup::PlayHide() {
  StopAllRoutines();
  TweenAlpha(Routines(), *veil, 0, kScaleTime).SetEase(Ease::InQuad);
  // `HideOver` hangs on this tween alone; the veil's fade lasts equally long, so neither is cut
  // off early.
  TweenScale(Routines(), *root, 0, kScaleTime).SetEase(Ease::InBack).OnComplete([this] { HideOver(); });
}

}  // namespace zedivi::ui
