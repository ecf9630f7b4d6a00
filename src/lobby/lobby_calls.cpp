/*
 * Posts the lobby's requests through one injected client, in two styles. The awaited calls send
 * the token body and give back a typed `Result`; the others pass the caller's callback to `Send`
 * and leave the reading of the answer to it. Requests with arguments of their own fill a text
 * template from a request record, and the rest share `TokenBody()`.
 */
#include "lobby/lobby_calls.h"

#include "engine/io/text.h"
#include "lobby/endpoints.h"
#include "lobby/requests.h"
#include "lobby/start/init_lobby.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::lobby {

using namespace web;

namespace {

// Throws on text that is no number, since the plain `int` it returns has no value to spare for a
// failure: 0 is a possible balance.
int ReadChips(const std::string& text) {
  const std::optional<int> chips = ParseInt(text);
  if (!chips) throw std::runtime_error("Failed to parse chips amount");
  return *chips;
}

}  // namespace

Task<Result<lobby::InitLobby>> LobbyCalls::InitializeLobby(CancellationToken token) {
  // The reply passes through `Logged` before `Read`, so the log gets it as it came and not as the
  // parsed record.
  co_return Read<lobby::InitLobby>(
      Logged("Init Lobby:\n", co_await client_->Post(lobby::kInitLobby, TokenBody(), token)));
}

Task<Result<int>> LobbyCalls::GetCurrentChipsAmount(CancellationToken token) {
  co_return (co_await client_->Post(lobby::kGetUserChipsAmount, TokenBody(), token)).MapSafe(ReadChips);
}

Task<Result<lobby::GameOptions>> LobbyCalls::GetGameOptions(CancellationToken token) {
  co_return Read<lobby::GameOptions>(co_await client_->Post(lobby::kGetGameOptions, TokenBody(), token));
}

Task<Result<lobby::GamePlayCountJson>> LobbyCalls::GetGamePlayCount(CancellationToken token) {
  co_return Read<lobby::GamePlayCountJson>(co_await client_->Post(lobby::kGetGamePlayCount, TokenBody(), token));
}

void LobbyCalls::GetPendingGameResult(RequestCallback callback) {
  client_->Send(lobby::kGetPendingGameResult, TokenBody(), std::move(callback));
}

void LobbyCalls::DismissGameInvite(RequestCallback callback, const std::string& missionID, int64_t missionType) {
  // The placeholders bear the names of the values. The id stands in quotes and the mission type
  // bare, so an id of 7 with type 2 is sent as id:"7", missionType:2.
  const auto body =
      FormBody(R"({{ userToken:"{userToken}", id:"{id}", missionType:{missionType}, platform:{platform} }})",
               lobby::MissionCompletedRequest{UserToken(), missionID, missionType, kPlatform});
  client_->Send(lobby::kSetMissionCompleted, body, std::move(callback));
}

void LobbyCalls::UpdateAdminMessage(RequestCallback callback, int messageId) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", messageId: {messageId}, platform:{platform} }})",
                             lobby::AdminMessageRequest{UserToken(), messageId, kPlatform});
  client_->Send(lobby::kUpdateAdminMessage, body, std::move(callback));
}

void LobbyCalls::GetDiary(RequestCallback callback) {
  client_->Send(lobby::kGetMobileNotifications, TokenBody(), std::move(callback));
}

void LobbyCalls::SetDiaryAsRead(RequestCallback callback, const std::vector<std::string>& notificationIds) {
  // The list's placeholder has no quotes around it, unlike the token's: the ids go in as one list,
  // not as one string.
  const auto body = FormBody(R"({{ userToken:"{userToken}", notificationIds:{notificationIds}, platform:{platform} }})",
                             lobby::DiaryReadRequest{UserToken(), notificationIds, kPlatform});
  client_->Send(lobby::kMarkMobileNotificationsAsRead, body, std::move(callback));
}

}  // namespace zedivi::lobby
