/*
 * Fetches the players who can receive a gift, shows them in columns of three, keeps track of who
 * is ticked and sends the gifts in batches. The fetched GiftUser objects are shared by the list,
 * the columns and the rows, so a tick changed in a row is what the send later reads. A fetch ends
 * in either the filled list or the empty message, and a finished send starts a new fetch. Until
 * the screen exists, the entry script makes the same request only to report whether there is
 * anybody to send to.
 */
#include "social/send_gifts/send_gifts.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "social/gift_services.h"
#include "ui/back_button.h"

namespace zedivi::social {
namespace {

constexpr Seconds kFillDelay{0.1};
// Has to match the number of rows built in a column view: SetGroup shows only as many recipients
// as there are rows, while the others would stay selected and be sent to.
constexpr int kGroupSize = 3;
/// The group of the gifts sent from this screen.
constexpr char kScreenGroupId[] = "-1";

}  // namespace

void SendGiftsEntryScript::Init() {
  // Once the screen is built it does the asking, and its answer comes back through the entry's
  // event, so only one of the two requests is made.
  if (screen) return screen->Init();
  if (!Config->GetBoolean(kOnlineModeKey)) return;
  AskSendGiftsPossible().Forget(Disposable);
}

Result<std::vector<GiftUserPtr>> ReadGiftUsers(const Result<std::string>& answer) {
  return answer.MapSafe([](const std::string& text) {
    std::vector<GiftUserPtr> users;
    // Each record gets an object of its own on the heap, because rows and columns share it by
    // pointer and its Selected flag must be the same one for all of them.
    for (GiftUser& user : ReadJson<ListGiftsUsers>(text).users)
      users.push_back(std::make_shared<GiftUser>(std::move(user)));
    return users;
  });
}

Task<> SendGiftsEntryScript::AskSendGiftsPossible() {
  const auto users = ReadGiftUsers(co_await webservice_->GetGiftUsers(Token()));
  // An answer that comes once the screen is built is the screen's to give.
  if (!screen) SendGiftsPossible.Invoke(users.IsOk() && !users.Value().empty());
}

void GiftUserExposer::MyInitialize() {
  // The recipient is picked out in the listeners themselves: a filtering stage of its own would be a second
  // subscription for every row in sight.
  singleUserUpdatedStream_->Subscribe(Disposable, [this](const users::UserInformationPtr& user) {
    // The recipient is compared at the time of the update, since a row is given other recipients
    // as the list scrolls.
    if (exposedGiftUser_ && user->UId == exposedGiftUser_->Uid) Name->SetText(user->Name);
  });
  avatarSpriteInfoUpdatedStream_->Subscribe(Disposable, [this](const users::AvatarSpriteInfoPtr& info) {
    if (exposedGiftUser_ && info->Uid == exposedGiftUser_->Uid) Avatar->SetAvatarInfo(*info);
  });
}

void GiftUserExposer::SetGiftUser(GiftUserPtr user) {
  exposedGiftUser_ = std::move(user);
  if (!exposedGiftUser_) return;
  const auto information = usersInformationService_->GetUserInformation(exposedGiftUser_->Uid);
  // A name not known yet is blanked, so that a reused row does not keep the previous recipient's;
  // the user stream fills it in when the information arrives.
  Name->SetText(information ? information->Name : "");
  if (const auto avatar = usersAvatarService_->GetUserAvatarInfo(exposedGiftUser_->Uid)) Avatar->SetAvatarInfo(*avatar);
  SetSelected();
  StatusIcon->SetActive(false);
}

void GiftUserExposer::SetSelected() {
  if (!exposedGiftUser_) return;
  Checked->SetActive(exposedGiftUser_->Selected);
  Unchecked->SetActive(!exposedGiftUser_->Selected);
}

void GiftUserGroupExposer::SetGroup(std::shared_ptr<const GiftUserGroup> group) {
  exposedGiftUserGroup_ = std::move(group);
  const GiftUserGroup shown = ExposedGiftUserGroup();
  for (size_t index = 0; index < GiftUserExposerList.size(); ++index) {
    GiftUserExposer& row = *GiftUserExposerList[index];
    // A last column may be short: with 7 recipients the third column has one, so its rows 1 and 2
    // are hidden.
    row.SetActive(index < shown.size());
    if (index < shown.size()) row.SetGiftUser(shown[index]);
  }
}

void DismissSendGiftListDismiss::OnStart() {
  ADismissScript::OnStart();
  // The first places are recorded once only; recording again after the views have moved would make
  // a scrolled arrangement the one that ResetItems returns to.
  if (!initialOrder_.empty()) return;
  initialOrder_ = items;
  for (const auto& column : items) initialPos_.push_back(column->ExposedTransform->LocalPosition());
}

void DismissSendGiftListDismiss::ViewAdded(GiftUserGroupExposer& view, Vec2 firstPlace) {
  ADismissScript::ViewAdded(view, firstPlace);
  // Order and place are appended together, because ResetItems pairs the two lists by index.
  initialOrder_.emplace_back(view);
  initialPos_.push_back(firstPlace);
}

void DismissSendGiftListDismiss::ResetItems() {
  if (initialOrder_.empty()) return;
  items = initialOrder_;
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->SetActive(false);
    items[i]->ExposedTransform->SetLocalPosition(initialPos_[i]);
  }
  // Comes after the loop, so that the positions saved are the restored ones.
  SavePositions();
}

