#include "table/friends/friends_list.h"

#include "engine/io/text.h"
#include "table/view_support.h"
#include "ui/icons.h"
#include "ui/widgets/input_field.h"

namespace zedivi::table {
namespace {

using protocol::FriendsAndStatus;

struct Presence {
  int order;
  const char* key;
  Color color;
};

/// By `EFriendStatus`.
constexpr Presence kPresences[] = {{2, "PLAY_WITH_FRIENDS_OFFLINE", theme::kMuted},
                                   {0, "PLAY_WITH_FRIENDS_ONLINE", theme::kMint},
                                   {1, "PLAY_WITH_FRIENDS_PLAYING", theme::kGold}};

}  // namespace

void PlayWithFriendsExposer::MyInitialize() {
  avatar->SetAvatarInfo(*usersAvatarService_->GetUserAvatarInfo(Uid));
  avatarReceivedStream_->Subscribe(*this, [this](const users::AvatarSpriteInfoPtr& received) {
    if (received->Uid == Uid) avatar->SetAvatarInfo(*received);
  });
}

void PlayWithFriendsExposer::ShowProfile() const {
  if (wantToShowPlayerProfileSetter_) wantToShowPlayerProfileSetter_->Show(Uid);
}

void PlayWithFriendsExposer::SetInvited() {
  inviteToPlayButton->SetInteractable(false);
  inviteToPlayButton->SetLabel(Localize("PLAY_WITH_FRIENDS_INVITED"));
}

void PlayWithFriendsZediviFriendsScript::HandleFriendsAndStatusAnswer(const protocol::FriendsAndStatusAnswer& answer) {
  friends_ = answer.Friends;
  std::erase_if(friends_, [](const FriendsAndStatus& entry) {
    return entry.Status < 0 || entry.Status >= std::ssize(kPresences);
  });
  const auto online =
      std::ranges::count(friends_, static_cast<int>(protocol::EFriendStatus::Online), &FriendsAndStatus::Status);
  UpdateZediviFriendsCount.Invoke(static_cast<int>(answer.Friends.size()), static_cast<int>(online));
  searchField->SetText("");
  DisplayFriends();
  fetching_.Renew();
  FetchNames().Forget(fetching_);
}

Task<> PlayWithFriendsZediviFriendsScript::FetchNames() {
  std::vector<std::string> unknown;
  for (const auto& entry : friends_) {
    if (!usersInformationService_->GetUserInformation(entry.FriendId)->InfoReceive) unknown.push_back(entry.FriendId);
  }
  if (unknown.empty()) co_return;
  co_await usersInformationService_->GetUsersInformationTask(unknown, fetching_.Token());
  DisplayFriends();
}

std::string PlayWithFriendsZediviFriendsScript::NameOf(const FriendsAndStatus& entry) const {
  return usersInformationService_->GetUserInformation(entry.FriendId)->Name;
}

void PlayWithFriendsZediviFriendsScript::DisplayFriends() {
  std::ranges::sort(friends_, {}, [this](const FriendsAndStatus& entry) {
    return std::pair(kPresences[entry.Status].order, ToLower(NameOf(entry)));
  });
  for (auto* row : rows->GetAllInChildren<PlayWithFriendsExposer>()) row->GetNode().Destroy();
  const std::string wanted = ToLower(searchField->GetText());
  Instantiate([&] {
    for (const auto& entry : friends_) {
      if (ToLower(NameOf(entry)).find(wanted) != std::string::npos) AddRow(entry);
    }
  });
}

void PlayWithFriendsZediviFriendsScript::AddRow(const FriendsAndStatus& entry) {
  const Presence& presence = kPresences[entry.Status];
  Node& node = ui::Plate(*rows, "Friend" + entry.FriendId, theme::kFieldShape, Centered({0, 84})).GetNode();
  auto& row = node.Add<PlayWithFriendsExposer>();
  row.Uid = entry.FriendId;
  row.avatar = ui::BuildUserAvatar(node, MiddleLeft({16, 0}, {56, 56}));
  ui::Label(node, "Name", NameOf(entry), theme::kName, TopLeft({92, 14}, {300, 30}), TextAlign::Left);
  ui::Label(node, "Status", Localize(presence.key), theme::kCaption.In(presence.color), TopLeft({92, 44}, {300, 26}),
            TextAlign::Left);
  row.inviteToPlayButton = ui::TextButton(node, "Invite", Localize("PLAY_WITH_FRIENDS_INVITE"), ButtonLook::Primary,
                                          MiddleRight({12, 2}, {160, 58}));
  row.inviteToPlayButton->Clicked().Connect(row, [this, &row] { inviteFriend.Invoke(row); });
  row.showProfileButton = ui::IconButton(node, "ShowProfile", ui::icons::kPerson, MiddleRight({184, 0}, ui::kKnobSize));
  row.showProfileButton->Clicked().Connect(row, &PlayWithFriendsExposer::ShowProfile);
}

PlayWithFriendsZediviFriendsScript& BuildFriendsList(Node& screen) {
  auto& list = screen.Add<PlayWithFriendsZediviFriendsScript>();
  list.searchField =
      ui::BuildInputField(screen, "Search", Localize("PLAY_WITH_FRIENDS_SEARCH"), TopBand(56), ui::icons::kSearch)
          .InputField();
  list.searchField->onEndEdit.Connect(list, &PlayWithFriendsZediviFriendsScript::DisplayFriends);
  list.rows = ui::ScrollingContent(screen, "Rows", Stretch({.top = 66}));
  list.rows->Add<ColumnLayout>(LineStyle{.spacing = theme::kSpaceSmall, .stretch = true});
  return list;
}

}  // namespace zedivi::table
