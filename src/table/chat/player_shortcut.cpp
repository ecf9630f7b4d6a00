/*
 * Runs the menu that opens when the player taps somebody at the table. A tap reaches the
 * controller through the merged streams of the player panels; the controller cancels the menu that
 * runs and starts LifeTask, which owns the new menu's cancellation source. Within it, MenuTask
 * loads the user, fills the panel, slides it in, acts on one action after another and slides it
 * out. The panel script shows states and turns clicks into actions; the controller decides what
 * they do. It writes to the panel as soon as it is initialised, so BuildPlayerShortCut must have
 * run by then.
 */
#include "table/chat/player_shortcut.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/result/exception.h"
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

void PlayerShortCutPanelScript::SetAvatar(const users::AvatarSpriteInfo& avatar) { avatarImage->SetAvatarInfo(avatar); }

void PlayerShortCutPanelScript::SetUserName(const std::string& name) { playerNameText->SetText(name); }

void PlayerShortCutPanelScript::SetShowProfileText(const std::string& text) { showProfileText->SetText(text); }

void PlayerShortCutPanelScript::SetReportPlayerText(const std::string& text) { reportPlayerText->SetText(text); }

// The script changes the picture and the label, while the press is switched on the button itself.
// A failed request gets its press back because AskFriend and RemoveFriend then set an offer again
// through here.
void PlayerShortCutPanelScript::SetFriendButtonState(FriendState state) {
  playerShortCutFriendButtonScript->SetState(state);
  friendButton->SetInteractable(state == FriendState::RemoveFriend || state == FriendState::AddFriend);
}

void PlayerShortCutPanelScript::SetMuteButtonState(MuteState state) {
  playerShortCutMuteButtonStateScript->SetState(state);
}

// The content goes on before the tween, because the sliding root is its child and would move
// unseen. Only x is driven, to 0; y keeps its current value. A cancelled slide leaves the content
// on for the menu that replaces this one.
Task<> PlayerShortCutPanelScript::Show(Seconds duration, CancellationToken token) {
  content->SetActive(true);
  if (playerShortCutShadowButton) playerShortCutShadowButton->GetNode().SetActive(true);
  co_await TweenAnchoredPosition(*this, *root, {0, root->AnchoredPosition().y}, duration).Wait(token);
}

// The reverse order of Show: the slide must end before the content goes off, or the panel would
// vanish at once.
Task<> PlayerShortCutPanelScript::Hide(Seconds duration, CancellationToken token) {
  co_await TweenAnchoredPosition(*this, *root, {hideXPosition, root->AnchoredPosition().y}, duration).Wait(token);
  if (playerShortCutShadowButton) playerShortCutShadowButton->GetNode().SetActive(false);
  content->SetActive(false);
}

// This wait and the three after it each turn one button's click into its action and do nothing
// else, so that NextAction can run them side by side and drop the losers by cancelling their
// token.
Task<PlayerShortCutAction> PlayerShortCutPanelScript::ShowProfile(CancellationToken token) {
  co_await showProfileButton->OnClickAsync(token);
  co_return PlayerShortCutAction::ShowProfile;
}

Task<PlayerShortCutAction> PlayerShortCutPanelScript::ReportPlayer(CancellationToken token) {
  co_await reportPlayerButton->OnClickAsync(token);
  co_return PlayerShortCutAction::ReportPlayer;
}

Task<PlayerShortCutAction> PlayerShortCutPanelScript::AskFriend(CancellationToken token) {
  co_await friendButton->OnClickAsync(token);
  co_return PlayerShortCutAction::Friend;
}

// Goes by the mute button, whatever its name says: it waits for that click and shows nothing.
Task<PlayerShortCutAction> PlayerShortCutPanelScript::ShowChatButton(CancellationToken token) {
  co_await muteChatButton->OnClickAsync(token);
  co_return PlayerShortCutAction::MutePlayer;
}

Task<PlayerShortCutAction> PlayerShortCutPanelScript::ClickOnQuit(CancellationToken token) {
  // Leaving ends the wait on the other button.
  const CancellationSource clicks(token);
  std::vector<Task<Unit>> waits;
  for (const Ref<Button>& button : {playerShortCutShadowButton, btnExpendReduce}) {
    if (button) waits.push_back(button->onClick.NextAsync(clicks.Token()));
  }
  // With no button there is nothing to race. The throw keeps the method from running on to a Close
  // that nobody asked for, should the wait return normally.
  if (waits.empty()) {
    co_await WaitUntilCanceled(token);
    token.ThrowIfCancellationRequested();
  } else if (waits.size() == 1) {
    co_await waits[0];
  } else {
    co_await WhenAny(waits[0], waits[1]);
  }
  co_return PlayerShortCutAction::Close;
}

