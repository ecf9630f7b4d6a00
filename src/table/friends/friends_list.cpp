/*
 * Builds a searchable friends list and keeps it filled. Enabling the screen's script sends a
 * request event; the answer is split by presence, sorted by name and given to the list manager as
 * shared user objects. The manager sizes the scrolled content and puts those users into a handful
 * of row views, which are reused as the list scrolls. A search hands the manager a subset and
 * leaves the script's full list as it is. Friends may arrive before the row views are laid out, so
 * the manager keeps them until both are there.
 */
#include "table/friends/friends_list.h"

#include <algorithm>

#include "engine/io/text.h"
#include "lists/list_view.h"
#include "lists/recycling_list.h"
#include "table/view_support.h"
#include "ui/buttons/base_buttons.h"
#include "ui/icons.h"
#include "ui/widgets/input_field.h"

namespace zedivi::table {
namespace {

using protocol::EFriendStatus;
using protocol::FriendsAndStatus;

/// A row and the gap under it. The list keeps a row view for each line that its window shows, and two more.
constexpr float kRowPitch = 84 + theme::kSpaceSmall;
// Three lines in the window and the two spare ones.
constexpr int kRowViews = 5;
constexpr Vec2 kInviteSize{160, 58};

/// The two names, in their two nodes: the friend's name is given to both, and a row of this list shows the first.
void BuildNames(Node& node, PlayWithFriendsExposer& row) {
  // Both nodes take the same place, so only one of them may be active at a time.
  const Placement place = TopLeft({92, 0}, {300, 84});
  row.zediviFriendName = node.AddChild("ZediviName", place);
  row.facebookFriendName = node.AddChild("FacebookName", place);
  for (Node* names : {&*row.zediviFriendName, &*row.facebookFriendName}) {
    row.name.emplace_back(ui::Label(*names, "Name", "", theme::kName, MiddleLeft({0, 0}, {300, 30}), TextAlign::Left));
  }
  row.facebookFriendName->SetActive(false);
}

/// The invite button: its background takes the friend's presence, its face the invitation's state.
void BuildInvite(Node& node, PlayWithFriendsExposer& row) {
  Node& invite = node.AddChild("Invite", MiddleRight({12, 0}, kInviteSize));
  invite.Add<HitArea>().minHitSize = ui::kKnobSize;
  Shape& face = ui::Decoration(invite, "Background", theme::kGoldButton, Stretch({.bottom = theme::kButtonLip}));
  auto& button = invite.Add<Button>();
  button.target = face;
  button.face = face.GetNode();
  // Sent, it keeps the friend's colour: its face says that it takes no more taps.
  button.SetColors({.disabled = kWhite});
  auto& scale = invite.Add<ui::BaseButtonScale>();
  scale.root = invite;
  scale.button = button;
  scale.punchScale = {-0.03f, -0.03f};
  scale.punchDuration = theme::kPress.duration;
  row.inviteToPlayButton = scale;
  row.inviteButtonBackground = face;
  row.onlineInviteButtonBackgroundColor = kWhite;
  row.offlineInviteButtonBackgroundColor = kWhite.WithAlpha(0.5f);

  const theme::LabelStyle ink = theme::kButtonText.In(theme::kOnGold);
  row.inviteButtonSend = ui::Label(face.GetNode(), "Send", Localize("PLAY_WITH_FRIENDS_INVITE"), ink).GetNode();
  Node& sent = ui::Row(face.GetNode(), "Sent", Stretch(), theme::kSpaceTiny);
  ui::Icon(sent, ui::icons::kCheck, Centered({26, 26}), theme::kOnGold).SetStyle(theme::kSmallIcon.text);
  ui::Label(sent, "Label", Localize("PLAY_WITH_FRIENDS_INVITED"), ink.Sized(20), Centered({110, 30}));
  row.inviteButtonSent = sent;
}

PlayWithFriendsExposer& BuildFriendRow(Node& slot) {
  auto& row = slot.Add<PlayWithFriendsExposer>();
  // The list manager measures and moves a row through this node. It is the whole slot, with the
  // gap under the plate included, so row heights need no extra spacing.
  row.ExposedTransform = slot;
  Shape& plate = ui::Plate(slot, "Friend", theme::kFieldShape, Stretch({0, 0, 0, theme::kSpaceSmall}));
  row.userInfoBackground = plate;
  row.onlineUserInfoBackgroundColor = kWhite;
  row.offlineUserInfoBackgroundColor = kWhite.WithAlpha(0.45f);
  Node& node = plate.GetNode();
  row.avatar = ui::BuildUserAvatar(node, MiddleLeft({16, 0}, {56, 56}));
  // On the avatar's lower right, over its frame.
  row.connectionStatus = ui::Picture(node, "ConnectionStatus", "", BottomLeft({54, 8}, {22, 22}));
  // The status value is the index into both arrays, so a new status needs a picture, a larger
  // array and a place in this loop.
  for (const EFriendStatus status : {EFriendStatus::Offline, EFriendStatus::Online, EFriendStatus::Playing}) {
    constexpr const char* kPictures[] = {"table/presence_offline", "table/presence_online", "table/presence_playing"};
    row.connectionStatusImages[static_cast<int>(status)] = LoadSprite(kPictures[static_cast<int>(status)]);
  }
  BuildNames(node, row);
  BuildInvite(node, row);
  auto& profile = ui::IconButton(node, "ShowProfile", "", MiddleRight({184, 0}, ui::kKnobSize));
  row.showProfileButton = profile;
  row.seeProfileImage = ui::Picture(profile.face->GetNode(), "SeeProfile", "table/see_profile", Centered({34, 34}));
  row.seeProfileImage->SetColor(theme::kIvory);
  return row;
}

}  // namespace

void PlayWithFriendsExposer::MyInitialize() {
  inviteToPlayButton->OnClickAsObservable().Subscribe(Disposable, [this](Unit) { InviteToPlay(); });
  showProfileButton->OnClickAsObservable().Subscribe(Disposable, [this](Unit) { ShowProfile(); });
  avatarReceivedStream_->Subscribe(Disposable, [this](const users::AvatarSpriteInfoPtr& received) {
    // Rows pass from friend to friend, so a picture may arrive for someone this row no longer
    // shows. Comparing the ids drops it, and the null check covers a row that has had no friend
    // yet.
    if (friendUser_ && received->Uid == friendUser_->Uid) SetPicture(*received);
  });
}

// Overwrites everything that depends on the friend, since the row may still show the previous one.
// `user` must not be null: its id is read at once for the node's name.
void PlayWithFriendsExposer::SetFriendUser(PlayWithFriendUserPtr user) {
  friendUser_ = std::move(user);
  // The rows keep the names that the journeys and the player's tools look for.
  userInfoBackground->GetNode().SetName("Friend" + friendUser_->Uid);
  for (Node* shown : {&connectionStatus->GetNode(), &seeProfileImage->GetNode(), &*zediviFriendName}) {
    shown->SetActive(true);
  }
  facebookFriendName->SetActive(false);
  SetInvited();
  SetZediviFriendInfo();
}

// The mark lives in the shared user object, not in the row. An invited friend who scrolls out and
// comes back in another row view therefore still shows as invited.
void PlayWithFriendsExposer::SetInvited() {
  const bool invited = friendUser_ && friendUser_->Invited;
  inviteToPlayButton->SetInteractable(!invited);
  inviteButtonSend->SetActive(!invited);
  inviteButtonSent->SetActive(invited);
}

void PlayWithFriendsExposer::SetName(const std::string& friendName) {
  for (const Ref<Text>& text : name) text->SetText(friendName);
}

// Needs a friend to be set. The name and the picture are whatever the services hold at this
// moment; a picture that comes later reaches the row through the stream in MyInitialize.
void PlayWithFriendsExposer::SetZediviFriendInfo() {
  SetName(usersInformationService_->GetUserInformation(friendUser_->Uid)->Name);
  SetPicture(*usersAvatarService_->GetUserAvatarInfo(friendUser_->Uid));
  const int status = static_cast<int>(friendUser_->Status);
  connectionStatus->SetSprite(connectionStatusImages.at(status));
  // A friend who is playing gets the online colours; only the status picture tells the two apart.
  const bool offline = friendUser_->Status == EFriendStatus::Offline;
  userInfoBackground->SetColor(offline ? offlineUserInfoBackgroundColor : onlineUserInfoBackgroundColor);
  inviteButtonBackground->SetColor(offline ? offlineInviteButtonBackgroundColor : onlineInviteButtonBackgroundColor);
}

void PlayWithFriendsExposer::ShowProfile() const {
  // The setter is an optional injection: where none is bound, the tap does nothing.
  if (wantToShowPlayerProfileSetter_ && friendUser_) wantToShowPlayerProfileSetter_->Show(friendUser_->Uid);
}

// Before the views are laid out this only stores the friends, and InitializeCollection calls it
// again later. Afterwards it resizes the content, returns to the top and fills the rows.
void PlayWithFriendsListManager::SetFriends(std::vector<PlayWithFriendUserPtr> friends) {
  Items = std::move(friends);
  given_ = true;
  if (!visibleItems_) return;
  const float n = static_cast<float>(Count());
  Node& content = *scrollRect->content;
  // BuildFriendsList leaves `spacing` and `decalY` at 0, so the height there is the row height
  // times the number of friends: ten rows of 90 give 900.
  content.SetSize({content.Size().x, decalY + itemHeight_ * n + spacing * (n - 2)});
  // Has to come before the collection is initialized again, which counts on the first friends
  // meeting the views in their first order.
  BackToTop();
  InitializeCollection(*visibleItems_);
}

// The first call records the views, their height and their places. With friends already given, it
// goes through SetFriends, which calls back here with `visibleItems_` set and so reaches the base.
// Without any, the base runs at once, but ApplyConversion leaves the rows untouched.
void PlayWithFriendsListManager::InitializeCollection(Rows& rows) {
  if (!visibleItems_) {
    // Keeps the address of the caller's vector, which BackToTop later writes to, so that vector
    // must live as long as the manager is used.
    scrolled_ = &rows;
    visibleItems_ = rows;
    itemHeight_ = rows.empty() ? 0 : rows.front()->ExposedTransform->Size().y;
    for (const auto& row : rows) initialItemsPosition_.push_back(row->ExposedTransform->LocalPosition());
    if (given_) return SetFriends(std::move(Items));
  }
  Base::InitializeCollection(rows);
}

void PlayWithFriendsListManager::ApplyConversion(PlayWithFriendsExposer& row, int index) {
  if (!given_) return;
  Base::ApplyConversion(row, index);
  // With two friends and five row views, three views have no model and are hidden. They are shown
  // again when an index with a friend reaches them.
  if (!HasModel(index)) return row.SetActive(false);
  if (!row.Active()) row.SetActive(true);
  row.SetFriendUser(Items[index]);
}

void PlayWithFriendsListManager::OnDisabled() { BackToTop(); }

void PlayWithFriendsListManager::BackToTop() {
  // The content's top at the window's: the normalized position (1, 1).
  scrollRect->StopMovement();
  // Movement is stopped first, so that a scroll still running does not carry the content away from
  // the top again.
  scrollRect->content->SetAnchoredPosition({0, 0});
  // A refresh shows the first friends in the first views: where the list has scrolled, each view is back in its place.
  if (!visibleItems_) return;
  *scrolled_ = *visibleItems_;
  // Places and views were recorded together, so equal indexes belong together. If scrolling has
  // turned the order 0 1 2 3 4 into 2 3 4 0 1, the copy above restores the order and this loop the
  // positions.
  for (size_t i = 0; i < visibleItems_->size(); ++i) {
    (*visibleItems_)[i]->ExposedTransform->SetLocalPosition(initialItemsPosition_[i]);
  }
}

void PlayWithFriendsZediviFriendsScript::MyInitialize() {
  // The pictogram only leads into the field.
  searchIcon_->onClick.Connect(Disposable, [this] { searchByNameInputField_->InputField().StartEditing(); });
}

void PlayWithFriendsZediviFriendsScript::GetZediviFriends() {
  if (GetNode().IsActiveInHierarchy()) showSpinner.Invoke(true);
  friendsList_.clear();
  searchField->SetText("");
  // Comes last: an answer handled within this call fills `friendsList_`, and clearing after it
  // would lose the friends.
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
    // An entry with a status other than these three joins no group and gets no row, though it
    // still counts in the total below.
    if (entry.Status == static_cast<int>(EFriendStatus::Online)) onlineFriends_.push_back(entry);
    if (entry.Status == static_cast<int>(EFriendStatus::Playing)) playingFriends_.push_back(entry);
    if (entry.Status == static_cast<int>(EFriendStatus::Offline)) offlineFriends_.push_back(entry);
  }
  // Friends who are playing are not counted as online: 3 online, 2 playing and 5 offline are
  // reported as 10 and 3.
  UpdateZediviFriendsCount.Invoke(static_cast<int>(answer.Friends.size()), static_cast<int>(onlineFriends_.size()));
  // Renewed before FetchNames takes its token, so the new fetch does not run on the lifetime of an
  // earlier answer's.
  fetching_.Renew();
  FetchNames(std::move(ids)).Forget(fetching_);
  // Shows the friends at once with the names known so far. FetchNames displays them again when the
  // names are in, since new names can change the order.
  if (GetNode().IsActiveInHierarchy()) DisplayFriends();
}

