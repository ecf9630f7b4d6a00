/*
 * Runs the leagues' screen as a state machine: clicks, requests from elsewhere and arriving boards
 * become events, `OnState` does the work of the state entered, and the end of that state's
 * animation fires the event that moves on. The controller keeps its own copies of the player's
 * group, the friends, one top 100 per league and the last result, and fills the lists from them.
 * The canvas is built on first use, so a configuration that arrives earlier is held until then.
 */
#include "progression/leagues/leagues_controller.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/diagnostics/debug.h"
#include "foundation/localization/localize.h"
#include "foundation/result/exception.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"

namespace zedivi::progression {

using enum LeaguesMenuState;
using enum LeaguesMenuEvent;
using users::LeagueId;

namespace {

// The length of one direction: a title that is already visible takes 0.25 s to fade out and 0.25 s
// to come back.
constexpr Seconds kTitleFade{0.25};

std::string Key(std::string_view prefix, int id) { return fmt::format("{0}{1}", prefix, id); }

}  // namespace

// The title's four writers are made once and run later, in the middle of a fade, so each reads the
// boards as they are at that moment and not as they were when the fade began.
LeaguesUIController::LeaguesUIController()
    : setTitleSubTitleMyGroup([this] { SetTitleAndSubTitle(MyGroup); }),
      setTitleSubTitleFriends([this] { SetTitleAndSubTitle(Friends); }),
      setTitleSubTitleTop100([this] { SetTitleAndSubTitle(Top100); }),
      setTitleSubTitleResult([this] { SetTitleAndSubTitle(Result); }) {}

void LeaguesUIController::InitializeController() {
  stateMachine_.AsObservable().Subscribe(*this, [this](LeaguesMenuState state) { OnState(state); });
}

// The one way to the canvas that also wires it. `IsBuilt` is asked before `canvas_->Canvas()`,
// whose first call builds it, so the wiring runs once. `ShowLeaguesConfig` and `ResetAll` come
// back here through `SetButtonTop100`, which relies on the canvas counting as built by then;
// otherwise they would recurse.
CanvasLeaguesScript& LeaguesUIController::Canvas() {
  if (canvas_->IsBuilt()) return canvas_->Canvas();
  CanvasLeaguesScript& canvas = canvas_->Canvas();
  WireCanvas(canvas);
  if (leagueConfig_) ShowLeaguesConfig(canvas, *leagueConfig_);
  // As a closed screen is.
  ResetAll();
  return canvas;
}

void LeaguesUIController::WireCanvas(CanvasLeaguesScript& canvas) {
  // Each tab's click, and the close button's, once its squeeze is over; one that the machine drops, during a slide or
  // a wait, changes nothing.
  for (const auto& [button, clicked] :
       {std::pair{canvas.buttonFriends, FriendsClicked}, std::pair{canvas.buttonMyGroup, MyGroupClicked},
        std::pair{canvas.buttonTop100, Top100Clicked}}) {
    button->OnClickAsObservable().Subscribe(*this, [this, event = clicked] { Fire(event); });
  }

  canvas.buttonClose->OnClickAsObservable().Subscribe(*this, [this] {
    // Cleared before the event, as `Fire` can enter the closing state at once, where the flag is
    // read.
    setZediviToShow_ = false;
    Fire(WantToClose);
  });
  canvas.fullscreenPopupScript->onCloseFullscreenPopup.Connect(*this, [this] {
    setZediviToShow_ = false;
    Fire(WantToClose);
  });
  canvas.buttonEmptyMyGroup->Clicked().Connect(*this, [this] {
    // This way out also closes the screen, but leaves the flag set, so that `ClosingAnimation`
    // calls `SetZediviToShowFromMode`.
    setZediviToShow_ = true;
    Fire(WantToClose);
  });

  for (const Ref<LeagueButtonScript>& button : canvas.ButtonsTop100()) {
    button->OnClickAsObservable().Subscribe(*this, [this, league = button->leagueId](Unit) {
      // A league can be changed only while the top 100 is at rest, and only to another one. A
      // change during a slide or a wait would point `top100Current_` at a league other than the
      // one being requested or shown.
      if (CurrentState() != Top100 || league == top100Current_) return;
      // Set before the event, since the states that follow request and draw whichever league this
      // names.
      top100Current_ = league;
      Fire(Top100ChangeLeague);
    });
  }
}

// Stores a copy under the board's type, then tells the machine that data is in. The copy comes
// first, because the state entered by `DataReceived` may fill its list from it straight away. A
// type that has no place here is dropped without an event.
void LeaguesUIController::ReceiveLeague(const League& league) {
  switch (league.LeagueType) {
    case users::LeagueType::CURRENT_GROUP: myGroupLeague_ = league; break;
    case users::LeagueType::TOP_100: {
      // Each league's top 100 has its own slot, so a late answer for one league does not overwrite
      // another's board.
      const int slot = static_cast<int>(league.Id);
      // The id comes from the server's answer.
      if (slot < 0 || slot >= static_cast<int>(top100League_.size())) {
        return LogError("#LeaguesUIController# A top 100 of league {0}, which no tab shows, is skipped", slot);
      }
      top100League_[slot] = league;
      break;
    }
    case users::LeagueType::FRIENDS: friendLeague_ = league; break;
    default: return;
  }
  Fire(DataReceived);
}

// The pictures are those of `PreviousLeague`, the one the finished period was played in, not the
// one the player is in now. The result must be stored before the event, since `OpeningResult`
// reads `resultLeague_` unchecked.
void LeaguesUIController::ReceiveLeagueResult(const League& league) {
  resultLeague_ = league;
  Canvas().imageLeagueResult->SetSprite(leagueRepoScript_->GetLeagueSprite(league.PreviousLeague));
  Canvas().imageLeagueEmptyResult->SetSprite(leagueRepoScript_->GetBigLeagueSprite(league.PreviousLeague));
  Fire(WantToOpenResult);
}

void LeaguesUIController::LeagueRequestFailed() {
  ShowSpinner(false);
  Fire(RequestFailed);
}

// The copy lets `Canvas()` apply the configuration when the screen is built later. The chosen top
// 100 also goes back to the player's own league, as that may just have changed.
void LeaguesUIController::ReceiveLeaguesConfig(const LeagueConfig& lc) {
  leagueConfig_ = lc;
  top100Current_ = OwnTop100League();
  if (canvas_->IsBuilt()) ShowLeaguesConfig(Canvas(), lc);
}

void LeaguesUIController::ShowLeaguesConfig(CanvasLeaguesScript& canvas, const LeagueConfig& lc) {
  for (const Ref<LeagueButtonScript>& button : canvas.ButtonsTop100()) {
    // A button is told whether its league is in the configuration's list: with 1, 2 and 3
    // available, the button of league 4 gets false.
    button->Init(std::ranges::find(lc.Available, static_cast<int>(button->leagueId)) != lc.Available.end());
  }
  canvas.imageLeagueMyGroup->SetSprite(leagueRepoScript_->GetLeagueSprite(lc.CurrentPlayerLeagueId));
  SetButtonTop100();
}

void LeaguesUIController::RequestLeagueUI(LeagueUIDisplayRequest request) {
  switch (request) {
    case LeagueUIDisplayRequest::MyGroup: return Fire(WantToOpenMyGroup);
    case LeagueUIDisplayRequest::Friends: return Fire(WantToOpenFriends);
    case LeagueUIDisplayRequest::Top100: return Fire(WantToOpenTop100);
    default:
      Tavelo::Debug::LogException(ArgumentOutOfRangeException("request", std::to_string(static_cast<int>(request)),
                                                              "Unknown league display request"));
  }
}

// Picks the top 100 to show first: the player's league if ranked, else the lowest ranked league
// available, else Bronze. For an unranked player with 0, 3 and 2 available it is 2, as 0 is not a
// ranked league. `NbLeague` serves as the "nothing found" value, so ids from there up are passed
// over too.
LeagueId LeaguesUIController::OwnTop100League() const {
  if (!leagueConfig_) return LeagueId::Bronze;
  const LeagueId own = leagueConfig_->CurrentPlayerLeagueId;
  if (own > LeagueId::None && own < LeagueId::NbLeague) return own;
  int lowest = static_cast<int>(LeagueId::NbLeague);
  for (const int id : leagueConfig_->Available) {
    if (id > 0 && id < lowest) lowest = id;
  }
  return lowest < static_cast<int>(LeagueId::NbLeague) ? static_cast<LeagueId>(lowest) : LeagueId::Bronze;
}

// Puts the screen back to its closed look, and works with or without a canvas: the fields are
// reset first, the nodes only if they exist. An alpha of 0 on the titles also makes the next title
// appear without fading an old one out.
void LeaguesUIController::ResetAll() {
  setZediviToShow_ = false;
  top100Current_ = OwnTop100League();
  // A screen not built yet is as closed as it can be.
  if (!canvas_->IsBuilt()) return;
  CanvasLeaguesScript& canvas = canvas_->Canvas();
  SetButtonTop100();
  canvas.canvasGroupTitleAndSubTitle->SetAlpha(0);
  canvas.actionsContainer->SetActive(false);
  for (const Ref<Node>& screen : {canvas.screenFriends, canvas.screenMyGroup, canvas.screenTop100, canvas.screenResult})
    screen->SetActive(false);
}

// The league on show is the one button that cannot be pressed. This goes through `Canvas()`, which
// would build the screen, so call it only once the canvas exists, as the present callers do.
void LeaguesUIController::SetButtonTop100() {
  for (const Ref<LeagueButtonScript>& button : Canvas().ButtonsTop100())
    button->SetInteractable(button->leagueId != top100Current_);
}

// Publishes changes only, so a state may ask for the same setting again without sending the
// spinner's listeners a second message.
void LeaguesUIController::ShowSpinner(bool show) {
  if (show == spinnerVisible_) return;
  spinnerVisible_ = show;
  spinnerInfo_.OnNext(LeaguesSpinnerInfo{show});
}

// The returned flag and the pointer are separate answers: a board can be there while the flag is
// false. It is copied either way, and the flag tells the caller whether that copy will do or the
// server must be asked. The other two `Fresh` methods work alike.
bool LeaguesUIController::FreshMyGroup() {
  const League* league = nullptr;
  const bool fresh = leaderboardScript_->TryGetLeague(LeagueId::None, league);
  if (league) myGroupLeague_ = *league;
  return fresh;
}

bool LeaguesUIController::FreshFriends() {
  const League* league = nullptr;
  const bool fresh = leaderboardScript_->TryGetFriendLeague(league);
  if (league) friendLeague_ = *league;
  return fresh;
}

bool LeaguesUIController::FreshTop100() {
  const League* league = nullptr;
  const bool fresh = leaderboardScript_->TryGetLeague(top100Current_, league);
  // `at` throws for an id outside the table; `OwnTop100League` and the league buttons are what set
  // this index.
  if (league) top100League_.at(static_cast<int>(top100Current_)) = *league;
  return fresh;
}

// Does a state's entry work, then moves the tabs' marker and starts the state's animation. The
// wait states may fire `SkipAnimation` in here, which can run this method again for the next state
// before the outer call has finished; hence the check after the switch.
void LeaguesUIController::OnState(LeaguesMenuState state) {
  // Closed, it waits for its first opening.
  if (state == Closed && !canvas_->IsBuilt()) return ResetAll();
  CanvasLeaguesScript& canvas = Canvas();
  // With a fresh board the inner page already stands in the middle as its screen arrives.
  // Otherwise it waits out at one side, from where the menu animation brings it in once there is
  // data.
  const auto place = [](const Ref<Node>& sub, bool fresh, MenuPosition away) {
    AnimationHelper::SetMenuAnchoredPosition(*sub, fresh ? MenuPosition::Middle : away);
  };
  const auto open = [&](const Ref<Node>& screen) {
    canvas.GetNode().SetActive(true);
    canvas.actionsContainer->SetActive(true);
    AnimationHelper::InitBeforeOpen(*canvas.top, *canvas.content, *screen);
  };
  switch (state) {
    case Closed:
      ResetAll();
      canvas.GetNode().SetActive(false);
      break;
    case OpeningMyGroup:
      open(canvas.screenMyGroup);
      place(canvas.subScreenMyGroup, FreshMyGroup(), MenuPosition::Right);
      break;
    case OpeningFriends:
      open(canvas.screenFriends);
      place(canvas.subScreenFriends, FreshFriends(), MenuPosition::Right);
      break;
    case OpeningTop100:
      open(canvas.screenTop100);
      place(canvas.subScreenTop100, FreshTop100(), MenuPosition::Right);
      break;
    case OpeningResult:
      canvas.GetNode().SetActive(true);
      canvas.actionsContainer->SetActive(false);
      // The result came with the event that opened the screen, so its list is filled during the
      // opening, with no wait state, and its inner page starts in the middle.
      InitResultList();
      UpdateTitleSubTitleSequence(setTitleSubTitleResult, kTitleFade);
      AnimationHelper::InitBeforeOpen(*canvas.top, *canvas.content, *canvas.screenResult);
      AnimationHelper::SetMenuAnchoredPosition(*canvas.subScreenResult, MenuPosition::Middle);
      // Once the page is there to ask.
      canvas.seasonHistory->Refresh();
      break;
    case MyGroupWaitService:
      // A fresh copy needs no request: the title changes and the machine skips ahead. Otherwise
      // the spinner shows and the answer comes back through `ReceiveLeague` or
      // `LeagueRequestFailed`. `Fire` stays last in its branch, because the state may be another
      // one when it returns.
      if (FreshMyGroup()) {
        UpdateTitleSubTitleSequence(setTitleSubTitleMyGroup, kTitleFade);
        Fire(SkipAnimation);
      } else {
        ShowSpinner(true);
        leaderboardScript_->RequestLeagueTop(LeagueId::None);
      }
      break;
    case FriendsWaitService:
      if (FreshFriends()) {
        UpdateTitleSubTitleSequence(setTitleSubTitleFriends, kTitleFade);
        Fire(SkipAnimation);
      } else {
        ShowSpinner(true);
        leaderboardScript_->RequestLeagueFriends();
      }
      break;
    case Top100WaitService:
      if (FreshTop100()) {
        // The list may still show another league's rows: it is filled again before the title names this one.
        InitTop100();
        UpdateTitleSubTitleSequence(setTitleSubTitleTop100, kTitleFade);
        Fire(SkipAnimation);
      } else {
        ShowSpinner(true);
        leaderboardScript_->RequestLeagueTop(top100Current_);
      }
      break;
    case Top100SubWaitService:
      // Reached for a newly chosen league; unlike `Top100WaitService`, it requests the board
      // without looking for a fresh copy first.
      ShowSpinner(true);
      leaderboardScript_->RequestLeagueTop(top100Current_);
      break;
    case MyGroupMenuAnimation:
      // The list is filled while its page is still off to the side, then the spinner goes and the
      // page slides in, so the rows do not change in view. The friends and the top 100 follow the
      // same order.
      InitMyGroup();
      ShowSpinner(false);
      UpdateTitleSubTitleSequence(setTitleSubTitleMyGroup, kTitleFade);
      break;
    case FriendsMenuAnimation:
      InitFriends();
      ShowSpinner(false);
      UpdateTitleSubTitleSequence(setTitleSubTitleFriends, kTitleFade);
      break;
    case Top100MenuAnimation:
      InitTop100();
      ShowSpinner(false);
      UpdateTitleSubTitleSequence(setTitleSubTitleTop100, kTitleFade);
      break;
    case Top100: SetButtonTop100(); break;
    // Remembered for the closing: leaving a result that was shown also moves the lobby on to its
    // next step.
    case Result: setNextLobbyLogic_ = true; break;
    case ClosingAnimation:
      // The period's outcome leaves with the screen.
      canvas.outcome->ExitSet();
      // Both flags are read here, before `Closed` calls `ResetAll`, which clears this one.
      if (setZediviToShow_) gameModeScript_->SetZediviToShowFromMode();
      if (setNextLobbyLogic_) lobbyLogicScript_->NextState(false);
      break;
    // The pages lie in the tabs' order: my group, friends, top 100. Going to a later tab brings
    // the page from the right, going to an earlier one from the left, and `GetAnimation` must use
    // the same sides.
    case MyGroupToFriends: place(canvas.subScreenFriends, FreshFriends(), MenuPosition::Right); break;
    case MyGroupToTop100:
    case FriendsToTop100: place(canvas.subScreenTop100, FreshTop100(), MenuPosition::Right); break;
    case FriendsToMyGroup:
    case Top100ToMyGroup: place(canvas.subScreenMyGroup, FreshMyGroup(), MenuPosition::Left); break;
    case Top100ToFriends: place(canvas.subScreenFriends, FreshFriends(), MenuPosition::Left); break;
    default: break;
  }
  // A state that a skip has already left has nothing more to do.
  if (CurrentState() != state) return;
  // A negative position means that the state belongs to no tab, and the marker stays where it is.
  // The array's order must match these positions: 0 my group, 1 friends, 2 top 100.
  if (const int tab = GetTrianglePosState(state); tab >= 0) {
    canvas.triangleManager->GoToPos(tab);
    const std::array tabs{canvas.buttonMyGroup, canvas.buttonFriends, canvas.buttonTop100};
    for (int each = 0; each < std::ssize(tabs); ++each) tabs[each]->SetSelected(each == tab);
  }
  // A state with no animation, such as a wait or a page at rest, gets no completion event and
  // stays until another event comes.
  if (std::optional<TweenSequence> sequence = GetAnimation(state)) {
    sequence->OnComplete([this] { Fire(AnimationComplete); });
  }
}

// Builds the animation for a state, or nothing for those that wait on data or the player.
// `OnState` has placed the nodes beforehand, so the sequences start from those places.
std::optional<TweenSequence> LeaguesUIController::GetAnimation(LeaguesMenuState state) {
  CanvasLeaguesScript& canvas = Canvas();
  Node &top = *canvas.top, &content = *canvas.content;
  const auto slide = [](const Ref<Node>& leaving, const Ref<Node>& arriving, MenuPosition from) {
    return AnimationHelper::GetScreenTransitionSequence(*leaving, *arriving, from);
  };
  switch (state) {
    case OpeningMyGroup: return AnimationHelper::GetOpeningSequence(top, content, *canvas.screenMyGroup);
    case OpeningFriends: return AnimationHelper::GetOpeningSequence(top, content, *canvas.screenFriends);
    case OpeningTop100: return AnimationHelper::GetOpeningSequence(top, content, *canvas.screenTop100);
    case OpeningResult: return AnimationHelper::GetOpeningSequence(top, content, *canvas.screenResult);
    case MyGroupMenuAnimation:
      return AnimationHelper::GetAnimationMoveXMenuSequence(*canvas.subScreenMyGroup, MenuPosition::Middle);
    case FriendsMenuAnimation:
      return AnimationHelper::GetAnimationMoveXMenuSequence(*canvas.subScreenFriends, MenuPosition::Middle);
    case Top100MenuAnimation:
      return AnimationHelper::GetAnimationMoveXMenuSequence(*canvas.subScreenTop100, MenuPosition::Middle);
    case Top100SubTransition:
      // Changing the league takes the old list out to the right; `Top100MenuAnimation` later
      // brings the new one back to the middle.
      return AnimationHelper::GetAnimationMoveXMenuSequence(*canvas.subScreenTop100, MenuPosition::Right);
    case MyGroupToFriends: return slide(canvas.screenMyGroup, canvas.screenFriends, MenuPosition::Right);
    case MyGroupToTop100: return slide(canvas.screenMyGroup, canvas.screenTop100, MenuPosition::Right);
    case FriendsToTop100: return slide(canvas.screenFriends, canvas.screenTop100, MenuPosition::Right);
    case FriendsToMyGroup: return slide(canvas.screenFriends, canvas.screenMyGroup, MenuPosition::Left);
    case Top100ToMyGroup: return slide(canvas.screenTop100, canvas.screenMyGroup, MenuPosition::Left);
    case Top100ToFriends: return slide(canvas.screenTop100, canvas.screenFriends, MenuPosition::Left);
    case ClosingAnimation: return AnimationHelper::GetClosingSequence(top, content);
    default: return std::nullopt;
  }
}

// Fades the old title out, lets the callback write the new one while nothing is visible, then
// fades it in. From an alpha of 0 the first step is left out, so the text appears in `duration`
// rather than twice that.
void LeaguesUIController::UpdateTitleSubTitleSequence(const Action& callback, Seconds duration) {
  CanvasGroup& group = *Canvas().canvasGroupTitleAndSubTitle;
  // Renewed first, so that the new fade does not run against one still under way for an earlier
  // page.
  title_.Renew();
  TweenSequence sequence(title_);
  if (group.Alpha() > 0) sequence.Append(TweenAlpha(title_, group, 0, duration));
  sequence.AppendCallback(callback);
  sequence.Append(TweenAlpha(title_, group, 1, duration));
}

// Writes the texts for one of the four pages at rest. `MyGroup` and `Result` read their boards
// unchecked, so those must have been received before the title's fade is started.
void LeaguesUIController::SetTitleAndSubTitle(LeaguesMenuState state) {
  CanvasLeaguesScript& canvas = Canvas();
  const auto write = [&](std::string title, std::string subtitle) {
    canvas.title->SetText(std::move(title));
    canvas.subTitle->SetText(std::move(subtitle));
  };
  switch (state) {
    case MyGroup: {
      const int id = static_cast<int>(myGroupLeague_->Id);
      return write(Localize(fmt::format("LEAGUE_INFO_HEADER_TITLE_MYGROUP_{0}", id)),
                   Localize(fmt::format("LEAGUE_INFO_HEADER_SUBTITLE_MYGROUP_{0}", id),
                            {{"%NB_PLAYERS%", LocalizeNumber(myGroupLeague_->GroupSize())}}));
    }
    case Friends:
      return write(Localize("LEAGUE_INFO_HEADER_TITLE_FRIENDS"), Localize("LEAGUE_INFO_HEADER_SUBTITLE_FRIENDS"));
    case Top100:
      return write(leagueRepoScript_->GetFullLeagueName(top100Current_), Localize("LEAGUE_INFO_MENU_TOP_TOP100"));
    case Result: {
      const League& league = *resultLeague_;
      const int previous = static_cast<int>(league.PreviousLeague);
      return write(Localize(Key("LEAGUE_INFO_HEADER_TITLE_MYGROUP_", previous)),
                   league.MissedPeriodCount > 0
                       ? Localize("LEAGUE_INFO_HEADER_SUBTITLE_RESULT_MISS_PERIODS",
                                  {{"%MISS_PERIOD_COUNT%", LocalizeNumber(league.MissedPeriodCount)}})
                       : Localize(Key("LEAGUE_INFO_HEADER_SUBTITLE_MYGROUP_", previous),
                                  {{"%NB_PLAYERS%", LocalizeNumber(league.GroupSize())}}));
    }
    default:
      Tavelo::Debug::LogException(ArgumentOutOfRangeException("state", std::to_string(static_cast<int>(state)),
                                                              "Unknown state to initialize title leagues UI"));
  }
}

// Finds the player by user id. When the board does not list them, a new record with that id stands
// in, so callers have a user to show in either case.
RankedUser LeaguesUIController::GetLocalUserOrDefault(const League& league) const {
  const std::string uid = config_->GetString(PersistentData::UidKey);
  for (const RankedUser& user : league.AllParticipant()) {
    if (user.UId == uid) return user;
  }
  RankedUser user(RankedUser::TypeInfos::LEAGUE_USER, uid);
  return user;
}

// Fills one page from one board: the scroll and the manager learn the league, the rows follow, and
// then the player's own line is filled. `permanentExposer` comes last, since it is handed that
// line and the manager, which by then hold the same board.
void LeaguesUIController::InitList(const League& league, LeaguesRankedUserListItemScroll& scroll,
                                   LeaguesRankedUserListManager& manager, LeaguesRankedUserItemExposer& exposer,
                                   LeaguesRankedUserPermanentExposer& permanentExposer) {
  // Group lines need their leaderboard before they are filled.
  scroll.SetLeagueInfo(league);
  manager.SetLeagueInfo(league);
  manager.PopulateData(league.AllParticipant());
  // The line gets its league before its user, in the same order as the rows.
  exposer.CurrentLeague = league;
  const RankedUser user = GetLocalUserOrDefault(league);
  exposer.SetRankedUser(user);
  permanentExposer.ReceiveCurrentUserAndManager(exposer, manager, user);
}

void LeaguesUIController::InitMyGroup() {
  CanvasLeaguesScript& canvas = Canvas();
  const League& league = *myGroupLeague_;
  // `TimeEnd` is a moment on the unscaled clock, so the difference is the time left: an end at
  // 3700 read at 400 leaves 3300 s.
  canvas.timerMyGroup->Initialize(Seconds(league.TimeEnd() - UnscaledTime().count()), UnscaledTime());
  const bool empty = league.AllParticipant().empty();
  canvas.listContainerMyGroup->SetActive(!empty);
  canvas.containerEmptyMyGroup->SetActive(empty);
  // An empty group shows its league's big badge and leaves the list as it was, hidden.
  if (empty) return canvas.imageLeagueEmptyMyGroup->SetSprite(leagueRepoScript_->GetBigLeagueSprite(league.Id));
  InitList(league, *canvas.listGroupScroll, *canvas.listMyGroupManager, *canvas.rankedUserMyGroup,
           *canvas.rankedExposerPermanentMyGroup);
}

void LeaguesUIController::InitFriends() {
  CanvasLeaguesScript& canvas = Canvas();
  const League& league = *friendLeague_;
  canvas.timerFriends->Initialize(Seconds(league.TimeEnd() - RealTime().count()), UnscaledTime());
  const bool empty = league.AllParticipant().empty();
  canvas.listContainerFriends->SetActive(!empty);
  canvas.containerEmptyFriends->SetActive(empty);
  if (!empty) {
    InitList(league, *canvas.listFriendsScroll, *canvas.listFriendsManager, *canvas.rankedUserFriends,
             *canvas.rankedExposerPermanentFriends);
  }
}

void LeaguesUIController::InitTop100() {
  CanvasLeaguesScript& canvas = Canvas();
  const auto& league = top100League_.at(static_cast<int>(top100Current_));
  // A league whose board has not been received has no value in its slot and shows the same empty
  // page as a board without participants.
  const bool empty = !league || league->AllParticipant().empty();
  canvas.listContainerTop100->SetActive(!empty);
  canvas.containerEmptyTop100->SetActive(empty);
  if (!empty) {
    InitList(*league, *canvas.listTop100Scroll, *canvas.listTop100Manager, *canvas.rankedUserTop100,
             *canvas.rankedExposerPermanentTop100);
  }
}

// Fills the page of a finished period from `resultLeague_`, which must be set. The headline is
// written for an empty board too; the rank, the score and the two leagues need participants.
void LeaguesUIController::InitResultList() {
  CanvasLeaguesScript& canvas = Canvas();
  const League& league = *resultLeague_;
  canvas.textSubTitleResult->SetText(GetSubTitleResult(league));
  // A `RewardConfigId` of 0 hides the description, and its text is then not built.
  canvas.textSubDescResult->GetNode().SetActive(league.RewardConfigId != 0);
  if (league.RewardConfigId != 0) canvas.textSubDescResult->SetText(GetSubDescResult(league));
  const bool empty = league.AllParticipant().empty();
  canvas.listContainerResult->SetActive(!empty);
  canvas.containerEmptyResult->SetActive(empty);
  if (empty) {
    // With no participants the text speaks of the missed periods, keyed by the league played in.
    canvas.textEmptyResult->SetText(
        Localize(Key("LEAGUE_INFO_RESULT_MISS_PERIODS_", static_cast<int>(league.PreviousLeague)),
                 {{"%MISS_PERIOD_COUNT%", LocalizeNumber(league.MissedPeriodCount)}}));
    return;
  }
  InitList(league, *canvas.listResultScroll, *canvas.listResultManager, *canvas.rankedUserResult,
           *canvas.rankedPermanentExposerResult);
  const RankedUser user = GetLocalUserOrDefault(league);
  // Ranks count from 1, so 12 shows as "#12" and anything below 1 as "-".
  canvas.textResultRank->SetText(user.Rank >= 1 ? "#" + LocalizeNumber(user.Rank) : "-");
  canvas.textResultScore->SetText(LocalizeNumber(user.Score));
  canvas.textResultWins->SetText(LocalizeNumber(user.Wins));
  canvas.textResultLosses->SetText(LocalizeNumber(user.Loses));
  const LeagueRepoScript& repo = *leagueRepoScript_;
  canvas.imageResultFrom->SetSprite(repo.GetLeagueSprite(league.PreviousLeague));
  canvas.textResultFrom->SetText(repo.GetFullLeagueName(league.PreviousLeague));
  canvas.imageResultTo->SetSprite(repo.GetLeagueSprite(league.CurrentLeague));
  canvas.textResultTo->SetText(repo.GetFullLeagueName(league.CurrentLeague));
}

// Picks the headline's key, and the order of the tests matters: missed periods come before any
// move, then staying, then promotion. From league 3 to 4 with none missed, the key ends in
// "PROMOTE_LEAGUE_4".
std::string LeaguesUIController::GetSubTitleResult(const League& league) const {
  const int previous = static_cast<int>(league.PreviousLeague), current = static_cast<int>(league.CurrentLeague);
  if (league.MissedPeriodCount >= 1 && previous == current) {
    return Localize("LEAGUE_INFO_TOP_TITLE_RESULT_MISS_PERIODS_LEAGUE_MAINTAIN");
  }
  if (league.MissedPeriodCount >= 1) return Localize(Key("LEAGUE_INFO_TOP_TITLE_RESULT_MISS_PERIODS_LEAGUE_", current));
  if (previous == current) return Localize(Key("LEAGUE_INFO_TOP_TITLE_RESULT_MAINTAIN_LEAGUE_", current));
  if (previous < current) return Localize(Key("LEAGUE_INFO_TOP_TITLE_RESULT_PROMOTE_LEAGUE_", current));
  // Only a move to a lower league gets this far. A first rank then has its own text: from 3 to 2
  // with configuration 5, the key ends in "FIRST_LEAGUE_2_CONFIG_5".
  if (league.UserRank == 1) {
    return Localize(
        fmt::format("LEAGUE_INFO_TOP_TITLE_RESULT_FIRST_LEAGUE_{0}_CONFIG_{1}", current, league.RewardConfigId));
  }
  return Localize(Key("LEAGUE_INFO_TOP_TITLE_RESULT_DEMOTE_LEAGUE_", current));
}

// Missed periods again come before everything else. Without a reward of at least one chip the text
// tells of the move between leagues; with one it names the amount, and an unlocked trophy adds its
// own sentence after it.
std::string LeaguesUIController::GetSubDescResult(const League& league) const {
  if (league.MissedPeriodCount > 0) return Localize("LEAGUE_INFO_TOP_SUBTITLE_RESULT_MISS_PERIODS");
  const int previous = static_cast<int>(league.PreviousLeague), current = static_cast<int>(league.CurrentLeague);
  const RankedUser user = GetLocalUserOrDefault(league);
  if (user.Reward < 1) {
    if (previous == current) return Localize(Key("LEAGUE_INFO_TOP_SUBTITLE_RESULT_MAINTAIN_LEAGUE_", current));
    if (previous < current) return Localize(Key("LEAGUE_INFO_TOP_SUBTITLE_RESULT_PROMOTE_LEAGUE_", current));
    return Localize(Key("LEAGUE_INFO_TOP_SUBTITLE_RESULT_DEMOTE_LEAGUE_", current));
  }
  std::string text = Localize(Key("LEAGUE_INFO_TOP_SUBTITLE_RESULT_REWARDED_REWARD_CONFIG_", league.RewardConfigId),
                              {{"%REWARD%", LocalizeNumber(user.Reward)}});
  if (league.TrophyUnlocked) {
    text += Localize(Key("LEAGUE_INFO_TOP_SUBTITLE_RESULT_REWARDED_TROPHY_CONFIG_", league.RewardConfigId));
  }
  return text;
}

// Binds the one controller under each interface that others use: showing boards, receiving the
// configuration, asking for a page, and watching the spinner.
void LeaguesInstaller::InstallBindings(Container& container) {
  BindController<LeaguesUIController>(container)
      .As<ILeaguesUI>()
      .As<ILeaguesConfigReceiver>()
      .As<IRequestShowLeagueUISetter>()
      .As<IObservable<LeaguesSpinnerInfo>>();
}

}  // namespace zedivi::progression