void PlayerShortCutController::InitializeController() {
  auto& panel = *playerShortCutPanelScript_;
  panel.SetShowProfileText(Localize("PLAYER_SHORTCUT_PANEL_SHOW_PROFILE"));
  panel.SetReportPlayerText(Localize("PLAYER_SHORTCUT_PANEL_REPORT_PLAYER"));
  panel.SetFriendButtonState(FriendState::AddFriend);
  panel.playerShortCutMuteButtonStateScript->SetState(MuteState::Mute);
  game::MergeAll(wantToShowPlayerShortCutStream_).Subscribe(*this, [this](const WantToShowPlayerShortCut& wanted) {
    // Must come before LifeTask, which overwrites menuTokenSource_: the running menu's source
    // could then no longer be reached to cancel it.
    CancelMenu();
    LifeTask(wanted.UserId, Token()).Forget(*this);
  });
}

void PlayerShortCutController::Dispose() {
  // The end of the controller's token cancels the open menu first, and with it the wait on the requests.
  AbstractController::Dispose();
  requestAction_.OnCompleted();
}

// Empties the field before cancelling, so that a LifeTask resumed by the cancellation already
// finds its menu no longer the current one. With no menu the field is null and nothing happens.
void PlayerShortCutController::CancelMenu() {
  if (const auto menu = std::exchange(menuTokenSource_, nullptr)) menu->Cancel();
}

// Wraps one menu from the tap to its end. IsOpen is true from here on, even while the user is
// still loading and nothing is in sight. A cancellation counts as a normal end; another failure is
// kept until the state is tidied and then rethrown.
Task<> PlayerShortCutController::LifeTask(std::string userId, CancellationToken token) {
  isOpen_ = true;
  // The local pointer keeps the source alive after CancelMenu has emptied the field, and tells
  // this menu from a newer one. Say menu A runs and B is tapped: when A ends late, the field holds
  // B's source, so A leaves isOpen_ true.
  const auto menu = std::make_shared<CancellationSource>(token);
  menuTokenSource_ = menu;
  std::exception_ptr failure;
  try {
    co_await MenuTask(std::move(userId), menu->Token());
  } catch (const OperationCanceled&) {
  } catch (...) {
    failure = std::current_exception();
  }
  // A menu that a newer tap replaced leaves the newer one be: its end may come frames later, after a web call.
  if (menuTokenSource_ == menu) {
    isOpen_ = false;
    // Ends what the menu left running, such as a ShowAvatar that still waits for its picture.
    CancelMenu();
  }
  if (failure) std::rethrow_exception(failure);
}

// The name and both button states are set before the slide begins, so the card comes in with the
// right player on it. The user's record comes first because RemoveFriend needs it later too.
Task<> PlayerShortCutController::MenuTask(std::string userId, CancellationToken token) {
  auto& panel = *playerShortCutPanelScript_;
  const users::UserInformationPtr user = co_await usersInformationService_->GetUserInformationTask(userId, token);
  panel.SetUserName(user->Name);
  const auto friends = co_await friendsService_->GetFriendsAsync(token);
  // A failed list does not stop the menu: the player then counts as no friend, and the button
  // offers to add.
  if (friends.IsErr()) LogError("Error parsing friends json");
  // Read once: during one opening the friend button acts on what it found as the panel opened.
  const bool isFriend =
      friends.IsOk() && std::ranges::count(friends.Value().FriendsWinList, userId, &users::FriendWin::Uid) > 0;
  panel.SetFriendButtonState(isFriend ? FriendState::RemoveFriend : FriendState::AddFriend);
  // The button offers the opposite of the present state: a muted player gives UnMute.
  bool muted = chatMuteService_->IsMute(userId);
  panel.SetMuteButtonState(muted ? MuteState::UnMute : MuteState::Mute);
  // Not awaited, so that a slow picture does not hold back the slide. The menu's token ends it.
  ShowAvatar(userId, token).Forget(*this);
  co_await panel.Show(kSlideTime, token);

  // None is not a quitting action, so the loop starts with a wait. Friend is not one either: after
  // a friend request the menu listens again, while a tap on mute is carried out and then leads to
  // Hide.
  for (auto action = PlayerShortCutAction::None;
       std::ranges::find(quitAction_, action) == quitAction_.end() && !token.IsCancellationRequested();) {
    action = co_await NextAction(token);
    switch (action) {
      case PlayerShortCutAction::ShowProfile: wantToShowPlayerProfileSetter_->Show(userId); break;
      case PlayerShortCutAction::Friend:
        if (isFriend) {
          co_await RemoveFriend(user, token);
        } else {
          co_await AskFriend(userId, token);
        }
        break;
      case PlayerShortCutAction::MutePlayer:
        muted = !muted;
        chatMuteService_->Mute(userId, muted);
        panel.SetMuteButtonState(muted ? MuteState::UnMute : MuteState::Mute);
        break;
      case PlayerShortCutAction::ReportPlayer: reportPlayerService_->ReportPlayerHandler(userId); break;
      case PlayerShortCutAction::Close: break;
      // An unknown value is logged and not thrown; as it does not quit either, the menu waits for
      // the next action.
      default:
        LogException(std::make_exception_ptr(ArgumentOutOfRangeException(
            "result", std::to_string(static_cast<int>(action)), "Unknown action PlayerShortCutController")));
    }
  }
  co_await panel.Hide(kSlideTime, token);
}

