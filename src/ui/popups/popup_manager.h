#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/async/task.h"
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

/// What became of a popup that was asked: the button chosen (a question's true answer is `Yes`), gone without an
/// answer (a notice's tap, the back key, its time running out), or cancelled or unable to show.
enum class PopupAnswer { No, Yes, Closed, Cancelled };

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
  /// The popups that wait behind the one showing, in order.
  virtual std::vector<Ref<PopupConfig>> WaitingPopups() const { return {}; }
  /// As the back key does: the popup's back event, then its hide.
  virtual void BackFromCurrentPopup() = 0;
  /// Shows the popup, waiting in the list like any other, and gives what became of it:
  ///
  ///   auto& quit = AddQuestion(node, "QUIT_QUESTION", "COMMON_NO", "COMMON_YES");
  ///   if (co_await popups_->Ask(quit, Token()) == PopupAnswer::Yes) Quit();
  ///
  /// Cancelling the token withdraws the popup and throws `OperationCanceled` into the waiter; so does the end of the
  /// manager's scene. Dropping the last task that waits for it withdraws it too. Asking again for a popup that is being
  /// asked shares its answer. The configuration's own listeners go on hearing it, and replacing them leaves the asking
  /// be.
  virtual Task<PopupAnswer> Ask(PopupConfig& config, CancellationToken token = {}) = 0;
};

class PopupNotification;
class PopupModal;
class PopupModalV2;
class PopupLeftRight;
class PopupSaveEmail;
class PopupDropRate;
class PopupPurchaseFrame;

/// The shop's special offer as the manager knows it: the shop's own view derives from it, as its class lies above
/// this layer.
class PopupShopIncentive : public Component, public IPopupBase {};

class PopupManager final : public Component, public Implements<IPopupManager> {
 public:
  void ShowPopup(PopupConfig& config) override;
  void CancelPopup(PopupConfig& config) override;
  bool IsPopupWaitingOrShowing(const PopupConfig& config) const override;
  bool IsPopupShowing(const PopupConfig& config) const override;
  bool PopupOpen() const override { return static_cast<bool>(currentPopupShow_); }
  std::vector<Ref<PopupConfig>> WaitingPopups() const override { return {waitingPopup_.begin(), waitingPopup_.end()}; }
  void BackFromCurrentPopup() override;
  Task<PopupAnswer> Ask(PopupConfig& config, CancellationToken token = {}) override;
  void CloseCurrentPopup();

  /// The view of popups of one or more types, which `build` makes the first time that one of them shows or that
  /// `View` asks for it: its components are injected and woken before it is shown. Set again, it takes the new view.
  /// A feature that fills a view before it asks for its popup may inject the view's own `LateView`; one that only
  /// listens to it, or tells it what it shows next, waits for its build with `Use`.
  template <class T>
  struct LateView {
    /// Builds it if need be; null when it has neither been built nor been given a builder.
    T* Get() {
      if (build) {
        const Function<T&()> make = std::move(build);
        build = {};
        view = Instantiate([&]() -> T& { return make(); });
        for (Waiting& each : std::exchange(waiting, {})) {
          if (each.owner && view) each.use(*view);
        }
      }
      return view.Get();
    }
    /// Runs `use` on the view now if it is built, else once it is, in the order asked, unless `owner` has ended by
    /// then. Asking does not build it.
    void Use(const Lifetime& owner, Function<void(T&)> use) {
      if (T* built = view.Get()) return use(*built);
      waiting.push_back({RefBase(&owner, &owner), std::move(use)});
    }
    T& operator*() {
      T* built = Get();
      if (!built) throw std::logic_error("No popup view of that type");
      return *built;
    }
    T* operator->() { return &**this; }

    struct Waiting {
      RefBase owner;
      Function<void(T&)> use;
    };

    Function<T&()> build;
    Ref<T> view;
    /// What waits for the build.
    std::vector<Waiting> waiting;
  };

  /// Builds it if need be; null for a type that has no view.
  IPopupBase* View(TypePopup type);
  /// A view that a feature fills before it asks for its popup.
  template <class T>
  T& View(TypePopup type) {
    auto* view = dynamic_cast<T*>(View(type));
    if (!view) throw std::logic_error("No popup view of that type");
    return *view;
  }

  /// Errors, notices and receipts.
  LateView<PopupNotification> _popupNotification;
  LateView<PopupModal> _popupModal;
  /// Also the sliding notice.
  LateView<PopupModalV2> popupModalV2;
  LateView<PopupLeftRight> popupLeftRight;
  LateView<PopupSaveEmail> popupSaveEmail;
  /// The shop's special offer, which the shop sets.
  LateView<PopupShopIncentive> popupShopIncentive;
  LateView<PopupDropRate> popupDropRate;
  LateView<PopupPurchaseFrame> popupPurchaseFrame;

 private:
  /// A popup being asked, and those who wait for its answer; its listeners end with it.
  struct Asked : Lifetime {
    Ref<PopupConfig> config;
    std::vector<TaskSource<PopupAnswer>> waiters;
    bool closed = false;
  };

  template <class T>
  IPopupBase* Built(LateView<T>& late);

  void OnUpdate() override;
  void OnDestroyed() override;
  void HandleHideOver();
  void ShowNext();

  Asked* FindAsked(const PopupConfig& config) const;
  Asked& StartAsking(PopupConfig& config);
  /// Ends the asking, then gives the answer to those who still wait.
  void Settle(Asked& asked, PopupAnswer answer);
  /// A popup that has gone is settled at the end of the frame, as a question's answer comes just after its close.
  void SettleClosed();
  /// Settles a popup that is no longer waiting or showing and never closed.
  void SettleDropped(const PopupConfig& config);
  /// Withdraws a popup that nobody waits for any longer.
  void Withdraw(Ref<Asked> asked);

  Ref<IPopupBase> currentPopupShow_;
  std::deque<Ref<PopupConfig>> waitingPopup_;
  std::vector<std::unique_ptr<Asked>> asked_;
  Subscription settleClosed_;
  bool ending_ = false;
};

/// A scene's popups, over everything else, each view built at its first showing. It binds in the root's context the
/// manager and the web client's error popup; the views that a feature fills before it asks for them
/// (`PopupDropRate`, `PopupPurchaseFrame`) come from `View`.
PopupManager& BuildPopups(Node& root);

}  // namespace zedivi::ui
