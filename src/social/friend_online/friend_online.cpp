/*
 * Decides which friends are announced and when. An accepted friend goes out alone through the
 * single stream while a toast may show; those who come during a toast or its pause are collected
 * and handed out together once readiness returns. Both outputs feed the readiness stream, which in
 * turn drives the collecting, so the order of the steps inside HandOver matters.
 */
#include "social/friend_online/friend_online.h"

#include <algorithm>

#include "animbind/friend_online_notification_canvas_animation_controller.h"
#include "foundation/streams/bindings.h"
#include "users/settings.h"

namespace zedivi::social {

// A friend never announced is not recent. The comparison is strict: with a delay of 99, a friend
// announced 98.5 seconds ago is still held back, and one announced 99 seconds ago is not.
bool WasRecentlyNotifiedToPlayerResolver::WasRecentlyNotifiedToPlayer(const std::string& uid) const {
  const auto found = notified_.find(uid);
  if (found == notified_.end()) return false;
  return std::chrono::duration<double>(UtcNow() - found->second).count() < delayBetweenSameUserNotifications_;
}

void WasRecentlyNotifiedToPlayerInstaller::InstallBindings(Container& container) {
  BindStream<WasRecentlyNotifiedToPlayerResolver>(container);
}

Observable<bool> ReadyToDisplayStream::Describe() {
  // Nothing comes out before the first delay arrives, and each later delay replaces the merged
  // stream with one that uses the new pause.
  return delays_->SwitchMap([this](int delay) {
    return single_->MapTo(false).Merge(buffered_->MapTo(false)).Merge(ended_->MapTo(true).Delay(Seconds(delay)));
  });
}

void ReadyToDisplayProvider::InitializeController() {
  readyToDisplay_ = true;
  readiness_->Subscribe(*this, [this](bool ready) { readyToDisplay_ = ready; });
}

Observable<std::string> SingleNotificationStream::Describe() {
  return source_
      ->Filter([this](const std::string& uid) {
        return accept_->AcceptFriendOnlineNotification() && ready_->ReadyToDisplay() &&
               !recently_->WasRecentlyNotifiedToPlayer(uid);
      })
      .Do([this](const std::string& uid) { recently_->NotifiedToPlayer(uid); });
}

void BufferedNotificationStream::MyInitialize() {
  source_->Subscribe(*this, [this](const std::string& uid) { Collect(uid); });
}

Observable<std::vector<std::string>> BufferedNotificationStream::Describe() {
  return rx::Create<std::vector<std::string>>([this](Observer<std::vector<std::string>> out) {
    out_ = out;
    readiness_->Subscribe(out.Life(), [this](bool ready) {
      // Not ready means a toast has begun: open a window, or queue one if another is still
      // running. Ready hands over the running window and does nothing when none runs.
      if (!ready) {
        if (running_) {
          ++queued_;
        } else {
          Start();
        }
      } else if (running_) {
        // A window that stopped at its limit waited for this; one still collecting stops now.
        collecting_ = false;
        HandOver();
      }
    });
  });
}

void BufferedNotificationStream::Start() {
  running_ = collecting_ = true;
  collected_.clear();
}

void BufferedNotificationStream::Collect(const std::string& uid) {
  if (!running_ || !collecting_) return;
  collected_.push_back(uid);
  // Repeated ids count towards the limit, since they are dropped only in HandOver. The 99th id
  // closes the window, which then waits for readiness unless it is already there.
  if (static_cast<int>(collected_.size()) < MaxBufferedNotificationsHardLimit) return;
  collecting_ = false;
  if (ready_->ReadyToDisplay()) HandOver();
}

void BufferedNotificationStream::HandOver() {
  const auto ids = std::exchange(collected_, {});
  if (accept_->AcceptFriendOnlineNotification()) {
    std::vector<std::string> announced;
    for (const std::string& uid : ids) {
      // For ids a, b, a with b announced a short while ago, only one a is left.
      if (!recently_->WasRecentlyNotifiedToPlayer(uid) && !std::ranges::count(announced, uid)) announced.push_back(uid);
    }
    if (!announced.empty()) {
      for (const std::string& uid : announced) recently_->NotifiedToPlayer(uid);
      // The toast that this starts queues the next window, which starts once this one has finished.
      if (out_) out_->OnNext(announced);
    }
  }
  // Cleared after OnNext because the toast's not-ready signal must still find this window running
  // and be queued; the queued window is then opened here.
  running_ = false;
  if (queued_ > 0) {
    --queued_;
    Start();
  }
}

Observable<Unit> DisplayAnimationStartedStream::Describe() {
  return dispatcher_->OnBaseLayerFriendOnlineNotificationCanvasOpenEnter.Observe();
}

Observable<Unit> DisplayAnimationEndedStream::Describe() {
  return dispatcher_->OnBaseLayerFriendOnlineNotificationCanvasClosedEnter.Observe();
}

}  // namespace zedivi::social
