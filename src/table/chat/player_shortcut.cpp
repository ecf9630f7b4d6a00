#include "table/chat/player_shortcut.h"

#include "engine/core/log.h"
#include "foundation/streams/bindings.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

using FriendState = PlayerShortCutFriendState;
using MuteState = PlayerShortCutMuteState;

constexpr Seconds kSlideTime{0.3};
constexpr int kNoGameRequest = -1;

}  // namespace

void PlayerShortCutFriendButtonScript::SetState(PlayerShortCutFriendState state) {
  spriteState.SetVisualState(state);
  textState.SetVisualState(state, *visualStateLocalizationManager_);
}

void PlayerShortCutMuteButtonStateScript::SetState(PlayerShortCutMuteState state) {
  sceneObjectState.SetVisualState(state);
  textState.SetVisualState(state, *visualStateLocalizationManager_);
}

void PlayerShortCutPanelScript::Open(const std::string& userId) {
  menu_.Renew();
  userId_ = userId;
  isOpen_ = true;
  Show().Forget(menu_);
}

Task<> PlayerShortCutPanelScript::Show() {
  const auto user = co_await usersInformationService_->GetUserInformationTask(userId_, menu_.Token());
  playerNameText->SetText(user->Name);
  const auto friends = co_await friendsService_->GetFriendsAsync(menu_.Token());
  if (friends.IsErr()) LogError("Error parsing friends json");
  const bool isFriend =
      friends.IsOk() && std::ranges::count(friends.Value().FriendsWinList, userId_, &users::FriendWin::Uid) > 0;
  SetFriendButtonState(isFriend ? FriendState::RemoveFriend : FriendState::AddFriend);
  SetMuteButtonState(chatMuteService_->IsMute(userId_) ? MuteState::UnMute : MuteState::Mute);
  ShowAvatar().Forget(menu_);
  content->SetActive(true);
  TweenAnchoredPosition(menu_, *root, {}, kSlideTime);
}

Task<> PlayerShortCutPanelScript::ShowAvatar() {
  avatarImage->SetAvatarInfo(*usersAvatarService_->GetUserAvatarInfo(userId_));
  const auto complete = co_await usersAvatarService_->GetUserAvatarTask(userId_, menu_.Token());
  avatarImage->SetAvatarInfo(*complete);
}

void PlayerShortCutPanelScript::RequestClose() {
  menu_.Renew();
  isOpen_ = false;
  TweenAnchoredPosition(menu_, *root, {hideXPosition, 0}, kSlideTime).OnComplete([this] { content->SetActive(false); });
}

void PlayerShortCutPanelScript::ToggleMute() {
  if (!isOpen_) return;
  const bool muted = !chatMuteService_->IsMute(userId_);
  chatMuteService_->Mute(userId_, muted);
  SetMuteButtonState(muted ? MuteState::UnMute : MuteState::Mute);
  RequestClose();
}

void PlayerShortCutPanelScript::ReportPlayer() {
  if (!isOpen_) return;
  reportPlayerService_->ReportPlayerHandler(userId_);
  RequestClose();
}

void PlayerShortCutPanelScript::ShowProfile() {
  if (!isOpen_) return;
  wantToShowPlayerProfileSetter_->Show(userId_);
  RequestClose();
}

void PlayerShortCutPanelScript::AskFriend() {
  if (!isOpen_) return;
  if (friendState_ == FriendState::AddFriend) return AddFriend().Forget(menu_);
  ConfirmRemoveFriend().Forget(menu_);
}

Task<> PlayerShortCutPanelScript::ConfirmRemoveFriend() {
  auto& question = *ConfirmRemoveFriendPopupConfig;
  question.SetKeyValueToReplace({{"%USER_NAME%", playerNameText->GetText()}});
  if (co_await popupManager_->Ask(question, menu_.Token()) == ui::PopupAnswer::Yes) co_await RemoveFriend();
}

Task<> PlayerShortCutPanelScript::AddFriend() {
  SetFriendButtonState(FriendState::RequestAskSend);
  const auto answer = co_await friendsService_->AddFriendAsync(userId_, kNoGameRequest, menu_.Token());
  if (answer.IsErr() || !answer.Value().Success) SetFriendButtonState(FriendState::AddFriend);
}

Task<> PlayerShortCutPanelScript::RemoveFriend() {
  SetFriendButtonState(FriendState::RequestRemoveSend);
  const auto answer = co_await friendsService_->RemoveFriendAsync(userId_, menu_.Token());
  if (answer.IsErr() || !answer.Value()) SetFriendButtonState(FriendState::RemoveFriend);
}

void PlayerShortCutPanelScript::SetFriendButtonState(FriendState state) {
  friendState_ = state;
  playerShortCutFriendButtonScript->SetState(state);
  friendButton->SetInteractable(state == FriendState::AddFriend || state == FriendState::RemoveFriend);
}

void PlayerShortCutPanelScript::SetMuteButtonState(MuteState state) {
  playerShortCutMuteButtonStateScript->SetState(state);
}

