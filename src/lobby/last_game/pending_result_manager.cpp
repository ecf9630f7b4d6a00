#include "lobby/last_game/pending_result_manager.h"

#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/session/persistent_data.h"
#include "lobby/game_records.h"
#include "lobby/last_game/pending_result_view.h"
#include "lobby/menus/chips_amount_controller.h"
#include "users/users_information_service.h"

namespace zedivi::lobby {
namespace {

template <class T>
std::pair<const char*, bool> Key(const char* key, const Keyed<T>& field) {
  return {key, !field.IsMissing()};
}

PendingGameResultGrandSlam GetGrandSlamFromJsonDictionary(const PendingGameResultJson& answer) {
  return {!answer.GrandSlam.VariantId.IsMissing(), answer.GrandSlam.VariantId.value};
}

}  // namespace

void PendingGameResultManagerScript::RequestGetPendingGameResultWS() {
  webservice_->GetPendingGameResult({*this, &PendingGameResultManagerScript::ParseGetPendingGameResultWS});
}

void PendingGameResultManagerScript::ParseGetPendingGameResultWS(const web::Answer<PendingGameResultJson>& fetched) {
  if (fetched.error == web::AnswerError::Failed) {
    // The server may have paid before its answer was lost.
    balanceUnknown.Invoke();
    return requestFailed.Invoke();
  }
  // Text that is not an object lacks every key.
  const auto answer = fetched.record.value_or(PendingGameResultJson());
  if (!HasKeys({Key("ncb", answer.NewChipsBalance)})) return balanceUnknown.Invoke();

  auto& model = *pendingGameResultModel;
  model.NewChipsBalance = answer.NewChipsBalance.value;
  // The prize is already in the server's balance, whatever the popup will show of it.
  config->SetInt(PersistentData::NbChipsKey, model.NewChipsBalance);
  balanceCounted_ = false;
  model.grandSlam = GetGrandSlamFromJsonDictionary(answer);
  model.teams = GetTeamsFromJsonDictionary(answer).value_or(PendingGameResultTeams());
  if (!model.teams.successfullyInitialized) {
    // No popup will show the result, so nothing else would count to it.
    CountToNewBalance();
    return RaiseError(false, "Something wrong happened in parsing Teams");
  }
  model.teams.ApplyOnPlayers([this](const PendingGameResultPlayer& player) {
    if (!player.ai) UserFullyReceived(player.userInfo);
  });
  CheckUserInfos();
}

std::optional<PendingGameResultTeams> PendingGameResultManagerScript::GetTeamsFromJsonDictionary(
    const PendingGameResultJson& answer) const {
  if (!HasKeys({Key("t", answer.Teams)})) return {};
  const Json& teams = answer.Teams.value;
  if (!teams.IsArray()) {
    LogError("teams should not be null !");
  } else if (teams.Size() != 2) {
    LogWarning("No team, means no result available");
  } else {
    const auto first = GetTeamFromJsonDictionary(FromJson<PendingResultTeamJson>(teams.Items()[0]));
    const auto second = GetTeamFromJsonDictionary(FromJson<PendingResultTeamJson>(teams.Items()[1]));
    if (first && second) return PendingGameResultTeams{true, *first, *second};
  }
  return {};
}

std::optional<PendingGameResultTeam> PendingGameResultManagerScript::GetTeamFromJsonDictionary(
    const PendingResultTeamJson& team) const {
  if (!HasKeys({Key("s", team.Score), Key("gs", team.GameStatus), Key("ca", team.ChipsAmount), Key("p", team.Players)},
               "t[]")) {
    return {};
  }
  const Json& players = team.Players.value;
  if (!players.IsArray()) {
    LogError("Players Obj cast error");
  } else if (players.Size() != 2) {
    LogError("There should be exactly two players in each team !");
  } else {
    const auto first = GetPlayerFromJsonDictionary(FromJson<PendingResultPlayerJson>(players.Items()[0]));
    const auto second = GetPlayerFromJsonDictionary(FromJson<PendingResultPlayerJson>(players.Items()[1]));
    const auto status = static_cast<PendingGameStatus>(team.GameStatus.value);
    if (first && second)
      return PendingGameResultTeam{team.Score.value, status, team.ChipsAmount.value, *first, *second};
  }
  return {};
}

std::optional<PendingGameResultPlayer> PendingGameResultManagerScript::GetPlayerFromJsonDictionary(
    const PendingResultPlayerJson& player) const {
  if (!HasKeys({Key("pid", player.PlayerId), Key("lid", player.LeagueId), Key("es", player.EventScore),
                Key("esbp", player.EventScoreBonusPercent), Key("ai", player.Ai)},
               "p[]")) {
    return {};
  }
  const bool ai = player.Ai.value;
  const std::string& id = player.PlayerId.value;
  return PendingGameResultPlayer{.userInfoReceived = ai,
                                 .ai = ai,
                                 .eventScore = player.EventScore.value,
                                 .eventScoreBonusPercent = player.EventScoreBonusPercent.value,
                                 .userInfo = ai ? nullptr : usersInformationService_->GetUserInformation(id),
                                 .leagueId = player.LeagueId.value,
                                 .playerId = id};
}

bool PendingGameResultManagerScript::HasKeys(std::initializer_list<std::pair<const char*, bool>> keys,
                                             std::string_view container) const {
  for (const auto& [key, given] : keys) {
    if (given) continue;
    RaiseError(true, fmt::format("{0} node is missing{1}{2}", key, container.empty() ? "" : " in ", container));
    return false;
  }
  return true;
}

void PendingGameResultManagerScript::RaiseError(bool logWarning, const std::string& desc) const {
  if (logWarning) Log(LogLevel::Warning, desc);
  onWSParsingError.Invoke(desc);
}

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

void PendingGameResultManagerScript::CountToNewBalance() {
  if (std::exchange(balanceCounted_, true)) return;
  chipsAmountManager_->AnimateChipsAmount(pendingGameResultModel->NewChipsBalance);
}

}  // namespace zedivi::lobby
