#include "engine/io/text.h"
#include "lobby/endpoints.h"
#include "lobby/requests.h"
#include "lobby/start/init_lobby.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;
namespace {

int ReadChips(const std::string& text) {
  const std::optional<int> chips = ParseInt(text);
  if (!chips) throw std::runtime_error("Failed to parse chips amount");
  return *chips;
}

}  // namespace

Task<Result<lobby::InitLobby>> Webservice::InitializeLobby(CancellationToken token) {
  co_return Read<lobby::InitLobby>(Logged("Init Lobby:\n", co_await Post(lobby::kInitLobby, TokenBody(), token)));
}

Task<Result<int>> Webservice::GetCurrentChipsAmount(CancellationToken token) {
  co_return (co_await Post(lobby::kGetUserChipsAmount, TokenBody(), token)).MapSafe(ReadChips);
}

Task<Result<lobby::GameOptions>> Webservice::GetGameOptions(CancellationToken token) {
  co_return Read<lobby::GameOptions>(co_await Post(lobby::kGetGameOptions, TokenBody(), token));
}

Task<Result<lobby::GamePlayCountJson>> Webservice::GetGamePlayCount(CancellationToken token) {
  co_return Read<lobby::GamePlayCountJson>(co_await Post(lobby::kGetGamePlayCount, TokenBody(), token));
}

void Webservice::GetPendingGameResult(RequestCallback callback) {
  Send(lobby::kGetPendingGameResult, TokenBody(), callback);
}

void Webservice::DismissGameInvite(RequestCallback callback, const std::string& missionID, int64_t missionType) {
  const auto body =
      FormBody(R"({{ userToken:"{userToken}", id:"{id}", missionType:{missionType}, platform:{platform} }})",
               lobby::MissionCompletedRequest{UserToken(), missionID, missionType, Platform});
  Send(lobby::kSetMissionCompleted, body, callback);
}

void Webservice::UpdateAdminMessage(RequestCallback callback, int messageId) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", messageId: {messageId}, platform:{platform} }})",
                             lobby::AdminMessageRequest{UserToken(), messageId, Platform});
  Send(lobby::kUpdateAdminMessage, body, callback);
}

void Webservice::GetDiary(RequestCallback callback) { Send(lobby::kGetMobileNotifications, TokenBody(), callback); }

void Webservice::SetDiaryAsRead(RequestCallback callback, const std::vector<std::string>& notificationIds) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", notificationIds:{notificationIds}, platform:{platform} }})",
                             lobby::DiaryReadRequest{UserToken(), notificationIds, Platform});
  Send(lobby::kMarkMobileNotificationsAsRead, body, callback);
}

}  // namespace zedivi::webservice