namespace {

// A pictogram in the label's ink before the label, which makes room for it.
Placement LeadingPlace(const ui::OverlayButton& button) {
  button.label.GetNode().SetPlacement(Stretch({68, 0, 28, 0}));
  return LeftBand(48, 16);
}

void BuildFriendButtonStates(PlayerShortCutPanelScript& panel, const ui::OverlayButton& button) {
  auto& states = button.button.GetNode().Add<PlayerShortCutFriendButtonScript>();
  panel.playerShortCutFriendButtonScript = states;
  auto& picture = ui::Picture(button.face.GetNode(), "State", "", LeadingPlace(button));
  picture.SetColor(button.label.GetColor());
  states.spriteState.image = picture;
  states.textState.text = button.label;
  const std::pair<FriendState, const char*> looks[] = {
      {FriendState::RemoveFriend, "table/friend_remove"},
      {FriendState::AddFriend, "table/friend_add"},
      {FriendState::RequestAskSend, "table/friend_sent"},
      {FriendState::RequestRemoveSend, "table/friend_sent"},
  };
  for (const auto& [state, sprite] : looks) states.spriteState[state].sprite = LoadSprite(sprite);
  states.textState[FriendState::RemoveFriend].text = "PLAYER_SHORTCUT_PANEL_REMOVE_FRIEND";
  states.textState[FriendState::AddFriend].text = "PLAYER_SHORTCUT_PANEL_ADD_FRIEND";
  states.textState[FriendState::RequestAskSend].text = "PLAYER_SHORTCUT_PANEL_REQUEST_SENT";
  states.textState[FriendState::RequestRemoveSend].text = "PLAYER_SHORTCUT_PANEL_FRIEND_REMOVED";
}

void BuildMuteButtonStates(PlayerShortCutPanelScript& panel, const ui::OverlayButton& button) {
  auto& states = button.button.GetNode().Add<PlayerShortCutMuteButtonStateScript>();
  panel.playerShortCutMuteButtonStateScript = states;
  const Placement place = LeadingPlace(button);
  const Color ink = button.label.GetColor();
  Node& face = button.face.GetNode();
  // The pictogram shows what a tap does: silence the player, or let them speak again.
  Text& mute = ui::Icon(face, ui::icons::kSoundOff, place, ink);
  mute.GetNode().SetName("MuteIcon");
  Text& unmute = ui::Icon(face, ui::icons::kSound, place, ink);
  unmute.GetNode().SetName("UnMuteIcon");
  states.sceneObjectState[MuteState::Mute].sceneObjects = {mute.GetNode()};
  states.sceneObjectState[MuteState::UnMute].sceneObjects = {unmute.GetNode()};
  states.textState.text = button.label;
  states.textState[MuteState::Mute].text = "PLAYER_SHORTCUT_PANEL_MUTE";
  states.textState[MuteState::UnMute].text = "PLAYER_SHORTCUT_PANEL_UNMUTE";
}

/// Hears every player panel of the scene, and shows in the shortcut panel whoever was tapped.
class PlayerShortCutRequestsController final : public AbstractController {
  void InitializeController() override {
    game::MergeAll(wantToShowPlayerShortCutStream_).Subscribe(*this, [this](const WantToShowPlayerShortCut& wanted) {
      playerShortCutPanelScript_->Open(wanted.UserId);
    });
  }

  Inject<PlayerShortCutPanelScript> playerShortCutPanelScript_;
  InjectAll<IWantToShowPlayerShortCutStream> wantToShowPlayerShortCutStream_;
};

}  // namespace

void PlayerShortCutInstaller::InstallBindings(Container& container) {
  BindController<PlayerShortCutRequestsController>(container);
}

PlayerShortCutPanelScript& BuildPlayerShortCut(Node& parent) {
  using Panel = PlayerShortCutPanelScript;
  Node& node = parent.AddChild("PlayerShortCut");
  node.Add<Canvas>(ui::kPanelOrder);
  auto& panel = AddBound<Panel>(node);
  panel.content = node.AddChild("Content");
  panel.content->SetActive(false);
  ui::Plate(*panel.content, "Shadow", {.fill = theme::kVeil})
      .GetNode()
      .Add<Button>()
      .onClick.Connect(panel, &Panel::RequestClose);

  panel.root = panel.content->AddChild("Slide");
  panel.root->SetAnchoredPosition({panel.hideXPosition, 0});
  Node& card = ui::Plate(*panel.root, "Panel", theme::kPanelShape, MiddleRight({16, 0}, {340, 0})).GetNode();
  card.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpace, .padding = {24, 28, 24, 28}});
  card.Add<SizeToContent>(ContentFit::Height);
  ui::CloseButton(card).Clicked().Connect(panel, &Panel::RequestClose);
  panel.avatarImage = ui::BuildUserAvatar(card, Centered({104, 104}));
  const Placement row = Centered({292, theme::kTouchTarget});
  panel.playerNameText = ui::Label(card, "Name", "", theme::kName.Sized(26), Centered({292, 36}));
  ui::TextButton(card, "Profile", Localize("PLAYER_SHORTCUT_PANEL_SHOW_PROFILE"), ButtonLook::Secondary, row)
      .Clicked()
      .Connect(panel, &Panel::ShowProfile);
  const auto friendButton = ui::AddOverlayButton(card, "Friend", "", ButtonLook::Primary, row);
  panel.friendButton = friendButton.button;
  friendButton.button.OnClickAsObservable().Subscribe(panel, [&panel] { panel.AskFriend(); });
  BuildFriendButtonStates(panel, friendButton);
  const auto muteButton = ui::AddOverlayButton(card, "Mute", "", ButtonLook::Secondary, row);
  panel.muteChatButton = muteButton.button;
  muteButton.button.OnClickAsObservable().Subscribe(panel, [&panel] { panel.ToggleMute(); });
  BuildMuteButtonStates(panel, muteButton);
  ui::TextButton(card, "Report", Localize("PLAYER_SHORTCUT_PANEL_REPORT_PLAYER"), ButtonLook::Secondary, row)
      .Clicked()
      .Connect(panel, &Panel::ReportPlayer);
  panel.ConfirmRemoveFriendPopupConfig = ui::AddQuestion(node, "POPUP_REMOVE_FRIEND_TEXT", "COMMON_NO", "COMMON_YES");
  return panel;
}

}  // namespace zedivi::table
