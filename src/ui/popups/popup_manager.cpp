#include "ui/popups/popup_manager.h"

#include "engine/core/log.h"

namespace zedivi::ui {

bool PopupManager::IsPopupShowing(const PopupConfig& config) const {
  return currentPopupShow_ && currentPopupShow_->GetPopupConfig() == &config;
}

bool PopupManager::IsPopupWaitingOrShowing(const PopupConfig& config) const {
  return IsPopupShowing(config) || std::ranges::count(waitingPopup_, &config, &Ref<PopupConfig>::Get) > 0;
}

void PopupManager::ShowPopup(PopupConfig& config) {
  if (currentPopupShow_) {
    if (!config.IsUnique || !IsPopupWaitingOrShowing(config)) waitingPopup_.emplace_back(config);
    return;
  }
  const auto view = views.find(config.PopupType);
  if (view == views.end()) return LogError("Unknown popup type in GetPopupScript: {0}", NameOf(config.PopupType));
  GetNode().SetActive(true);
  currentPopupShow_ = view->second;
  currentPopupShow_->SetPopupConfig(config);
  currentPopupShow_->SetHideEvent(*this, [this] { HandleHideOver(); });
  config.StartTime = GameTime();
  currentPopupShow_->Show();
}

void PopupManager::CancelPopup(PopupConfig& config) {
  const auto waiting = std::ranges::find(waitingPopup_, &config, &Ref<PopupConfig>::Get);
  if (waiting != waitingPopup_.end()) waitingPopup_.erase(waiting);
  if (!IsPopupShowing(config)) return;
  const auto view = std::exchange(currentPopupShow_, nullptr);
  view->CleanHideEvent();
  view->Hide();
  ShowNext();
}

void PopupManager::BackFromCurrentPopup() {
  const auto view = currentPopupShow_;
  PopupConfig* config = view ? view->GetPopupConfig() : nullptr;
  if (config) config->CallOnBackEvent();
  // A back listener may have cancelled it, and another may be showing by now.
  if (!config || IsPopupShowing(*config)) CloseCurrentPopup();
}

void PopupManager::CloseCurrentPopup() {
  if (currentPopupShow_) currentPopupShow_->Hide();
}

void PopupManager::OnUpdate() {
  if (!currentPopupShow_ || currentPopupShow_->IsClosing()) return;
  const PopupConfig* config = currentPopupShow_->GetPopupConfig();
  // A popup whose configuration has gone could never be answered.
  const Seconds left = config ? config->TimeBeforeClose - (GameTime() - config->StartTime) : Seconds{};
  if (!config || (config->TimeBeforeClose > 0s && left < Seconds{})) return CloseCurrentPopup();
  if (config->TimeBeforeClose > 0s) RequestFrame(left);
}

void PopupManager::HandleHideOver() {
  const auto view = std::exchange(currentPopupShow_, nullptr);
  view->CleanHideEvent();
  if (PopupConfig* config = view->GetPopupConfig()) config->CallOnCloseEvent();
  ShowNext();
}

void PopupManager::ShowNext() {
  // If a close listener has shown a popup of its own, the oldest request goes to the back of the list.
  while (!waitingPopup_.empty()) {
    const auto next = waitingPopup_.front();
    waitingPopup_.pop_front();
    if (next) ShowPopup(*next);
    LogDebug("Close popup open next: {0} left", waitingPopup_.size());
    // One that cannot be shown does not hold up those behind it.
    if (currentPopupShow_) break;
  }
  if (currentPopupShow_) return;
  GetNode().SetActive(false);
  LogDebug("Close all, put everything back");
}

}  // namespace zedivi::ui
