/*
 * Fetches a pending game result, saves the server's chips balance, fills the shared model and
 * reports the outcome through events. The web answer goes to ParseGetPendingGameResultWS, which
 * stores the balance before it reads the teams and their players, where one missing key makes the
 * whole set of teams empty. Success is told once all four players count as received.
 * ShowPopupHandler then opens the view, and the two handlers after it share one flag, so that the
 * chips count starts once per answer.
 */
#include "lobby/last_game/pending_result_manager.h"

#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/session/persistent_data.h"
#include "lobby/game_records.h"
#include "lobby/last_game/pending_result_view.h"
#include "lobby/menus/chips_amount_controller.h"
#include "users/users_information_service.h"
#include "web/reading.h"

namespace zedivi::lobby {
// The presence of the variant key alone makes a grand slam, so an id of 0 counts as one too.
PendingGameResultGrandSlam PendingGameResultManagerScript::GetGrandSlamFromJsonDictionary(
    const PendingGameResultJson& answer) {
  return {!answer.GrandSlam.VariantId.IsMissing(), answer.GrandSlam.VariantId.value};
}

void PendingGameResultManagerScript::RequestGetPendingGameResultWS() {
  webservice_->GetPendingGameResult({*this, &PendingGameResultManagerScript::ParseGetPendingGameResultWS});
}

void PendingGameResultManagerScript::ParseGetPendingGameResultWS(const web::HttpExchange& request) {
  const auto fetched = web::ReadAnswer<PendingGameResultJson>(request);
  // An answer that does not read lacks every key, which the lobby's start tells in its own way.
  if (fetched.error == web::AnswerError::Failed) {
    // The server may have paid before its answer was lost.
    balanceUnknown.Invoke();
    return requestFailed.Invoke();
  }
  // Text that is not an object lacks every key.
  const auto answer = fetched.record.value_or(PendingGameResultJson());
  auto& model = *pendingGameResultModel;
  // When the key is missing, onWSParsingError has been raised by the time this returns. The
  // model's teams and balanceCounted_ stay untouched, so this answer starts no count.
  if (!TryGetValueOrRaiseWarning(answer.NewChipsBalance, "ncb", model.NewChipsBalance)) {
    return balanceUnknown.Invoke();
  }
  // The prize is already in the server's balance, whatever the popup will show of it.
  config->SetInt(PersistentData::NbChipsKey, model.NewChipsBalance);
  // Arms one count for this answer. It must follow the read of NewChipsBalance, since
  // CountToNewBalance animates to whatever the model then holds.
  balanceCounted_ = false;
  model.grandSlam = GetGrandSlamFromJsonDictionary(answer);
  model.teams = GetTeamsFromJsonDictionary(answer).value_or(PendingGameResultTeams());
  if (!model.teams.successfullyInitialized) {
    // No popup will show the result, so nothing else would count to it.
    CountToNewBalance();
    // Not logged here, because the step that failed has logged its own reason. A missing "t"
    // therefore raises onWSParsingError twice: once for the key, once here.
    return RaiseError(false, "Something wrong happened in parsing Teams");
  }
  // The walk is over copies, but they share their user records with the model, so
  // UserFullyReceived still finds and marks the model's own players.
  model.teams.ApplyOnPlayers([this](const PendingGameResultPlayer& player) {
    if (!player.ai) UserFullyReceived(player.userInfo);
  });
  // Needed for four computer players: the walk above does nothing for them, yet they count as
  // received from the start. With a person among the four, onWSParsingOK can be raised in the walk
  // and again here.
  CheckUserInfos();
}

std::optional<PendingGameResultTeams> PendingGameResultManagerScript::GetTeamsFromJsonDictionary(
    const PendingGameResultJson& answer) const {
  Json teams;
  if (!TryGetValueOrRaiseWarning(answer.Teams, "t", teams)) return {};
  if (!teams.IsArray()) {
    LogError("teams should not be null !");
  } else if (teams.Size() != 2) {
    LogWarning("No team, means no result available");
  } else {
    // Both teams are read before either is tested, so problems in both reach the log.
    const auto first = GetTeamFromJsonDictionary(FromJson<PendingResultTeamJson>(teams.Items()[0]));
    const auto second = GetTeamFromJsonDictionary(FromJson<PendingResultTeamJson>(teams.Items()[1]));
    if (first && second) return PendingGameResultTeams{true, *first, *second};
  }
  return {};
}

std::optional<PendingGameResultTeam> PendingGameResultManagerScript::GetTeamFromJsonDictionary(
    const PendingResultTeamJson& team) const {
  // Names the container in warnings: a missing score gives "s node is missing in t[]".
  constexpr std::string_view kTeam = "t[]";
  int score = 0, gameStatus = 0, chipsAmount = 0;
  Json players;
  // The chain stops at the first missing key, so only that one is reported.
  if (!TryGetValueOrRaiseWarning(team.Score, "s", score, kTeam) ||
      !TryGetValueOrRaiseWarning(team.GameStatus, "gs", gameStatus, kTeam) ||
      !TryGetValueOrRaiseWarning(team.ChipsAmount, "ca", chipsAmount, kTeam) ||
      !TryGetValueOrRaiseWarning(team.Players, "p", players, kTeam)) {
    return {};
  }
  if (!players.IsArray()) {
    LogError("Players Obj cast error");
  } else if (players.Size() != 2) {
    LogError("There should be exactly two players in each team !");
  } else {
    const auto first = GetPlayerFromJsonDictionary(FromJson<PendingResultPlayerJson>(players.Items()[0]));
    const auto second = GetPlayerFromJsonDictionary(FromJson<PendingResultPlayerJson>(players.Items()[1]));
    // Only 1 makes a win later: LocalUserWon compares with Won, so 2 or any unlisted number counts
    // as not won.
    const auto status = static_cast<PendingGameStatus>(gameStatus);
    if (first && second) return PendingGameResultTeam{score, status, chipsAmount, *first, *second};
  }
  return {};
}

std::optional<PendingGameResultPlayer> PendingGameResultManagerScript::GetPlayerFromJsonDictionary(
    const PendingResultPlayerJson& player) const {
  constexpr std::string_view kPlayer = "p[]";
  PendingGameResultPlayer read;
  if (!TryGetValueOrRaiseWarning(player.PlayerId, "pid", read.playerId, kPlayer) ||
      !TryGetValueOrRaiseWarning(player.LeagueId, "lid", read.leagueId, kPlayer) ||
      !TryGetValueOrRaiseWarning(player.EventScore, "es", read.eventScore, kPlayer) ||
      !TryGetValueOrRaiseWarning(player.EventScoreBonusPercent, "esbp", read.eventScoreBonusPercent, kPlayer) ||
      !TryGetValueOrRaiseWarning(player.Ai, "ai", read.ai, kPlayer)) {
    return {};
  }
  // A computer player needs no information.
  read.userInfoReceived = read.ai;
  // Later updates are matched against this very pointer, not against the player's id.
  if (!read.ai) read.userInfo = GetUserInfo(read.playerId);
  return read;
}

users::UserInformationPtr PendingGameResultManagerScript::GetUserInfo(const std::string& uid) const {
  return usersInformationService_->GetUserInformation(uid);
}

void PendingGameResultManagerScript::RaiseError(bool logWarning, const std::string& desc) const {
  if (logWarning) Log(LogLevel::Warning, desc);
  onWSParsingError.Invoke(desc);
}

// User updates can arrive before there is a result, and CheckUserInfos dereferences the model
// untested, hence the guard. An update about a stranger marks nobody but still runs the check, so
// it can repeat onWSParsingOK.
void PendingGameResultManagerScript::UserFullyReceived(const users::UserInformationPtr& userInfo) const {
  if (!pendingGameResultModel || !pendingGameResultModel->teams.successfullyInitialized) return;
  pendingGameResultModel->teams.UserInfoReceived(userInfo);
  CheckUserInfos();
}

void PendingGameResultManagerScript::CheckUserInfos() const {
  const auto& teams = pendingGameResultModel->teams;
  if (!teams.successfullyInitialized) return LogError("pendingGameResultModel should not be null");
  if (teams.TeamsPlayersUserInfoReceived()) onWSParsingOK.Invoke();
}

void PendingGameResultManagerScript::ShowPopupHandler() {
  if (!view.Get()) view = buildView();
  view->Show(config->GetString(PersistentData::UidKey));
}

void PendingGameResultManagerScript::SendChipsAnimationHandler() {
  CountToNewBalance();
  onChipsOnAnimationDone.Invoke();
}

void PendingGameResultManagerScript::HideGameResultHandler() {
  if (auto* shown = view.Get()) shown->Hide();
  // A loss, or a win that the popup takes for one, changes the balance all the same.
  CountToNewBalance();
}

// The flag is raised before the animation starts. After a win, SendChipsAnimationHandler finds
// false and counts; a later HideGameResultHandler finds true and returns. The flag starts as true,
// so hiding before any answer counts nothing.
void PendingGameResultManagerScript::CountToNewBalance() {
  if (std::exchange(balanceCounted_, true)) return;
  chipsAmountManager_->AnimateChipsAmount(pendingGameResultModel->NewChipsBalance);
}

}  // namespace zedivi::lobby