// Races the five waits of the panel against a request from outside. WhenAny gives the winner's
// index: a click on the report button makes first 1, and awaiting waits[1] gives ReportPlayer. The
// second await also passes on the winner's exception, so a cancelled menu leaves here without an
// action.
Task<PlayerShortCutAction> PlayerShortCutController::NextAction(CancellationToken token) {
  auto& panel = *playerShortCutPanelScript_;
  // The first wait to end gives the action; leaving ends the others.
  const CancellationSource pass(token);
  Task<PlayerShortCutAction> waits[] = {panel.ShowProfile(pass.Token()), panel.ReportPlayer(pass.Token()),
                                        panel.AskFriend(pass.Token()),   panel.ShowChatButton(pass.Token()),
                                        panel.ClickOnQuit(pass.Token()), requestAction_.FirstAsync(pass.Token())};
  const int first = co_await WhenAny(waits[0], waits[1], waits[2], waits[3], waits[4], waits[5]);
  co_return co_await waits[first];
}

Task<> PlayerShortCutController::ShowAvatar(std::string userId, CancellationToken token) {
  auto& panel = *playerShortCutPanelScript_;
  // What is known at once, so that the previous player's picture does not stand beside the new name.
  panel.SetAvatar(*usersAvatarService_->GetUserAvatarInfo(userId));
  const auto complete = co_await usersAvatarService_->GetUserAvatarTask(userId, token);
  panel.SetAvatar(*complete);
}

// The sent state goes up before the web call, so the button takes no press while the answer is
// awaited. After a success it stays until the next opening.
Task<> PlayerShortCutController::AskFriend(std::string userId, CancellationToken token) {
  auto& panel = *playerShortCutPanelScript_;
  panel.SetFriendButtonState(FriendState::RequestAskSend);
  const auto answer = co_await friendsService_->AddFriendAsync(userId, kNoGameRequest, token);
  // A request that did not go through is not shown as sent: the button offers it again.
  if (answer.IsErr() || !answer.Value().Success) panel.SetFriendButtonState(FriendState::AddFriend);
}

// Sends nothing before a yes. A no, or the back key, leaves the button as it was and returns to
// the menu's loop.
Task<> PlayerShortCutController::RemoveFriend(users::UserInformationPtr user, CancellationToken token) {
  auto& panel = *playerShortCutPanelScript_;
  // The player's answer, once: the back key refuses. An answer given after the menu has gone is ignored.
  const auto answerChannel = std::make_shared<Subject<bool>>();
  const Subscription disposeChannel([answerChannel] { answerChannel->Dispose(); });
  auto& question = *panel.ConfirmRemoveFriendPopupConfig;
  question.SetKeyValueToReplace({{"%USER_NAME%", user->Name}});
  // Both handlers hold the channel by shared pointer, because the popup may call them when this
  // task and its locals are gone.
  question.AddOnAnswer(*this, [answerChannel](bool answer) { answerChannel->OnNext(answer); });
  question.AddOnBackFunction(*this, [answerChannel] { answerChannel->OnNext(false); }, true);
  popupManager_->ShowPopup(question);
  if (!co_await Observable<bool>(*answerChannel).FirstAsync(token)) co_return;
  // As in AskFriend, the sent state goes first, and the offer returns if the call fails or answers
  // false.
  panel.SetFriendButtonState(FriendState::RequestRemoveSend);
  const auto answer = co_await friendsService_->RemoveFriendAsync(user->UId, token);
  if (answer.IsErr() || !answer.Value()) panel.SetFriendButtonState(FriendState::RemoveFriend);
}

