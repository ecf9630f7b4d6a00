#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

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
/// The row views in sight, in the order of their rows.
using PlayWithFriendsArrayEvent = lists::RowsEvent<PlayWithFriendsExposer>;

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

  /// Named after the friend shown; dimmer, as is the invite button, while the friend is offline.
  Ref<Shape> plate;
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
/// friend as the list scrolls. Each view, as it is made, is told on `RowMade`; the views in sight, on `OnInitialized`
/// (a `PlayWithFriendsArrayEvent`), once its first layout is done and each time it shows its rows from the first.
class PlayWithFriendsInfiniteScroll final
    : public lists::PlainItemAsyncList<PlayWithFriendsExposer, PlayWithFriendUserPtr>,
      public lists::MadeRows<PlayWithFriendsExposer> {};
static_assert(std::is_same_v<decltype(PlayWithFriendsInfiniteScroll::OnInitialized), PlayWithFriendsArrayEvent>);

/// The friends that the list shows, and what each row view in sight shows of them.
class PlayWithFriendsListManager final : public Component {
 public:
  /// Shown from the top; kept until the list has laid out its views.
  void SetFriends(std::vector<PlayWithFriendUserPtr> friends);
  /// Takes the views that the list has laid out. The first time, it shows the friends given before.
  void InitializeCollection(std::vector<Ref<PlayWithFriendsExposer>>& rows);
  /// The friend at `index` in the row view, or nothing in a view past the ends.
  void ApplyConversion(PlayWithFriendsExposer& row, int index) const;
  const std::vector<PlayWithFriendUserPtr>& Items() const { return items_; }
  /// The views in sight as the list last showed its rows from the first; nothing before its first layout.
  const std::optional<std::vector<Ref<PlayWithFriendsExposer>>>& VisibleItems() const { return visibleItems_; }

  Ref<PlayWithFriendsInfiniteScroll> scrollRect;

 private:
  std::vector<PlayWithFriendUserPtr> items_;
  bool given_ = false;
  std::optional<std::vector<Ref<PlayWithFriendsExposer>>> visibleItems_;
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
