/*
 * Runs the top bar: it shows the player's name and portrait, the counts on the badges and the
 * special offer's time, and turns taps on the buttons into events and requests for other parts of
 * the lobby. Name and portrait go to the burger menu as well, so the two stay alike. Changes of a
 * user reach the bar only if they are the current player's, whom `SetUserInfo` sets.
 */
#include "lobby/menus/top_menu.h"

#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "progression/events/event_screens.h"
#include "progression/grand_slam/grand_slam_leaderboard.h"
#include "protocol/model/game_type.h"
#include "ui/kit.h"

namespace zedivi::lobby {

using namespace users;

void CanvasLobbyMenuTopScript::MyInitialize() {
  // Before `SetUserInfo` has run, the starting value is null and the filter drops it, as it drops
  // the news of other users.
  singleUserUpdatedStream_->StartWith(currentUsersInfo_)
      .Filter([this](const UserInformationPtr& user) { return user && IsCurrentUser(user->UId); })
      .DelayFrames(2)
      .Subscribe(*this, [this](const UserInformationPtr& user) { InfoUpdated(*user); });
  // Before the player is known, the avatar of no one.
  avatarSpriteInfoUpdatedStream_->Filter([this](const AvatarSpriteInfoPtr& info) { return IsCurrentUser(info->Uid); })
      .StartWith(usersAvatarService_->GetUserAvatarInfo(currentUsersInfo_ ? currentUsersInfo_->UId : std::string()))
      .DelayFrames(2)
      .Subscribe(*this, [this](const AvatarSpriteInfoPtr& info) {
        // The starting value enters below the filter, so it is tested for null here.
        if (info) AvatarUpdated(*info);
      });
  shopButton->Clicked().AddListener(*this, &CanvasLobbyMenuTopScript::GoToShop);
  giftButton->Clicked().AddListener(*this, &CanvasLobbyMenuTopScript::GoToGift);
  diaryButton->Clicked().AddListener(*this, &CanvasLobbyMenuTopScript::GoToDiary);
  openProfile->onClick.AddListener(*this, &CanvasLobbyMenuTopScript::ShowProfile);
  openHome->Clicked().AddListener(*this, &CanvasLobbyMenuTopScript::GoToHome);
  shopIncentiveButton->Clicked().AddListener(
      *this, [setter = wantToShowShopIncentiveSetter_.Get()] { setter->ShowShopIncentiveFromButton(); });
  shopIncentiveTimeLeftStream_->Subscribe(*this, [this](const shop::ShopIncentiveTimeLeft& left) {
    shopIncentiveButton->GetNode().SetActive(left.TimeLeft > 0);
    // Each positive item starts the timer again from its own seconds; at 0 or less the button is
    // hidden and the timer is left as it is.
    if (left.TimeLeft > 0) shopIncentiveTimer->Initialize(Seconds(left.TimeLeft), UnscaledTime());
  });
}

ui::KitButton& CanvasLobbyMenuTopScript::AddButton(const ui::TopBarEntry& entry) {
  auto& button = ui::IconButton(*buttons, entry.name, entry.glyph, Centered(ui::kKnobSize));
  // The new button takes the gifts' place and pushes them on: with the gifts at 4, the first
  // button gets 4, the next one 5. So they stand in the order in which they were added.
  button.GetNode().SetSiblingIndex(giftButton->GetNode().SiblingIndex());
  if (entry.shown != ui::RowShown::Always) {
    BecameEnabled().Subscribe(
        *this, [this, node = Ref<Node>(button.GetNode()), online = entry.shown == ui::RowShown::Online](Unit) {
          // The mode is read at each enabling of the bar. An `Online` entry shows while it is on,
          // the other conditional ones while it is off.
          node->SetActive(config->GetBoolean(kOnlineModeKey) == online);
        });
  }
  return button;
}

void CanvasLobbyMenuTopScript::SetUserInfo() {
  const std::string uid = config->GetString(PersistentData::UidKey);
  // Set before the rest, since `IsCurrentUser` compares with it. Both services must know the
  // player of the stored id, as their answers are dereferenced.
  currentUsersInfo_ = usersInformationService_->GetUserInformation(uid);
  InfoUpdated(*currentUsersInfo_);
  AvatarUpdated(*usersAvatarService_->GetUserAvatarInfo(uid));
}

void NameNeedsRoom::Refit() {
  if (!name_) return;
  const float room = GetNode().Size().x;
  // The node stays active, so that it goes on being laid out and can show its name again when
  // there is room.
  name_->SetAlpha(room >= kMinRoom ? 1.f : 0.f);
  TextStyle style = name_->Style();
  const bool wrapped = style.wrap;
  // Wrapping is off while the text is measured, so that the width is that of a single line.
  style.wrap = false;
  if (wrapped) name_->SetStyle(style);
  // The width that the line would have at its least size. A name 200 wide at size 24, with 18 as
  // the least, comes to 150: it stays on one line in a room of 160 and wraps in one of 140.
  const float line = name_->Measure(name_->GetText()).x * style.minSize / std::max(1.f, style.size);
  style.wrap = line > room;
  if (style.wrap != name_->Style().wrap) name_->SetStyle(style);
}

void CanvasLobbyMenuTopScript::InfoUpdated(const UserInformation& user) {
  playerName->SetText(user.Name);
  // The row's layout gives the node its width, so a new name causes no resize and the fit has to
  // be asked for.
  if (auto* fit = playerName->GetNode().Get<NameNeedsRoom>()) fit->Refit();
  burgerPanelScript->SetUserInfo(user.Name);
}

void CanvasLobbyMenuTopScript::AvatarUpdated(const AvatarSpriteInfo& info) {
  playerAvatar->SetAvatarInfo(info);
  burgerPanelScript->SetUserAvatar(info);
}

void CanvasLobbyMenuTopScript::ShowProfile() const {
  wantToShowPlayerProfileSetter_->Show(config->GetString(PersistentData::UidKey));
}

void CanvasLobbyMenuTopScript::GoToZediviTour() const { canvasEventInfosScript_->Open(); }

void CanvasLobbyMenuTopScript::GoToGrandSlam() const {
  canvasGrandSlamLeaderboard_->Board().RequestGrandSlamStatus(protocol::GameType::VariantIdZediviClassic);
}

void CanvasLobbyMenuTopScript::OpenHelpShift() const {
  LogDebug("Open Helpshift");
  requestHelpShiftFAQ.Invoke();
}

void CanvasLobbyMenuTopScript::GoToAchievements() const {
  if (goToAchievementsEvent_.HasListeners()) goToAchievementsEvent_.Invoke();
  LogError("Menu doesn't exit anymore");
}

void CanvasLobbyMenuTopScript::SetGiftsNumber(int n) {
  // Kept for `DecreaseMessagesNumber`, which subtracts from it: 5 less 2 shows 3.
  nbMessages_ = n;
  giftsNumber->SetText(LocalizeNumber(n));
  giftsNotification->SetShown(n > 0);
}

void CanvasLobbyMenuTopScript::ReceiveNumberDiaryNotif(int n) {
  diaryUnreadNumber->SetText(LocalizeNumber(n));
  diaryRedPastille->SetShown(n > 0);
}

void MenuNotificationScript::SetNumber(int nb) {
  // Written in plain digits, unlike the bar's badges, which use `LocalizeNumber`. The text is set
  // even when the node is then hidden.
  notificationText->SetText(std::to_string(nb));
  GetNode().SetActive(nb > 0);
}

}  // namespace zedivi::lobby
