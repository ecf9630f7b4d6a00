#include "users/avatars/users_avatar_controller.h"

#include <algorithm>
#include <vector>

#include "engine/assets/remote_assets.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/http.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"

namespace zedivi::users {
namespace {

/// A cancelled load is a failed one here: its entry is still completed, so that no view waits for ever.
Task<Result<Sprite>> LoadRemoteSprite(std::string address, CancellationToken token) {
  try {
    const auto handle = TheRemoteAssets().Load<Sprite>(address);
    co_await handle.Wait(token);
    co_return Result<Sprite>::Ok(handle.Keep());
  } catch (const std::exception&) {
    co_return Result<Sprite>::Err(Exception::Current());
  }
}

}  // namespace

void UsersAvatarController::InitializeController() {
  TheRemoteAssets().onError = [](const std::exception_ptr& error) { LogDebug("#Avatars# - {}", MessageOf(error)); };
  singleUserUpdatedStream_->Subscribe(*this, [this](const UserInformationPtr& user) {
    if (!user->InfoReceive) return;
    const bool waited = uidToRequest_.erase(user->UId.View()) > 0;
    if (waited && uidToRequest_.empty()) uidToRequest_ = {};
    if (const auto cached = avatarsList_.find(user->UId); cached != avatarsList_.end()) {
      return UpdateIfNeeded(user, cached->second);
    }
    if (waited) LaunchAvatarAndFrameRequest(user, Token()).Forget(*this);
  });
}

AvatarSpriteInfoPtr UsersAvatarController::Touch(const std::string& uid) {
  const auto cached = avatarsList_.find(uid);
  if (cached == avatarsList_.end()) return nullptr;
  cached->second->UpdateAccessTime(UnscaledTime());
  return cached->second;
}

AvatarSpriteInfoPtr UsersAvatarController::Placeholder(const std::string& uid) {
  return Placeholder(*usersInformationService_->GetUserInformation(uid));
}

AvatarSpriteInfoPtr UsersAvatarController::Placeholder(const UserInformation& user) const {
  return std::make_shared<AvatarSpriteInfo>(user, *defaultAvatarSprite_, UnscaledTime());
}

Sprite UsersAvatarController::GetUserAvatar(const std::string& uid) {
  return CanFetch(uid) || avatarsList_.contains(uid) ? GetUserAvatarInfo(uid)->Avatar : *defaultAvatarSprite_;
}

AvatarSpriteInfoPtr UsersAvatarController::GetUserAvatarInfo(const std::string& uid) {
  if (auto entry = Touch(uid)) return entry;
  // One look in the users' cache serves the request and the placeholder: a row in sight asks for each of its players.
  UserInformationPtr user = usersInformationService_->GetUserInformation(uid);
  if (CanFetch(uid)) RequestWhenKnown(user, Token()).Forget(*this);
  return Placeholder(*user);
}

Task<AvatarSpriteInfoPtr> UsersAvatarController::GetUserAvatarTask(std::string uid, CancellationToken token) {
  const auto entry = Touch(uid);
  if (entry && entry->AvatarSpriteState == AvatarSpriteState::Complete) return TaskFromResult(entry);
  if (!CanFetch(uid)) return TaskFromResult(Placeholder(uid));
  auto published = Filter([uid](const AvatarSpriteInfoPtr& info) { return info->Uid == uid; }).FirstAsync(token);
  LaunchAvatarAndFrameRequest(uid, Token()).Forget(*this);
  return published;
}

void UsersAvatarController::SetUserAvatar(const std::string& uid, Sprite sprite) {
  const auto entry = Touch(uid);
  if (!entry) return AddAndLaunch(uid, std::move(sprite));
  entry->UpdateToPictureUrl({}, std::move(sprite));
  avatarSpriteUpdate_.OnNext(entry);
}

void UsersAvatarController::SetUserAvatar(const std::string& uid, const std::string& avatarId) {
  const auto entry = Touch(uid);
  if (!entry) return AddAndLaunch(uid, *defaultAvatarSprite_);
  entry->UpdateCustomAvatar(avatarId, *defaultAvatarSprite_);
  avatarSpriteUpdate_.OnNext(entry);
}

void UsersAvatarController::AddAndLaunch(const std::string& uid, Sprite sprite) {
  const auto entry = avatarsList_[CompactText(uid)] =
      std::make_shared<AvatarSpriteInfo>(uid, std::move(sprite), UnscaledTime());
  avatarSpriteUpdate_.OnNext(entry);
  LaunchAvatarAndFrameRequest(uid, Token()).Forget(*this);
}

Task<> UsersAvatarController::LaunchAvatarAndFrameRequest(std::string uid, CancellationToken token) {
  return RequestWhenKnown(usersInformationService_->GetUserInformation(uid), std::move(token));
}

Task<> UsersAvatarController::RequestWhenKnown(UserInformationPtr user, CancellationToken token) {
  if (!user->InfoReceive) {
    // The record's arrival starts it, once however often it is asked for meanwhile.
    uidToRequest_.emplace(user->UId);
    return CompletedTask();
  }
  return LaunchAvatarAndFrameRequest(std::move(user), std::move(token));
}

Task<> UsersAvatarController::LaunchAvatarAndFrameRequest(UserInformationPtr user, CancellationToken token) {
  const std::string uid = user->UId;
  auto entry = Touch(uid);
  if (!entry) {
    entry = avatarsList_[CompactText(uid)] =
        std::make_shared<AvatarSpriteInfo>(*user, *defaultAvatarSprite_, UnscaledTime());
    CheckAvatarsListLimit();
  }
  // A load still running for the entry is cancelled: it completes the entry with the default look, and this one
  // then replaces that.
  co_await Load(*user, entry, true, true, std::move(token));
}

void UsersAvatarController::UpdateIfNeeded(const UserInformationPtr& userInfo, const AvatarSpriteInfoPtr& avatarInfos) {
  if (!userInfo->InfoReceive) {
    return LogError("Try to update avatar but user info \"{}\" not received", userInfo->UId);
  }
  const bool avatar = avatarInfos->NeedUpdateAvatar(*userInfo);
  const bool frame = avatarInfos->NeedUpdateFrame(*userInfo);
  if (avatar || frame) Load(*userInfo, avatarInfos, avatar, frame, Token()).Forget(*this);
}

Task<> UsersAvatarController::Load(UserInformation userInfo, AvatarSpriteInfoPtr entry, bool avatar, bool frame,
                                   CancellationToken token) {
  const Sprite current = entry->Avatar;
  const auto frameToken = frame ? entry->RenewFrameToken() : CancellationToken();
  const auto avatarToken = avatar ? entry->RenewAvatarToken() : CancellationToken();
  // Each load stops when its entry starts another, or with the caller's token.
  const CancellationSource frameLoad{frameToken, token};
  const CancellationSource avatarLoad{avatarToken, token};
  entry->UpdateState(AvatarSpriteState::Pending);
  // An entry that has left the cache meanwhile has given up its pictures already.
  const auto cached = [&] {
    const auto found = avatarsList_.find(entry->Uid);
    return found != avatarsList_.end() && found->second == entry;
  };

  if (avatar) {
    const auto sprite = co_await AvatarGeneralRequest(userInfo, current, avatarLoad.Token());
    if (cached() && !(sprite.IsOk() && sprite.Value() == entry->Avatar)) ReleaseAvatar(*entry);
    if (sprite.IsErr()) {
      entry->UpdateToDefault({}, *defaultAvatarSprite_);
    } else if (userInfo.PictureType == PictureType::PictureUrl) {
      entry->UpdateToPictureUrl(userInfo.UrlImage, sprite.Value());
    } else {
      entry->UpdateCustomAvatar(userInfo.AvatarId, sprite.Value());
    }
  }
  if (frame) {
    Sprite sprite;
    if (const std::string key = GetFrameKeyFromId(userInfo.FrameId); !key.empty()) {
      const auto loaded = co_await LoadRemoteSprite(key, frameLoad.Token());
      loaded.LogIfExceptionAndCondition(!frameLoad.IsCancellationRequested()).TryUnwrap(sprite);
    }
    if (cached()) ReleaseFrame(*entry);
    entry->UpdateFrame(sprite ? userInfo.FrameId : 0, sprite);
  }
  if (avatar) entry->EndAvatarLoad(avatarToken);
  if (frame) entry->EndFrameLoad(frameToken);
  entry->UpdateAccessTime(UnscaledTime());
  entry->UpdateState(AvatarSpriteState::Complete);
  avatarSpriteUpdate_.OnNext(entry);
}

// An entry gives up its share of a downloaded or a custom picture, which goes with its last holder: an image that
// still shows it keeps it until it is given another. The default avatar is everyone's, and is what the entry then
// holds.
void UsersAvatarController::ReleaseAvatar(AvatarSpriteInfo& avatarSpriteInfo) const {
  if (avatarSpriteInfo.PictureType == PictureType::PictureUrl || avatarSpriteInfo.PictureType == PictureType::Avatar) {
    avatarSpriteInfo.Avatar = *defaultAvatarSprite_;
  }
}

void UsersAvatarController::ReleaseFrame(AvatarSpriteInfo& avatarSpriteInfo) {
  if (avatarSpriteInfo.Frame) avatarSpriteInfo.Frame = Sprite();
}

Task<Result<Sprite>> UsersAvatarController::PostCustomAvatarRequest(std::string uid, CancellationToken token) {
  UserInformationPtr user;
  try {
    user = co_await usersInformationService_->GetUserInformationTask(uid, token);
  } catch (const std::exception&) {
    co_return Result<Sprite>::Err(Exception::Current());
  }
  co_return co_await PostCustomAvatarRequest(*user, std::move(token));
}

Task<Result<Sprite>> UsersAvatarController::PostCustomAvatarRequest(const UserInformation& userInfo,
                                                                    CancellationToken token) {
  return LoadRemoteSprite(userInfo.AvatarId, std::move(token));
}

Task<Result<Sprite>> UsersAvatarController::AvatarGeneralRequest(UserInformation userInfo, Sprite current,
                                                                 CancellationToken token) {
  if (userInfo.PictureType == PictureType::Avatar) return PostCustomAvatarRequest(userInfo.UId, token);
  if (userInfo.PictureType != PictureType::PictureUrl) {
    return TaskFromResult(Result<Sprite>::Err(Exception("Unknown picture type")));
  }
  if (!config_->GetBoolean(kOnlineModeKey)) return TaskFromResult(Result<Sprite>::Ok(current));
  return pictures_.PostUrlAvatarRequest(userInfo, userInfo.UId == config_->GetString(PersistentData::UidKey), token);
}

void UsersAvatarController::CheckAvatarsListLimit() {
  if (avatarsList_.size() < MaxAvatarCacheSize) return;
  const std::string me = config_->GetString(PersistentData::UidKey);
  // Of those seen last at the same time, the first by id.
  const auto oldest = std::ranges::min_element(avatarsList_, {}, [&](const auto& cached) {
    return std::pair(cached.first == me ? Seconds::max() : cached.second->LastAccessTime, cached.first.View());
  });
  const std::string uid = oldest->first;
  RemoveAndDestroyAvatar(uid);
  avatarSpriteUpdate_.OnNext(std::make_shared<AvatarSpriteInfo>(uid, *defaultAvatarSprite_, UnscaledTime()));
}

void UsersAvatarController::RemoveAndDestroyAvatar(std::string id) {
  const auto removed = avatarsList_.find(id);
  if (removed == avatarsList_.end()) return;
  const AvatarSpriteInfoPtr entry = std::move(removed->second);
  avatarsList_.erase(removed);
  entry->RenewAvatarToken();
  entry->RenewFrameToken();
  ReleaseAvatar(*entry);
  ReleaseFrame(*entry);
}

void UsersAvatarController::UnloadAllAvatar() {
  std::vector<std::string> uids;
  for (const auto& cached : avatarsList_) uids.emplace_back(cached.first.View());
  std::ranges::sort(uids);
  for (std::string& uid : uids) RemoveAndDestroyAvatar(std::move(uid));
  if (avatarsList_.empty()) avatarsList_ = {};
  uidToRequest_ = {};
}

void UsersAvatarController::InitializeOnline(const std::string& url, const std::string& avatarVersion,
                                             const std::string& framesVersion) {
  catalogs_.StoreRoots(url, avatarVersion, framesVersion);
  InitCatalog();
}

void UsersAvatarController::InitializeOffline() {
  catalogs_.ReadStoredRoots();
  InitCatalog();
}

void UsersAvatarController::InitCatalog() {
  catalogs_.InitCatalog([this] { UnloadAllAvatar(); }).Forget(*this);
}

Task<std::vector<AvatarCategoryJson>> UsersAvatarController::GetCustomAvatarConfig(CancellationToken token) {
  co_await WaitUntil([this] { return catalogs_.IsLoaded(); }, token);
  co_return catalogs_.avatarsConfig.Avatars;
}

Task<std::vector<FrameCategoryJson>> UsersAvatarController::GetCustomFrameConfig(CancellationToken token) {
  co_await WaitUntil([this] { return catalogs_.IsLoaded(); }, token);
  co_return catalogs_.frameAssetsConfigJson.Categories;
}

Task<std::pair<bool, Sprite>> UsersAvatarController::GetUserPartnerAvatar(std::string uid, CancellationToken token) {
  const auto user = co_await usersInformationService_->GetUserInformationTask(uid, token);
  if (!user->UrlImage.empty()) {
    const auto picture = co_await pictures_.TryTripleRequest(user->UrlImage, user->Fbid.value_or(""), false, token);
    token.ThrowIfCancellationRequested();
    if (picture.LogIfException().IsOk()) co_return {true, picture.Value()};
  }
  co_return {false, *defaultAvatarSprite_};
}

Task<Sprite> UsersAvatarController::GetFacebookAvatar(std::string url) {
  if (!CanFetch(url)) return TaskFromResult(*defaultAvatarSprite_);
  return PostFacebookAvatarRequest(std::move(url), Token());
}

Task<Sprite> UsersAvatarController::PostFacebookAvatarRequest(std::string url, CancellationToken token) {
  auto answer = co_await UnlessCanceled(SendHttp({.url = url}, token));
  if (!answer || !answer->IsSuccess()) co_return *defaultAvatarSprite_;
  // An answer that is no picture is the caller's to hear of.
  const Sprite picture = Sprite::Decode(std::move(answer->response->body));
  if (!picture) throw std::runtime_error("The picture cannot be read");
  co_return picture;
}

void UsersAvatarController::ClearPartnerSprite(const Sprite& sprite) {
  if (sprite != *defaultAvatarSprite_) sprite.Release();
}

}  // namespace zedivi::users
