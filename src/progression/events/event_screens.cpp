/*
 * Drives the screens of the running event, of a finished one and of an event's gift. A screen
 * shows the spinner when it opens, takes its records from the leaderboard script, hands them to
 * the small panels that set texts and pictures, and fills its player list in a coroutine. That
 * coroutine runs on the screen's cancellation source, which is renewed when the screen closes, so
 * late work cannot fill a closed list. List rows go on following news of their user's name and
 * avatar while they are shown.
 */
#include "progression/events/event_screens.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "progression/achievement_repository.h"
#include "progression/leaderboard.h"

namespace zedivi::progression {
namespace {

/// The story that a shared result posts, and the datum that names its object.
constexpr char kShareAction[] = "participate_in";
constexpr char kShareDatum[] = "event";

std::string Number(int value) { return LocalizationManager::Instance().GetNumberStringFormat(value); }

// Chooses between two localization keys, or between any two texts, by the achievement category;
// the callers localize the one returned.
const char* Masters(int categoryId, const char* masters, const char* plain) {
  return AchievementRepositoryScript::IsZediviTourMasterAchievement(categoryId) ? masters : plain;
}

/// Where the player is in the list, or -1.
int IndexOf(const std::vector<RankedUser>& users, const std::string& uid) {
  const auto found = std::ranges::find(users, uid, &RankedUser::UId);
  return found == users.end() ? -1 : static_cast<int>(found - users.begin());
}

// Turns the -1 of `IndexOf` into "no sticky row"; index 0 is a real row and stays 0.
std::optional<int> Sticky(int index) { return index < 0 ? std::nullopt : std::optional(index); }

void ShowProLeague(Image& badge, const Sprite& english, const Sprite& french) {
  badge.SetSprite(LocalizationManager::Instance().LanguageIsEnglish() ? english : french);
}

}  // namespace

void RankedUserListItemExposer::SetRankedUser(const RankedUser& rankedUser, bool isSticky) {
  currentUser = rankedUser;
  rankText->SetText("#" + Number(rankedUser.Rank));
  background->SetColor(isSticky ? colorCurrent : colorNormal);
  scoreText->SetText(Number(rankedUser.Score));
  rewardText->SetText(Number(rankedUser.Reward));
  // The reward block disappears for players without a reward, although its text has been set to 0.
  rewardBlock->SetActive(rankedUser.Reward > 0);
}

// Shows what is already known of the user, which may be nothing, then follows the stream until it
// is canceled. `uid` is taken by value because the coroutine and its filter outlive the call.
Task<> RankedUserListItemExposer::UserInfoReceived(std::string uid, users::UserInformationPtr userInfo,
                                                   Ref<users::ISingleUserUpdatedStream> userUpdated,
                                                   CancellationToken token) {
  userInformation = userInfo;
  if (userInfo) SetUserName(userInfo->Name);
  // A row can be given another user while it still watches the last one. Without this, two loops
  // would write names into the same row.
  CancelUserInformation();
  userInformationCancellation_ = std::make_unique<CancellationSource>(token);
  const CancellationToken watch = userInformationCancellation_->Token();
  const auto news =
      userUpdated->Filter([uid](const users::UserInformationPtr& each) { return each && each->UId == uid; });
  while (!watch.IsCancellationRequested()) {
    const auto next = co_await UnlessCanceled(news.FirstAsync(watch));
    // An empty result means that the wait was canceled, so the row must not be touched any more.
    if (!next) co_return;
    userInformation = *next;
    SetUserName((*next)->Name);
  }
}

// The same pattern as `UserInfoReceived`, with its own cancellation source, so that restarting one
// watch leaves the other running. Without a known sprite the row keeps its present picture until
// news arrives.
Task<> RankedUserListItemExposer::AvatarReceived(std::string uid, users::AvatarSpriteInfoPtr spriteInfo,
                                                 Ref<users::IAvatarSpriteInfoStream> avatarUpdated,
                                                 CancellationToken token) {
  if (spriteInfo) SetUserAvatar(*spriteInfo);
  CancelUserAvatar();
  userAvatarCancellation_ = std::make_unique<CancellationSource>(token);
  const CancellationToken watch = userAvatarCancellation_->Token();
  const auto news =
      avatarUpdated->Filter([uid](const users::AvatarSpriteInfoPtr& each) { return each && each->Uid == uid; });
  while (!watch.IsCancellationRequested()) {
    const auto next = co_await UnlessCanceled(news.FirstAsync(watch));
    if (!next) co_return;
    SetUserAvatar(**next);
  }
}

// Drops the row's user and stops both watches, so that a hidden row is not changed by news about a
// user it no longer shows.
void RankedUserListItemExposer::OnDisabled() {
  currentUser.reset();
  userInformation.reset();
  CancelUserInformation();
  CancelUserAvatar();
}

namespace events {

lists::UpdateItemViewFromItemModelAsyncFunc<RankedUserListItemExposer, RankedUser, bool>
UpdateItemViewFromItemModelAsyncFuncFactory::Create() {
  // The index is ignored: the model carries its own rank. The row and the model are moved on into
  // the coroutine, which needs its own copies.
  return [this](int, Ref<RankedUserListItemExposer> row, RankedUser model, bool isSticky, CancellationToken token) {
    return UpdateView(std::move(row), std::move(model), isSticky, std::move(token));
  };
}

Task<> UpdateItemViewFromItemModelAsyncFuncFactory::UpdateView(Ref<RankedUserListItemExposer> row, RankedUser model,
                                                               bool isSticky, CancellationToken token) {
  row->SetRankedUser(model, isSticky);
  const std::string uid = model.UId;
  // Both watches are started without waiting for them, since each runs until it is canceled;
  // awaiting one here would keep the row from ever reaching its click loop.
  row->UserInfoReceived(uid, usersInformationService_->GetUserInformation(uid), *singleUserUpdatedStream_, token)
      .Forget(*row);
  row->AvatarReceived(uid, usersAvatarService_->GetUserAvatarInfo(uid), *avatarUpdateStream_, token).Forget(*row);
  // Each click opens the profile of the user bound to this row. The loop goes round again after a
  // click, so a row can be tapped more than once, and it ends with the row's token.
  while (!token.IsCancellationRequested()) {
    if (!co_await UnlessCanceled(row->OnClickAsync(token))) co_return;
    wantToShowPlayerProfileSetter_->Show(uid);
  }
}

}  // namespace events

// Hides the texts and the timer until `SetInfo` has something to put in them.
void EventTopInfoScript::OnStart() {
  title->GetNode().SetActive(false);
  subtitle->GetNode().SetActive(false);
  timer->GetNode().SetActive(false);
}

void EventTopInfoScript::SetInfo(const LeaderboardEventInformation& info) {
  subtitle->GetNode().SetActive(info.HasRewards);
  if (info.HasRewards) {
    subtitle->SetText(Localize("EVENT_LEADERBOARD_TOP_INFO_SUBTITLE", {{"%TOP_COUNT%", Number(info.RewardCount())}}));
  }
  // An end time of 0 or less counts as no end time, and then the title goes along with the timer.
  const bool timed = info.EndTimer > 0;
  title->GetNode().SetActive(timed);
  timer->GetNode().SetActive(timed);
  if (timed) timer->Initialize(Seconds(info.EndTimer), Seconds(0));
  trophy->SetSprite(achievements_->GetAchievementSprite(info.AchievementId));
}

// Finds the player in the result by the stored user id. A player who is not in the list gets the
// "no game" title and counts as having no reward, which hides the subtitle as well.
void EventTopResultScript::SetInfo(const EventResultInfo& result) {
  const std::string uid = config_->GetString(PersistentData::UidKey);
  const int index = IndexOf(result.AllUsers, uid);
  if (index >= 0) {
    const std::string rank = Number(result.AllUsers[index].Rank);
    title->SetText(Localize("EVENT_RESULT_TOP_INFO_TITLE",
                            {{"%RANK%", rank + LocalizationManager::Instance().GetIntegerStringEnding(rank)}}));
  } else {
    title->SetText(Localize("EVENT_RESULT_HEADER_TITLE_NO_GAME"));
  }
  const int reward = index >= 0 ? result.AllUsers[index].Reward : 0;
  if (reward < 1) {
    subtitle->GetNode().SetActive(false);
  } else {
    std::string text = Localize("EVENT_RESULT_TOP_INFO_SUBTITLE_REWARD", {{"%REWARD%", Number(reward)}});
    // The trophy's sentence is added to the reward's, so it appears only for a player who won at
    // least 1.
    if (result.TrophyUnlocked) text += Localize("EVENT_RESULT_TOP_INFO_SUBTITLE_TROPHY");
    subtitle->SetText(std::move(text));
  }
  achievement->SetSprite(achievements_->GetAchievementSprite(result.AchievementId));
}

void EventLeaderboardInfoExposer::OnStart() {
  eventName->GetNode().SetActive(false);
  eventImage->GetNode().SetActive(false);
}

void EventLeaderboardInfoExposer::SetInfo(const LeaderboardEventInformation& info) {
  eventImage->SetSprite(achievements_->GetAchievementSprite(info.AchievementId));
  eventImage->GetNode().SetActive(true);
  eventName->SetText(Localize(Masters(info.AchievementCategoryId, "EVENT_LEADERBOARD_PERMANENT_TEXT_MASTERS",
                                      "EVENT_LEADERBOARD_PERMANENT_TEXT"),
                              {{"%CITY%", info.Name}}));
  eventName->GetNode().SetActive(true);
}

void EventResultInfoExposer::SetInfo(const EventResultInfo& result) {
  eventImage->SetSprite(achievements_->GetAchievementSprite(result.AchievementId));
  eventName->SetText(Localize(
      Masters(result.AchievementCategoryId, "EVENT_RESULT_PERMANENT_TEXT_MASTERS", "EVENT_RESULT_PERMANENT_TEXT"),
      {{"%CITY%", result.NameEvent}}));
}

void RewardListSymbolScript::SetTabText(const std::vector<Ref<Text>>& texts, const std::string& text) {
  for (const Ref<Text>& each : texts) each->SetText(text);
}

void RewardListSymbolScript::SetRankAndValue(int rank, int rewardValue) {
  SetTabText(rankText, std::to_string(rank));
  SetTabText(rewardText, Number(rewardValue));
  // Rank 1 takes the first picture and ranks beyond the last picture share that one: with three
  // pictures, rank 2 gives index 1 and rank 8 gives index 2. With no pictures the index is 0,
  // which `SetImage` answers by hiding the image.
  SetImage(std::clamp(rank - 1, 0, std::max(0, static_cast<int>(rankImage.size()) - 1)));
}

// A band of one rank shows a single number: 4 to 4 reads "4", while 4 to 10 reads "4 - 10". The
// chips' picture is left as it is.
void RewardListSymbolScript::SetRangeRankAndValue(int startRank, int endRank, int rewardValue) {
  SetTabText(rankText, startRank == endRank ? std::to_string(startRank) : fmt::format("{0} - {1}", startRank, endRank));
  SetTabText(rewardText, Number(rewardValue));
}

void RewardListSymbolScript::SetImage(int indexChipsImage) {
  // The pictures and their sizes are parallel lists, so the index must lie within both before
  // either is read.
  if (indexChipsImage >= 0 && indexChipsImage < static_cast<int>(rankImage.size()) &&
      indexChipsImage < static_cast<int>(sizeRankImage.size())) {
    chipsImage->SetSprite(rankImage[indexChipsImage]);
    chipsImage->GetNode().SetSize(sizeRankImage[indexChipsImage]);
    chipsImage->GetNode().SetActive(true);
  } else if (chipsImage) {
    chipsImage->GetNode().SetActive(false);
  }
}

void InfoCurrentEventEmptyScript::SetInfo(const LeaderboardEventInformation& info) {
  title->SetText(Localize(
      Masters(info.AchievementCategoryId, "EVENT_LEADERBOARD_EMPTY_TITLE_MASTERS", "EVENT_LEADERBOARD_EMPTY_TITLE"),
      {{"%CITY%", info.Name}}));
  description->SetText(Localize("EVENT_LEADERBOARD_EMPTY_DESCRIPTION", {{"%MAXREWARD%", Number(info.MaxReward)}}));
  GetNode().SetActive(true);
}

void CanvasEventInfosScript::MyInitialize() {
  ShowProLeague(*proLeagueIcon, proLeagueEn, proLeagueFr);
  title->GetNode().SetActive(false);
  subtitle->GetNode().SetActive(false);
  quitButton->Clicked().Connect(*this, &CanvasEventInfosScript::GoHome);
  infoButton->GetNode().SetActive(supportService_.Get() != nullptr);
  infoButton->Clicked().Connect(*this, &CanvasEventInfosScript::ToInfo);
  fullscreenPopupScript->onCloseFullscreenPopup.Connect(*this, &CanvasEventInfosScript::GoHome);
  // The buttons are stored in the order of `Page`'s values. Each handler captures its page by
  // value, as the loop variable is gone by the time of a click.
  for (const Page page : {Page::Ranking, Page::Rules, Page::Rewards}) {
    pageButtons[static_cast<int>(page)]->Clicked().Connect(*this, [this, page] { ShowPage(page); });
  }
}

void CanvasEventInfosScript::ShowPage(Page page) {
  // Tapping the open page does nothing; past this point the two pages differ, which the choices
  // below rely on.
  if (page == page_) return;
  // The move between the two, on the pages' graph and on the screen's.
  using enum Page;
  const auto move = [&](void (animbind::EventInfoMenuControllerNewReceiver::*slide)(), const char* state) {
    ((*pagesReceiver).*slide)();
    // The pages' graph is moved by its trigger and the screen's by the name of the state, so both
    // must be given the same move.
    animatorReceiver->animator->Play(state);
  };
  using Pages = animbind::EventInfoMenuControllerNewReceiver;
  if (page_ == Ranking) {
    page == Rules ? move(&Pages::RankingToRulesSet, "RankingToRules")
                  : move(&Pages::RankingToRewardSet, "RankingToReward");
  } else if (page_ == Rules) {
    page == Ranking ? move(&Pages::RulesToRankingSet, "RulesToRanking")
                    : move(&Pages::RulesToRewardsSet, "RulesToRewards");
  } else {
    page == Ranking ? move(&Pages::RewardsToRankingSet, "RewardsToRanking")
                    : move(&Pages::RewardsToRulesSet, "RewardsToRules");
  }
  // Changed only after the move has been chosen, since that depends on the page being left.
  page_ = page;
  SelectTab();
}

void CanvasEventInfosScript::SelectTab() {
  for (int i = 0; i < static_cast<int>(pageButtons.size()); ++i)
    pageButtons[i]->SetSelected(i == static_cast<int>(page_));
}

// Rows are reused and never removed: if five exist and three bands arrive, the first three are
// filled and the last two hidden. New rows are made only when there are more bands than rows.
void CanvasEventInfosScript::SetRewards(const LeaderboardEventInformation& info) {
  const auto& bands = info.AllRewards;
  while (rewardBands.size() < bands.size()) rewardBands.emplace_back(addRewardBand());
  for (size_t i = 0; i < rewardBands.size(); ++i) {
    rewardBands[i]->GetNode().SetActive(i < bands.size());
    if (i < bands.size())
      rewardBands[i]->SetRangeRankAndValue(bands[i].StartRank, bands[i].EndRank, bands[i].RewardAmount);
  }
  noReward->SetActive(bands.empty());
}

void CanvasEventInfosScript::OnEnabled() {
  // Each opening starts on the ranking, as the graphs do.
  page_ = Page::Ranking;
  SelectTab();
  listReceiver->HideSetTrue();
  ShowSpinner(true);
  cancellationTokenSource_.Renew();
  // Requested last, so that even an immediate answer finds the spinner up and the token renewed.
  leaderboardScript_->RequestEventLeaderboard();
}

void CanvasEventInfosScript::OnDisabled() {
  // Stops a `FillList` that is still waiting, which would otherwise fill the list again after it
  // has been emptied.
  cancellationTokenSource_.Renew();
  list->RepopulateList({}, std::nullopt);
  list->GetNode().SetActive(false);
  // Once `OnDestroyed` has set the flag, the shared spinner is left alone.
  if (!forgetEvent_) ShowSpinner(false);
}

void CanvasEventInfosScript::OnDestroyed() {
  cancellationTokenSource_.Cancel();
  forgetEvent_ = true;
  ComponentDisposable::OnDestroyed();
}

// Reads the users and the player's index after the wait, so it shows whatever the members hold by
// then, not what they held when it was started.
Task<> CanvasEventInfosScript::FillList(CancellationToken token) {
  list->GetNode().SetActive(true);
  co_await WaitUntil([this] { return list->IsInitialized(); }, token);
  list->RepopulateList(allUsers_, Sticky(indexPlayer_));
}

void CanvasEventInfosScript::ShowSpinner(bool show) {
  // Passes on changes only, so that each request to show the spinner is matched by one to hide it,
  // however often this is called.
  if (show == spinnerShown_) return;
  spinnerShown_ = show;
  spinnerTopMost_->ShowSpinner(show);
}

void CanvasEventInfosScript::LeaderboardEventReceived() {
  // The answer may arrive after the screen has been closed; nothing is filled in then.
  if (!GetNode().IsActiveInHierarchy()) return;
  const LeaderboardEventInformation& info = *leaderboardScript_->LeaderboardCurrentEvent();
  allUsers_ = info.AllUsersEvent;
  indexPlayer_ = IndexOf(allUsers_, config->GetString(PersistentData::UidKey));
  currentUser_ = indexPlayer_ >= 0 ? std::optional(allUsers_[indexPlayer_]) : std::nullopt;
  // The ranking is shown only to a player who is in it. Someone missing from a list full of others
  // sees the empty panel, just as when the list has no users.
  const bool listed = !allUsers_.empty() && indexPlayer_ >= 0;
  list->GetNode().SetActive(listed);
  emptyInfo->GetNode().SetActive(false);
  listReceiver->EmptySet(!listed);
  listReceiver->HideSetFalse();
  if (listed) {
    FillList(cancellationTokenSource_.Token()).Forget(*this);
  } else {
    emptyInfo->SetInfo(info);
  }
  ShowSpinner(false);
  // The running event's category, where there is one, takes precedence over the one in the answer.
  const int category = gameEvent_ ? gameEvent_->AchievementCategoryId : info.AchievementCategoryId;
  title->SetText(Localize(Masters(category, "EVENT_LEADERBOARD_HEADER_TITLE_MASTERS", "EVENT_LEADERBOARD_HEADER_TITLE"),
                          {{"%CITY%", info.Name}}));
  title->GetNode().SetActive(true);
  subtitle->SetText(
      Localize("EVENT_LEADERBOARD_HEADER_SUBTITLE", {{"%TOTAL_PLAYER_COUNT%", Number(info.TotalPlayers)}}));
  subtitle->GetNode().SetActive(true);
  topInfo->SetInfo(info);
  SetRewards(info);
}

void CanvasEventInfosScript::LeaderboardEventFailed() {
  ShowSpinner(false);
  GoHome();
}

void CanvasEventResultScript::MyInitialize() {
  ShowProLeague(*proLeagueIcon, proLeagueEn, proLeagueFr);
  singleUserUpdatedStream_->Subscribe(
      *this, [this](const users::UserInformationPtr& user) { ReceiveCurrentPlayerInfo(user); });
  // Closing plays on both the popup's graph and the screen's; the close button and the popup's own
  // closing share it.
  const auto hide = [this] {
    popupReceiver->HideSet();
    animatorReceiver->HideSet();
  };
  closeButton->Clicked().Connect(*this, hide);
  statsButton->Clicked().Connect(*this, &CanvasEventResultScript::GoToUserStat);
  rankingButton->Clicked().Connect(*this, &CanvasEventResultScript::GoToRanking);
  shareButton->Clicked().Connect(*this, &CanvasEventResultScript::AskShare);
  infoButton->GetNode().SetActive(supportService_.Get() != nullptr);
  infoButton->Clicked().Connect(*this, &CanvasEventResultScript::ToInfo);
  fullscreenPopupScript->onCloseFullscreenPopup.Connect(*this, hide);
}

void CanvasEventResultScript::GoToUserStat() {
  // The flag says which page is wanted and is set before the switch, because `ShowPage` reads it
  // back to choose the page and the selected tab.
  topReceiver->StatsSet(true);
  animatorReceiver->SwitchSet();
}

void CanvasEventResultScript::GoToRanking() {
  topReceiver->StatsSet(false);
  animatorReceiver->SwitchSet();
}

void CanvasEventResultScript::ShowPage() {
  const bool stats = topReceiver->StatsGet();
  statsPage->SetActive(stats);
  rankingPage->SetActive(!stats);
  statsButton->SetSelected(stats);
  rankingButton->SetSelected(!stats);
}

void CanvasEventResultScript::AskShare() {
  const auto& result = leaderboardScript_->ResultEventInformation();
  // Sharing needs a logged-in Facebook account and a result, and happens once per opening:
  // `OnEnabled` clears the flag.
  if (!facebookWrapperAPI || !facebookWrapperAPI->CurrentFacebookStatus().IsLoggedIn || alreadyShare_ || !result) {
    return;
  }
  const std::string uid = config->GetString(PersistentData::UidKey);
  const int index = IndexOf(result->AllUsers, uid);
  if (index < 0) return;
  // Set before the request is sent, so a second tap during the call posts nothing, and after the
  // lookup, so a player who is not in the list does not use up the share.
  alreadyShare_ = true;
  const RankedUser& own = result->AllUsers[index];
  const std::string story = facebookWrapperAPI->EventReward(own.Reward, uid, result->EventId, own.Rank,
                                                            static_cast<int>(result->AllUsers.size()));
  facebookWrapperAPI->FBGraphObject(kShareAction, {{kShareDatum, story}}, *this,
                                    [](const signin::FacebookAPIResult& answer, const signin::FacebookStatus&) {
                                      LogDebug("Result facebook share event result: {0}", answer.Text);
                                    });
}

void CanvasEventResultScript::ReceiveCurrentPlayerInfo(const users::UserInformationPtr& user) {
  // News about other users is ignored, as is any that comes before the player's own information
  // has been fetched.
  if (user && userInformation_ && user->UId == userInformation_->UId) ShowSpinner(false);
}

void CanvasEventResultScript::ShowSpinner(bool show) {
  if (show == spinnerIsShown_) return;
  spinnerIsShown_ = show;
  spinnerTopMost_->ShowSpinner(show);
}

void CanvasEventResultScript::OnEnabled() {
  ShowPage();
  shareButton->GetNode().SetActive(facebookWrapperAPI && facebookWrapperAPI->CurrentFacebookStatus().IsLoggedIn);
  const auto& result = leaderboardScript_->ResultEventInformation();
  if (!result) {
    LogError("Result event information is null in leaderboard but CanvasEventResultScript called");
    // Without a result there is nothing to show, so the screen asks to go home before it raises
    // the spinner.
    return requestGoHomeEvent.Invoke();
  }
  ShowSpinner(true);
  cancellationTokenSource_.Renew();
  alreadyShare_ = false;
  currentUser_.reset();
  userInformation_.reset();
  const std::string uid = config->GetString(PersistentData::UidKey);
  const int index = IndexOf(result->AllUsers, uid);
  if (index < 0) {
    LogError("User {0} not found in event result {1}", uid, result->EventId);
    return requestGoHomeEvent.Invoke();
  }
  currentUser_ = result->AllUsers[index];
  // The coroutine gets its own copy of the users and outlives this call; the rest of the screen is
  // filled without waiting for it.
  FillList(result->AllUsers, index, cancellationTokenSource_.Token()).Forget(*this);
  if (const int reward = currentUser_->Reward; reward > 0 && chipsAmountController_) {
    // The stored balance and the displayed one are set to the same sum: 1,000 chips and a reward
    // of 250 make 1,250 in both. Without a controller neither is changed.
    const int balance = chipsAmountController_->ChipsAmount() + reward;
    config->SetInt(PersistentData::NbChipsKey, balance);
    chipsAmountController_->SetChipsAmount(balance);
  }
  userInformation_ = usersInformationService_->GetUserInformation(uid);
  ShowSpinner(false);
  title->SetText(
      Localize(Masters(result->AchievementCategoryId, "EVENT_RESULT_HEADER_TITLE_MASTERS", "EVENT_RESULT_HEADER_TITLE"),
               {{"%CITY%", result->NameEvent}}));
  subtitle->SetText(Localize("EVENT_RESULT_HEADER_SUBTITLE", {{"%TOTAL_PLAYER_COUNT%", Number(result->TotalPlayers)}}));
  topResult->SetInfo(*result);
}

// Takes the users by value, so the result may be replaced during the waits. Each wait ends with
// the token, which `OnDisabled` renews.
Task<> CanvasEventResultScript::FillList(std::vector<RankedUser> users, int index, CancellationToken token) {
  co_await NextFrame(token);
  list->GetNode().SetActive(true);
  co_await WaitUntil([this] { return list->IsInitialized(); }, token);
  list->RepopulateList(std::move(users), index);
}

void CanvasEventResultScript::OnDisabled() {
  cancellationTokenSource_.Renew();
  list->GetNode().SetActive(false);
  ShowSpinner(false);
}

void CanvasEventResultScript::OnDestroyed() {
  cancellationTokenSource_.Cancel();
  userInformation_.reset();
  ComponentDisposable::OnDestroyed();
}

void GiftEventMenuScript::MyInitialize() {
  quitButton->Clicked().Connect(*this, &GiftEventMenuScript::CloseGiftEvent);
  continueButton->Clicked().Connect(*this, &GiftEventMenuScript::ContinueClickedHandler);
  // Must be set before the call below, which otherwise would only store the event and return.
  initialized_ = true;
  // What it was given as it was built.
  if (infoGameEvent_) ReceiveEventGiftInformation(*infoGameEvent_);
}

void GiftEventMenuScript::ReceiveEventGiftInformation(const GameEventInformation& info) {
  // Stored before the check, so that an event that arrives before initialization is kept and shown
  // by `MyInitialize`. An id of 0 or less, such as the -1 of "no event", leaves the texts and the
  // picture unchanged.
  infoGameEvent_ = info;
  if (info.Id <= 0 || !initialized_) return;
  headerSubtitleText->SetText(
      Localize(Masters(info.AchievementCategoryId, "EVENT_GIFT_HEADER_SUBTITLE_MASTERS", "EVENT_GIFT_HEADER_SUBTITLE"),
               {{"%CITY%", info.Name}}));
  eventImage->SetSprite(achievements_->GetAchievementSprite(info.AchievementId));
}

void GiftEventEntryScript::ReceiveEventGiftInformation(const GameEventInformation& info) {
  // The panel keeps the text of the last event with a gift.
  if (info.Id > 0) latestGift = info;
  // The panel is told of "no event" too and does its own check, while `latestGift` above still
  // holds the last real event.
  if (panel) panel->ReceiveEventGiftInformation(info);
}

}  // namespace zedivi::progression
