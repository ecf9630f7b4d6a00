/*
 * Drives the invitation panel: its tabs, the fade from one screen to the next, and the two ways to
 * invite, from a friend's row or by a typed id. Each activation clears the screens and asks for
 * the friends; their answer stores the counts and only then opens a first tab. An invitation
 * raises the spinner before its request goes out, and the matching Handle method lowers it. Tab
 * changes rest on two references, the screen shown and the one waiting for the fade.
 */
#include "table/friends/play_with_friends.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/persistent_data.h"
#include "table/view_support.h"

namespace zedivi::table {

void PlayWithFriendsMenuScript::MyInitialize() {
  const auto open = [this](ui::KitButton& tab, void (PlayWithFriendsMenuScript::*to)()) {
    tab.Clicked().Connect(Disposable, [this, to] {
      PlayClickSound();
      (this->*to)();
    });
  };
  open(*zediviFriendsButton, &PlayWithFriendsMenuScript::ToZediviFriends);
  open(*inviteWithIdButton, &PlayWithFriendsMenuScript::ToInviteWithId);
  open(*shareIdButton, &PlayWithFriendsMenuScript::ToShareId);
}

void PlayWithFriendsMenuScript::PlayClickSound() const {
  if (soundManagerScript_) soundManagerScript_->PlaySound(ESounds::FX_CLICK);
}

void PlayWithFriendsMenuScript::SetButtonActive(TabReceiver& receiver) {
  for (const auto& each : {zediviFriendsButtonReceiver, inviteWithIdButtonReceiver, shareIdButtonReceiver}) {
    each->HighlightSet(each.Get() == &receiver);
  }
}

void PlayWithFriendsMenuScript::ToZediviFriends() {
  SetButtonActive(*zediviFriendsButtonReceiver);
  SwitchScreen(zediviFriendsCount_ > 0 ? *zediviFriendsPanel : *zediviNoFriendsPanel);
}

void PlayWithFriendsMenuScript::ToInviteWithId() {
  SetButtonActive(*inviteWithIdButtonReceiver);
  SwitchScreen(*inviteWithIdPanel);
}

void PlayWithFriendsMenuScript::ToShareId() {
  SetButtonActive(*shareIdButtonReceiver);
  SwitchScreen(*shareIdPanel);
}

// Only records the wish and starts the fade; the swap happens in ShowNextScreen, which the
// animator calls on reaching its hidden state. Tapping B and then C while A fades overwrites B, so
// C follows A directly.
void PlayWithFriendsMenuScript::SwitchScreen(Node& screen) {
  // Asked for again while another fades in its place, it is the one that comes back.
  if (currentScreen_.Get() == &screen && !nextScreen_) return;
  nextScreen_ = screen;
  beginSwitchScreen.Invoke();
  screensReceiver->ShowSetFalse();
  // With no screen showing, as after HideAllScreens, there is nothing to fade, so the swap is made
  // at once.
  if (!currentScreen_) ShowNextScreen();
}

void PlayWithFriendsMenuScript::ShowNextScreen() {
  if (nextScreen_) {
    // Off before on: if the player went back to the current screen during its fade, both
    // references name one node, and the reverse order would leave it hidden.
    if (currentScreen_) currentScreen_->SetActive(false);
    // Emptying nextScreen_ marks the switch as done; SwitchScreen's early return depends on it.
    currentScreen_ = std::exchange(nextScreen_, nullptr);
    currentScreen_->SetActive(true);
  }
  screensReceiver->ShowSetTrue();
}

void PlayWithFriendsMenuScript::HideAllScreens() {
  // Every screen, the one without friends too: the next opening would otherwise show it under its first tab.
  currentScreen_ = nextScreen_ = nullptr;
  for (const auto& screen : {zediviFriendsPanel, zediviNoFriendsPanel, inviteWithIdPanel, shareIdPanel})
    screen->SetActive(false);
}

// The two counts serve different choices. With 5 friends and none online the badge is hidden and
// ChooseFirstMenu opens the id tab, yet the friends' tab still shows the list, since
// ToZediviFriends looks at the total.
void PlayWithFriendsMenuScript::UpdateZediviFriendsCount(int count, int onlineCount) {
  zediviFriendsCount_ = count;
  onlineZediviFriendsCount_ = onlineCount;
  onlineFriendsNotif->GetNode().SetActive(onlineCount > 0);
  onlineFriendsNotifCount->SetText(std::to_string(onlineCount));
}

// A successful invitation leaves the field locked; this unlock, on the next activation, is what
// makes it usable again.
void PlayWithFriendsInviteWithIdScript::OnEnabled() {
  input->SetText("");
  SetInputAndButtonActive(true);
}

void PlayWithFriendsInviteWithIdScript::SetInputAndButtonActive(bool active) const {
  sendButton->SetInteractable(active);
  input->SetInteractable(active);
  overlay->GetNode().SetActive(!active);
  inviteButtonSent->SetActive(!active);
  sendButtonIcon->SetActive(active);
}

void PlayWithFriendsScript::MyInitialize() {
  copyIdToClipboardButton->SetActive(true);
  const std::string ownId =
      Localize("PLAY_WITH_FRIENDS_POPUP_MY_ID", {{"%PLAYER_ID%", config->GetString(PersistentData::UidKey)}});
  for (const Ref<Text>& text : uid) text->SetText(ownId);
  const auto closed = [this] { errorInviteCurrentPlayerPopupClosed.Invoke(); };
  errorInviteCurrentPlayerPopup->AddOnCloseFunction(*this, closed, false);
  errorInviteCurrentPlayerPopup->AddOnBackFunction(*this, closed, false);
  const auto on = [this](ui::BaseButtonScale& button, auto act) {
    button.OnClickAsObservable().Subscribe(Disposable, [this, act](Unit) { act(*this); });
  };
  on(*closeButton, [](PlayWithFriendsScript& panel) { panel.playWithFriendsControllerReceiver->HideSet(); });
  on(*sendUserIdButton, [](PlayWithFriendsScript& panel) { panel.InviteUserWithId(); });
  on(*copyIdToClipboardButton, [](const PlayWithFriendsScript& panel) { panel.CopyUidToClipboard(); });
  on(*shareIdButton, [](PlayWithFriendsScript& panel) { panel.ShareId(); });
}

void PlayWithFriendsScript::OnEnabled() {
  // Reset before the request, because the answer ends in ShowPopup, which does nothing while this
  // is still true.
  popupShown_ = false;
  showSpinner.Invoke(true);
  menu->HideAllScreens();
  zediviFriends->GetZediviFriends();
  const auto& room = data_->CurrentLobbyRoomConfig;
  // Without a room or a game type the variant falls back to 0, giving the key
  // PLAY_WITH_FRIENDS_POPUP_VARIANT_0_TITLE; a VariantId of 2 gives
  // PLAY_WITH_FRIENDS_POPUP_VARIANT_2_TITLE.
  const int variant = room && room->GameType ? room->GameType->VariantId : 0;
  headerTitle->SetText(Localize(fmt::format("PLAY_WITH_FRIENDS_POPUP_VARIANT_{}_TITLE", variant)));
}

void PlayWithFriendsScript::UpdateZediviFriendsCount(int count, int onlineCount) {
  menu->UpdateZediviFriendsCount(count, onlineCount);
  showSpinner.Invoke(false);
  ShowPopup();
}

void PlayWithFriendsScript::ShowPopup() {
  // The exchange returns the old flag, so only the first answer of an opening picks a tab; a later
  // update of the counts leaves the player on the current one.
  if (!std::exchange(popupShown_, true)) menu->ChooseFirstMenu();
}

void PlayWithFriendsScript::InviteZediviFriend(PlayWithFriendsExposer& user) {
  showSpinner.Invoke(true);
  invitedFriend_ = user;
  invitedUser_ = user.FriendUser();
  inviteIds_[0] = invitedUser_->Uid;
  inviteFriendsRequest->SendRequest(inviteIds_, "-1");
  analytics::ParameterList parameters = parameterListPool_->GetItem();
  parameters.insert(parameters.end(), {{"request_method", "tavelo"},
                                       {"request_type", "invite_to_play"},
                                       {"origin_screen", "play_with_friend_in_game"},
                                       {"recipients", int64_t{1}}});
  eventLogger_->CustomEvent("send_app_request", true, parameters);
  parameterListPool_->FreeItem(std::move(parameters));
}

void PlayWithFriendsScript::HandleInviteFriendReponse(bool success) {
  showSpinner.Invoke(false);
  // The row stays as it was, to be tried again.
  if (!success) return LogDebug("Counldn't invite friend to room");
  if (!invitedUser_) return;
  invitedUser_->Invited = true;
  // If the row has come to show B while A's answer was on its way, A is still marked as invited
  // but B's row is left alone.
  if (invitedFriend_ && invitedFriend_->FriendUser() == invitedUser_) invitedFriend_->SetInvited();
}

// An empty field is ignored and the player's own id is refused locally; neither sends a request or
// locks the field.
void PlayWithFriendsScript::InviteUserWithId() {
  const std::string id = inviteUidField->GetText();
  if (id.empty()) return;
  if (id == config->GetString(PersistentData::UidKey)) return showPopup.Invoke(*errorInviteCurrentPlayerPopup);
  showSpinner.Invoke(true);
  inviteIds_[0] = id;
  inviteUsersRequest->SendRequest(inviteIds_);
  playWithFriendsInviteWithIdScript->SetInputAndButtonActive(false);
}

void PlayWithFriendsScript::HandleInviteUserResponse(bool success) {
  showSpinner.Invoke(false);
  if (success) return;
  playWithFriendsInviteWithIdScript->SetInputAndButtonActive(true);
  showPopup.Invoke(*refusedPopup);
}

void CopyToClipboardScript::CopyToClipboard(const std::string& value) const {
  if (!value.empty()) TheHost().SetClipboard(value);
}

void PlayWithFriendsScript::CopyUidToClipboard() const {
  copyToClipboard->CopyToClipboard(config->GetString(PersistentData::UidKey));
}

}  // namespace zedivi::table
