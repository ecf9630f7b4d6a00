#pragma once

#include <deque>
#include <map>

#include "engine/scene/node.h"
#include "ui/popups/popup_config.h"

namespace zedivi::ui {

/// A view that shows popups of some types, one after another.
struct IPopupBase {
  virtual ~IPopupBase() = default;

  virtual void SetPopupConfig(PopupConfig& config) = 0;
  virtual PopupConfig* GetPopupConfig() const = 0;
  virtual void Show() = 0;
  /// The end-of-hide listeners hear when it has gone.
  virtual void Hide() = 0;
  virtual void CleanHideEvent() = 0;
  virtual void SetHideEvent(Lifetime& owner, Action toCallWhenHideOver) = 0;
  virtual bool IsClosing() const = 0;
};

/// Shows one popup at a time; the others wait in order.
struct IPopupManager {
  virtual ~IPopupManager() = default;

  virtual void ShowPopup(PopupConfig& config) = 0;
  /// Forgets a waiting request, or stops a showing popup without its close event.
  virtual void CancelPopup(PopupConfig& config) = 0;
  virtual bool IsPopupWaitingOrShowing(const PopupConfig& config) const = 0;
  /// Also while it hides.
  virtual bool IsPopupShowing(const PopupConfig& config) const = 0;
  virtual bool PopupOpen() const = 0;
  /// As the back key does: the popup's back event, then its hide.
  virtual void BackFromCurrentPopup() = 0;
};

class PopupManager final : public Component, public Implements<IPopupManager> {
 public:
  void ShowPopup(PopupConfig& config) override;
  void CancelPopup(PopupConfig& config) override;
  bool IsPopupWaitingOrShowing(const PopupConfig& config) const override;
  bool IsPopupShowing(const PopupConfig& config) const override;
  bool PopupOpen() const override { return static_cast<bool>(currentPopupShow_); }
  void BackFromCurrentPopup() override;
  void CloseCurrentPopup();

  std::map<TypePopup, Ref<IPopupBase>> views;

 private:
  void OnUpdate() override;
  void HandleHideOver();
  void ShowNext();

  Ref<IPopupBase> currentPopupShow_;
  std::deque<Ref<PopupConfig>> waitingPopup_;
};

/// A scene's popups, over everything else. It binds in the root's context the manager, the two views that a feature
/// fills (`PopupDropRate`, `PopupPurchaseFrame`) and the web client's error popup.
PopupManager& BuildPopups(Node& root);

}  // namespace zedivi::ui
