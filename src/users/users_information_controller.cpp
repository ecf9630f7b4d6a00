/*
 * Serves players' public data from a cache of shared records and fills them in the background. A
 * first request for a user gives a placeholder at once and puts it in the queue; a loop that runs
 * as long as the controller takes batches from that queue, posts them, and writes the answers into
 * the same records. Each filled record is then announced on the update stream, which is what the
 * waiting tasks listen to. The player's own changes of picture, nickname and frame end in the same
 * cache and on the same stream.
 */
#include "users/users_information_controller.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/canvas/screen.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "users/endpoints.h"
#include "users/player_profile.h"
#include "users/requests.h"
#include "users/setting_keys.h"
#include "users/user_records.h"
#include "web/bodies.h"
#include "web/reading.h"
#include "web/records/user_token.h"

namespace zedivi::users {

// The size follows the screen's height, and the cast drops the fraction: a ratio of 0.125 on a
// height of 1090 gives 136.25, so 136.
int WantedPictureSize(const AbstractConfigAsset& config) {
  return static_cast<int>(config.GetFloat(users::kAvatarResolutionRatioKey) *
                          static_cast<float>(TheScreen().Pixels().height));
}

void UsersInformationController::InitializeController() {
  // Batches belong to `userRequestToken` and not to the controller itself, so they have to be
  // ended along with it.
  Hold(Subscription([this] { userRequestToken.End(); }));
  RequestUserIntervalTask().Forget(*this);
}

// The batches in flight are cancelled first, so that a late answer does not refill the cache
// emptied here. Views that still hold a record keep it, but later updates go to new records.
void UsersInformationController::UnloadAllUsersInfo() {
  userRequestToken.Renew();
  uidToRequest.Clear();
  userInformation_.Clear();
  uidPendingRequest_.clear();
}

// Unlike `GetUserInformation`, this neither queues the user nor sets a default name, so handling
// an answer does not ask for the same user again.
UserInformationPtr UsersInformationController::CachedOrNew(const std::string& uid) {
  return userInformation_.FindOrMake(uid);
}

// Answers at once, with a placeholder if need be; `InfoReceive` tells the two apart. A known user
// is not queued again, only moved to the front if still waiting. An empty id gets a record too,
// but is never sent.
UserInformationPtr UsersInformationController::GetUserInformation(const std::string& uid) {
  if (UserInformationPtr cached = userInformation_.Find(uid)) {
    uidToRequest.AskFirst(uid);
    return cached;
  }
  UserInformationPtr user = CachedOrNew(uid);
  user->SetDefault(Localize("USER_UNKNOWN_NAME"), false);
  if (!uid.empty() && !uidPendingRequest_.contains(uid) && uidToRequest.Add(user)) requested_.Invoke();
  return user;
}

bool UsersInformationController::RequestQueue::Add(UserInformationPtr user) {
  if (at_.contains(user->UId)) return false;
  waiting_.push_back(std::move(user));
  // The index hashes a place through the record standing there, so the record has to be in
  // `waiting_` before its place is added.
  at_.insert(static_cast<uint32_t>(waiting_.size() - 1));
  return true;
}

// The end of `waiting_` is the front of the queue. With A and B waiting, asking A again gives
// [empty, B, A]: one empty place in three, so it stays. Asking B again gives [empty, empty, A, B]:
// two in four, so the places are closed up to [A, B] and indexed anew, since every user's place
// has moved.
void UsersInformationController::RequestQueue::AskFirst(std::string_view uid) {
  const auto at = at_.find(uid);
  if (at == at_.end() || *at + 1 == waiting_.size()) return;
  const uint32_t was = *at;
  // The place leaves the index before its record is moved away, as the index must not look at an
  // empty place.
  at_.erase(at);
  waiting_.push_back(std::move(waiting_[was]));
  at_.insert(static_cast<uint32_t>(waiting_.size() - 1));
  if (++emptyPlaces_ * 2 < waiting_.size()) return;
  std::erase(waiting_, nullptr);
  emptyPlaces_ = 0;
  at_.clear();
  for (uint32_t place = 0; place < waiting_.size(); ++place) at_.insert(place);
}

// Empty places at the end are dropped on the way to the last user asked, and the count goes down
// with them.
UserInformationPtr UsersInformationController::RequestQueue::TakeNext() {
  while (!waiting_.empty() && !waiting_.back()) {
    waiting_.pop_back();
    --emptyPlaces_;
  }
  if (waiting_.empty()) return nullptr;
  at_.erase(static_cast<uint32_t>(waiting_.size() - 1));
  UserInformationPtr next = std::move(waiting_.back());
  waiting_.pop_back();
  // A drained queue gives its storage back: a long list asks for thousands at once, and then for a few.
  if (at_.empty()) Clear();
  return next;
}

void UsersInformationController::RequestQueue::Clear() {
  waiting_ = std::vector<UserInformationPtr>();
  // The new index needs its hash and comparison pointed at `waiting_` again, as they read the ids
  // from there.
  at_ = decltype(at_)(0, ByWaitingId{&waiting_}, ByWaitingId{&waiting_});
  emptyPlaces_ = 0;
}

// Several users asked at once are queued from the last, so that they go out in the order asked.
std::vector<UserInformationPtr> UsersInformationController::GetUsersInformation(const std::vector<std::string>& uids) {
  std::vector<UserInformationPtr> users(uids.size());
  // For A, B and C the queue becomes [C, B, A], and A is taken first. The test comes before the
  // step down, so the unsigned index ends at 0 and an empty list does nothing.
  for (size_t i = uids.size(); i-- > 0;) users[i] = GetUserInformation(uids[i]);
  return users;
}

// A record already received ends the task at once; otherwise it waits for the next update of that
// id. A user the server does not answer for is announced as well, so the wait ends for that one
// too.
Task<UserInformationPtr> UsersInformationController::GetUserInformationTask(std::string uid, CancellationToken token) {
  const auto user = GetUserInformation(uid);
  if (user->InfoReceive) return TaskFromResult(user);
  return Filter([uid](const UserInformationPtr& updated) { return updated->UId == uid; }).FirstAsync(token);
}

Task<std::vector<UserInformationPtr>> UsersInformationController::GetUsersInformationTask(std::vector<std::string> uids,
                                                                                          CancellationToken token) {
  std::vector<Task<UserInformationPtr>> waits;
  for (size_t i = uids.size(); i-- > 0;) waits.push_back(GetUserInformationTask(uids[i], token));
  // The users were asked from the last for the sake of the queue; the waits are turned back to
  // match the order of `uids`.
  std::ranges::reverse(waits);
  return WhenAll(std::move(waits));
}

// Replaces the cached record instead of filling it, so whoever holds an earlier record for this
// user learns of the new one through the stream.
void UsersInformationController::SetUserInformation(UserInformationPtr userInfo) {
  userInformation_.Set(userInfo);
  singleUserInformationUpdated_.OnNext(userInfo);
}

Task<> UsersInformationController::RequestUserIntervalTask() {
  while (true) {
    // A look twice a second would find nothing to do with nobody to ask for, or offline: it waits for a user to be
    // asked, or for the lobby to turn online, so that a lobby at rest wakes for nothing.
    if (uidToRequest.empty()) {
      co_await requested_.NextAsync();
    } else if (!config_->GetBoolean(kOnlineModeKey)) {
      co_await OnlineModeOn();
    }
    // The pause lets requests gather into one batch. With 120 users waiting, batches of 50, 50 and
    // 20 go out, each after its own pause.
    co_await engine::Delay(IntervalRequestUsers);
    // The queue may have been emptied, or the lobby gone offline, during the pause.
    if (uidToRequest.empty() || !config_->GetBoolean(kOnlineModeKey)) continue;
    // The profile comes before the batch because it may change the length at which names are cut.
    // If it fails, the batch still goes out and the next round tries again.
    if (!initialized_) co_await ReadOwnProfile();

    std::vector<std::string> batch;
    while (batch.size() < MaxUidPerRequest) {
      const UserInformationPtr next = uidToRequest.TakeNext();
      if (!next) break;
      batch.push_back(next->UId);
    }
    // The batch can be empty here, as the queue may be cleared while the profile is read. The loop
    // does not wait for the answer, so several batches can be in flight.
    if (!batch.empty()) RequestUsers(std::move(batch), userRequestToken.Token()).Forget(userRequestToken);
  }
}

Task<> UsersInformationController::OnlineModeOn() const {
  // Looked at on the frames that run anyway: the sign-in that turns the lobby online runs them.
  const TaskSource<> source;
  source.Hold(OnPhase(Phase::Update, [this, source] {
    if (config_->GetBoolean(kOnlineModeKey)) source.TrySetResult();
  }));
  return source.GetTask();
}

Task<> UsersInformationController::ReadOwnProfile() {
  const auto profile = co_await GetUserProfile(config_->GetString(PersistentData::UidKey), {});
  // A failed post comes back as a good result with `Error` set, so both are tested.
  initialized_ = profile.IsOk() && !profile.Value().Error;
  if (!initialized_) {
    LogError("Impossible to get user profile");
  } else if (const int limit = profile.Value().NicknameInfo.LengthMax; limit >= 1) {
    MaxSizeNickname = limit;
  }
}

Task<> UsersInformationController::RequestUsers(std::vector<std::string> toRequest, CancellationToken token) {
  uidPendingRequest_.insert(toRequest.begin(), toRequest.end());
  const int pictureSize = WantedPictureSize(*config_);
  const auto body =
      WriteJson(UserInformationRequest{web::UserToken(), toRequest, pictureSize, pictureSize, web::kPlatform});
  const auto read = web::Read<UsersInformationJsonAnswer>(
      co_await PostRequest(kGetUsersInformation.Url(), ToBytes(body), MaxRequestBeforeFailure, token));
  // The ids are released before the test for cancellation, so that a cancelled batch does not
  // leave them marked as pending.
  for (const auto& uid : toRequest) uidPendingRequest_.erase(uid);
  if (token.IsCancellationRequested()) co_return;

  UsersInformationJsonAnswer answer;
  read.LogIfException().TryUnwrap(answer);
  std::vector<UserInformationPtr> results;
  for (const auto& entry : answer.UsersJson) {
    results.push_back(CachedOrNew(entry.Uid));
    results.back()->UpdateInformation(ShownName(entry.Name, entry.Uid), entry.UrlImage, entry.FbId, entry.PictureType,
                                      entry.AvatarId, entry.FrameId);
    // What remains in `toRequest` after the loop are the users without an answer, which is the
    // whole batch when the call failed.
    std::erase(toRequest, entry.Uid);
  }
  std::ranges::move(ForceInfoReceiveOnError(toRequest), std::back_inserter(results));
  // The updates go out only once the whole batch is written, so a listener that looks at another
  // user of the batch finds that record filled.
  for (const auto& user : results) singleUserInformationUpdated_.OnNext(user);
}

// A guest's name is cut like any other: with a limit of 12, a name of 15 letters shows its first
// 12 and a dot.
std::string UsersInformationController::ShownName(std::string name, const std::string& uid) const {
  if (name.empty()) name = Localize(GuestNameKey, {{"%USER_ID%", uid}});
  return Utf16Length(name) > MaxSizeNickname ? CharacterPrefix(name, MaxSizeNickname) + '.' : name;
}

// Marks unanswered users as received although nothing came, so that tasks waiting for them end.
// They keep the name they had.
std::vector<UserInformationPtr> UsersInformationController::ForceInfoReceiveOnError(
    const std::vector<std::string>& errorUids) {
  std::vector<UserInformationPtr> settled;
  for (const auto& uid : errorUids) {
    settled.emplace_back(CachedOrNew(uid))->ForceInfoReceive();
    LogError("Impossible to find user \"{}\"", uid);
  }
  return settled;
}

Task<Result<void>> UsersInformationController::UpdateAvatarId(std::string newPictureId, CancellationToken token) {
  const auto body = WriteJson(UpdateAvatarIdRequest{web::UserToken(), newPictureId});
  co_return co_await UpdateOwnPicture(PostRequest(kUpdateAvatar.Url(), ToBytes(body), MaxRequestBeforeFailure, token),
                                      PictureType::Avatar, newPictureId, token);
}

Task<Result<void>> UsersInformationController::UpdatePictureType(PictureType newPictureType, CancellationToken token) {
  const auto body = WriteJson(UpdatePictureTypeRequest{web::UserToken(), newPictureType});
  co_return co_await UpdateOwnPicture(
      PostRequest(kUpdatePictureType.Url(), ToBytes(body), MaxRequestBeforeFailure, token), PictureType::PictureUrl, {},
      token);
}

// The answer's text is not read.
Task<Result<void>> UsersInformationController::UpdateOwnPicture(Task<Result<std::string>> call, PictureType type,
                                                                std::string avatarId, CancellationToken token) {
  const auto answer = (co_await call).ForgetResult();
  if (answer.IsOk()) {
    // Waits for the received record, so that a first answer still on its way does not write over
    // the new picture.
    const auto me = co_await GetUserInformationTask(config_->GetString(PersistentData::UidKey), token);
    me->UpdatePictureType(type, avatarId);
    singleUserInformationUpdated_.OnNext(me);
  }
  co_return answer;
}

// A refused nickname, such as one too short, is still a good result that carries its code; only a
// failed call or an unreadable answer is an error. The cached name changes on `Success` alone.
Task<Result<UpdateUserNicknameResponseCode>> UsersInformationController::UpdateUserNickname(
    std::string newWantedNickname, CancellationToken token) {
  using Outcome = Result<UpdateUserNicknameResponseCode>;
  const auto body = WriteJson(web::UpdateUserNicknameRequest{web::Signed(), newWantedNickname});
  // One try: a second would take the nickname again.
  const auto answer =
      web::Read<UpdateUserNicknameAnswerJson>(co_await PostRequest(kUpdateUserNickname.Url(), ToBytes(body), 1, token))
          .LogIfException();
  // The web error is in the log; the caller hears only that the change failed.
  if (answer.IsErr()) co_return Outcome::Err(Exception("Unknown error"));

  const UserInformationPtr me = userInformation_.Find(config_->GetString(PersistentData::UidKey));
  if (answer.Value().Response == UpdateUserNicknameResponseCode::Success && me) {
    me->SetNickname(newWantedNickname);
    SetUserInformation(me);
  }
  co_return Outcome::Ok(answer.Value().Response);
}

// Changes the frame in the shared record and announces it, without a call of its own to the
// server. The frame from before is returned, so the caller can put it back.
Task<int> UsersInformationController::UpdateCurrentUserFrame(int frameId, CancellationToken token) {
  const auto me = co_await GetUserInformationTask(config_->GetString(PersistentData::UidKey), token);
  const int previous = me->FrameId;
  me->UpdateFrame(frameId);
  singleUserInformationUpdated_.OnNext(me);
  co_return previous;
}

// A user id that is not decimal is refused before it is written bare into the body.
Task<Result<PlayerProfile>> UsersInformationController::GetUserProfile(std::string userId, CancellationToken token) {
  const auto id = web::BareId(userId);
  if (id.IsErr()) co_return Result<PlayerProfile>::Err(id.Error());
  const auto body = web::FormBody(R"({{ userToken:"{userToken}",uid:{uid}, platform:{platform} }})",
                                  UserProfileRequest{web::UserToken(), id.Value(), web::kPlatform});
  const auto answer = co_await PostRequest(kGetUserProfile.Url(), ToBytes(body), 3, token);
  co_return Attempt([&] {
    // The flag is set before the answer is read, so a failed post gives a profile that holds just
    // the user id and `Error`.
    PlayerProfile profile{.UserUid = userId, .Error = answer.IsErr()};
    if (answer.IsOk()) ReadJsonInto(answer.Value(), profile);
    return profile;
  });
}

Task<Result<std::string>> UsersInformationController::PostRequest(std::string url, std::vector<uint8_t> data, int nbTry,
                                                                  CancellationToken token) {
  return taskWWWService->Post(std::move(url), web::JsonHeader(), std::move(data), nbTry, std::move(token));
}

}  // namespace zedivi::users
