/*
 * Declares the controller behind the friend-online toast and the ids by which it finds its views.
 * The controller subscribes to the single and the buffered stream, runs each announcement as a
 * cancellable task, and drives the text, the avatar and the animator through injected references.
 * The installer has to bind the views under these same ids, as the injected fields look them up by
 * id.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "foundation/streams/controller.h"
#include "social/friend_online/friend_online.h"
#include "ui/kit.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"

namespace zedivi::users {
struct IAcceptFriendOnlineNotificationStream;
}
namespace zedivi::animbind {
class FriendOnlineNotificationCanvasAnimationControllerReceiver;
}
namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::social {

// The ids of the toast's views.
inline constexpr char kFriendOnlineNotificationTransform[] = "FriendOnlineNotificationTransform";
inline constexpr char kFriendOnlineNotificationImage[] = "FriendOnlineNotificationImage";
inline constexpr char kFriendOnlineNotificationText[] = "FriendOnlineNotificationText";
inline constexpr char kFriendOnlineNotificationCloseButton[] = "FriendOnlineNotificationCloseButton";

struct ISingleNotificationStream;
struct IBufferedNotificationStream;

/// How long a toast stays, in seconds.
struct INotificationDisplayDelaySetter {
  virtual ~INotificationDisplayDelaySetter() = default;
  virtual void SetNotificationDisplayDelay(int delay) = 0;
};

/// The toast of friends who came online: one friend with the avatar, or several named together. One shows at a time;
/// a newer one replaces it.
class FriendOnlineNotificationController final : public AbstractController,
                                                 public Implements<INotificationDisplayDelaySetter> {
 public:
  // Read when a toast begins its wait, so a change does not alter the wait already running.
  void SetNotificationDisplayDelay(int delay) override { displayDelay_ = delay; }

  // Both text builders are static: they depend on their arguments and the localization, not on the
  // toast being shown.
  static std::string GetNotificationTextFromUserName(const std::string& userName);
  static std::string GetNotificationTextFromUserNames(const std::vector<users::UserInformationPtr>& users);

 private:
  void InitializeController() override;
  // Cancels the running toast and returns the token for the next, so calling it is what makes a
  // newer toast replace an older one.
  CancellationToken NewToken();
  void StopCurrent();
  // The tasks take their arguments by value, because they go on after the stream's callback, and
  // the references it was given, have ended.
  Task<> SingleUserNotification(std::string uid, CancellationToken token);
  Task<> BufferedUsersNotification(std::vector<std::string> ids, CancellationToken token);
  Task<> SetAvatar(std::string uid, CancellationToken token);
  Task<> WaitForCloseTask(CancellationToken token);

  Inject<ISingleNotificationStream> singleNotificationStream_;
  Inject<IBufferedNotificationStream> bufferedNotificationStream_;
  // Watched during a toast, so that switching the option off closes the one on show.
  Inject<users::IAcceptFriendOnlineNotificationStream> acceptFriendOnlineNotificationStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarUpdateStream_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<Node> friendOnlineNotificationTransform_{kFriendOnlineNotificationTransform};
  Inject<animbind::FriendOnlineNotificationCanvasAnimationControllerReceiver> animatorControllerReceiver_{
      kFriendOnlineNotification};
  Inject<ui::UserAvatarExposer> friendOnlineNotificationImage_{kFriendOnlineNotificationImage};
  Inject<Text> friendOnlineNotificationText_{kFriendOnlineNotificationText};
  Inject<ui::KitButton> button_{kFriendOnlineNotificationCloseButton};
  // Zero until the setter is called.
  int displayDelay_ = 0;
  // Holds a value from NewToken until StopCurrent; empty means there is no toast to cancel.
  std::optional<CancellationSource> currentToken_;
};

/// Builds the toast over the lobby's screens and binds it, its streams and its controller.
void InstallFriendOnlineNotification(Node& root, Node& parent);

}  // namespace zedivi::social
