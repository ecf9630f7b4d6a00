#pragma once

#include <vector>

#include "ui/popups/popup_manager.h"

namespace zedivi::ui {

class FullscreenPopupScript;

/// The lobby's menu behind the top bar, as the back key sees it.
class IBurgerMenu {
 public:
  virtual bool Open() const = 0;
  virtual void CloseMenu() = 0;

 protected:
  ~IBurgerMenu() = default;
};

/// A panel that unfolds and folds: the home panel, the table's chat.
class IExpandablePanel {
 public:
  virtual bool Expanded() const = 0;
  virtual void SetExpanded(bool expanded) = 0;

 protected:
  ~IExpandablePanel() = default;
};

/// The lobby's way back through the screens that the player has been through.
class INavigationHistory {
 public:
  virtual bool CanGoBack() const = 0;
  virtual void GoBack() = 0;

 protected:
  ~INavigationHistory() = default;
};

/// The table's panel about a player, as the back key sees it.
struct IPlayerShortCut {
  virtual ~IPlayerShortCut() = default;

  /// From the moment that a tap is taken until its menu has ended.
  virtual bool IsOpen() const = 0;
  /// Closes the panel, if its menu is waiting for a tap.
  virtual void RequestClose() = 0;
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

/// Gives each press of the back key to the innermost thing on screen: the popup; the panel about a player; the
/// full-size panel on top; the burger menu; the home panel; the chat panel; the screens' history; else the quit
/// question. What a scene lacks is left empty, and its step skipped.
class AndroidBackButtonManagerScript final : public Component {
 public:
  void HandleBackButtonPressed();

  void SetCurrentFullscreenPopup(FullscreenPopupScript& panel);
  /// Wherever it is in the stack.
  void RemoveFullscreenPopup(FullscreenPopupScript& panel);
  bool AllowBanner() const;
  void SetDisable(bool disable) { backButtonEnabled_ = !disable; }

  Ref<IBurgerMenu> burgerMenu;
  Ref<IExpandablePanel> chatPanel;
  Ref<IExpandablePanel> homePanel;
  Ref<AndroidBackButtonPressedPopupScript> quitPopup;
  Ref<INavigationHistory> navigationHistory;
  Event<bool> fullscreenPopupVisible;

 private:
  InjectOptional<IPlayerShortCut> playerShortCut_;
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
