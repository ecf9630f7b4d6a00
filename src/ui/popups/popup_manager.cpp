/*
 * Runs a queue of popup requests through one visible slot and turns what happens to them into
 * awaitable answers. `ShowPopup` either fills the slot or queues the request; the end of a hide
 * comes back through `HandleHideOver`, and `ShowNext` takes the next request. `Ask` lays a record
 * over this, which an answer, a close, a cancel or the end of the configuration settles. Listeners
 * may call back into the manager at almost every step, so state is changed before they are told.
 */
#include "ui/popups/popup_manager.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "ui/popups/popup_drop_rate.h"
#include "ui/popups/popup_purchase_frame.h"
#include "ui/popups/popup_save_email.h"
#include "ui/popups/popup_views.h"

namespace zedivi::ui {

// Compares addresses, so two configurations with equal content count as different popups.
bool PopupManager::IsPopupShowing(const PopupConfig& config) const {
  return currentPopupShow_ && currentPopupShow_->GetPopupConfig() == &config;
}

bool PopupManager::IsPopupWaitingOrShowing(const PopupConfig& config) const {
  return IsPopupShowing(config) || std::ranges::count(waitingPopup_, &config, &Ref<PopupConfig>::Get) > 0;
}

void PopupManager::ShowPopup(PopupConfig& config) {
  if (currentPopupShow_) {
    // A unique configuration is skipped if it already waits or shows; another may stand in the
    // list several times.
    if (!config.IsUnique() || !IsPopupWaitingOrShowing(config)) waitingPopup_.emplace_back(config);
    return;
  }
  IPopupBase* view = View(config.PopupType());
  if (!view) {
    LogError("Unknown popup type in GetPopupScript: {0}", NameOf(config.PopupType()));
    // No hide will ever follow for this one, so whoever asked for it gets `Cancelled` here instead
    // of waiting on.
    return SettleDropped(config);
  }
  GetNode().SetActive(true);
  currentPopupShow_ = *view;
  currentPopupShow_->SetPopupConfig(config);
  currentPopupShow_->SetHideEvent(*this, [this] { HandleHideOver(); });
  // Stamped at the show and not at the request, so time spent in the list does not use up
  // `TimeBeforeClose`.
  config.StartTime = GameTime();
  currentPopupShow_->Show();
}

IPopupBase* PopupManager::View(TypePopup type) {
  switch (type) {
    case TypePopup::Error:
    case TypePopup::Notification:
    case TypePopup::Transaction: return Built(_popupNotification);
    case TypePopup::Modal: return Built(_popupModal);
    case TypePopup::ModalV2:
    case TypePopup::NotificationV2: return Built(popupModalV2);
    case TypePopup::LeftRight: return Built(popupLeftRight);
    case TypePopup::SaveEmail: return Built(popupSaveEmail);
    case TypePopup::ShopPromotion: return Built(popupShopIncentive);
    case TypePopup::WheelPremiumDropRate: return Built(popupDropRate);
    case TypePopup::RequestPurchaseFrame: return Built(popupPurchaseFrame);
    default: return nullptr;
  }
}

// Defined here because turning a `T*` into an `IPopupBase*` needs the full view classes, which the
// header only declares.
template <class T>
IPopupBase* PopupManager::Built(LateView<T>& late) {
  return late.Get();
}

void PopupManager::CancelPopup(PopupConfig& config) {
  const auto waiting = std::ranges::find(waitingPopup_, &config, &Ref<PopupConfig>::Get);
  // Removes the first match only. A configuration queued twice keeps its later entry, and
  // `SettleDropped` then leaves its asking open.
  if (waiting != waitingPopup_.end()) waitingPopup_.erase(waiting);
  if (IsPopupShowing(config)) {
    // The slot is emptied and the listener removed before the hide; otherwise its end would reach
    // `HandleHideOver`, raise the close event and advance the list a second time. The next popup
    // does not wait for this hide to finish.
    const auto view = std::exchange(currentPopupShow_, nullptr);
    view->CleanHideEvent();
    view->Hide();
    ShowNext();
  }
  SettleDropped(config);
}

Task<PopupAnswer> PopupManager::Ask(PopupConfig& config, CancellationToken token) {
  Asked* asked = FindAsked(config);
  // Closed, and asked again before the end of the frame: the first asking is over.
  if (asked && asked->closed) Settle(*std::exchange(asked, nullptr), PopupAnswer::Closed);
  if (!asked) asked = &StartAsking(config);
  const TaskSource<PopupAnswer> waiter;
  asked->waiters.push_back(waiter);
  // Runs once the waiter has its answer, is cancelled or is dropped.
  waiter.Hold(Subscription([manager = Ref<PopupManager>(*this), asked = Ref<Asked>(*asked)] {
    if (manager) manager->Withdraw(asked);
  }));
  // Taken before the show, since `ShowPopup` can settle the asking at once, as it does for a type
  // without a view.
  auto answer = waiter.GetTask(token);
  if (waiter.IsWanted()) ShowPopup(config);
  return answer;
}

PopupManager::Asked* PopupManager::FindAsked(const PopupConfig& config) const {
  const auto found = std::ranges::find(asked_, &config, [](const auto& asked) { return asked->config.Get(); });
  return found == asked_.end() ? nullptr : found->get();
}

// The listeners belong to the record, so they end when `Settle` erases it. An answer or the end of
// the configuration settles directly, while a close only marks the record.
PopupManager::Asked& PopupManager::StartAsking(PopupConfig& config) {
  Asked& asked = *asked_.emplace_back(std::make_unique<Asked>());
  asked.config = config;
  // Wired, so that the feature's own listeners, replaced or removed, leave these be.
  if (auto* question = dynamic_cast<PopupQuestionConfig*>(&config)) {
    question->onAnswer.Connect(asked,
                               [this, &asked](bool yes) { Settle(asked, yes ? PopupAnswer::Yes : PopupAnswer::No); });
  }
  config.onClose.Connect(asked, [this, &asked] {
    // With `HideOnclick`, a Yes arrives just after the close: the mark is set here, `onAnswer`
    // settles with `Yes` in the same frame, and `SettleClosed` no longer finds the record. A
    // tapped notice has no answer and ends as `Closed`.
    asked.closed = true;
    if (!settleClosed_) settleClosed_ = AtNext(Phase::EndOfFrame, [this] { SettleClosed(); });
  });
  asked.Hold(config.OnEnd([this, &asked] { Settle(asked, PopupAnswer::Cancelled); }));
  return asked;
}

void PopupManager::Settle(Asked& asked, PopupAnswer answer) {
  // The waiters are moved out first because the erase destroys `asked`, which must not be touched
  // afterwards. With the record gone, a waiter that asks again on resuming starts a fresh one.
  const auto waiters = std::move(asked.waiters);
  std::erase_if(asked_, [&](const auto& each) { return each.get() == &asked; });
  for (const auto& waiter : waiters) waiter.TrySetResult(answer);
}

void PopupManager::SettleClosed() {
  // Cleared before settling, so that a close caused by a resumed waiter can schedule another pass.
  std::exchange(settleClosed_, {}).Dispose();
  // Collected first, as `Settle` erases from `asked_`. The references turn null if an earlier
  // waiter has ended a later record, hence the test below.
  std::vector<Ref<Asked>> closed;
  for (const auto& asked : asked_) {
    if (asked->closed) closed.emplace_back(*asked);
  }
  for (const auto& asked : closed) {
    if (asked) Settle(*asked, PopupAnswer::Closed);
  }
}

void PopupManager::SettleDropped(const PopupConfig& config) {
  Asked* asked = FindAsked(config);
  if (asked && !asked->closed && !IsPopupWaitingOrShowing(config)) Settle(*asked, PopupAnswer::Cancelled);
}

void PopupManager::Withdraw(Ref<Asked> asked) {
  // After a normal `Settle` the record is already gone and the reference is null, so answered
  // waiters stop here. A record that still has a wanted waiter stays too.
  if (ending_ || !asked || std::ranges::any_of(asked->waiters, &TaskSource<PopupAnswer>::IsWanted)) return;
  // Copied out because `Settle` destroys the record. Settling before the cancel also means
  // `CancelPopup` finds no asking left to settle.
  const Ref<PopupConfig> config = asked->config;
  Settle(*asked, PopupAnswer::Cancelled);
  if (config) CancelPopup(*config);
}

void PopupManager::OnDestroyed() {
  // The scene is ending: nobody is told an answer, the waiters stop, and nothing is withdrawn.
  ending_ = true;
  for (const auto& asked : std::exchange(asked_, {})) {
    for (const auto& waiter : asked->waiters) waiter.TrySetCanceled();
  }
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
  const Seconds left = config ? config->TimeBeforeClose() - (GameTime() - config->StartTime) : Seconds{};
  // A limit of zero or less means no limit. With 5 s and a start at 12 s, 2 s are left at 15 s,
  // and at 17.1 s the value is -0.1 s and the popup closes.
  if (!config || (config->TimeBeforeClose() > 0s && left < Seconds{})) return CloseCurrentPopup();
  if (config->TimeBeforeClose() > 0s) RequestFrame(left);
}

void PopupManager::HandleHideOver() {
  // Emptied before the close event, so a listener that calls `ShowPopup` gets the slot directly
  // instead of joining the list.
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
    // A configuration destroyed while it waited is null here and is passed over.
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
