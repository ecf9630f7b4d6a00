#pragma once

#include <array>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/canvas/text_field.h"
#include "foundation/components/component_disposable.h"
#include "game/friend_requests.h"
#include "lists/collection_managers.h"
#include "lists/infinite_scroll.h"
#include "protocol/messages/relationship.h"
#include "ui/kit.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::table {

/// One friend of the list. The mark of an invitation lasts until the list is refreshed.
struct PlayWithFriendUser {
  std::string Uid;
  protocol::EFriendStatus Status = protocol::EFriendStatus::Offline;
  bool Invited = false;
};
using PlayWithFriendUserPtr = std::shared_ptr<PlayWithFriendUser>;

inline constexpr char kSearchInputField[] = "InGame/PlayWithFriends/SearchInputField";
inline constexpr char kSearchIcon[] = "InGame/PlayWithFriends/SearchIcon";

class PlayWithFriendsExposer;
/// One row.
using PlayWithFriendsExposerEvent = lists::RowEvent<PlayWithFriendsExposer>;
/// The row views, in the order of their places.
using PlayWithFriendsArrayEvent = lists::RowsEvent<PlayWithFriendsExposer>;

/// A friend's row, given to one friend after another as the list scrolls.
class PlayWithFriendsExposer final : public ComponentDisposable, public lists::IExposeTransform {
 public:
  bool Active() const { return GetNode().IsActiveSelf(); }
  void SetActive(bool active) { GetNode().SetActive(active); }
  const PlayWithFriendUserPtr& FriendUser() const { return friendUser_; }
  void SetFriendUser(PlayWithFriendUserPtr user);
  /// The invite button, as the friend's mark says.
  void SetInvited();
  void SetZediviFriendInfo();
  void SetName(const std::string& friendName);
  void SetPicture(const users::AvatarSpriteInfo& spriteInfo) { avatar->SetAvatarInfo(spriteInfo); }
  void ShowProfile() const;
  void InviteToPlay() { inviteFriend.Invoke(*this); }

  /// Every text that shows the friend's name, under either of the two names' nodes.
  std::vector<Ref<Text>> name;
  Ref<Node> zediviFriendName, facebookFriendName;
  Ref<ui::UserAvatarExposer> avatar;
  /// Its picture by `EFriendStatus`.
  Ref<Image> connectionStatus;
  std::array<Sprite, 3> connectionStatusImages;
  /// Dimmer, both of them, while the friend is offline.
  Ref<Shape> userInfoBackground, inviteButtonBackground;
  Color onlineUserInfoBackgroundColor, offlineUserInfoBackgroundColor;
  Color onlineInviteButtonBackgroundColor, offlineInviteButtonBackgroundColor;
  Ref<Image> seeProfileImage;
  /// What the invite button shows before the invitation, and once it has been accepted.
  Ref<Node> inviteButtonSend, inviteButtonSent;
  Ref<ui::BaseButtonScale> inviteToPlayButton, showProfileButton;
  PlayWithFriendsExposerEvent inviteFriend;

 private:
  void MyInitialize() override;

  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IAvatarSpriteInfoStream> avatarReceivedStream_;
  InjectOptional<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  PlayWithFriendUserPtr friendUser_;
};

/// A few row views, moved from one end of the list to the other as it scrolls.
class PlayWithFriendsInfiniteScroll final : public lists::AInfiniteScrollScript<PlayWithFriendsExposer> {};
static_assert(std::is_same_v<decltype(PlayWithFriendsInfiniteScroll::OnInitialized), PlayWithFriendsArrayEvent>);
static_assert(
    std::is_same_v<decltype(PlayWithFriendsInfiniteScroll::OnRepositionedFirst), PlayWithFriendsExposerEvent>);

/// The friends that the list shows, and what each row view shows of them. It sizes the content by the friends, and
/// every refresh and every closing put the list back at its top, with the row views in their first order and places.
class PlayWithFriendsListManager final
    : public lists::AFiniteScrollCollectionManagerScript<PlayWithFriendsExposer, PlayWithFriendUserPtr> {
  using Base = lists::AFiniteScrollCollectionManagerScript<PlayWithFriendsExposer, PlayWithFriendUserPtr>;

 public:
  using Rows = std::vector<Ref<PlayWithFriendsExposer>>;

  /// Shown from the top; kept until the list has laid out its views.
  void SetFriends(std::vector<PlayWithFriendUserPtr> friends);
  /// Takes the views that the list has laid out. The first time, it shows the friends given before.
  void InitializeCollection(Rows& rows) override;
  /// The row views in their first order; nothing before the list has laid them out.
  const std::optional<Rows>& VisibleItems() const { return visibleItems_; }
  const std::vector<Vec2>& InitialItemsPosition() const { return initialItemsPosition_; }
  float ItemHeight() const { return itemHeight_; }

  Ref<ScrollView> scrollRect;
  /// Between two rows, and what the content has besides its rows.
  float spacing = 0, decalY = 0;

 protected:
  /// The friend at `index` in the row view; a view past the ends is hidden.
  void ApplyConversion(PlayWithFriendsExposer& row, int index) override;

 private:
  void OnDisabled() override;
  /// The content at its top, and the row views back in their first order and places.
  void BackToTop();

  bool given_ = false;
  std::optional<Rows> visibleItems_;
  /// The list's own views, which it reorders as it scrolls.
  Rows* scrolled_ = nullptr;
  std::vector<Vec2> initialItemsPosition_;
  float itemHeight_ = 0;
};

/// Those who are online, then those playing, then the rest, each by name.
class PlayWithFriendsZediviFriendsScript final : public ComponentDisposable, public game::IFriendsAndStatusView {
 public:
  /// Asks the server again, with the search emptied.
  void GetZediviFriends();
  void HandleFriendsAndStatusAnswer(const protocol::FriendsAndStatusAnswer& answer) override;
  void DisplayFriends();
  void SortFriends(std::vector<protocol::FriendsAndStatus>& group) const;
  void AddToFriendsList(const std::vector<protocol::FriendsAndStatus>& group);
  void SearchFromEndEditEvent(const std::string& text) { Search(text); }

  Ref<TextField> searchField;
  Ref<PlayWithFriendsListManager> listManager;
  Event<> GetFriendsAndStatusEvent;
  /// With how many there are, and how many of them online.
  Event<int, int> UpdateZediviFriendsCount;
  Event<bool> showSpinner;

 private:
  void OnEnabled() override { GetZediviFriends(); }
  void OnDisabled() override;
  void OnDestroyed() override {
    fetching_.End();
    ComponentDisposable::OnDestroyed();
  }
  void MyInitialize() override;
  void Search(const std::string& text) const;
  Task<> FetchNames(std::vector<std::string> ids);
  std::string NameOf(const std::string& uid) const;

  Inject<ui::InputFieldManager> searchByNameInputField_{kSearchInputField};
  Inject<Button> searchIcon_{kSearchIcon};
  Inject<users::IUsersInformationService> usersInformationService_;
  std::vector<protocol::FriendsAndStatus> onlineFriends_, playingFriends_, offlineFriends_;
  std::vector<PlayWithFriendUserPtr> friendsList_;
  Lifetime fetching_;
};

struct FriendsList {
  PlayWithFriendsZediviFriendsScript& friends;
  /// Every row view, which the panel hears.
  const std::vector<Ref<PlayWithFriendsExposer>>& rows;
};
FriendsList BuildFriendsList(Node& screen);

}  // namespace zedivi::table
