#include "engine/io/text.h"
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
  co_return Read<lobby::InitLobby>(
      Logged("Init Lobby:\n", co_await Post(area::kInit, "InitLobby", TokenBody(), token)));
}

Task<Result<int>> Webservice::GetCurrentChipsAmount(CancellationToken token) {
  co_return (co_await Post(area::kLobby, "GetUserChipsAmount", TokenBody(), token)).MapSafe(ReadChips);
}

Task<Result<lobby::GameOptions>> Webservice::GetGameOptions(CancellationToken token) {
  co_return Read<lobby::GameOptions>(co_await Post(area::kGame, "GetGameOptions", TokenBody(), token));
}

Task<Result<lobby::GamePlayCountJson>> Webservice::GetGamePlayCount(CancellationToken token) {
  co_return Read<lobby::GamePlayCountJson>(co_await Post(area::kGame, "GetGamePlayCount", TokenBody(), token));
}

void Webservice::GetPendingGameResult(RequestCallback callback) {
  Send(area::kGame, "GetPendingGameResult", TokenBody(), callback);
}

void Webservice::GetUserRoomInfo(AnswerCallback<lobby::UserRoomInfo> callback) {
  const auto body = TemplateBody(R"({{ userToken: "{0}", platform:{1} }})", UserToken(), Platform);
  Send(area::kGame, "GetUserRoomInfo", body, Reading(callback, ErrorAnswer::IsRead));
}

void Webservice::ValidateTutorialDisplay(AnswerCallback<lobby::ValidateTutorialDisplayAnswer> callback,
                                         protocol::GameVariant variant) {
  const auto body = TemplateBody(R"({{ userToken: "{0}",variantId :{1}}})", UserToken(), variant);
  Send(area::kGame, "ValidateTutorialDisplay", body, Reading(callback, ErrorAnswer::IsRead));
}

Task<Result<lobby::CanUserRateGameAnswer>> Webservice::CanUserRateGame(CancellationToken token) {
  co_return Read<lobby::CanUserRateGameAnswer>(
      co_await Post(area::kLobby, "CanUserRateGame", WriteJson(Signed()), token));
}

Task<Result<lobby::ValidateGameRatingAnswer>> Webservice::ValidateGameRating(CancellationToken token) {
  co_return Read<lobby::ValidateGameRatingAnswer>(
      co_await Post(area::kLobby, "ValidateGameRating", WriteJson(Signed()), token));
}

void Webservice::DismissGameInvite(RequestCallback callback, const std::string& missionID, int64_t missionType) {
  const auto body = TemplateBody(R"({{ userToken:"{0}", id:"{1}", missionType:{2}, platform:{3} }})", UserToken(),
                                 missionID, missionType, Platform);
  Send(area::kLobby, "SetMissionCompleted", body, callback);
}

void Webservice::UpdateAdminMessage(RequestCallback callback, int messageId) {
  const auto body =
      TemplateBody(R"({{ userToken:"{0}", messageId: {1}, platform:{2} }})", UserToken(), messageId, Platform);
  Send(area::kLobby, "UpdateAdminMessage", body, callback);
}

void Webservice::GetDiary(RequestCallback callback) {
  Send(area::kDiary, "GetMobileNotifications", TokenBody(), callback);
}

void Webservice::SetDiaryAsRead(RequestCallback callback, const std::vector<std::string>& notificationIds) {
  const auto body = TemplateBody(R"({{ userToken:"{0}", notificationIds:{1}, platform:{2} }})", UserToken(),
                                 ArrayOf(notificationIds), Platform);
  Send(area::kDiary, "MarkMobileNotificationsAsRead", body, callback);
}

}  // namespace zedivi::webservice
