/*
 * Hands each lobby request on to lobbyCalls_ and gives back what that returns, without reading or
 * changing the answer. The methods that return a Task are plain functions, not coroutines: the
 * task is made by the callee, and the cancellation token is moved into it. The callback methods
 * move their callback on in the same way, so neither may be used again here after the call.
 */
#include "lobby/lobby_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

Task<Result<lobby::InitLobby>> Webservice::InitializeLobby(CancellationToken cancellationToken) {
  return lobbyCalls_->InitializeLobby(std::move(cancellationToken));
}

Task<Result<int>> Webservice::GetCurrentChipsAmount(CancellationToken cancellationToken) {
  return lobbyCalls_->GetCurrentChipsAmount(std::move(cancellationToken));
}

Task<Result<lobby::GameOptions>> Webservice::GetGameOptions(CancellationToken cancellationToken) {
  return lobbyCalls_->GetGameOptions(std::move(cancellationToken));
}

Task<Result<lobby::GamePlayCountJson>> Webservice::GetGamePlayCount(CancellationToken cancellationToken) {
  return lobbyCalls_->GetGamePlayCount(std::move(cancellationToken));
}

// The count is not checked or clamped, so zero or a negative number goes on as given.
Task<Result<lobby::GameMissionsJson>> Webservice::GetMissionContents(int count, CancellationToken cancellationToken) {
  return lobbyCalls_->GetMissionContents(count, std::move(cancellationToken));
}

void Webservice::GetPendingGameResult(RequestCallback callback) {
  return lobbyCalls_->GetPendingGameResult(std::move(callback));
}

void Webservice::DismissGameInvite(RequestCallback callback, const std::string& missionID, int64_t missionType) {
  return lobbyCalls_->DismissGameInvite(std::move(callback), missionID, missionType);
}

void Webservice::UpdateAdminMessage(RequestCallback callback, int messageId) {
  return lobbyCalls_->UpdateAdminMessage(std::move(callback), messageId);
}

void Webservice::GetDiary(RequestCallback callback) { return lobbyCalls_->GetDiary(std::move(callback)); }

// An empty list is not stopped here and goes on like any other.
void Webservice::SetDiaryAsRead(RequestCallback callback, const std::vector<std::string>& notificationIds) {
  return lobbyCalls_->SetDiaryAsRead(std::move(callback), notificationIds);
}

}  // namespace zedivi::webservice