void DismissSendGiftListManager::ResetItems() {
  // The models go first and the listeners hear of it last, so whoever lays the views out again
  // finds an empty collection of the right size.
  Items.clear();
  CheckScrollSize();
  OnCollectionChanged.Invoke();
}

void DismissSendGiftListManager::ApplyConversion(GiftUserGroupExposer& view, int index) {
  ADismissibleCollectionManagerScript::ApplyConversion(view, index);
  const bool shown = HasModel(index);
  // Compares pointers, not player ids: a new fetch makes new GiftUser objects, so its columns are
  // bound again even when the same players return.
  const bool same = shown && view.Active() && std::ranges::equal(view.ExposedGiftUserGroup(), *Items[index]);
  view.SetActive(shown);
  // Each column added beyond the views converts the last view again, with what it already shows.
  if (shown && !same) {
    view.SetGroup(Items[index]);
    ++binds_;
  }
  CheckScrollSize();
}

// Only redraws the marks from the Selected flags, without binding the columns again. Columns out
// of sight need nothing, as SetGiftUser draws the mark when they are next bound.
void DismissSendGiftListManager::UpdateChecks(const std::vector<Ref<GiftUserGroupExposer>>& views) {
  for (const auto& column : views) {
    for (const auto& row : column->GiftUserExposerList) row->SetSelected();
  }
}

void SendGiftsMenuScript::SetMenuState(SendGiftMenuState state) {
  const auto look = [&](bool interactable, const char* icon, Color color, const std::string& key,
                        std::optional<bool> shown) {
    SendGiftsButton->SetInteractable(interactable);
    SendGiftsIcon->SetText(icon);
    SendGiftsIcon->SetColor(color);
    SendGiftsText->SetColor(color);
    SendGiftsText->SetText(Localize(key));
    if (shown) SendGiftsText->GetNode().SetActive(*shown);
  };
  switch (state) {
    case SendGiftMenuState::SendGiftOff:
      return look(false, SendGiftsInactiveSprite, SendGiftsInactiveColor, SendGiftTextKey, true);
    case SendGiftMenuState::SendGiftOn:
      // No value for the label's visibility leaves it as it was, unlike the other three states,
      // which show it.
      return look(true, SendGiftsActiveSprite, SendGiftsActiveColor, SendGiftTextKey, std::nullopt);
    case SendGiftMenuState::NoFriendOn:
      return look(true, NoFriendIconSprite, SendGiftsActiveColor, NoFriendTextKey, true);
    case SendGiftMenuState::NoFacebookOn:
      return look(true, NoFacebookIconSprite, SendGiftsActiveColor, NoFacebookTextKey, true);
  }
}

void SendGiftsScript::MyInitialize() {
  baseButtonScale->Clicked().Connect(Disposable, [this] { CloseSendGiftsRequest(); });
  baseButtonSend->Clicked().Connect(Disposable, [this] { HandleSend(); });
  baseSelectAll->Clicked().Connect(Disposable, [this] { HandleSelectAll(); });
  fullscreenPopupScript->onCloseFullscreenPopup.Connect(Disposable, [this] { CloseSendGiftsRequest(); });
}

void SendGiftsScript::CloseSendGiftsRequest() {
  const Animator& graph = *animatorSendGiftsReceiver->animator;
  // In any other state no closing transition would run, and it is that transition's exit that
  // calls CloseComplete, so the screen is deactivated directly.
  if (!graph.IsIn("Open") && !graph.IsIn("CloseTransition")) return CloseComplete();
  animatorSendGiftsReceiver->OpenSetFalse();
}

void SendGiftsScript::OnEnabled() {
  Clean();
  Init();
  animatorSendGiftsReceiver->OpenSetTrue();
}

void SendGiftsScript::OnDisabled() {
  spinnerTopMost_->ShowSpinner(false);
  // Drops this screen's hold on the list, which also makes a FillColumns still in its delay give
  // up. Columns already added keep the recipients alive through their own pointers.
  friends_.reset();
  Clean();
}

