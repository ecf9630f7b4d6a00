/*
 * Drives the Grand Slam popup from its first showing to the table.
 * ShowParticipateOrSummaryInternal is the hub: each missing answer is fetched and stored in the
 * shared GrandSlamInformation, then the method runs again until it can pick the offer panel or the
 * summary panel. The subscribe and play buttons both go through ReadEntry, and CallSubscribe buys
 * or renews the ticket. Three flags carry intent across waits and animations: subscribed_ asks for
 * the animated switch to the summary, while toRoom_ and joined_ must both be set when the popup is
 * disabled for the table to load. The information has to be received before a showing is asked
 * for.
 */
#include "progression/grand_slam/grand_slam_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "foundation/session/persistent_data.h"
#include "foundation/session/room_config_helper.h"

namespace zedivi::progression {
namespace {

using UserStatus = GrandSlamInformation::UserStatus;
using GameStatus = GrandSlamInformation::GameStatus;

// The badge sprites have two versions only, so their callers take the French one for every
// language other than English.
bool IsEnglish() { return LocalizationManager::Instance().LanguageIsEnglish(); }

}  // namespace

// `gameIndex` is the number shown to the player and starts at 1; the total passes 0, which is
// harmless because it has no label to print it.
void GrandSlamSummaryItemScript::SetGameInfo(const GrandSlamInformation::UserGameStatus& game, int variantId,
                                             int gameIndex, bool isTotal) {
  if (gameLabel) gameLabel->SetText(Localize(GameLabel, {{"%GAME_INDEX%", std::to_string(gameIndex)}}));
  // Set both ways because the same item is filled again at later showings: a score hidden for an
  // unplayed game must come back once that game is played.
  score->GetNode().SetActive(game.Status != GameStatus::NotPlayed);
  if (game.Status == GameStatus::NotPlayed) {
    background->SetSprite(grandSlamIconRepositoryScript_->GetScoreUnavailableIcon(variantId, IsEnglish(), isTotal));
    return;
  }
  background->SetSprite(grandSlamIconRepositoryScript_->GetScoreAvailableIcon(variantId, isTotal));
  score->SetText(game.Status == GameStatus::OnGoing
                     ? Localize(OnGoingLabel)
                     : Localize(ScoreValueKey, {{"%SCORE%", LocalizeNumber(game.Score)}}));
}

// The panel becomes active only on the last line, so missing variant information leaves it as the
// caller set it, which is hidden.
void GrandSlamParticipationScript::Show(const GrandSlamInformation& info, int variantId) {
  proLeagueIcon->SetSprite(IsEnglish() ? proLeagueEn : proLeagueFr);
  GrandSlamInformation::VariantInfo variant;
  if (!info.TryGetVariantInfo(variantId, variant)) {
    LogError("VariantInfo for variant {0} is null", variantId);
    return;
  }
  for (size_t i = 0; i < contentTexts.size(); ++i) {
    // Four keys exist: with six texts, those at indices 4 and 5 are hidden; with three, the loop
    // ends before the fourth key is read.
    const bool shown = i < std::size(ContentTextsKeys);
    contentTexts[i]->GetNode().SetActive(shown);
    if (!shown) continue;
    contentTexts[i]->SetText(
        Localize(ContentTextsKeys[i], {{"%GAMES_COUNT%", std::to_string(variant.GamesCount)},
                                       {"%JACKPOT%", LocalizeNumber(variant.Jackpot)},
                                       {"%WINNERS_COUNT%", std::to_string(variant.WinnersCount)}}));
  }
  variantIcon->SetSprite(grandSlamIconRepositoryScript_->GetVariantIcon(variantId, IsEnglish()));
  variantBackground->SetColor(grandSlamLobbyRepositoryScript_->GetPlayButtonBackgroundColor1(variantId));
  playButtonBackground->SetColor(grandSlamLobbyRepositoryScript_->GetPlayButtonBackgroundColor2(variantId));
  buyIn->SetText(Localize(BuyInKey, {{"%COST%", LocalizeNumber(variant.TicketCost)}}));
  GetNode().SetActive(true);
}

// Fills the whole panel before activating it. Without a status it returns early, so the notices'
// flags and the node's activity stay unchanged.
void GrandSlamSummaryScript::Show(const GrandSlamInformation& info, int variantId) {
  variantIcon->SetSprite(grandSlamIconRepositoryScript_->GetVariantIcon(variantId, IsEnglish()));
  variantBackground->SetColor(grandSlamLobbyRepositoryScript_->GetPlayButtonBackgroundColor1(variantId));
  playButtonBackground->SetColor(grandSlamLobbyRepositoryScript_->GetPlayButtonBackgroundColor2(variantId));
  GrandSlamInformation::UserGamesStatus status;
  if (!info.TryGetUserGamesStatus(variantId, status)) {
    LogError("UserGamesStatus for variant {0} is null", variantId);
    return;
  }
  for (int i = 0; i < std::ssize(history); ++i) {
    const bool shown = i < status.GamesCount;
    history[i]->GetNode().SetActive(shown);
    if (shown)
      history[i]->SetGameInfo(i < std::ssize(status.Games) ? status.Games[i] : notPlayedGame_, variantId, i + 1, false);
  }
  // Without a ticket the total is passed as NotPlayed, so SetGameInfo hides the score and
  // CurrentScore has no effect.
  const bool canBuy = status.PlayerStatus == UserStatus::CanBuyTicket;
  totalScore->SetGameInfo({canBuy ? GameStatus::NotPlayed : GameStatus::Finished, status.CurrentScore}, variantId, 0,
                          true);
  // From the second ticket on only: a first ticket has no earlier one to compare with, so its
  // score equalling the high score would mean nothing.
  const bool wings = !canBuy && status.SubscriptionNumber >= 2 && status.HighScore == status.CurrentScore;
  wingLeft->SetActive(wings);
  wingRight->SetActive(wings);
  // The position of the first unplayed game is the number of games before it. Finished, OnGoing,
  // NotPlayed with a count of 5 gives "2/5"; when no game is unplayed, the search ends at the end
  // and gives the size of the list.
  const auto firstNotPlayed =
      std::ranges::find(status.Games, GameStatus::NotPlayed, &GrandSlamInformation::UserGameStatus::Status);
  const auto played = firstNotPlayed - status.Games.begin();
  const std::string price = Localize(BuyInKey, {{"%COST%", LocalizeNumber(status.RenewTicketCost)}});
  const std::string count = fmt::format("{0}/{1}", played, status.GamesCount);
  // Undoes what an earlier showing may have left: MustWait disables the button, and the statuses
  // with a price turn the chips icon on.
  playButton->SetInteractable(true);
  chipsProgression->GetNode().SetActive(false);
  switch (status.PlayerStatus) {
    case UserStatus::CanBuyTicket:
      playButtonText->SetText(Localize(PlayButtonKey));
      progressionText->SetText(price);
      chipsProgression->GetNode().SetActive(true);
      break;
    case UserStatus::CanPlay:
      playButtonText->SetText(Localize(PlayButtonKey));
      progressionText->SetText(count);
      break;
    case UserStatus::MustWait:
      playButtonText->SetText(Localize(MustWaitButtonKey));
      playButton->SetInteractable(false);
      progressionText->SetText(count);
      break;
    case UserStatus::CanRenewTicket:
    case UserStatus::NotEnoughChips:
      playButtonText->SetText(Localize(PlayAgainButtonKey));
      progressionText->SetText(price);
      chipsProgression->GetNode().SetActive(true);
      break;
    default: LogWarning("Unknown PlayerStatus: {0}", static_cast<int>(status.PlayerStatus));
  }
  newHighscorePopup->BottomText =
      Localize(PopupGrandSlamNewHighscoreDescKey, {{"%GAME_MODE%", Localize(variantId == 1 ? ZediviKey : CoincheKey)}});
  renewTicketPopup->BottomText =
      Localize(PopupGrandSlamRenewTicketDescKey, {{"%GAMES_COUNT%", std::to_string(status.GamesCount)}});
  // Both flags are written before the node is activated below, because OnEnabled starts the check
  // that reads them.
  showNewHighscorePopup_ = status.SubscriptionNumber > 1 && status.HighScoreBeaten;
  showRenewTicketPopup_ = status.PlayerStatus == UserStatus::CanRenewTicket;
  GetNode().SetActive(true);
}

void GrandSlamSummaryScript::OnStart() {
  // Either way of leaving a notice runs the check again. After the last one both flags are false,
  // so the chain ends by itself.
  for (ui::PopupConfig* notice : {newHighscorePopup.Get(), renewTicketPopup.Get()}) {
    notice->AddOnCloseFunction(*this, [this] { CheckPopupsToShow(); }, false);
    notice->AddOnBackFunction(*this, [this] { CheckPopupsToShow(); }, false);
  }
}

void GrandSlamSummaryScript::CheckPopupsToShow() { CheckAtFrameEnd().Forget(*this); }

// The flags are read after the wait, and `exchange` clears only the one being raised. With both
// set, the first check raises the high score and leaves the renewal set; the check made on closing
// it raises the renewal.
Task<> GrandSlamSummaryScript::CheckAtFrameEnd() {
  co_await EndOfFrame(Token());
  if (std::exchange(showNewHighscorePopup_, false)) {
    showPopup.Invoke(*newHighscorePopup);
  } else if (std::exchange(showRenewTicketPopup_, false)) {
    showPopup.Invoke(*renewTicketPopup);
  }
}

void CanvasGrandSlamScript::OnStart() {
  headerProLeagueIcon->SetSprite(IsEnglish() ? proLeagueEn : proLeagueFr);
  quitButton->button->onClick.Connect(*this, [this] { Hide(); });
  // The variant is read at the tap, not at the connection, so connecting once serves every variant
  // shown later.
  leaderboardButton->button->onClick.Connect(*this, [this] { toLeaderboard.Invoke(selectedVariantId_); });
  infoButton->button->onClick.Connect(*this, [this] { toInfo.Invoke(config->GetString(kGrandSlamFAQIdKey)); });
  playButton->button->onClick.Connect(*this, [this] { ToRoom(); });
  subscribeButton->button->onClick.Connect(*this, [this] { Subscribe(); });
}

// Each opening starts without a seat or a pending switch, so a purchase that ended while the popup
// was closed does not animate the next one. `toRoom_` is cleared in OnDisabled instead.
void CanvasGrandSlamScript::OnEnabled() {
  subscribed_ = false;
  joined_ = false;
  if (grandSlamInformation_) timer->Initialize(Seconds(grandSlamInformation_->EndDate()), 0s);
}

// When `toRoom_` is false the condition stops there and `joined_` keeps its value; OnEnabled
// clears it at the next opening.
void CanvasGrandSlamScript::OnDisabled() {
  // Only a seat taken leads to the table: a failed renewal, a refused join or a close leaves the player here.
  if (!std::exchange(toRoom_, false) || !std::exchange(joined_, false)) return;
  Scenes().Load(Const::LevelInGame);
}

// Ends the fetches and a renewal still waiting. A purchase from the offer runs on an empty token,
// so CallSubscribe checks `self` after its wait.
void CanvasGrandSlamScript::OnDestroyed() { cancellation_.Cancel(); }

// The reset belongs to this entry alone. Passes that follow an answer call the internal method
// directly, so no reset comes between storing an answer and reading it.
void CanvasGrandSlamScript::ShowParticipateOrSummary(int variantId) {
  if (!grandSlamInformation_) return LogError("No grand slam information for the popup of variant {0}", variantId);
  grandSlamInformation_->Reset();
  ShowParticipateOrSummaryInternal(variantId);
}

// May run up to three times for one showing: with nothing known, the first pass requests the games
// status, the second the variant's information, and the third shows a panel. A failed request ends
// the chain and hides the spinner.
void CanvasGrandSlamScript::ShowParticipateOrSummaryInternal(int variantId) {
  selectedVariantId_ = variantId;
  popupTitle->SetText(Localize(fmt::format("GRAND_SLAM_POPUP_TITLE_{0}", variantId)));
  bannerBackground->SetFill(grandSlamLobbyRepositoryScript_->GetBannerBackgroundColor(variantId));
  const bool allTrump = variantId == 6;
  popupSubtitleTransform->SetActive(allTrump);
  if (allTrump) popupSubtitle->SetText(Localize(fmt::format("GRAND_SLAM_POPUP_SUBTITLE_{0}", variantId)));
  // Everything is hidden before the early returns below, so the panels of a previously shown
  // variant do not remain during a fetch.
  participatePanel->GetNode().SetActive(false);
  summaryPanel->GetNode().SetActive(false);
  leaderboardButton->GetNode().SetActive(false);
  // The exact end time already counts as ended, and nothing is fetched from then on.
  if (RealTime().count() >= grandSlamInformation_->EndDate()) return reinitLobby.Invoke();
  GrandSlamInformation::UserGamesStatus status;
  GrandSlamInformation::VariantInfo info;
  GrandSlamInformation::UserStatusPerVariant started;
  if (!grandSlamInformation_->TryGetUserGamesStatus(variantId, status)) {
    showSpinner.Invoke(true);
    return RequestGamesStatus().Forget(*this);
  }
  if (!grandSlamInformation_->TryGetVariantInfo(variantId, info)) {
    showSpinner.Invoke(true);
    return RequestVariantInfo(variantId).Forget(*this);
  }
  if (grandSlamInformation_->TryGetUserStatus(variantId, started) && started.us != UserStatus::CanBuyTicket) {
    updateRooms.Invoke();
    SetConfigGrandSlamParametersForInGamePopups(status);
    // Too few chips alone does not decide the panel: with SubscriptionNumber 1 the player gets the
    // offer, with 2 the summary. CanBuyTicket or an unknown status also leads to the offer.
    if (started.us != UserStatus::NotEnoughChips || status.SubscriptionNumber > 1) return ShowSummary(status);
  }
  ShowParticipation();
}

// The lookup's result is not checked because the only caller has just found this variant's
// information in the same pass.
void CanvasGrandSlamScript::ShowParticipation() {
  GrandSlamInformation::VariantInfo info;
  grandSlamInformation_->TryGetVariantInfo(selectedVariantId_, info);
  bannerRightInfoLabel->SetText(Localize("GRAND_SLAM_CURRENT_PLAYERS_COUNT"));
  bannerRightInfoValue->SetText(LocalizeNumber(info.ContestantsCount));
  participatePanel->Show(*grandSlamInformation_, selectedVariantId_);
  GetNode().SetActive(true);
  showSpinner.Invoke(false);
}

// `status` feeds the banner only; the summary panel looks up its own copy in the shared
// information, so that must hold the status already.
void CanvasGrandSlamScript::ShowSummary(const GrandSlamInformation::UserGamesStatus& status) {
  bannerRightInfoLabel->SetText(Localize("GRAND_SLAM_HIGH_SCORE"));
  bannerRightInfoValue->SetText(Localize("GRAND_SLAM_SCORE_VALUE", {{"%SCORE%", LocalizeNumber(status.HighScore)}}));
  summaryPanel->Show(*grandSlamInformation_, selectedVariantId_);
  leaderboardButton->GetNode().SetActive(true);
  GetNode().SetActive(true);
  showSpinner.Invoke(false);
}

Task<> CanvasGrandSlamScript::RequestGamesStatus() {
  // Copied before the wait, since another variant may be selected meanwhile: the answer is stored
  // under the variant it was requested for, while the display continues with the current
  // selection.
  const int variantId = selectedVariantId_;
  const auto answer = co_await webservice_->GetGrandSlamUserGamesStatus(variantId, cancellation_.Token());
  if (answer.IsErr()) {
    LogError("The grand slam's games status could not be fetched: {0}", answer.Error().Message());
    toRoom_ = false;
    co_return showSpinner.Invoke(false);
  }
  grandSlamInformation_->HandleGetGrandSlamUserGamesStatus(variantId, answer.Value());
  // Clearing the flag as it is read keeps the animated switch to the one fetch that follows a
  // purchase; other fetches go back through the hub.
  if (!std::exchange(subscribed_, false)) co_return ShowParticipateOrSummaryInternal(selectedVariantId_);
  // The graph fades the offer out, calls `SwitchToSummary`, and fades the summary in.
  animatorReceiver->SwitchSet();
  showSpinner.Invoke(false);
}

Task<> CanvasGrandSlamScript::RequestVariantInfo(int variantId) {
  const auto answer = co_await webservice_->GetGrandSlamInfo(variantId, cancellation_.Token());
  if (answer.IsErr()) {
    LogError("The grand slam's information could not be fetched: {0}", answer.Error().Message());
    co_return showSpinner.Invoke(false);
  }
  // Must come before the next pass, which would otherwise find nothing and send the same request
  // again.
  grandSlamInformation_->HandleGetGrandSlamInfo(variantId, answer.Value());
  ShowParticipateOrSummaryInternal(variantId);
}

void CanvasGrandSlamScript::SetConfigGrandSlamParametersForInGamePopups(
    const GrandSlamInformation::UserGamesStatus& status) {
  config->SetInt(kGrandSlamMaxGameNumberKey, status.GamesCount);
  const auto played = std::ranges::count_if(status.Games, [](const GrandSlamInformation::UserGameStatus& game) {
    return game.Status != GameStatus::NotPlayed;
  });
  // The number of the next game, counted from 1: two games other than NotPlayed give 3. A full
  // ticket of 5 gives 6, which is why a renewal writes 1 afterwards.
  config->SetInt(kGrandSlamGameNumberKey, 1 + static_cast<int>(played));
}

// Returns the first match as a pointer into `roomsConfig_`, valid only until the next
// ReceiveRoomsConfig; do not keep it across a wait. Rooms without a game type are skipped before
// the variant is read.
const protocol::GameRoomConfig5* CanvasGrandSlamScript::FindGrandSlamRoom() const {
  const auto room = std::ranges::find_if(roomsConfig_, [this](const protocol::GameRoomConfig5& each) {
    return each.IsGrandSlam && each.GameType && each.GameType->VariantId == selectedVariantId_;
  });
  return room == roomsConfig_.end() ? nullptr : &*room;
}

// The choice rests on the number of subscriptions, not on PlayerStatus: 0 or 1 gives the variant's
// price, 2 or more the renewal price.
int CanvasGrandSlamScript::TicketCost(const GrandSlamInformation::VariantInfo& info,
                                      const GrandSlamInformation::UserGamesStatus& status) const {
  return status.SubscriptionNumber > 1 ? status.RenewTicketCost : info.TicketCost;
}

void CanvasGrandSlamScript::GrandSlamLocked(const protocol::GameRoomConfig5& room) {
  roomUnavailablePopup->BottomText = Localize(
      RoomConfigHelper::GetLockedPopupBottomTextKey(room),
      {{"%NB_GAMES%", LocalizeNumber(room.RequiredGames)}, {"%NB_CHIPS%", LocalizeNumber(room.RequiredChipBalance)}});
  ShowPopup(*roomUnavailablePopup);
}

// Called only once the service has accepted the subscription. The new balance is worked out
// locally, so 5000 chips and a cost of 1200 store and animate to 3800; nothing here checks that
// the balance covers the cost.
void CanvasGrandSlamScript::TakeChips(int cost) {
  const int balance = config->GetInt(PersistentData::NbChipsKey) - cost;
  config->SetInt(PersistentData::NbChipsKey, balance);
  chips_->AnimateChipsAmount(balance);
}

// The checks go from the room to the lock to the cached answers, and the first failure ends the
// reading. Only a locked room tells the player with a popup; the other failures are just logged.
std::optional<CanvasGrandSlamScript::Entry> CanvasGrandSlamScript::ReadEntry(fmt::format_string<int> noInfo,
                                                                             fmt::format_string<int> noStatus) {
  const protocol::GameRoomConfig5* room = FindGrandSlamRoom();
  if (!room) {
    LogError("No room config received for canvas grand slam script");
    return std::nullopt;
  }
  // Read once, so the lock check here and the price check in the caller use the same balance.
  Entry entry{.chips = config->GetInt(PersistentData::NbChipsKey)};
  if (RoomConfigHelper::IsRoomLocked(*room, entry.chips, config->GetInt(kNbGamesKey))) {
    GrandSlamLocked(*room);
    return std::nullopt;
  }
  if (!grandSlamInformation_->TryGetVariantInfo(selectedVariantId_, entry.info)) {
    LogError(noInfo, int{selectedVariantId_});
    return std::nullopt;
  }
  if (!grandSlamInformation_->TryGetUserGamesStatus(selectedVariantId_, entry.status)) {
    LogError(noStatus, int{selectedVariantId_});
    return std::nullopt;
  }
  return entry;
}

// Leaves `toRoom_` unset, which makes CallSubscribe take its second branch: the player stays in
// the popup and sees the new ticket. A balance equal to the price is enough.
void CanvasGrandSlamScript::Subscribe() {
  const auto entry = ReadEntry("Current variant info {0} is null!", "Current user status is null for {0}");
  if (!entry) return;
  if (entry->chips < TicketCost(entry->info, entry->status)) return ShowPopup(*notEnoughChipsPopup);
  // The purchase is seen through even if the popup closes meanwhile: the script stays until the scene ends.
  CallSubscribe(CancellationToken()).Forget(*this);
}

void CanvasGrandSlamScript::ToRoom() {
  const auto entry = ReadEntry("Variant info for variant {0} is null", "UserGamesStatus for variant {0} is null");
  if (!entry) return;
  // A ticket already held plays whatever the balance; only a renewal is paid.
  const bool renew = entry->status.PlayerStatus == UserStatus::CanRenewTicket;
  if (renew && entry->chips < TicketCost(entry->info, entry->status)) return ShowPopup(*notEnoughChipsPopup);
  // Set before the renewal starts, because CallSubscribe reads it after its wait to choose between
  // joining the room and showing the summary.
  toRoom_ = true;
  SetConfigGrandSlamParametersForInGamePopups(entry->status);
  if (renew) return CallSubscribe(cancellation_.Token()).Forget(*this);
  joinGameRoom.Invoke();
}

// The service call may outlast the script or see its fields replaced, so the variant and the
// shared information are held locally and `self` is checked before any member is touched.
Task<> CanvasGrandSlamScript::CallSubscribe(CancellationToken token) {
  const Ref<CanvasGrandSlamScript> self = this;
  const std::shared_ptr<GrandSlamInformation> information = grandSlamInformation_;
  const int variantId = selectedVariantId_;
  showSpinner.Invoke(true);
  const auto answer = co_await webservice_->GrandSlamSubscribe(variantId, token);
  if (!self) co_return;
  if (answer.IsErr() || !answer.Value().s) {
    LogError("Error while subscribing to grand slam");
    // Left set, it would send a later purchase from the offer into the room branch below.
    toRoom_ = false;
    co_return showSpinner.Invoke(false);
  }
  GrandSlamInformation::UserGamesStatus status;
  const bool known = information->TryGetUserGamesStatus(variantId, status);
  if (toRoom_) {
    if (known) {
      TakeChips(status.RenewTicketCost);
      SetConfigGrandSlamParametersForInGamePopups(status);
      // Has to follow the call above: the cached status still describes the old ticket and would
      // number the next game after its last one.
      config->SetInt(kGrandSlamGameNumberKey, 1);
    } else {
      LogError("UserGamesStatus for variant {0} is null", variantId);
    }
    showSpinner.Invoke(false);
    co_return joinGameRoom.Invoke();
  }
  GrandSlamInformation::VariantInfo info;
  if (information->TryGetVariantInfo(variantId, info)) {
    TakeChips(info.TicketCost);
  } else {
    LogError("VariantInfo for variant {0} is null", variantId);
  }
  // Set before the request below, which consumes it when its answer arrives. The spinner stays on
  // until that request ends.
  subscribed_ = true;
  information->Subscribed(variantId);
  updateRooms.Invoke();
  RequestGamesStatus().Forget(*this);
}

// Called between the two fades. The status was stored just before the switch began; if it cannot
// be found, the offer panel stays active and the second SwitchSet is not sent.
void CanvasGrandSlamScript::SwitchToSummary() {
  GrandSlamInformation::UserGamesStatus status;
  if (!grandSlamInformation_->TryGetUserGamesStatus(selectedVariantId_, status))
    return LogError("UserGamesStatus for variant {0} is null", selectedVariantId_);
  SetConfigGrandSlamParametersForInGamePopups(status);
  participatePanel->GetNode().SetActive(false);
  ShowSummary(status);
  animatorReceiver->SwitchSet();
}

// A seat confirmed while the popup is not showing is ignored. `joined_` is set before the hiding
// starts because OnDisabled reads it at the end.
void CanvasGrandSlamScript::JoinGameOK() {
  if (!GetNode().IsActiveInHierarchy()) return;
  joined_ = true;
  toGameRoom.Invoke();
  animatorReceiver->HideSet();
}

// The popup stays open, and another tap on play sets the flag again.
void CanvasGrandSlamScript::JoinRefused() { toRoom_ = false; }

// Once the seat is taken, `toRoom_` is kept, so tapping quit while the popup is already hiding
// still leads to the table.
void CanvasGrandSlamScript::Hide() {
  // Closed without a seat: nothing leads to the table any more.
  if (!joined_) toRoom_ = false;
  animatorReceiver->HideSet();
}

}  // namespace zedivi::progression
