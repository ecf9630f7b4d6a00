#include "ui/popups/popup_views.h"

#include "engine/core/log.h"

namespace zedivi::ui {

void PopupView::SetHideEvent(Lifetime& owner, Action toCallWhenHideOver) {
  endHidePopup_.AddListener(owner, std::move(toCallWhenHideOver));
}

void PopupView::Show() {
  // From scratch, as it may still be hiding after a cancel.
  GetNode().SetActive(false);
  isClosing_ = false;
  pendingAnswer_.reset();
  GetNode().SetActive(true);
  GetNode().GetOrAdd<CanvasGroup>().interactable = true;
  PlayShow();
}

void PopupView::Hide() {
  if (std::exchange(isClosing_, true)) return;
  GetNode().GetOrAdd<CanvasGroup>().interactable = false;
  GetNode().IsActiveInHierarchy() ? PlayHide() : HideOver();
}

void PopupView::HideOver() {
  // Taken first: the next popup may be given this same view during the event.
  const auto answer = std::exchange(pendingAnswer_, std::nullopt);
  const Ref<PopupQuestionConfig> asked = dynamic_cast<PopupQuestionConfig*>(popupConfig_.Get());
  GetNode().SetActive(false);
  isClosing_ = false;
  endHidePopup_.Invoke();
  if (answer && asked) asked->OnAnswer(*answer);
}

void PopupView::ClickHide() {
  if (popupConfig_ && popupConfig_->HideOnclick) Hide();
}

void PopupView::OnModalBtnClick(bool answer) {
  const auto* asked = dynamic_cast<PopupQuestionConfig*>(popupConfig_.Get());
  if (isClosing_ || !asked) return;
  pendingAnswer_ = answer;
  asked->HideOnclick ? Hide() : asked->OnAnswer(answer);
}

bool PopupView::Accept(PopupConfig& config, bool accepted, std::string_view viewName) {
  if (accepted) {
    popupConfig_ = config;
    return true;
  }
  LogError("Error trying to open popup {} with incorrect config type: {}", viewName,
           static_cast<int>(config.PopupType));
  Hide();
  return false;
}

void PopupView::Fill(Text& label, const std::string& text) const {
  label.SetText(popupConfig_->Shown(text));
  ui::Show(label, !text.empty());
}

void PopupView::Fill(KitButton& button, const std::string& text) const {
  button.SetLabel(popupConfig_->Shown(text));
  button.SetActive(!text.empty());
}

void AnimatedPopup::PlayHide() {
  // Shown and hidden within one frame: the animator has not seen the show, and one trigger does not count to two.
  animator->GetBool(showTrigger) ? HideOver() : animator->SetTrigger(hideTrigger);
}

namespace {

void SetPicture(Image& image, const PopupConfig& config) {
  image.SetSprite(config.ImgPopup);
  image.GetNode().SetSize(config.SizeImage);
  Show(image, static_cast<bool>(config.ImgPopup));
}

}  // namespace

void PopupNotification::SetPopupConfig(PopupConfig& config) {
  popupConfig_ = config;
  topBackground->SetColor(config.ColorTop);
  bottom->face->SetColor(config.ColorBottom);
  SetPicture(*iconTop, config);
  Fill(*topText0, config.UpText0);
  if (config.PopupType == TypePopup::Transaction) {
    topText1->SetText(config.UpText1);
    ui::Show(*topText1, !config.UpText1.empty());
  } else {
    Fill(*topText1, config.UpText1);
  }
  Fill(*topText2, config.UpText2);
  Fill(*bottom, config.BottomText);
  ui::Show(*bottom->GetNode().Parent()->Get<RowLayout>(), !config.BottomText.empty());
}

void PopupModal::SetPopupConfig(PopupConfig& config) {
  const auto* modal = dynamic_cast<PopupModalConfig*>(&config);
  if (!Accept(config, modal && config.PopupType == TypePopup::Modal, "modal")) return;
  SetPicture(*ImageLogo, config);
  Fill(*TextMain, config.UpText0);
  Fill(*buttonLeft, modal->BtnLeftText);
  Fill(*buttonRight, modal->BtnRightText);
}

void PopupLeftRight::SetPopupConfig(PopupConfig& config) {
  const auto* choice = dynamic_cast<PopupLeftRightConfig*>(&config);
  if (!Accept(config, choice && config.PopupType == TypePopup::LeftRight, "modal")) return;
  Fill(*titleText, config.UpText0);
  Fill(*descText, config.UpText1);
  Fill(*subDescText, config.UpText2);
  Fill(*btnRightBtn, choice->BtnYesText);
  Fill(*btnLeftBtn, choice->BtnNoText);
  Fill(*btnOkBtn, choice->BtnOkText);
  btnClose->SetActive(choice->CloseButton);
}

void PopupModalV2::SetPopupConfig(PopupConfig& config) {
  const auto* modal = config.PopupType == TypePopup::ModalV2 ? dynamic_cast<PopupModalConfig*>(&config) : nullptr;
  if (!Accept(config, modal || config.PopupType == TypePopup::NotificationV2, "modal V2")) return;
  SetPicture(*imageMain, config);
  Fill(*textMain, config.UpText0);
  Fill(*acceptButton, modal ? modal->BtnLeftText : config.BottomText);
  Fill(*rejectButton, modal ? modal->BtnRightText : "");
}

void PopupModalV2::Answer(bool answer) {
  popupConfig_ && popupConfig_->PopupType == TypePopup::ModalV2 ? OnModalBtnClick(answer) : Hide();
}

void PopupModalV2::PlayShow() {
  Slide(1).Complete();
  Slide(0);
}

Tween PopupModalV2::Slide(float away) {
  constexpr Seconds kSlide{0.5};
  StopAllRoutines();
  return TweenSequence(Routines())
      .Append(TweenAnchorsX(Routines(), *top, away, 1 + away, kSlide))
      .Join(TweenAnchorsX(Routines(), *bottom, -away, 1 - away, kSlide));
}

}  // namespace zedivi::ui