void SendGiftsScript::Clean() {
  SendGiftList->SetActive(false);
  NoGiftUserMessage->SetActive(false);
  NoFacebookContainer->SetActive(false);
  NoFriendContainer->SetActive(false);
}

void SendGiftsScript::Init() {
  // Init also runs while the screen is closed, when a spinner over everything else would be out of
  // place.
  if (GetNode().IsActiveInHierarchy()) spinnerTopMost_->ShowSpinner(true);
  if (checkFriendsPermission.HasListeners()) {
    checkFriendsPermission.Invoke([this](bool granted) { FacebookPermissionsAnswer(granted); });
  } else {
    GetGiftUsers();
  }
}

void SendGiftsScript::GetGiftUsers() {
  // The cancel has to accompany the clearing: a send in progress holds a reference into
  // sendGiftMessage_, and the cancelled token is what makes it leave without using that reference.
  sendGiftsCancellationTokenSource_.Cancel();
  sendGiftMessage_.clear();
  if (!Config->GetBoolean(kOnlineModeKey)) return;
  HandleGetGiftUsersAsync().Forget(Disposable);
}

Task<> SendGiftsScript::HandleGetGiftUsersAsync() {
  const auto answer = ReadGiftUsers(co_await webservice_->GetGiftUsers(Token()));
  if (GetNode().IsActiveInHierarchy()) spinnerTopMost_->ShowSpinner(false);
  // A failed request and an empty list end alike, with a count of 0 and the empty message; only
  // FriendsRetrieved tells them apart.
  friends_ = answer.IsOk() ? std::make_shared<const std::vector<GiftUserPtr>>(answer.Value()) : nullptr;
  OnGetGiftUsers.Invoke(friends_ ? static_cast<int>(friends_->size()) : 0);
  friends_ && !friends_->empty() ? ShowAllFriends() : ShowNoGiftsToSend();
}

void SendGiftsScript::ShowMenu() {
  if (MenuAnimator->animator->IsActiveAndEnabled()) MenuAnimator->ShowMenuSetTrue();
}

void SendGiftsScript::ShowNoGiftsToSend() {
  SendGiftsPossible.Invoke(false);
  SendGiftList->SetActive(false);
  NoFriendContainer->SetActive(false);
  NoFacebookContainer->SetActive(false);
  NoGiftUserMessage->SetActive(true);
  // In this state the send button becomes an invitation: its press still goes to HandleSend, which
  // finds no recipients and raises WantMoreFriend.
  ActivateMenu(SendGiftMenuState::NoFriendOn);
  // With no road to invite friends, a press would do nothing.
  Menu->GetNode().SetActive(WantMoreFriend.HasListeners());
  baseSelectAll->GetNode().SetActive(false);
  ShowMenu();
}

void SendGiftsScript::ShowAllFriends() {
  // Raised before the check for a closed screen below, since a closed screen still has to report
  // that gifts can be sent.
  SendGiftsPossible.Invoke(true);
  NoFriendContainer->SetActive(false);
  NoFacebookContainer->SetActive(false);
  NoGiftUserMessage->SetActive(false);
  if (!GetNode().IsActiveInHierarchy()) return;
  // The views return to their first order before the manager is reset, because the manager's reset
  // raises OnCollectionChanged, whose listener lays out the views in the order it finds.
  SendGiftListDismiss->ResetItems();
  SendGiftListManager->ResetItems();
  RefreshSelectAll();
  SendGiftList->SetActive(true);
  Menu->GetNode().SetActive(true);
  baseSelectAll->GetNode().SetActive(true);
  ActivateMenu(SendGiftMenuState::SendGiftOn);
  StartRoutine(FillColumns());
  ShowMenu();
}

Task<> SendGiftsScript::FillColumns() {
  co_await DelayUnscaled(kFillDelay);
  // The screen may have been disabled during the delay, which drops the list.
  if (!friends_) co_return;
  // Every column is a stretch of the recipients, in one block that keeps them and that each column's model points
  // into: a column costs no block of its own, and the models stay apart, each known by its own address.
  struct Columns {
    std::shared_ptr<const std::vector<GiftUserPtr>> users;
    std::vector<GiftUserGroup> groups;
  };
  auto columns = std::make_shared<Columns>(Columns{.users = friends_, .groups = {}});
  const std::vector<GiftUserPtr>& users = *columns->users;
  // Rounds up: 7 recipients give (7 + 2) / 3 = 3 columns, starting at 0, 3 and 6, the last with
  // min(1, 3) = 1. The groups must be complete before pointers to them are handed out below, as a
  // later growth could move them.
  columns->groups.reserve((users.size() + kGroupSize - 1) / kGroupSize);
  for (size_t index = 0; index < users.size(); index += kGroupSize) {
    columns->groups.emplace_back(users.data() + index, std::min(users.size() - index, size_t{kGroupSize}));
  }
  // The columns' room at once, rather than doubled as they come.
  auto& items = SendGiftListManager->Items;
  items.reserve(items.size() + columns->groups.size());
  // Each pointer refers to one group but owns the whole Columns block, so any column left alive
  // keeps the recipients its span points into, even after friends_ is replaced.
  for (auto& group : columns->groups) SendGiftListManager->AddItem(std::shared_ptr<GiftUserGroup>(columns, &group));
}