// Takes the ids by value, because the coroutine can outlive the call that started it.
Task<> PlayWithFriendsZediviFriendsScript::FetchNames(std::vector<std::string> ids) {
  co_await usersInformationService_->GetUsersInformationTask(std::move(ids), fetching_.Token());
  DisplayFriends();
}

std::string PlayWithFriendsZediviFriendsScript::NameOf(const std::string& uid) const {
  return usersInformationService_->GetUserInformation(uid)->Name;
}

void PlayWithFriendsZediviFriendsScript::DisplayFriends() {
  if (GetNode().IsActiveInHierarchy()) showSpinner.Invoke(false);
  // Runs more than once for one answer, so the list is rebuilt from the groups instead of being
  // added to. The users are new objects, without invitation marks.
  friendsList_.clear();
  for (auto* group : {&onlineFriends_, &playingFriends_, &offlineFriends_}) {
    SortFriends(*group);
    AddToFriendsList(*group);
  }
  if (listManager) listManager->SetFriends(friendsList_);
}

// Sorts in place and looks the names up as it compares. The sort is stable, so friends with equal
// names keep the order they had in the group.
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

// Matches any part of the name, whatever its case: "CAT" finds "Bobcat". Each search starts from
// the full list, not from the last result, and an empty text brings everyone back. The users found
// are the same objects, so their invitation marks stay.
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

