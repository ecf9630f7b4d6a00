/*
 * Polls the back key on each update and turns a press into one action. The manager tries the open
 * things in a fixed order and returns at the first, so one press closes one layer. Full-size
 * panels enter and leave its stack as they are enabled and disabled. With nothing left to close it
 * shows the question, and a true answer raises `BackConfirmed`.
 */
#include "ui/back_button.h"

#include <utility>

#include "engine/canvas/input/input.h"
#include "engine/di/container.h"

namespace zedivi::ui {

void AndroidBackButtonPressedPopupScript::OnStart() {
  // Copied at the start and not while building, because `BuildBackKey` fills in the key after it
  // has made the popup.
  Popup->UpText0 = PopupTextKey;
  Popup->AddOnAnswer(*this, [this](bool answer) { OnAnswer(answer); });
}

void AndroidBackButtonPressedPopupScript::OnAnswer(bool answer) const {
  if (answer) BackConfirmed.Invoke();
}

void AndroidBackButtonManagerScript::HandleBackButtonPressed() {
  if (!backButtonEnabled_) return;
  if (popupManager_->PopupOpen()) return popupManager_->BackFromCurrentPopup();
  // While the menu is open but not waiting for a tap, the request closes nothing, yet the press is
  // still used up.
  if (playerShortCut_ && playerShortCut_->IsOpen()) return playerShortCut_->RequestClose();
  // The panel closes itself, and leaves the stack as it is disabled.
  if (!fullscreenPopupStack_.empty()) return fullscreenPopupStack_.back()->CloseFullscreenPopup();
  if (burgerMenu && burgerMenu->Open()) return burgerMenu->CloseMenu();
  if (homePanel && homePanel->Expanded()) return homePanel->SetExpanded(false);
  if (chatPanel && chatPanel->Expanded()) return chatPanel->SetExpanded(false);
  if (navigationHistory && navigationHistory->CanGoBack()) return navigationHistory->GoBack();
  // Unlike the optional steps above this has no null check, so it must be set; `BuildBackKey` does
  // that.
  quitPopup->Show();
}

void AndroidBackButtonManagerScript::SetCurrentFullscreenPopup(FullscreenPopupScript& panel) {
  fullscreenPopupStack_.emplace_back(panel);
  fullscreenPopupVisible.Invoke(true);
}

void AndroidBackButtonManagerScript::RemoveFullscreenPopup(FullscreenPopupScript& panel) {
  // Panels may close out of order: with A under B, removing A leaves B as the next to close, and
  // the event still says true.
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
