/*
 * Runs the current player's own profile screen on top of a state machine. Taps and arriving data
 * raise events; each state change then comes back through OnState, which places and requests the
 * lists, while GetAnimationScreen supplies the tween for that state. Friends, trophies and
 * transactions each carry a status that goes from NotSend to Waiting to Receive, and answers are
 * accepted only while Waiting. The view is built on the first call of Own, which also wires its
 * buttons, options and nickname field. Loading and LoadingToClose set all three statuses back, so
 * the lists are requested afresh next time.
 */
#include "animbind/transaction_history_controller.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "profile/profile_controller.h"
#include "shell/open_url_service.h"
#include "signin/account/delete_account.h"
#include "signin/active_logins.h"
#include "signin/change_login.h"
#include "signin/facebook/facebook_scripts.h"
#include "users/user_records.h"

namespace zedivi::profile {

using enum PlayerProfileState;
using enum PlayerProfileEvent;

namespace {

// These numbers index the tab buttons in OnState and the screens in GetAnimationScreen, where 0 is
// the stats tab. The list arrays hold only tabs 1 to 3 and are indexed with the tab minus 1.
constexpr int kFriendsTab = 1, kTrophiesTab = 2, kTransactionsTab = 3, kOptionsTab = 4;
// The two times are equal so that a new click is accepted only about when the spinner of the last
// one goes. With a shorter throttle, an earlier run would hide the spinner of a later one.
constexpr Seconds kConsentClickThrottle{3}, kConsentSpinnerTime{3};

/// The list tab (1 to 3) that a slide arrives at, and whether it comes from a tab to its left.
struct ListArrival {
  int tab;
  bool fromLeft;
};

// TransactionsToTrophies, for example, gives tab 2 with fromLeft false. Slides to stats or options
// give nothing, as those tabs have no list to place, and so do states that are not slides between
// tabs.
std::optional<ListArrival> ListArrivalOf(PlayerProfileState state) {
  switch (state) {
    case StatsToFriends: return ListArrival{kFriendsTab, true};
    case StatsToTrophies:
    case FriendToTrophies: return ListArrival{kTrophiesTab, true};
    case StatsToTransactions:
    case FriendsToTransactions:
    case TrophiesToTransactions: return ListArrival{kTransactionsTab, true};
    case TrophiesToFriends:
    case TransactionsToFriends:
    case OptionsToFriends: return ListArrival{kFriendsTab, false};
    case TransactionsToTrophies:
    case OptionsToTrophies: return ListArrival{kTrophiesTab, false};
    case OptionsToTransactions: return ListArrival{kTransactionsTab, false};
    default: return std::nullopt;
  }
}

/// The tab that a slide between two tabs leaves, or -1.
int LeavingTabOf(PlayerProfileState state) {
  const int value = static_cast<int>(state);
  if (value >= static_cast<int>(StatsToFriends) && value <= static_cast<int>(StatsToOptions)) return 0;
  if (value >= static_cast<int>(FriendsToStats) && value <= static_cast<int>(FriendsToOptions)) return 1;
  if (value >= static_cast<int>(TrophiesToStats) && value <= static_cast<int>(TrophiesToOptions)) return 2;
  if (value >= static_cast<int>(TransactionsToStats) && value <= static_cast<int>(TransactionsToOptions)) return 3;
  if (value >= static_cast<int>(OptionsToStats) && value <= static_cast<int>(OptionsToTransactions)) return 4;
  return -1;
}

}  // namespace

// The base class is set up first, then the state machine and the answer streams are subscribed.
// The first value from the machine's stream is skipped, so OnState reacts from the second one on.
void PlayerProfileCurrentPlayerController::InitializeController() {
  PlayerProfileAbstractController::InitializeController();
  stateMachine.AsObservable().Skip(1).Subscribe(*this, [this](PlayerProfileState state) { OnState(state); });
  getUserAchievementsAnswerStream_->Subscribe(*this, [this](const std::vector<users::GetUserAchievementsItem>& items) {
    // An answer can arrive after the profile was closed or reloaded, when the status is back at
    // NotSend. It is then logged and dropped, so it neither fills the list nor moves the machine.
    if (statusTrophies_ != DataStatus::Waiting) return LogError("Receive trophies list but was not waiting !!!!");
    // The data and the status are stored before the event is raised, because the states that
    // follow read both.
    userTrophiesList_ = items;
    statusTrophies_ = DataStatus::Receive;
    Raise(DataReceived);
  });
  getTransactionHistoryAnswerStream_->Subscribe(*this, [this](const shop::GetTransactionHistoryModel& model) {
    if (statusTransaction_ != DataStatus::Waiting) {
      return LogError("Receive transactions list but was not waiting !!!!");
    }
    getTransactionHistoryModel_ = model;
    statusTransaction_ = DataStatus::Receive;
    Raise(DataReceived);
  });
  // The network's word is unknown until it has started, which the scene's ads tell; a view built later asks then.
  if (adInitializedInfoStream_) {
    adInitializedInfoStream_->Subscribe(*this, [this](ads::wrapper::AdInitializedInfo) {
      // Own would build the whole view at this point. The check keeps the start of the ads from
      // creating a profile that nobody has opened.
      if (own_) InitConsentButton();
    });
  }
}

PlayerCurrentProfileScript& PlayerProfileCurrentPlayerController::Own() {
  if (own_) return *own_;
  PlayerCurrentProfileScript& own = currentPlayerProfileScript_->View();
  // Must be set before the wiring below: BindOptions and InitConsentButton call Own again, and
  // without the stored view those calls would build and wire without end.
  own_ = own;
  PlayerProfileScript& view = *own.playerProfileScript;
  WireView(view);
  // A tap that the machine drops, during a slide or a wait, changes nothing.
  for (const auto& [button, clicked] :
       {std::pair{view.buttonStats, StatsMenuClicked}, std::pair{view.buttonFriends, FriendsMenuClicked},
        std::pair{view.buttonTrophies, TrophiesMenuClicked}, std::pair{view.buttonTransactions, TransactionMenuClicked},
        std::pair{view.buttonOptions, OptionsMenuClicked}}) {
    button->Clicked().Connect(*this, [this, event = clicked] { Raise(event); });
  }
  view.buttonEditNickname->Clicked().Connect(*this, &PlayerProfileCurrentPlayerController::EditNicknameHandler);
  own.buttonInviteFriends->Clicked().Connect(*this, [this] {
    if (shareApplicationOnFacebookScript_) shareApplicationOnFacebookScript_->ShareApplication();
  });
  BindOptions();
  return own;
}

// Claims a request to show a profile only when its uid equals the one stored for this player; for
// every other uid the answer is false.
bool PlayerProfileCurrentPlayerController::CheckIfShowProfile(const users::PlayerProfileShowParameters& parameters) {
  return parameters.Uid == config->GetString(PersistentData::UidKey);
}

// Reacts to each state in a fixed order: first the tab marks and what has to close, then the
// status resets, then the placing of a list before it slides in, and last the requests and the
// filling. The early returns matter, since a state handled by one step must not reach the next.
void PlayerProfileCurrentPlayerController::OnState(PlayerProfileState state) {
  PlayerProfileScript& view = playerProfileScript();
  const int tab = TabOf(state);
  // States that belong to no tab give a negative number and leave the triangle and the selected
  // button as they are.
  if (tab >= 0) {
    view.triangleManager->GoToPos(tab);
    const std::array tabs{view.buttonStats, view.buttonFriends, view.buttonTrophies, view.buttonTransactions,
                          view.buttonOptions};
    for (int each = 0; each < std::ssize(tabs); ++each) tabs[each]->SetSelected(each == tab);
  }
  // The options' graph fades the tab out as it slides away, and in again at its next arrival.
  if (state == OptionsToClosed || LeavingTabOf(state) == kOptionsTab) Own().optionsCanvas->Close();
  const auto resetLists = [this] { statusFriends_ = statusTrophies_ = statusTransaction_ = DataStatus::NotSend; };
  if (state == Loading) {
    view.buttonEditNickname->SetInteractable(true);
    view.imageEditNickname->SetActive(true);
    resetLists();
    return;
  }
  if (state == LoadingToClose) return resetLists();
  // Covers both ways of leaving the transactions, a slide to another tab and the closing of the
  // profile from that tab.
  if (LeavingTabOf(state) == kTransactionsTab || state == TransactionsToClosed) ShowTransactionHistory(false);
  if (const auto arrival = ListArrivalOf(state)) {
    // On StatsToTrophies the arrival is tab 2 from the left, so the status at index 1 decides. A
    // list already received rides in with its screen at the middle; otherwise it is parked at the
    // right, out of view, until TrophiesMenuAnimation moves it in.
    const DataStatus list[] = {statusFriends_, statusTrophies_, statusTransaction_};
    const bool received = list[arrival->tab - 1] == DataStatus::Receive;
    return PlaceList(arrival->tab,
                     received ? MenuPosition::Middle : (arrival->fromLeft ? MenuPosition::Right : MenuPosition::Left));
  }
  // Handles the three wait states alike. A received list skips its animation and stands at the
  // middle at once, a list not yet asked for is requested, and one already Waiting needs nothing
  // more, so returning to the tab sends no second request.
  const auto waiting = [&](int listTab, DataStatus& listStatus) {
    if (listStatus == DataStatus::Receive) {
      Raise(SkipAnimation);
      PlaceList(listTab, MenuPosition::Middle);
    } else if (listStatus == DataStatus::NotSend) {
      // Set before the request goes out: the answer handlers refuse anything that arrives while
      // the status is not Waiting, even an answer that comes at once.
      listStatus = DataStatus::Waiting;
      RequestList(listTab);
    }
  };
  switch (state) {
    case FriendsWaitService: return waiting(kFriendsTab, statusFriends_);
    case TrophiesWaitService: return waiting(kTrophiesTab, statusTrophies_);
    case TransactionsWaitService: return waiting(kTransactionsTab, statusTransaction_);
    case FriendsMenuAnimation: ShowSpinner(false); return PopulateFriendsList().Forget(*this);
    case TrophiesMenuAnimation: ShowSpinner(false); return ShowTrophies();
    case TransactionsMenuAnimation: ShowSpinner(false); return PopulateTransactionList().Forget(*this);
    default: return;
  }
}

// The opposite side is reset before the wanted side is set, so a quick change from open to close
// does not leave both set together.
void PlayerProfileCurrentPlayerController::ShowTransactionHistory(bool shown) {
  auto& history = *Own().transactionHistory;
  if (shown) {
    history.CloseReset();
    history.OpenSet();
  } else {
    history.OpenReset();
    history.CloseSet();
  }
}

// Accepts tabs 1 to 3 only, as the tab minus 1 is used as an index without a check.
void PlayerProfileCurrentPlayerController::PlaceList(int tab, MenuPosition position) {
  auto& view = Own();
  // PopulateTransactionList opens the history as well, but a list that was already received can be
  // put at the middle without sliding in, and this covers that case.
  if (tab == kTransactionsTab && position == MenuPosition::Middle) ShowTransactionHistory(true);
  const Ref<Node> containers[] = {view.friendListContainer, view.trophiesListContainer, view.transactionsListContainer};
  AnimationHelper::SetMenuAnchoredPosition(*containers[tab - 1], position);
}

void PlayerProfileCurrentPlayerController::RequestList(int tab) {
  if (tab == kFriendsTab) {
    // The permission check comes first when there is one. The friends are requested whatever it
    // answers, since the callback ignores its flag.
    const auto& permission = Own().checkFacebookFriendsPermissionScript;
    if (!permission) return RequestFriendsAsync().Forget(*this);
    return permission->CheckFacebookFriendsPermissionWithCallback(
        {*this, [this](bool) { RequestFriendsAsync().Forget(*this); }});
  }
  // Neither request returns anything here. The answers come through the streams subscribed in
  // InitializeController, whereas the friends are awaited in RequestFriendsAsync.
  ShowSpinner(true);
  tab == kTrophiesTab ? requestUserAchievementsSetter_->RequestUserAchievements()
                      : requestTransactionHistorySetter_->RequestTransactionHistory();
}

Task<> PlayerProfileCurrentPlayerController::RequestFriendsAsync() {
  const auto answer = co_await friendService->GetFriendsAsync(Token());
  // The status is checked again after the wait, because a close or a reload in the meantime has
  // reset it and the answer no longer belongs to the screen.
  if (statusFriends_ != DataStatus::Waiting) {
    LogError("Receive friends list but was not waiting !!!!");
    co_return;
  }
  if (answer.IsOk()) {
    std::vector<std::string> uids;
    // The answer is used only for its uids; the records shown in the list are then looked up from
    // the users service.
    for (const auto& entry : answer.Value().FriendsWinList) uids.push_back(entry.Uid);
    friendsList_ = usersInformationService->GetUsersInformation(uids);
  } else {
    answer.LogIfException();
    // A failed request counts as an empty list. The status still becomes Receive and the event is
    // still raised below, so the machine does not stay in its wait state.
    friendsList_.clear();
  }
  statusFriends_ = DataStatus::Receive;
  Raise(DataReceived);
}

// Gives the tween that belongs to a state, or nothing when the state has no movement. The array of
// screens follows the tab numbers, so TabOf must give 0 to 4 for each opening state listed here.
std::optional<TweenSequence> PlayerProfileCurrentPlayerController::GetAnimationScreen(PlayerProfileState state) {
  PlayerProfileScript& view = playerProfileScript();
  auto& own = Own();
  const Ref<Node> screens[] = {view.screenStats, view.screenFriends, view.screenTrophy, view.screenTransaction,
                               view.screenOptions};
  switch (state) {
    case LoadingToStats:
    case LoadingToFriends:
    case LoadingToTrophies:
    case LoadingToTransactions:
    case LoadingToOptions: return AnimationHelper::GetOpeningSequence(*view.top, *view.content, *screens[TabOf(state)]);
    case StatsToClosed:
    case FriendsToClosed:
    case TrophiesToClosed:
    case TransactionsToClosed:
    case OptionsToClosed: return AnimationHelper::GetClosingSequence(*view.top, *view.content);
    case FriendsMenuAnimation:
      // Only the list's container moves here, as its screen has already slid in; this brings in a
      // list that OnState had parked at a side.
      return AnimationHelper::GetAnimationMoveXMenuSequence(*own.friendListContainer, MenuPosition::Middle);
    case TrophiesMenuAnimation:
      return AnimationHelper::GetAnimationMoveXMenuSequence(*own.trophiesListContainer, MenuPosition::Middle);
    case TransactionsMenuAnimation:
      return AnimationHelper::GetAnimationMoveXMenuSequence(*own.transactionsListContainer, MenuPosition::Middle);
    default: break;
  }
  const int from = LeavingTabOf(state);
  if (from < 0) return std::nullopt;
  const int to = TabOf(state);
  // The new screen comes from the side on which its tab lies: FriendsToTransactions goes from 1 to
  // 3 and uses Right, OptionsToStats goes from 4 to 0 and uses Left. OnState parks a missing list
  // by the same rule.
  return AnimationHelper::GetScreenTransitionSequence(*screens[from], *screens[to],
                                                      to > from ? MenuPosition::Right : MenuPosition::Left);
}

// Takes a removed friend out of the list already held and fills the view again, without a new
// request. Nothing happens while the profile is closed, when the removal failed, before the list
// has arrived, or for a uid that is not in it.
void PlayerProfileCurrentPlayerController::RemoveFriendConfirm(const users::RemoveFriendConfirmed& confirmed) {
  if (CurrentState() == Closed || !confirmed.Success || !currentProfile || statusFriends_ != DataStatus::Receive) {
    return;
  }
  const auto found = std::ranges::find_if(friendsList_, [&](const auto& each) { return each->UId == confirmed.Uid; });
  if (found == friendsList_.end()) return;
  friendsList_.erase(found);
  PopulateFriendsList().Forget(*this);
}

Task<> PlayerProfileCurrentPlayerController::PopulateFriendsList() {
  auto& list = *Own().playerProfileFriendsList;
  list.GetNode().SetActive(true);
  // The adapter may not be ready just after the list is shown. The friends are read only after
  // this wait, so a removal made meanwhile is already counted.
  co_await WaitUntil([&list] { return list.Data.IsAdapterReady(); }, Token());
  list.RepopulateList(friendsList_);
}

// Rows are kept and reused between fills. With 5 rows and 3 trophies, rows 3 and 4 are hidden and
// 0 to 2 are filled again; with 7 trophies two more rows are made.
void PlayerProfileCurrentPlayerController::ShowTrophies() {
  auto& own = Own();
  const size_t count = userTrophiesList_.size();
  for (size_t index = count; index < trophyListExposers_.size(); ++index) {
    trophyListExposers_[index]->GetNode().SetActive(false);
  }
  for (size_t index = 0; index < count; ++index) {
    // Rows are added one at a time in order, so the index can reach the size but never pass it,
    // and the access below stays in range.
    if (index == trophyListExposers_.size()) {
      // Made as a scene's part, so that the row gets its injections.
      trophyListExposers_.emplace_back(Instantiate([&own]() -> PlayerProfileTrophyExposer& {
        return own.playerProfileTrophyExposer(*own.trophiesListContent);
      }));
    }
    PlayerProfileTrophyExposer& row = *trophyListExposers_[index];
    row.GetNode().SetActive(true);
    // A trophy of a category that this client does not know keeps its texts, and the next rows are still filled.
    try {
      row.SetAchievement(userTrophiesList_[index]);
    } catch (const std::invalid_argument& error) {
      LogError("Trophy {0} of an unknown category: {1}", userTrophiesList_[index].Id, error.what());
    }
  }
}

// An empty history shows its notice in place of the list and ends before the wait for the adapter,
// which only a list with entries needs.
Task<> PlayerProfileCurrentPlayerController::PopulateTransactionList() {
  auto& own = Own();
  ShowTransactionHistory(true);
  const bool any = !getTransactionHistoryModel_.TransList.empty();
  own.transactionEmpty->SetActive(!any);
  own.transactionList->GetNode().SetActive(any);
  if (!any) co_return;
  // The view, built by `Own`, has given its list.
  auto& list = *currentTransactionList_->Get();
  co_await WaitUntil([&list] { return list.Data.IsAdapterReady(); }, Token());
  list.RepopulateList(getTransactionHistoryModel_.TransList);
}

// The first edit by each player is preceded by an information popup. The stored key contains the
// player's UId, so another account on the same device gets the popup once too.
void PlayerProfileCurrentPlayerController::EditNicknameHandler() {
  if (!currentPlayerShown) return;
  const std::string key = fmt::format(EditNicknamePlayerPrefKeyFormat, currentPlayerShown->UId);
  if (Prefs().Has(key)) return EditNickname();
  // Stored and saved before the popup opens, so it counts as shown even if the game is left while
  // it is up.
  Prefs().SetInt(key, 1);
  Prefs().Save();
  EditOnceInformed().Forget(*this);
}

Task<> PlayerProfileCurrentPlayerController::EditOnceInformed() {
  // Editing starts only when the popup ends with Closed; any other answer leaves the nickname
  // field alone.
  if (co_await popupManager->Ask(*Own().editNicknameInfoPopupConfig, Token()) == ui::PopupAnswer::Closed)
    EditNickname();
}

void PlayerProfileCurrentPlayerController::EditNickname() {
  // The pencil asks for a new name: the old one is selected, so that what is typed replaces it.
  TextField& field = playerProfileScript().inputFieldManager->InputField();
  field.StartEditing();
  field.SelectAll();
}

// Sends the typed name, waits with the spinner up, then shows one popup for the result and
// restores the field. The field is locked from here until ResetPlayerNickname unlocks it, so a
// second name cannot be typed while the first is under way.
Task<> PlayerProfileCurrentPlayerController::SendNewNickname(std::string newNickname) {
  using Code = users::UpdateUserNicknameResponseCode;
  auto& own = Own();
  TextField& field = playerProfileScript().inputFieldManager->InputField();
  field.SetInteractable(false);
  ShowSpinner(true);
  const auto answer = co_await usersInformationService->UpdateUserNickname(newNickname, Token());
  ShowSpinner(false);
  // Gives the shortest or longest allowed length as localized text, which replaces a token in the
  // popup. With a minimum of 3, the popup for a short name shows 3; without a loaded profile it
  // shows 0.
  const auto limit = [this](bool shortest) {
    if (!currentProfile) return LocalizeNumber(0);
    return LocalizeNumber(shortest ? currentProfile->NicknameInfo.LenghtMin : currentProfile->NicknameInfo.LengthMax);
  };
  // The unknown error is the starting choice, so a failed request, ErrorUnknown and an unexpected
  // code all end with this popup. The other codes replace it.
  ui::PopupConfig* popup = own.editNicknameUnknownPopupConfig.Get();
  if (answer.IsOk()) {
    switch (answer.Value()) {
      case Code::Success: popup = own.editNicknameSuccessPopupConfig.Get(); break;
      case Code::ErrorUnknown: break;
      case Code::ErrorInsult: popup = own.editNicknameInsultPopupConfig.Get(); break;
      case Code::ErrorTooShort:
        popup = own.editNicknameTooShortPopupConfig.Get();
        popup->BottomText = PopupEditNicknameTooShortErrorTextKey;
        popup->SetKeyValueToReplace({{PopupEditNicknameTooShortErrorTextMinCharToken, limit(true)}});
        break;
      case Code::ErrorTooLong:
        popup = own.editNicknameTooLongPopupConfig.Get();
        popup->BottomText = PopupEditNicknameTooLongErrorTextKey;
        popup->SetKeyValueToReplace({{PopupEditNicknameTooLongErrorTextMaxCharToken, limit(false)}});
        break;
      default: LogError("EditNickName Unexpected WS Status Code : {0}", static_cast<int>(answer.Value())); break;
    }
  }
  popupManager->ShowPopup(*popup);
  ResetPlayerNickname();
}

// Puts the shown player's name back into the field and unlocks it, after a success as well as
// after an error. Without a shown player the typed text stays, but the field is still unlocked.
void PlayerProfileCurrentPlayerController::ResetPlayerNickname() {
  PlayerProfileScript& view = playerProfileScript();
  TextField& field = view.inputFieldManager->InputField();
  if (currentPlayerShown) field.SetText(currentPlayerShown->Name);
  field.SetInteractable(true);
  view.editNicknameTextRoot->SetAnchoredPosition({0, 0});
  // Switched off and then on, so the node ends active whatever its state was before.
  view.inputFieldRoot->SetActive(false);
  view.inputFieldRoot->SetActive(true);
}

// Sets the parts of the view that depend on the player's logins. For Facebook and Google at most
// one of the two buttons shows: login when the partner is visible and not linked, logout when it
// is visible and linked, and neither when the partner is hidden.
void PlayerProfileCurrentPlayerController::SetActionButtons() {
  auto& own = Own();
  PlayerProfileScript& view = playerProfileScript();
  const std::string uid = config->GetString(PersistentData::UidKey);
  // The provider is optional; without one, the friend notification option stays hidden.
  own.friendNotificationContainer->SetActive(isActiveProvider_ && isActiveProvider_->IsActive());
  view.inputFieldManager->SetEnabled(true);
  TextField& field = view.inputFieldManager->InputField();
  field.readOnly = false;
  field.SetInteractable(true);
  view.editNicknameTextRoot->SetAnchoredPosition({0, 0});
  using signin::LoginType;
  const bool facebook = activeLoginsService_->HasLoginType(LoginType::Facebook, uid);
  const bool facebookShown = partnerButtonVisibilityService_->FacebookLoginVisible();
  own.optionsLoginFacebook->SetActive(facebookShown && !facebook);
  own.optionsLogoutFacebook->SetActive(facebookShown && facebook);
  const bool google = activeLoginsService_->HasLoginType(LoginType::Google, uid);
  const bool googleShown = partnerButtonVisibilityService_->GoogleLoginVisible();
  view.actionsContainer->SetActive(googleShown);
  own.loginAppleButton->GetNode().SetActive(false);
  own.logoutAppleButton->GetNode().SetActive(false);
  own.loginGoogleButton->GetNode().SetActive(googleShown && !google);
  own.logoutGoogleButton->GetNode().SetActive(googleShown && google);
  if (view.buttonInvitationSent) view.buttonInvitationSent->SetActive(false);
}

// Called once, from Own, when the view is built; a second call would connect every handler twice.
// The handlers hold the view by reference, so it must live as long as these subscriptions.
void PlayerProfileCurrentPlayerController::BindOptions() {
  auto& own = Own();
  PlayerProfileScript& view = playerProfileScript();
  // The switch and the setting are joined in both directions: a tap asks the setter to change the
  // preference, and the stream moves the switch when the preference changes, including from
  // elsewhere. The sound switch works the same way.
  updateMusicPreferenceStream_->Subscribe(*this, [&own](bool on) { own.radioButtonMusicScript->SetAnimOn(on); });
  own.radioButtonMusicScript->ESetOn.Connect(*this, [this](bool on) { updateMusicPreferenceSetter_->UpdateMusic(on); });
  updateSoundEffectsPreferenceStream_->Subscribe(*this, [&own](bool on) { own.radioButtonSoundScript->SetAnimOn(on); });
  own.radioButtonSoundScript->ESetOn.Connect(
      *this, [this](bool on) { updateSoundEffectsPreferenceSetter_->UpdateSounds(on); });
  // The switch shows the stored choice each time it comes into view, and every change the player asks for.
  if (acceptFriendOnlineNotificationProvider_) {
    own.radioButtonFriendsNotificationScript->SetAnimOn(
        acceptFriendOnlineNotificationProvider_->AcceptFriendOnlineNotification());
    own.radioButtonFriendsNotificationScript->BecameEnabled().Subscribe(*this, [this, &own](Unit) {
      own.radioButtonFriendsNotificationScript->SetAnimOn(
          acceptFriendOnlineNotificationProvider_->AcceptFriendOnlineNotification());
    });
  }
  if (acceptFriendOnlineNotificationStream_) {
    acceptFriendOnlineNotificationStream_->Subscribe(
        *this, [&own](bool on) { own.radioButtonFriendsNotificationScript->SetAnimOn(on); });
  }
  using signin::LoginType;
  own.loginFacebookButton->Clicked().Connect(*this, [this] { changeLoginController_->TryToConnectWithFacebook(); });
  own.loginAppleButton->Clicked().Connect(*this, [this] { changeLoginController_->TryToConnectWithApple(); });
  own.loginGoogleButton->Clicked().Connect(*this, [this] { changeLoginController_->TryToConnectWithGoogle(); });
  // The logout buttons do not end a session directly. They ask for a connection with the previous
  // login and pass the partner that is being left.
  own.logoutFacebookButton->Clicked().Connect(
      *this, [this] { changeLoginController_->TryToConnectWithPreviousLogin(LoginType::Facebook); });
  own.logoutAppleButton->Clicked().Connect(
      *this, [this] { changeLoginController_->TryToConnectWithPreviousLogin(LoginType::AppleSignIn); });
  own.logoutGoogleButton->Clicked().Connect(
      *this, [this] { changeLoginController_->TryToConnectWithPreviousLogin(LoginType::Google); });
  // The address is read from the settings at the tap, so a value that changes after the view was
  // built is still used.
  own.otherGames->Clicked().Connect(*this, [this] { shell::OpenUrlService::OpenUrl(config->GetString(AndroidUrl)); });
  own.deleteAccount->Clicked().Connect(*this, [this] { deleteAccountController_->RequestDeleteAccount(); });
  view.inputFieldManager->OnValidate().Subscribe(
      *this, [this](const std::string& name) { SendNewNickname(name).Forget(*this); });
  // An edit given up puts the shown name back.
  view.inputFieldManager->OnAbort()
      .AsObservable()
      .Merge(view.inputFieldManager->OnLeaveInputField())
      .Subscribe(*this, [this, &view](const std::string&) {
        if (currentPlayerShown) view.inputFieldManager->InputField().SetText(currentPlayerShown->Name);
      });
  // A click starts the network's consent form; the spinner covers the time that it takes to come up.
  own.yourConsent->Clicked().Observe().ThrottleFirst(kConsentClickThrottle).Subscribe(*this, [this] {
    ShowSpinnerConsent(Token()).Forget(*this);
  });
  InitConsentButton();
}

// Runs when the view is built and again when the ads report their start. As long as the service
// cannot tell whether consent can be updated, the empty answer counts as no and the option stays
// hidden.
void PlayerProfileCurrentPlayerController::InitConsentButton() {
  Own().gdprOption->SetShown(adInitializationService_->CanUpdateConsent().value_or(false));
}

// The spinner runs for a fixed time and does not follow the consent form: after three seconds it
// goes, whether or not the form has come up.
Task<> PlayerProfileCurrentPlayerController::ShowSpinnerConsent(CancellationToken token) {
  ShowSpinner(true);
  adInitializationService_->UpdateConsent();
  co_await zedivi::Delay(kConsentSpinnerTime, token);
  ShowSpinner(false);
}

}  // namespace zedivi::profile
