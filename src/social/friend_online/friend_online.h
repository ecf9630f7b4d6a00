#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/di/container.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"

// Which friends who come online the lobby announces, and when: the server's switch, the player's option, a quiet
// period for each friend, and a pause between two toasts, with the friends who come meanwhile announced together.

namespace zedivi::users {
struct IAcceptFriendOnlineNotificationProvider;
}
namespace zedivi::animbind {
class FriendOnlineNotificationCanvasAnimationControllerDispatcher;
}

namespace zedivi::social {

/// The id of the toast's animator, its receiver and its dispatcher.
inline constexpr char kFriendOnlineNotification[] = "FriendOnlineNotification";

/// The user ids of friends as they come online, while the server has the announcements on.
struct IFriendBecomeOnlineNotificationSream : virtual IObservable<std::string> {};

/// The server's switch of the announcements.
struct IIsActiveProvider {
  virtual ~IIsActiveProvider() = default;
  virtual bool IsActive() const = 0;
};
struct IIsActiveSetter {
  virtual ~IIsActiveSetter() = default;
  virtual void SetIsActive(bool active) = 0;
};

class IsActiveProvider final : public Implements<IIsActiveProvider, IIsActiveSetter> {
 public:
  bool IsActive() const override { return isActive_; }
  void SetIsActive(bool active) override { isActive_ = active; }

 private:
  bool isActive_ = false;
};

/// The pause, in seconds, between a toast's end and the next one.
struct IDelayBetweenNotificationsStream : virtual IObservable<int> {};
struct IDelayBetweenNotificationsSetter {
  virtual ~IDelayBetweenNotificationsSetter() = default;
  virtual void SetDelayBetweenNotifications(int delay) = 0;
};

/// Each value goes to the subscribers of the moment; none is replayed.
class DelayBetweenNotificationsStream final
    : public SubjectStream<int, IDelayBetweenNotificationsStream, IDelayBetweenNotificationsSetter> {
 public:
  void SetDelayBetweenNotifications(int delay) override { OnNext(delay); }
};

struct IWasRecentlyNotifiedToPlayerResolver {
  virtual ~IWasRecentlyNotifiedToPlayerResolver() = default;
  virtual bool WasRecentlyNotifiedToPlayer(const std::string& uid) const = 0;
  virtual void NotifiedToPlayer(const std::string& uid) = 0;
};
struct IDelayBetweenSameUserNotificationsSetter {
  virtual ~IDelayBetweenSameUserNotificationsSetter() = default;
  virtual void SetDelayBetweenSameUserNotifications(int delay) = 0;
};

/// When each friend was last announced. It is bound for the whole run, so the quiet period outlasts a game.
class WasRecentlyNotifiedToPlayerResolver final
    : public Implements<IWasRecentlyNotifiedToPlayerResolver, IDelayBetweenSameUserNotificationsSetter> {
 public:
  bool WasRecentlyNotifiedToPlayer(const std::string& uid) const override;
  void NotifiedToPlayer(const std::string& uid) override { notified_[uid] = UtcNow(); }
  void SetDelayBetweenSameUserNotifications(int delay) override { delayBetweenSameUserNotifications_ = delay; }

 private:
  std::map<std::string, WallTime> notified_;
  int delayBetweenSameUserNotifications_ = 99;
};

/// Binds the resolver in the project's context.
struct WasRecentlyNotifiedToPlayerInstaller {
  static void InstallBindings(Container& container);
};

/// Friends to announce alone.
struct ISingleNotificationStream : virtual IObservable<std::string> {};
/// Friends to announce together: distinct ids, at least one.
struct IBufferedNotificationStream : virtual IObservable<std::vector<std::string>> {};
/// False as a toast starts; true the pause after one has closed.
struct IReadyToDisplayStream : virtual IObservable<bool> {};
struct IReadyToDisplayProvider {
  virtual ~IReadyToDisplayProvider() = default;
  virtual bool ReadyToDisplay() const = 0;
};
/// The toast's animator entering its opening state, and its closed one.
struct IDisplayAnimationStartedStream : virtual IObservable<Unit> {};
struct IDisplayAnimationEndedStream : virtual IObservable<Unit> {};

class ReadyToDisplayStream final : public AbstractHotStream<bool, IReadyToDisplayStream> {
  Observable<bool> Describe() override;

  Inject<ISingleNotificationStream> single_;
  Inject<IBufferedNotificationStream> buffered_;
  Inject<IDisplayAnimationEndedStream> ended_;
  Inject<IDelayBetweenNotificationsStream> delays_;
};

/// Ready at first, then as the readiness says.
class ReadyToDisplayProvider final : public AbstractController, public Implements<IReadyToDisplayProvider> {
 public:
  bool ReadyToDisplay() const override { return readyToDisplay_; }

 private:
  void InitializeController() override;

  Inject<IReadyToDisplayStream> readiness_;
  bool readyToDisplay_ = true;
};

class SingleNotificationStream final : public AbstractHotStream<std::string, ISingleNotificationStream> {
  Observable<std::string> Describe() override;

  Inject<users::IAcceptFriendOnlineNotificationProvider> accept_;
  Inject<IFriendBecomeOnlineNotificationSream> source_;
  Inject<IReadyToDisplayProvider> ready_;
  Inject<IWasRecentlyNotifiedToPlayerResolver> recently_;
};

/// Gathers the friends who come online while a toast shows and during the pause after it, one window at a time.
class BufferedNotificationStream final
    : public AbstractHotStream<std::vector<std::string>, IBufferedNotificationStream> {
 public:
  static constexpr int MaxBufferedNotificationsHardLimit = 99;

  /// Listens to the friends before anything else does, so that a window opened by an announcement misses the friend
  /// announced.
  void MyInitialize();

 private:
  Observable<std::vector<std::string>> Describe() override;
  void Collect(const std::string& uid);
  void Start();
  /// Gives the window's friends that are left after the filters, then lets the next window start.
  void HandOver();

  Inject<users::IAcceptFriendOnlineNotificationProvider> accept_;
  Inject<IFriendBecomeOnlineNotificationSream> source_;
  Inject<IReadyToDisplayProvider> ready_;
  Inject<IWasRecentlyNotifiedToPlayerResolver> recently_;
  Inject<IReadyToDisplayStream> readiness_;
  std::optional<Observer<std::vector<std::string>>> out_;
  bool running_ = false, collecting_ = false;
  /// The windows waiting for the running one to finish.
  int queued_ = 0;
  std::vector<std::string> collected_;
};

class DisplayAnimationStartedStream final : public AbstractHotStream<Unit, IDisplayAnimationStartedStream> {
  Observable<Unit> Describe() override;

  Inject<animbind::FriendOnlineNotificationCanvasAnimationControllerDispatcher> dispatcher_{kFriendOnlineNotification};
};

class DisplayAnimationEndedStream final : public AbstractHotStream<Unit, IDisplayAnimationEndedStream> {
  Observable<Unit> Describe() override;

  Inject<animbind::FriendOnlineNotificationCanvasAnimationControllerDispatcher> dispatcher_{kFriendOnlineNotification};
};

}  // namespace zedivi::social