FriendsList BuildFriendsList(Node& screen) {
  auto& list = screen.Add<PlayWithFriendsZediviFriendsScript>();
  auto& search =
      ui::BuildInputField(screen, "Search", Localize("PLAY_WITH_FRIENDS_SEARCH"), TopBand(56), ui::icons::kSearch);
  list.searchField = search.InputField();
  // The search runs when editing ends, not at each letter.
  list.searchField->onEndEdit.Connect(list, &PlayWithFriendsZediviFriendsScript::SearchFromEndEditEvent);
  Node& icon = *search.GetNode().Find("Icon");
  icon.Add<HitArea>().minHitSize = ui::kKnobSize;
  Container& context = screen.AddContext();
  // The ids of these two bindings are the ones that the script's injected search field and icon
  // ask for.
  context.BindInstance(search).WithId(kSearchInputField);
  context.BindInstance(icon.Add<Button>()).WithId(kSearchIcon);

  Node& window = lists::AddListWindow(screen, "Rows", Stretch({.top = 66}));
  const lists::ListFrame frame(window, {.vertical = true, .pitch = static_cast<int>(kRowPitch), .views = kRowViews});
  auto& scroll = window.Add<PlayWithFriendsInfiniteScroll>();
  auto& manager = window.Add<PlayWithFriendsListManager>();
  // Added in slot order, which the manager records as the views' first order.
  for (int i = 0; i < kRowViews; ++i) scroll.items.emplace_back(BuildFriendRow(frame.AddSlot(i)));
  // The slots are numbered 0 to 4, so the two marks stand one place before the first slot and at
  // the last one.
  scroll.teleportFirst = frame.FromStart("TeleportFirst", -1);
  scroll.teleportLast = frame.FromStart("TeleportLast", kRowViews - 1);
  using Manager = PlayWithFriendsListManager;
  scroll.OnInitialized.Connect(manager, &Manager::InitializeCollection);
  scroll.OnRepositionedFirst.Connect(manager, &Manager::SetPrevItem);
  scroll.OnRepositionedLast.Connect(manager, &Manager::SetNextItem);
  frame.scroll.onValueChanged.Connect(scroll, &PlayWithFriendsInfiniteScroll::CheckForRepositionning);
  // The manager sizes the content by its friends, which the scroll view's ends then hold.
  frame.scroll.movement = ScrollMovement::Elastic;
  manager.scrollRect = frame.scroll;
  list.listManager = manager;
  // `rows` is a reference to the scroll component's own vector, so it is valid only while that
  // component lives, and its order changes as the list scrolls.
  return {list, scroll.items};
}

}  // namespace zedivi::table
