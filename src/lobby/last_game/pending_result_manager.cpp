#include "lobby/last_game/pending_result_manager.h"

#include "engine/core/log.h"
#include "foundation/session/persistent_data.h"
#include "lobby/last_game/pending_result_view.h"
#include "lobby/menus/chips_amount_controller.h"
#include "users/users_information_service.h"
#include "web/transport/http_exchange.h"
#include "webservice/webservice.h"

namespace zedivi::lobby {
namespace {

int Number(const Json& value) { return value.ToInt().value_or(0); }

PendingGameResultGrandSlam GetGrandSlamFromJsonDictionary(const Json& answer) {
  return {answer["gs"].Has("vid"), Number(answer["gs"]["vid"])};
}

}  // namespace

void PendingGameResultManagerScript::RequestGetPendingGameResultWS() {
  webservice_->GetPendingGameResult({*this, &PendingGameResultManagerScript::ParseGetPendingGameResultWS});
}

void PendingGameResultManagerScript::ParseGetPendingGameResultWS(const web::HttpExchange& request) {
  if (!request.IsSuccess()) return requestFailed.Invoke();
  const Json answer = Json::TryParse(request.Text()).value_or(Json());
  if (!HasKeys(answer, {"ncb"})) return;

  auto& model = *pendingGameResultModel;
  model.NewChipsBalance = Number(answer["ncb"]);
  model.grandSlam = GetGrandSlamFromJsonDictionary(answer);
  model.teams = GetTeamsFromJsonDictionary(answer).value_or(PendingGameResultTeams());
  if (!model.teams.successfullyInitialized) return RaiseError(false, "Something wrong happened in parsing Teams");
  model.teams.ApplyOnPlayers([this](const PendingGameResultPlayer& player) {
    if (!player.ai) UserFullyReceived(player.userInfo);
  });
  CheckUserInfos();
}

std::optional<PendingGameResultTeams> PendingGameResultManagerScript::GetTeamsFromJsonDictionary(
    const Json& answer) const {
  if (!HasKeys(answer, {"t"})) return {};
  const Json& teams = answer["t"];
  if (!teams.IsArray()) {
    LogError("teams should not be null !");
  } else if (teams.Size() != 2) {
    LogWarning("No team, means no result available");
  } else {
    const auto first = GetTeamFromJsonDictionary(teams.Items()[0]);
    const auto second = GetTeamFromJsonDictionary(teams.Items()[1]);
    if (first && second) return PendingGameResultTeams{true, *first, *second};
  }
  return {};
}

std::optional<PendingGameResultTeam> PendingGameResultManagerScript::GetTeamFromJsonDictionary(const Json& team) const {
  if (!HasKeys(team, {"s", "gs", "ca", "p"}, "t[]")) return {};
  const Json& players = team["p"];
  if (!players.IsArray()) {
    LogError("Players Obj cast error");
  } else if (players.Size() != 2) {
    LogError("There should be exactly two players in each team !");
  } else {
    const auto first = GetPlayerFromJsonDictionary(players.Items()[0]);
    const auto second = GetPlayerFromJsonDictionary(players.Items()[1]);
    const auto status = static_cast<PendingGameStatus>(Number(team["gs"]));
    if (first && second) return PendingGameResultTeam{Number(team["s"]), status, Number(team["ca"]), *first, *second};
  }
  return {};
}

std::optional<PendingGameResultPlayer> PendingGameResultManagerScript::GetPlayerFromJsonDictionary(
    const Json& player) const {
  if (!HasKeys(player, {"pid", "lid", "es", "esbp", "ai"}, "p[]")) return {};
  const bool ai = player["ai"].ToBool().value_or(false);
  const std::string id = player["pid"].ToText().value_or("");
  return PendingGameResultPlayer{.userInfoReceived = ai,
                                 .ai = ai,
                                 .eventScore = Number(player["es"]),
                                 .eventScoreBonusPercent = Number(player["esbp"]),
                                 .userInfo = ai ? nullptr : usersInformationService_->GetUserInformation(id),
                                 .leagueId = Number(player["lid"]),
                                 .playerId = id};
}

bool PendingGameResultManagerScript::HasKeys(const Json& object, std::initializer_list<const char*> keys,
                                             std::string_view container) const {
  for (const char* key : keys) {
    if (object.Has(key)) continue;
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

void PendingGameResultManagerScript::ShowPopupHandler() const { view->Show(config->GetString(PersistentData::UidKey)); }

void PendingGameResultManagerScript::SendChipsAnimationHandler() const {
  chipsAmountManager_->AnimateChipsAmount(pendingGameResultModel->NewChipsBalance);
  onChipsOnAnimationDone.Invoke();
}

void PendingGameResultManagerScript::HideGameResultHandler() const { view->Hide(); }

}  // namespace zedivi::lobby
