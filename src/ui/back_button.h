#pragma once

#include <array>
#include <vector>

#include "ui/popups/popup_manager.h"

namespace zedivi::ui {

class FullscreenPopupScript;

/// Something that the back key may close.
struct BackTarget {
  Function<bool()> isOpen;
  Action close;
};

/// Where a thing sits in the back key's order. A press closes the popup on screen; with none, the first open thing
/// of the first place that has one, the things of a place in the order that they were added.
enum class BackPlace {
  /// Before the full-size panels: what opens over one of them, as the panel about a player does.
  OverPanels,
  /// After the full-size panels: the menus and panels that fold away.
  Folding,
  /// The way back through the screens, the last thing asked before the quit question.
  History,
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
  /// After those already in its place. The full-size panels, on their stack, sit between `OverPanels` and `Folding`.
  void AddBackTarget(BackPlace place, BackTarget target);

  void SetCurrentFullscreenPopup(FullscreenPopupScript& panel);
  /// Wherever it is in the stack.
  void RemoveFullscreenPopup(FullscreenPopupScript& panel);
  bool AllowBanner() const;
  /// Whether nothing covers that panel: what opens inside a panel folds at the back key only while it is on top.
  bool IsTopPanel(const FullscreenPopupScript& panel) const {
    return !fullscreenPopupStack_.empty() && &*fullscreenPopupStack_.back() == &panel;
  }
  void SetDisable(bool disable) { backButtonEnabled_ = !disable; }

  Ref<AndroidBackButtonPressedPopupScript> quitPopup;
  Event<bool> fullscreenPopupVisible;

 private:
  Inject<IPopupManager> popupManager_;
  std::vector<Ref<FullscreenPopupScript>> fullscreenPopupStack_;
  std::array<std::vector<BackTarget>, 3> targets_;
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