int SendGiftsScript::SelectedCount() const {
  if (!friends_) return 0;
  return static_cast<int>(std::ranges::count_if(*friends_, [](const auto& user) { return user->Selected; }));
}

void SendGiftsScript::RefreshSelectAll() {
  const bool some = friends_ && SelectedCount() < static_cast<int>(friends_->size());
  SelectAllUnselectedIcon->SetActive(some);
  SelectAllSelectedIcon->SetActive(!some);
}

void SendGiftsScript::ActivateMenu(SendGiftMenuState state) { Menu->SetMenuState(state); }

void SendGiftsScript::HandleUserClicked(GiftUserExposer& row) {
  const auto& user = row.ExposedGiftUser();
  if (!user) return;
  user->Selected = !user->Selected;
  row.SetSelected();
  RefreshSelectAll();
  ActivateMenu(SelectedCount() > 0 ? SendGiftMenuState::SendGiftOn : SendGiftMenuState::SendGiftOff);
}

void SendGiftsScript::HandleSelectAll() {
  if (!friends_) return;
  // A partial selection is completed first: with 3 of 5 ticked a press ticks all 5, and only a
  // press with 5 of 5 ticked clears them.
  const bool all = SelectedCount() == static_cast<int>(friends_->size());
  for (const auto& user : *friends_) user->Selected = !all;
  SendGiftListManager->UpdateChecks(SendGiftListDismiss->GetItems());
  RefreshSelectAll();
  ActivateMenu(SelectedCount() > 0 ? SendGiftMenuState::SendGiftOn : SendGiftMenuState::SendGiftOff);
}

void SendGiftsScript::HandleSend() {
  if (!Config->GetBoolean(kOnlineModeKey)) {
    LogWarning("Try to send gift while offline");
    return;
  }
  if (!friends_ || friends_->empty()) {
    WantMoreFriend.Invoke();
    return;
  }
  CheckIOSPushNotification.Invoke();
  // Stays up through all the batches; it is the fetch after the last one that hides it.
  spinnerTopMost_->ShowSpinner(true);
  SendGiftsUsers group{.UIds = {}, .GroupId = kScreenGroupId};
  for (const auto& user : *friends_) {
    if (user->Selected) group.UIds.push_back(user->Uid);
  }
  sendGiftMessage_.push_back(std::move(group));
  // Linked to the screen's lifetime: a new fetch, or the screen's end, stops it.
  SendGiftsTask(sendGiftsCancellationTokenSource_.Renew()).Forget(Disposable);
}

Task<> SendGiftsScript::SendGiftsTask(CancellationToken token) {
  if (sendGiftMessage_.empty()) {
    spinnerTopMost_->ShowSpinner(false);
    co_return;
  }
  while (!sendGiftMessage_.empty()) {
    SendGiftsUsers& group = sendGiftMessage_.front();
    // Strictly greater, so the last part, of 25 or fewer, is left for the call after this loop: 60
    // recipients go out as 25, 25 and 10, and 50 as 25 and 25.
    while (group.Count() > MaxBatchSendGifts) {
      SendGiftsUsers batch{.UIds = group.GetRange(0, MaxBatchSendGifts), .GroupId = group.GroupId};
      group.RemoveRange(0, MaxBatchSendGifts);
      const auto sent = co_await webservice_->SendGifts({std::move(batch)}, token);
      // Checked before anything else is touched: GetGiftUsers may have cleared sendGiftMessage_
      // during the wait, and group would then refer to a removed element.
      if (isDestroyed || token.IsCancellationRequested()) co_return;
      // A failed batch is logged and not repeated, and the next one still goes out.
      sent.LogIfException();
    }
    const auto sent = co_await webservice_->SendGifts({sendGiftMessage_.front()}, token);
    if (isDestroyed || token.IsCancellationRequested()) co_return;
    sent.LogIfException();
    sendGiftMessage_.erase(sendGiftMessage_.begin());
  }
  // The list is fetched again whether or not the batches succeeded, so the screen shows who can
  // receive a gift now.
  GetGiftUsers();
}

}  // namespace zedivi::social
