#include "ui/back_button.h"

#include "engine/canvas/input/input.h"
#include "engine/di/container.h"

namespace zedivi::ui {

void AndroidBackButtonPressedPopupScript::OnStart() {
  Popup->UpText0 = PopupTextKey;
  Popup->AddOnAnswer(*this, [this](bool answer) { OnAnswer(answer); });
}

void AndroidBackButtonPressedPopupScript::OnAnswer(bool answer) const {
  if (answer) BackConfirmed.Invoke();
}

void AndroidBackButtonManagerScript::HandleBackButtonPressed() {
  if (!backButtonEnabled_) return;
  const BackTarget popup{[this] { return popupManager_->PopupOpen(); },
                         [this] { popupManager_->BackFromCurrentPopup(); }};
  const BackTarget fullscreen{[this] { return !fullscreenPopupStack_.empty(); },
                              [this] { fullscreenPopupStack_.back()->CloseFullscreenPopup(); }};
  for (const auto& target :
       {popup, playerShortCut, fullscreen, burgerMenu, homePanel, roundsPanel, chatPanel, navigationHistory}) {
    if (target.isOpen && target.isOpen()) return target.close();
  }
  quitPopup->Show();
}

void AndroidBackButtonManagerScript::SetCurrentFullscreenPopup(FullscreenPopupScript& panel) {
  fullscreenPopupStack_.emplace_back(panel);
  fullscreenPopupVisible.Invoke(true);
}

void AndroidBackButtonManagerScript::RemoveFullscreenPopup(FullscreenPopupScript& panel) {
  std::erase(fullscreenPopupStack_, Ref<FullscreenPopupScript>(panel));
  fullscreenPopupVisible.Invoke(!fullscreenPopupStack_.empty());
}

bool AndroidBackButtonManagerScript::AllowBanner() const {
  return fullscreenPopupStack_.empty() || fullscreenPopupStack_.back()->AllowBanner();
}

void AndroidBackButtonPressedEventScript::OnUpdate() {
  if (TheInput().BackPressed()) OnBackButtonPressed.Invoke();
}

AndroidBackButtonManagerScript& BuildBackKey(Node& root, PopupManager& popups, std::string questionKey) {
  Node& node = root.AddChild("BackKey");
  auto& manager = node.Add<AndroidBackButtonManagerScript>();
  node.Add<AndroidBackButtonPressedEventScript>().OnBackButtonPressed.Connect(
      manager, &AndroidBackButtonManagerScript::HandleBackButtonPressed);

  auto& question = node.Add<AndroidBackButtonPressedPopupScript>();
  question.Popup = AddQuestion(node, "", "COMMON_STAY", "COMMON_LEAVE");
  question.PopupTextKey = std::move(questionKey);
  question.ShowPopup.Connect(popups, &PopupManager::ShowPopup);
  manager.quitPopup = question;
  root.Context().BindInstance(manager);
  return manager;
}

}  // namespace zedivi::ui