namespace {

// A pictogram in the label's ink before the label, which makes room for it.
Placement LeadingPlace(const ui::OverlayButton& button) {
  // A side effect of asking for the place: the label moves too. The pictogram's band ends at 16 +
  // 48 = 64, and the label begins at 68.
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
  // Both sent states share one sprite, so only their labels tell them apart.
  for (const auto& [state, sprite] : looks) states.spriteState[state].sprite = LoadSprite(sprite);
  states.textState[FriendState::RemoveFriend].text = "PLAYER_SHORTCUT_PANEL_REMOVE_FRIEND";
  states.textState[FriendState::AddFriend].text = "PLAYER_SHORTCUT_PANEL_ADD_FRIEND";
  states.textState[FriendState::RequestAskSend].text = "PLAYER_SHORTCUT_PANEL_REQUEST_SENT";
  states.textState[FriendState::RequestRemoveSend].text = "PLAYER_SHORTCUT_PANEL_FRIEND_REMOVED";
}

// The friend button swaps the sprite of one picture; this one keeps two icons in the same place
// and lets the state choose between them. A new state needs an entry in both sceneObjectState and
// textState.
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

}  // namespace

void PlayerShortCutInstaller::InstallBindings(Container& container) {
  BindController<PlayerShortCutController>(container);
}

// Builds the content, the sliding root in it and the card in the root. The labels start empty: the
// controller fills the fixed ones once and the player's own at each opening.
PlayerShortCutPanelScript& BuildPlayerShortCut(Node& parent) {
  using Panel = PlayerShortCutPanelScript;
  Node& node = parent.AddChild("PlayerShortCut");
  node.Add<Canvas>(ui::kPanelOrder);
  auto& panel = AddBound<Panel>(node);
  panel.content = node.AddChild("Content");
  panel.content->SetActive(false);
  // The shadow hangs from the content and not from the root, so it stands still while the card
  // slides.
  panel.playerShortCutShadowButton =
      ui::Plate(*panel.content, "Shadow", {.fill = theme::kVeil}).GetNode().Add<Button>();

  panel.root = panel.content->AddChild("Slide");
  // Starts where Hide ends, so that the first Show slides like the later ones. The shift of 550 is
  // more than the card's width of 340.
  panel.root->SetAnchoredPosition({panel.hideXPosition, 0});
  Node& card = ui::Plate(*panel.root, "Panel", theme::kPanelShape, MiddleRight({16, 0}, {340, 0})).GetNode();
  card.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpace, .padding = {24, 28, 24, 28}});
  card.Add<SizeToContent>(ContentFit::Height);
  panel.btnExpendReduce = ui::CloseButton(card).button;
  panel.avatarImage = ui::BuildUserAvatar(card, Centered({104, 104}));
  const Placement row = Centered({292, theme::kTouchTarget});
  panel.playerNameText = ui::Label(card, "Name", "", theme::kName.Sized(26), Centered({292, 36}));
  const auto profileButton = ui::AddOverlayButton(card, "Profile", "", ButtonLook::Secondary, row);
  panel.showProfileButton = profileButton.button;
  panel.showProfileText = profileButton.label;
  const auto friendButton = ui::AddOverlayButton(card, "Friend", "", ButtonLook::Primary, row);
  panel.friendButton = friendButton.button;
  BuildFriendButtonStates(panel, friendButton);
  const auto muteButton = ui::AddOverlayButton(card, "Mute", "", ButtonLook::Secondary, row);
  panel.muteChatButton = muteButton.button;
  BuildMuteButtonStates(panel, muteButton);
  const auto reportButton = ui::AddOverlayButton(card, "Report", "", ButtonLook::Secondary, row);
  panel.reportPlayerButton = reportButton.button;
  panel.reportPlayerText = reportButton.label;
  panel.ConfirmRemoveFriendPopupConfig = ui::AddQuestion(node, "POPUP_REMOVE_FRIEND_TEXT", "COMMON_NO", "COMMON_YES");
  return panel;
}

}  // namespace zedivi::table
