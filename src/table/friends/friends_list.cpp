#include "table/friends/friends_list.h"

#include <algorithm>

#include "engine/io/text.h"
#include "table/view_support.h"
#include "ui/icons.h"
#include "ui/widgets/input_field.h"

namespace zedivi::table {
namespace {

using protocol::EFriendStatus;
using protocol::FriendsAndStatus;

constexpr float kRowHeight = 84;

struct Presence {
  const char* key;
  Color color;
  /// The row's plate and its invite button: a friend who is offline is dimmer.
  Color plate;
  ButtonLook invite;
};

constexpr Color kOnlinePlate = theme::kFieldShape.fill.top;
constexpr Color kOfflinePlate = kOnlinePlate.WithAlpha(0.45f);

/// By `EFriendStatus`.
constexpr Presence kPresences[] = {{"PLAY_WITH_FRIENDS_OFFLINE", theme::kMuted, kOfflinePlate, ButtonLook::Secondary},
                                   {"PLAY_WITH_FRIENDS_ONLINE", theme::kMint, kOnlinePlate, ButtonLook::Primary},
                                   {"PLAY_WITH_FRIENDS_PLAYING", theme::kGold, kOnlinePlate, ButtonLook::Primary}};

PlayWithFriendsExposer& BuildFriendRow(Node& root) {
  Shape& plate = ui::Plate(root, "Friend", theme::kFieldShape, Stretch({0, 0, 0, theme::kSpaceSmall}));
  Node& node = plate.GetNode();
  auto& row = root.Add<PlayWithFriendsExposer>();
  row.plate = plate;
  row.avatar = ui::BuildUserAvatar(node, MiddleLeft({16, 0}, {56, 56}));
  row.name = ui::Label(node, "Name", "", theme::kName, TopLeft({92, 10}, {300, 30}), TextAlign::Left);
  row.status = ui::Label(node, "Status", "", theme::kCaption, TopLeft({92, 40}, {300, 26}), TextAlign::Left);
  row.inviteToPlayButton = ui::TextButton(node, "Invite", Localize("PLAY_WITH_FRIENDS_INVITE"), ButtonLook::Primary,
                                          MiddleRight({12, 0}, {160, 58}));
  row.inviteToPlayButton->Clicked().Connect(row, &PlayWithFriendsExposer::InviteToPlay);
  row.showProfileButton = ui::IconButton(node, "ShowProfile", ui::icons::kPerson, MiddleRight({184, 0}, ui::kKnobSize));
  row.showProfileButton->Clicked().Connect(row, &PlayWithFriendsExposer::ShowProfile);
  return row;
}

}  // namespace

void PlayWithFriendsExposer::MyInitialize() {
  avatarReceivedStream_->Subscribe(*this, [this](const users::AvatarSpriteInfoPtr& received) {
    if (friendUser_ && received->Uid == friendUser_->Uid) avatar->SetAvatarInfo(*received);
  });
}

void PlayWithFriendsExposer::SetFriendUser(PlayWithFriendUserPtr user) {
  friendUser_ = std::move(user);
  // The rows keep the names that the journeys and the player's tools look for.
  plate->GetNode().SetName("Friend" + friendUser_->Uid);
  SetInvited();
  SetZediviFriendInfo();
}

void PlayWithFriendsExposer::SetInvited() {
  const bool invited = friendUser_ && friendUser_->Invited;
  inviteToPlayButton->SetInteractable(!invited);
  inviteToPlayButton->SetLabel(Localize(invited ? "PLAY_WITH_FRIENDS_INVITED" : "PLAY_WITH_FRIENDS_INVITE"));
}

void PlayWithFriendsExposer::SetZediviFriendInfo() {
  name->SetText(usersInformationService_->GetUserInformation(friendUser_->Uid)->Name);
  avatar->SetAvatarInfo(*usersAvatarService_->GetUserAvatarInfo(friendUser_->Uid));
  const Presence& presence = kPresences[static_cast<int>(friendUser_->Status)];
  status->SetText(Localize(presence.key));
  status->SetColor(presence.color);
  plate->SetFill(presence.plate);
  inviteToPlayButton->SetLook(presence.invite);
}

void PlayWithFriendsExposer::ShowProfile() const {
  if (wantToShowPlayerProfileSetter_ && friendUser_) wantToShowPlayerProfileSetter_->Show(friendUser_->Uid);
}

void PlayWithFriendsListManager::SetFriends(std::vector<PlayWithFriendUserPtr> friends) {
  items_ = friends;
  given_ = true;
  if (visibleItems_) scrollRect->RepopulateList(std::move(friends));
}

void PlayWithFriendsListManager::InitializeCollection(std::vector<Ref<PlayWithFriendsExposer>>& rows) {
  const bool first = !visibleItems_;
  visibleItems_ = rows;
  if (first && given_) SetFriends(items_);
}

void PlayWithFriendsListManager::ApplyConversion(PlayWithFriendsExposer& row, int index) const {
  if (index < 0 || index >= std::ssize(items_)) return row.GetNode().SetActive(false);
  row.GetNode().SetActive(true);
  row.SetFriendUser(items_[index]);
}

void PlayWithFriendsZediviFriendsScript::MyInitialize() {
  // The pictogram only leads into the field.
  searchIcon_->onClick.Connect(*this, [this] { searchByNameInputField_->InputField().StartEditing(); });
}

void PlayWithFriendsZediviFriendsScript::GetZediviFriends() {
  if (GetNode().IsActiveInHierarchy()) showSpinner.Invoke(true);
  friendsList_.clear();
  searchField->SetText("");
  GetFriendsAndStatusEvent.Invoke();
}

void PlayWithFriendsZediviFriendsScript::OnDisabled() {
  friendsList_.clear();
  searchField->SetText("");
}

void PlayWithFriendsZediviFriendsScript::HandleFriendsAndStatusAnswer(const protocol::FriendsAndStatusAnswer& answer) {
  onlineFriends_.clear();
  playingFriends_.clear();
  offlineFriends_.clear();
  std::vector<std::string> ids;
  for (const FriendsAndStatus& entry : answer.Friends) {
    ids.push_back(entry.FriendId);
    if (entry.Status == static_cast<int>(EFriendStatus::Online)) onlineFriends_.push_back(entry);
    if (entry.Status == static_cast<int>(EFriendStatus::Playing)) playingFriends_.push_back(entry);
    if (entry.Status == static_cast<int>(EFriendStatus::Offline)) offlineFriends_.push_back(entry);
  }
  UpdateZediviFriendsCount.Invoke(static_cast<int>(answer.Friends.size()), static_cast<int>(onlineFriends_.size()));
  fetching_.Renew();
  FetchNames(std::move(ids)).Forget(fetching_);
  if (GetNode().IsActiveInHierarchy()) DisplayFriends();
}

Task<> PlayWithFriendsZediviFriendsScript::FetchNames(std::vector<std::string> ids) {
  co_await usersInformationService_->GetUsersInformationTask(std::move(ids), fetching_.Token());
  DisplayFriends();
}

std::string PlayWithFriendsZediviFriendsScript::NameOf(const std::string& uid) const {
  return usersInformationService_->GetUserInformation(uid)->Name;
}

void PlayWithFriendsZediviFriendsScript::DisplayFriends() {
  if (GetNode().IsActiveInHierarchy()) showSpinner.Invoke(false);
  friendsList_.clear();
  for (auto* group : {&onlineFriends_, &playingFriends_, &offlineFriends_}) {
    SortFriends(*group);
    AddToFriendsList(*group);
  }
  Search(searchField->GetText());
}

void PlayWithFriendsZediviFriendsScript::SortFriends(std::vector<FriendsAndStatus>& group) const {
  const auto before = [](const std::string& a, const std::string& b) { return CultureCompare(a, b) < 0; };
  std::ranges::stable_sort(group, before, [this](const FriendsAndStatus& entry) { return NameOf(entry.FriendId); });
}

void PlayWithFriendsZediviFriendsScript::AddToFriendsList(const std::vector<FriendsAndStatus>& group) {
  for (const FriendsAndStatus& entry : group) {
    friendsList_.push_back(std::make_shared<PlayWithFriendUser>(
        PlayWithFriendUser{entry.FriendId, static_cast<EFriendStatus>(entry.Status), false}));
  }
}

void PlayWithFriendsZediviFriendsScript::Search(const std::string& text) const {
  if (!listManager) return;
  if (text.empty()) return listManager->SetFriends(friendsList_);
  const std::string wanted = ToLower(text);
  std::vector<PlayWithFriendUserPtr> found;
  for (const auto& user : friendsList_) {
    if (ToLower(NameOf(user->Uid)).find(wanted) != std::string::npos) found.push_back(user);
  }
  listManager->SetFriends(std::move(found));
}

PlayWithFriendsZediviFriendsScript& BuildFriendsList(Node& screen) {
  auto& list = screen.Add<PlayWithFriendsZediviFriendsScript>();
  auto& search =
      ui::BuildInputField(screen, "Search", Localize("PLAY_WITH_FRIENDS_SEARCH"), TopBand(56), ui::icons::kSearch);
  list.searchField = search.InputField();
  list.searchField->onEndEdit.Connect(list, &PlayWithFriendsZediviFriendsScript::SearchFromEndEditEvent);
  Node& icon = *search.GetNode().Find("Icon");
  icon.Add<HitArea>().minHitSize = ui::kKnobSize;
  Container& context = screen.AddContext();
  context.BindInstance(search).WithId(kSearchInputField);
  context.BindInstance(icon.Add<Button>()).WithId(kSearchIcon);

  auto& manager = screen.Add<PlayWithFriendsListManager>();
  manager.scrollRect = lists::AddRowsList<PlayWithFriendsInfiniteScroll, PlayWithFriendsExposer, PlayWithFriendUserPtr>(
      screen, "Rows", Stretch({.top = 66}), kRowHeight + theme::kSpaceSmall, BuildFriendRow,
      [&manager](PlayWithFriendsExposer& row, const PlayWithFriendUserPtr&, int index) {
        manager.ApplyConversion(row, index);
      });
  manager.scrollRect->OnInitialized.Connect(manager, &PlayWithFriendsListManager::InitializeCollection);
  list.listManager = manager;
  return list;
}

}  // namespace zedivi::table
