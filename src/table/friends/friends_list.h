#pragma once

#include <memory>

#include "engine/canvas/text_field.h"
#include "game/friend_requests.h"
#include "lists/item_async_list.h"
#include "lists/row_events.h"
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
using PlayWithFriendsExposerEvent = Event<Ref<PlayWithFriendsExposer>>;

/// A friend's row, given to one friend after another as the list scrolls.
class PlayWithFriendsExposer final : public Component {
 public:
  const PlayWithFriendUserPtr& FriendUser() const { return friendUser_; }
  void SetFriendUser(PlayWithFriendUserPtr user);
  /// The invite button, as the friend's mark says.
  void SetInvited();
  void SetZediviFriendInfo();
  void ShowProfile() const;
  void InviteToPlay() { inviteFriend.Invoke(*this); }

  /// Named after the friend shown.
  Ref<Node> plate;
  Ref<ui::UserAvatarExposer> avatar;
  Ref<Text> name, status;
  Ref<ui::KitButton> inviteToPlayButton, showProfileButton;
  PlayWithFriendsExposerEvent inviteFriend;

 private:
  void MyInitialize() override;

  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IAvatarSpriteInfoStream> avatarReceivedStream_;
  InjectOptional<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  PlayWithFriendUserPtr friendUser_;
};

/// The recycling list over the row views: it makes a view only for each row in sight, and binds it again to another
/// friend as the list scrolls. Each view, as it is made, is told on `RowMade`.
class PlayWithFriendsInfiniteScroll final
    : public lists::PlainItemAsyncList<PlayWithFriendsExposer, PlayWithFriendUserPtr>,
      public lists::MadeRows<PlayWithFriendsExposer> {};

/// The friends that the list shows, and what each row view in sight shows of them.
class PlayWithFriendsListManager final : public Component {
 public:
  /// Shown from the top.
  void SetFriends(std::vector<PlayWithFriendUserPtr> friends);
  /// The friend at `index` in the row view, or nothing in a view past the ends.
  void ApplyConversion(PlayWithFriendsExposer& row, int index) const;
  const std::vector<PlayWithFriendUserPtr>& Items() const { return items_; }

  Ref<PlayWithFriendsInfiniteScroll> scrollRect;

 private:
  std::vector<PlayWithFriendUserPtr> items_;
};

/// Those who are online, then those playing, then the rest, each by name.
class PlayWithFriendsZediviFriendsScript final : public Component, public game::IFriendsAndStatusView {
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
  void OnDestroyed() override { fetching_.End(); }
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

PlayWithFriendsZediviFriendsScript& BuildFriendsList(Node& screen);

}  // namespace zedivi::table
