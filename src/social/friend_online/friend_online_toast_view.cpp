/*
 * Builds the toast once, as a tree of nodes under the given parent, and then publishes the parts
 * that other code drives. The bindings go into the root's container, each under an id of its own,
 * so users resolve them by type and id and need not know the tree. No text, avatar or click
 * handler is set here.
 */
#include "animbind/friend_online_notification_canvas_animation_controller.h"
#include "social/friend_online/friend_online.h"
#include "social/friend_online/friend_online_toast.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace zedivi::social {
namespace {

using namespace ui;

// The avatar's 76 leaves 14 above and below it in the toast's 104: (104 - 76) / 2.
constexpr Vec2 kToastSize{660, 104};
constexpr float kAvatarSize = 76;

}  // namespace

void InstallFriendOnlineNotification(Node& root, Node& parent) {
  // Under the top bar, over the screens; it drops a little as it opens.
  Node& toast = parent.AddChild("FriendOnlineNotification",
                                TopCenter({0, theme::kTopBarHeight + theme::kSpaceSmall}, kToastSize));
  auto [receiver, events] = animbind::AddAnimator<animbind::FriendOnlineNotificationCanvasAnimationController>(toast);
  Plate(toast, "Panel", theme::kPanelShape, Stretch());
  Node& picture = toast.AddChild("Picture", MiddleLeft({theme::kSpace, 0}, {kAvatarSize, kAvatarSize}));
  // Friends announced together have the group's sign; one friend's avatar covers it.
  Icon(picture, icons::kFriends, Centered({44, 44}), theme::kMint);
  // The avatar sits in a node of its own, apart from the sign. That node is bound too, so it can
  // be hidden to uncover the sign.
  Node& single = picture.AddChild("Single", Stretch());
  auto& avatar = BuildUserAvatar(single, Stretch());
  auto& text = Label(toast, "Text", "", theme::kBody,
                     Stretch({kAvatarSize + 2 * theme::kSpace, theme::kSpaceSmall,
                              theme::kTouchTarget + theme::kSpaceSnug, theme::kSpaceSmall}),
                     TextAlign::Left);
  auto& close = IconButton(toast, "Close", icons::kClose, MiddleRight({theme::kSpaceSmall, 0}, kKnobSize));

  // These bindings hold references into the tree just built.
  Container& context = root.Context();
  context.BindInstance(*receiver).WithId(kFriendOnlineNotification);
  context.BindInstance(*events).WithId(kFriendOnlineNotification);
  context.BindInstance(single).WithId(kFriendOnlineNotificationTransform);
  context.BindInstance(avatar).WithId(kFriendOnlineNotificationImage);
  context.BindInstance(text).WithId(kFriendOnlineNotificationText);
  context.BindInstance(close).WithId(kFriendOnlineNotificationCloseButton);
}

}  // namespace zedivi::social
