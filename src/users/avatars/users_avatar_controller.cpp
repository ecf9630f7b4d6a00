#include "users/avatars/users_avatar_controller.h"

#include <algorithm>
#include <vector>

#include "engine/assets/remote_assets.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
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
    if (avatarsList_.contains(user->UId)) return UpdateIfNeeded(user);
    if (waited) LaunchAvatarAndFrameRequest(user).Forget(*this);
  });
}

AvatarSpriteInfoPtr UsersAvatarController::Touch(const std::string& uid) {
  const auto cached = avatarsList_.find(uid);
  if (cached == avatarsList_.end()) return nullptr;
  cached->second->LastAccessTime = UnscaledTime();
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
  if (CanFetch(uid)) RequestWhenKnown(user).Forget(*this);
  return Placeholder(*user);
}

Task<AvatarSpriteInfoPtr> UsersAvatarController::GetUserAvatarTask(std::string uid, CancellationToken token) {
  const auto entry = Touch(uid);
  if (entry && entry->AvatarSpriteState == AvatarSpriteState::Complete) return TaskFromResult(entry);
  if (!CanFetch(uid)) return TaskFromResult(Placeholder(uid));
  auto published = Filter([uid](const AvatarSpriteInfoPtr& info) { return info->Uid == uid; }).FirstAsync(token);
  LaunchAvatarAndFrameRequest(uid).Forget(*this);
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
  LaunchAvatarAndFrameRequest(uid).Forget(*this);
}

Task<> UsersAvatarController::LaunchAvatarAndFrameRequest(std::string uid) {
  return RequestWhenKnown(usersInformationService_->GetUserInformation(uid));
}

Task<> UsersAvatarController::RequestWhenKnown(UserInformationPtr user) {
  if (!user->InfoReceive) {
    // The record's arrival starts it, once however often it is asked for meanwhile.
    uidToRequest_.emplace(user->UId);
    return CompletedTask();
  }
  return LaunchAvatarAndFrameRequest(std::move(user));
}

Task<> UsersAvatarController::LaunchAvatarAndFrameRequest(UserInformationPtr user) {
  const std::string uid = user->UId;
  auto entry = Touch(uid);
  // A load that is already running serves this caller too: restarting it would publish the default avatar first.
  if (entry && entry->AvatarSpriteState == AvatarSpriteState::Pending) co_return;
  if (!entry) {
    entry = avatarsList_[CompactText(uid)] =
        std::make_shared<AvatarSpriteInfo>(*user, *defaultAvatarSprite_, UnscaledTime());
    CheckAvatarsListLimit();
  }
  co_await Load(*user, entry, true, true);
}

void UsersAvatarController::UpdateIfNeeded(const UserInformationPtr& userInfo) {
  const auto cached = avatarsList_.find(userInfo->UId);
  if (!userInfo->InfoReceive || cached == avatarsList_.end()) return;
  const bool avatar = cached->second->NeedUpdateAvatar(*userInfo);
  const bool frame = cached->second->NeedUpdateFrame(*userInfo);
  if (avatar || frame) Load(*userInfo, cached->second, avatar, frame).Forget(*this);
}

Task<> UsersAvatarController::Load(UserInformation userInfo, AvatarSpriteInfoPtr entry, bool avatar, bool frame) {
  const Sprite current = entry->Avatar;
  const auto frameToken = frame ? entry->RenewFrameToken() : CancellationToken();
  const auto avatarToken = avatar ? entry->RenewAvatarToken() : CancellationToken();
  entry->AvatarSpriteState = AvatarSpriteState::Pending;

  if (avatar) {
    const auto sprite = co_await AvatarGeneralRequest(userInfo, current, avatarToken);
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
      const auto loaded = co_await LoadRemoteSprite(key, frameToken);
      loaded.LogIfExceptionAndCondition(!frameToken.IsCancellationRequested()).TryUnwrap(sprite);
    }
    entry->UpdateFrame(sprite ? userInfo.FrameId : 0, sprite);
  }
  if (avatar) entry->EndAvatarLoad(avatarToken);
  if (frame) entry->EndFrameLoad(frameToken);
  entry->LastAccessTime = UnscaledTime();
  entry->AvatarSpriteState = AvatarSpriteState::Complete;
  avatarSpriteUpdate_.OnNext(entry);
}

Task<Result<Sprite>> UsersAvatarController::AvatarGeneralRequest(UserInformation userInfo, Sprite current,
                                                                 CancellationToken token) {
  if (userInfo.PictureType == PictureType::Avatar) return LoadRemoteSprite(userInfo.AvatarId, token);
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
  entry->CancelLoads();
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
    const auto picture = co_await pictures_.TryTripleRequest(user->UrlImage, user->Fbid.value_or(""), token);
    token.ThrowIfCancellationRequested();
    if (picture.LogIfException().IsOk()) co_return {true, picture.Value()};
  }
  co_return {false, *defaultAvatarSprite_};
}

Task<Sprite> UsersAvatarController::GetFacebookAvatar(std::string url) {
  if (!CanFetch(url)) co_return *defaultAvatarSprite_;
  const auto picture = co_await DownloadPicture(url, Token());
  co_return picture.IsOk() ? picture.Value() : *defaultAvatarSprite_;
}

void UsersAvatarController::ClearPartnerSprite(const Sprite& sprite) {
  if (sprite != *defaultAvatarSprite_) sprite.Release();
}

}  // namespace zedivi::users
