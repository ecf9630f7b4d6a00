#pragma once

#include <vector>

#include "ui/popups/popup_manager.h"

namespace zedivi::ui {

class FullscreenPopupScript;

/// Something that the back key may close. A scene leaves empty those that it does not have.
struct BackTarget {
  Function<bool()> isOpen;
  Action close;
};

/// The question asked when nothing is left to close.
class AndroidBackButtonPressedPopupScript final : public Component {
 public:
  void Show() const { ShowPopup.Invoke(*Popup); }
  void OnAnswer(bool answer) const;

  Ref<PopupModalConfig> Popup;
  std::string PopupTextKey;
  Event<> BackConfirmed;
  PopupConfig::PopupConfigEvent ShowPopup;

 private:
  void OnStart() override;
};

/// Gives each press of the back key to the innermost thing on screen.
class AndroidBackButtonManagerScript final : public Component {
 public:
  void HandleBackButtonPressed();

  void SetCurrentFullscreenPopup(FullscreenPopupScript& panel);
  /// Wherever it is in the stack.
  void RemoveFullscreenPopup(FullscreenPopupScript& panel);
  bool AllowBanner() const;
  void SetDisable(bool disable) { backButtonEnabled_ = !disable; }

  BackTarget playerShortCut, burgerMenu, homePanel, roundsPanel, chatPanel, navigationHistory;
  Ref<AndroidBackButtonPressedPopupScript> quitPopup;
  Event<bool> fullscreenPopupVisible;

 private:
  Inject<IPopupManager> popupManager_;
  std::vector<Ref<FullscreenPopupScript>> fullscreenPopupStack_;
  bool backButtonEnabled_ = true;
};

class AndroidBackButtonPressedEventScript final : public Component {
 public:
  Event<> OnBackButtonPressed;

 private:
  void OnUpdate() override;
};

/// Marks a full-size panel, which the back key closes while it is enabled.
class FullscreenPopupScript final : public Component {
 public:
  bool AllowBanner() const { return allowBanner; }
  void CloseFullscreenPopup() const { onCloseFullscreenPopup.Invoke(); }

  bool allowBanner = false;
  /// The panel's owner closes it.
  Event<> onCloseFullscreenPopup;

 private:
  void OnEnabled() override { androidBackButtonManager_->SetCurrentFullscreenPopup(*this); }
  void OnDisabled() override { androidBackButtonManager_->RemoveFullscreenPopup(*this); }

  Inject<AndroidBackButtonManagerScript> androidBackButtonManager_;
};

/// A scene's back key, bound in the root's context. The scene wires `quitPopup->BackConfirmed`.
AndroidBackButtonManagerScript& BuildBackKey(Node& root, PopupManager& popups, std::string questionKey);

}  // namespace zedivi::ui
