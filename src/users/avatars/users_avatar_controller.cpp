/*
 * Keeps one shared entry per player with its avatar and frame, and publishes the entry on
 * avatarSpriteUpdate_ when its look changes. A getter answers at once from the cache or with the
 * default look, and starts a load if it may; the load waits for the player's record, then fills
 * the entry in Load. Pictures are held by the entries, so whatever replaces or evicts one gives it
 * back through ReleaseAvatar and ReleaseFrame. The catalogs that name the custom avatars and
 * frames are loaded by InitializeOnline or InitializeOffline, and a change of catalogs empties the
 * cache.
 */
#include "users/avatars/users_avatar_controller.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/assets/remote_assets.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/culture.h"
#include "engine/io/http.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "engine/io/url.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "sdk/facebook.h"
#include "sdk/kits.h"
#include "users/users_information_controller.h"

namespace zedivi::users {
namespace {

/// What a load ended with, a cancellation or a throw included: the entry is completed whatever happens.
Task<Result<Sprite>> Settled(Task<Result<Sprite>> load) {
  try {
    // The await stands inside the try, so a load that throws while it is waited for comes out as
    // an error result and Load can go on to complete its entry.
    co_return co_await std::move(load);
  } catch (...) {
    co_return Result<Sprite>::Err(Exception::Current());
  }
}

}  // namespace

// Follows the stream of player records. A cached player is checked for a changed look; one that is
// not cached is loaded only if a request was parked in uidToRequest_ while the record was still on
// its way.
void UsersAvatarController::InitializeController() {
  TheRemoteAssets().onError = [](const std::exception_ptr& error) {
    if constexpr (kDebugBuild) LogException(error);
  };
  singleUserUpdatedStream_->Subscribe(*this, [this](const UserInformationPtr& user) {
    if (!user->InfoReceive) return;
    if (const auto cached = avatarsList_.find(user->UId); cached != avatarsList_.end()) {
      return UpdateIfNeeded(user, cached->second);
    }
    // A count of zero means that nobody has asked for this player's look, so the record alone
    // starts no download. Erasing here also makes a parked request start one load and not one for
    // every later update.
    if (uidToRequest_.erase(user->UId.View()) == 0) return;
    if (uidToRequest_.empty()) uidToRequest_ = {};
    LaunchAvatarAndFrameRequest(user, Token()).Forget(*this);
  });
}

// Looks an entry up without marking it as used, for callers that must leave the order of eviction
// alone; Touch is the one that counts as a use.
AvatarSpriteInfoPtr UsersAvatarController::Cached(const std::string& uid) const {
  const auto cached = avatarsList_.find(uid);
  return cached == avatarsList_.end() ? nullptr : cached->second;
}

AvatarSpriteInfoPtr UsersAvatarController::Touch(const std::string& uid) {
  auto entry = Cached(uid);
  // CheckAvatarsListLimit evicts by this time, so a player who is still asked for stays longer.
  if (entry) entry->UpdateAccessTime(UnscaledTime());
  return entry;
}

// Reads the record that is at hand without waiting for it. The result is dereferenced, so the
// service must give a record even for a player it has not received yet.
AvatarSpriteInfoPtr UsersAvatarController::Placeholder(const std::string& uid) {
  return Placeholder(*usersInformationService_->GetUserInformation(uid));
}

// The entry made here stays out of the cache: it is never updated, and the real one reaches the
// caller through the stream.
AvatarSpriteInfoPtr UsersAvatarController::Placeholder(const UserInformation& user) const {
  return std::make_shared<AvatarSpriteInfo>(user, *defaultAvatarSprite_, UnscaledTime());
}

// Never waits. On a miss the caller gets the default avatar now, and the loaded one is published
// later.
Sprite UsersAvatarController::GetUserAvatar(const std::string& uid) {
  if (const auto entry = Touch(uid)) return entry->Avatar;
  if (CanFetch(uid)) LaunchAvatarAndFrameRequest(uid, Token()).Forget(*this);
  return *defaultAvatarSprite_;
}

AvatarSpriteInfoPtr UsersAvatarController::GetUserAvatarInfo(const std::string& uid) {
  if (auto entry = Touch(uid)) return entry;
  if (CanFetch(uid)) LaunchAvatarAndFrameRequest(uid, Token()).Forget(*this);
  return Placeholder(uid);
}

Task<AvatarSpriteInfoPtr> UsersAvatarController::GetUserAvatarTask(std::string uid, CancellationToken token) {
  // An entry that is still loading is fetched again, and is marked as used once that fetch completes it.
  if (const auto entry = Cached(uid); entry && entry->AvatarSpriteState == AvatarSpriteState::Complete) {
    // Touch finds the same entry again and marks it as used, which Cached above did not.
    return TaskFromResult(Touch(uid));
  }
  if (!CanFetch(uid)) return TaskFromResult(Placeholder(uid));
  // The wait is set up before the launch, so that an entry published early in the launch is not
  // missed. The caller's token ends only this wait; the load runs under the controller's own token
  // and still fills the cache for others.
  auto published = Filter([uid](const AvatarSpriteInfoPtr& info) { return info->Uid == uid; }).FirstAsync(token);
  LaunchAvatarAndFrameRequest(uid, Token()).Forget(*this);
  return published;
}

// The picture that an entry drops for the one given is released, as a load would.
void UsersAvatarController::SetUserAvatar(const std::string& uid, Sprite sprite) {
  const auto entry = Touch(uid);
  if (!entry) return AddAndLaunch(uid, std::move(sprite));
  // Setting the sprite that the entry already shows must not release it, or the entry would be
  // left with a picture that is gone.
  if (entry->Avatar != sprite) ReleaseAvatar(*entry);
  entry->UpdateToPictureUrl({}, std::move(sprite));
  avatarSpriteUpdate_.OnNext(entry);
}

void UsersAvatarController::SetUserAvatar(const std::string& uid, const std::string& avatarId) {
  const auto entry = Touch(uid);
  if (!entry) return AddAndLaunch(uid, *defaultAvatarSprite_);
  // The release reads the entry's present picture and PictureType to choose how to give it back,
  // so it has to come before the update overwrites them.
  ReleaseAvatar(*entry);
  entry->UpdateCustomAvatar(avatarId, *defaultAvatarSprite_);
  avatarSpriteUpdate_.OnNext(entry);
}

// Shows the given sprite at once, then loads the look that the record asks for. The entry is
// cached before the launch, which therefore finds it and fills it instead of making a second one.
void UsersAvatarController::AddAndLaunch(const std::string& uid, Sprite sprite) {
  const auto entry = AddToCache(std::make_shared<AvatarSpriteInfo>(uid, std::move(sprite), UnscaledTime()));
  avatarSpriteUpdate_.OnNext(entry);
  LaunchAvatarAndFrameRequest(uid, Token()).Forget(*this);
}

// Waits for the service's record and hands it on. The record may still come back without its
// information; the overload below parks such a request.
Task<> UsersAvatarController::LaunchAvatarAndFrameRequest(std::string uid, CancellationToken token) {
  UserInformationPtr user = co_await usersInformationService_->GetUserInformationTask(std::move(uid), token);
  co_await LaunchAvatarAndFrameRequest(std::move(user), std::move(token));
}

Task<> UsersAvatarController::LaunchAvatarAndFrameRequest(UserInformationPtr user, CancellationToken token) {
  if (!user->InfoReceive) {
    // The record's arrival starts it, once however often it is asked for meanwhile.
    uidToRequest_.emplace(user->UId);
    co_return;
  }
  const std::string uid = user->UId;
  // The entry is marked as used once it is complete.
  auto entry = Cached(uid);
  if (!entry) {
    // The default look stands in while the load runs, so whoever asks meanwhile finds this entry.
    // The limit is checked after the insertion because the check counts on the newcomer being last
    // in cacheOrder_.
    entry = AddToCache(std::make_shared<AvatarSpriteInfo>(*user, *defaultAvatarSprite_, UnscaledTime()));
    CheckAvatarsListLimit();
  }
  // A load still running for the entry is cancelled: it completes the entry with the default look, and this one
  // then replaces that.
  co_await Load(*user, entry, true, true, std::move(token));
}

// Compares a cached entry with a newly received record and reloads just the halves that differ. If
// only the frame changed, Load gets avatar = false and frame = true, and an avatar load under way
// is not disturbed.
void UsersAvatarController::UpdateIfNeeded(const UserInformationPtr& userInfo, const AvatarSpriteInfoPtr& avatarInfos) {
  if (!userInfo->InfoReceive) {
    return LogError("Try to update avatar but user info \"{}\" not received", userInfo->UId);
  }
  const bool avatar = avatarInfos->NeedUpdateAvatar(*userInfo);
  const bool frame = avatarInfos->NeedUpdateFrame(*userInfo);
  if (avatar || frame) Load(*userInfo, avatarInfos, avatar, frame, Token()).Forget(*this);
}

// Fills the wanted halves of an entry, the avatar first and then the frame, and publishes it once
// at the end. The record is taken by value because the service's copy may change while this waits.
// Settled turns failures and cancellations into results, so a replaced load also runs to its end
// and leaves the entry complete.
Task<> UsersAvatarController::Load(UserInformation userInfo, AvatarSpriteInfoPtr entry, bool avatar, bool frame,
                                   CancellationToken token) {
  const Sprite current = entry->Avatar;
  // Both tokens are renewed before the first wait, so an older load of either half is told to stop
  // right away, even though this frame's turn comes after the avatar.
  const auto frameToken = frame ? entry->RenewFrameToken() : CancellationToken();
  const auto avatarToken = avatar ? entry->RenewAvatarToken() : CancellationToken();
  // Each load stops when its entry starts another, or with the caller's token.
  const CancellationSource frameLoad{frameToken, token};
  const CancellationSource avatarLoad{avatarToken, token};
  // While the entry is pending, GetUserAvatarTask does not take it for a finished answer.
  entry->UpdateState(AvatarSpriteState::Pending);
  // An entry that has left the cache meanwhile has given up its pictures already.
  const auto cached = [&] {
    const auto found = avatarsList_.find(entry->Uid);
    return found != avatarsList_.end() && found->second == entry;
  };

  if (avatar) {
    const auto sprite = co_await Settled(AvatarGeneralRequest(userInfo, current, avatarLoad.Token()));
    // The offline choice gives the entry's own picture back, which stays; a custom avatar loaded again is one more
    // hold of its asset, so the one before is given back all the same.
    const bool kept = sprite.IsOk() && sprite.Value() == entry->Avatar && userInfo.PictureType != PictureType::Avatar;
    // The old picture is given back only now, after the new one has been waited for, so the entry
    // has something to show meanwhile. It must also precede the updates below, which replace the
    // picture and its type.
    if (cached() && !kept) ReleaseAvatar(*entry);
    if (sprite.IsErr()) {
      entry->UpdateToDefault({}, *defaultAvatarSprite_);
    } else if (userInfo.PictureType == PictureType::PictureUrl) {
      entry->UpdateToPictureUrl(userInfo.UrlImage, sprite.Value());
    } else {
      // Only a custom avatar gets here: AvatarGeneralRequest answers every type but PictureUrl and
      // Avatar with an error, which the first branch has taken.
      entry->UpdateCustomAvatar(userInfo.AvatarId, sprite.Value());
    }
  }
  if (frame) {
    Sprite sprite;
    // An id that the catalog does not list gives an empty key and no load. With FrameId 7 and no
    // asset 7, `sprite` stays empty, the old frame is released and the entry records frame 0.
    if (const std::string key = GetFrameKeyFromId(userInfo.FrameId); !key.empty()) {
      const auto loaded = co_await Settled(LoadRemoteAsset(key, frameLoad.Token()));
      // A load stopped by a newer one or by its caller is ordinary and stays out of the log; other
      // failures are logged. In both cases `sprite` stays empty.
      const bool cancelled = loaded.IsErr() && IsCancellation(loaded.Error().Pointer());
      loaded.LogIfExceptionAndCondition(!cancelled).TryUnwrap(sprite);
    }
    if (cached()) ReleaseFrame(*entry);
    entry->UpdateFrame(sprite ? userInfo.FrameId : 0, sprite);
  }
  if (avatar) entry->EndAvatarLoad(avatarToken);
  if (frame) entry->EndFrameLoad(frameToken);
  entry->UpdateAccessTime(UnscaledTime());
  // The state is set before the entry is published, so listeners, among them the wait in
  // GetUserAvatarTask, receive an entry that is already complete.
  entry->UpdateState(AvatarSpriteState::Complete);
  avatarSpriteUpdate_.OnNext(entry);
}

// The default avatar is everyone's: an entry that shows it gives nothing back.
void UsersAvatarController::ReleaseAvatar(AvatarSpriteInfo& avatarSpriteInfo) const {
  if (avatarSpriteInfo.Avatar == *defaultAvatarSprite_) return;
  switch (avatarSpriteInfo.PictureType) {
    // The download made the picture for this entry alone: its texture goes, and the sprite with it.
    case PictureType::PictureUrl: return avatarSpriteInfo.Avatar.Release();
    // Gives back the hold that the load took on the asset. The asset may be shared with other
    // entries, so the sprite is not destroyed directly as a downloaded one is.
    case PictureType::Avatar: return TheRemoteAssets().Release(avatarSpriteInfo.Avatar);
    default: return;
  }
}

void UsersAvatarController::ReleaseFrame(AvatarSpriteInfo& avatarSpriteInfo) {
  // An entry without a frame holds nothing, so there is nothing to give back.
  if (avatarSpriteInfo.Frame) TheRemoteAssets().Release(avatarSpriteInfo.Frame);
}

Task<Result<Sprite>> UsersAvatarController::PostCustomAvatarRequest(std::string uid, CancellationToken token) {
  const UserInformationPtr user = co_await usersInformationService_->GetUserInformationTask(std::move(uid), token);
  co_return co_await PostCustomAvatarRequest(*user, std::move(token));
}

Task<Result<Sprite>> UsersAvatarController::PostCustomAvatarRequest(const UserInformation& userInfo,
                                                                    CancellationToken token) {
  return LoadRemoteSprite(userInfo.AvatarId, std::move(token));
}

Task<Result<Sprite>> UsersAvatarController::LoadRemoteAsset(std::string address, CancellationToken token) {
  // The handle goes with this call: a load that is cancelled or fails is given up with it.
  const auto handle = TheRemoteAssets().Load<Sprite>(std::move(address));
  co_await handle.Wait(token);
  // The hold keeps the asset loaded after `handle` goes out of scope. Whoever takes the sprite
  // owes one release for it, which ReleaseFrame makes for frames. A load that failed has nothing
  // to hold and comes out as an error.
  co_return Attempt([&handle] { return TheRemoteAssets().Hold(handle); });
}

// Chooses the source by the record's PictureType. Custom avatars come from the catalog, whatever
// the online mode says; a picture by address is downloaded only online.
Task<Result<Sprite>> UsersAvatarController::AvatarGeneralRequest(UserInformation userInfo, Sprite current,
                                                                 CancellationToken token) {
  if (userInfo.PictureType == PictureType::Avatar) return PostCustomAvatarRequest(userInfo.UId, token);
  if (userInfo.PictureType != PictureType::PictureUrl) {
    return TaskFromResult(Result<Sprite>::Err(Exception("Unknown picture type")));
  }
  // Offline, the entry's own picture is handed back as a success. Load recognises it and neither
  // releases nor replaces it with the default.
  if (!config_->GetBoolean(kOnlineModeKey)) return TaskFromResult(Result<Sprite>::Ok(current));
  // The player at this device is the one whose id is stored under UidKey; that decides whether the
  // picture's pixels are kept readable.
  return PostUrlAvatarRequest(userInfo, userInfo.UId == config_->GetString(PersistentData::UidKey), token);
}

Task<Result<Sprite>> UsersAvatarController::PostUrlAvatarRequest(const UserInformation& userInfo, bool isCurrentUser,
                                                                 CancellationToken token) const {
  // A missing id becomes an empty one, which CreateAvatarRequest refuses for both Facebook ways.
  const std::string fbId = userInfo.Fbid.value_or("");
  // The player's own picture is kept at hand: it is saved for the offline starts.
  if (isCurrentUser && !activeLoginsService->HasLoginType(signin::LoginType::Facebook, userInfo.UId)) {
    return TryRequest(userInfo.UrlImage, fbId, ImageLoadingType::WithServerUrl, true, token);
  }
  return TryTripleRequest(userInfo.UrlImage, fbId, isCurrentUser, token);
}

Task<Result<Sprite>> UsersAvatarController::TryTripleRequest(std::string imageURL, std::string fbId,
                                                             bool textureReadable, CancellationToken token) const {
  using enum ImageLoadingType;
  Result<Sprite> picture;
  for (const auto way : {WithServerUrl, WithAccessToken, WithoutAccessToken}) {
    picture = co_await TryRequest(imageURL, fbId, way, textureReadable, token);
    // Cancellation also arrives as an error, so the token is asked as well; otherwise each
    // remaining way would be tried in vain. Without a success the result is the error of the last
    // way tried.
    if (picture.IsOk() || token.IsCancellationRequested()) break;
  }
  co_return picture;
}

Task<Result<Sprite>> UsersAvatarController::TryRequest(std::string imageURL, std::string fbId,
                                                       ImageLoadingType loadingType, bool textureReadable,
                                                       CancellationToken token) const {
  const auto failure = [](const char* why) { return Result<Sprite>::Err(Exception(why)); };
  // CreateAvatarRequest reports a closed way by throwing. Caught here, it becomes an error result,
  // and TryTripleRequest moves on to the next way.
  const auto url = Attempt([&] { return CreateAvatarRequest(imageURL, fbId, loadingType); });
  if (url.IsErr()) {
    co_return Result<Sprite>::Err(url.Error().Pointer() ? url.Error()
                                                        : Exception("Impossible to unwrap result but error is null !"));
  }
  auto answer = co_await UnlessCanceled(SendHttp({.url = url.Value()}, token));
  // Unlike the other failures here this one is a cancellation by type, so it can be told from a
  // download that went wrong.
  if (!answer) co_return Result<Sprite>::Err(OperationCanceled("Request avatar is cancelled"));
  if (!answer->IsSuccess()) co_return failure("Request failed to get picture");
  auto& bytes = answer->response->body;
  // An animated picture starts with its kind's name. The same three letters may stand anywhere in the compressed
  // pixels or the text of a still picture, which is shown.
  if (std::ranges::equal(bytes | std::views::take(3), std::string_view("GIF"))) co_return failure("Texture is GIF");
  // The decoding reads every pixel: a picture cut short, or with a sound header over bad data, gives none.
  const Sprite picture = Sprite::Decode(std::move(bytes));
  if (!picture) co_return failure("The picture cannot be read");
  // The player's own picture is rebuilt from its pixels so that they stay at hand; other pictures
  // are returned as decoded.
  co_return Result<Sprite>::Ok(textureReadable ? Sprite::FromBitmap(picture.ReadPixels()) : picture);
}

std::string UsersAvatarController::CreateAvatarRequest(const std::string& urlImage, const std::string& fbId,
                                                       ImageLoadingType loadingType) const {
  switch (loadingType) {
    case ImageLoadingType::WithServerUrl:
      if (urlImage.empty()) throw std::invalid_argument("User url image is empty");
      return urlImage;
    case ImageLoadingType::WithAccessToken: {
      const signin::FacebookStatus session = facebookWrapperAPI->CurrentFacebookStatus();
      if (!session.IsLoggedIn) throw std::runtime_error("User is not facebook logged");
      // The id is checked in both Facebook branches because GetFacebookPictureUrl puts it into the
      // address as it comes.
      if (fbId.empty()) throw std::invalid_argument("No fbid");
      const std::string url = GetFacebookPictureUrl(fbId);
      // The token joins a query that is already there with '&' and starts one with '?' otherwise:
      // "a/b?w=1" becomes "a/b?w=1&access_token=...".
      return url + (url.find('?') == url.npos ? '?' : '&') +
             "access_token=" + EscapeUrl(session.AccessToken.value_or(""));
    }
    case ImageLoadingType::WithoutAccessToken:
      if (fbId.empty()) throw std::invalid_argument("No fbid");
      return GetFacebookPictureUrl(fbId);
    default: throw std::out_of_range("Unknown loading type for avatar image");
  }
}

std::string UsersAvatarController::GetFacebookPictureUrl(const std::string& userFbId) const {
  const int size = WantedPictureSize(*config_);
  // The configured pattern takes four values in this order: the API version, the escaped id, and
  // the wanted size twice.
  return FormatComposite(config_->GetStringRaw(kFBPicUrlKey), sdk::Kit<sdk::IFacebook>().GraphApiVersion(),
                         EscapeUrl(userFbId), size, size);
}

// The map and cacheOrder_ must name the same players, each once: CheckAvatarsListLimit looks up
// every id of the order in the map. So this is called only after a lookup has missed.
AvatarSpriteInfoPtr UsersAvatarController::AddToCache(AvatarSpriteInfoPtr entry) {
  CompactText uid(entry->Uid);
  cacheOrder_.push_back(uid);
  return avatarsList_[std::move(uid)] = std::move(entry);
}

// Evicts at most one entry, the one unused for longest, and never the device's own player. It runs
// after the newcomer went in, so the entry that brings the size up to the limit already causes an
// eviction.
void UsersAvatarController::CheckAvatarsListLimit() {
  if (avatarsList_.size() < MaxAvatarCacheSize) return;
  const std::string me = config_->GetString(PersistentData::UidKey);
  // Of those seen last at the same time, the first that came in. The one that just came in stays: entries made in
  // the same frame share their time.
  const CompactText* oldest = nullptr;
  Seconds oldestTime{};
  for (const CompactText& uid : std::span(cacheOrder_).first(cacheOrder_.size() - 1)) {
    const Seconds seen = avatarsList_.at(uid)->LastAccessTime;
    // Equal times do not replace the choice, so the earlier arrival goes: with times 5, 3, 3 the
    // second entry is picked.
    if (uid == me || (oldest && seen >= oldestTime)) continue;
    oldest = &uid, oldestTime = seen;
  }
  // Nothing can go when the other entries are the player's own or there are none.
  if (!oldest) return;
  // `oldest` points into cacheOrder_, from which the removal erases it; the copy stays valid for
  // the update that follows.
  const std::string uid(oldest->View());
  RemoveAndDestroyAvatar(uid);
  // Views that still show the evicted player are sent the default look, as the picture they had
  // has been released. This entry is not cached.
  avatarSpriteUpdate_.OnNext(std::make_shared<AvatarSpriteInfo>(uid, *defaultAvatarSprite_, UnscaledTime()));
}

void UsersAvatarController::RemoveAndDestroyAvatar(std::string id) {
  const auto removed = avatarsList_.find(id);
  if (removed == avatarsList_.end()) return;
  // Moved out before the erase, so the entry outlives its place in the map until its pictures are
  // released.
  const AvatarSpriteInfoPtr entry = std::move(removed->second);
  avatarsList_.erase(removed);
  std::erase(cacheOrder_, CompactText(id));
  // Renewing the tokens stops the loads under way. The entry has left the cache by now, so a load
  // that wakes finds cached() false and does not release the pictures a second time.
  entry->RenewAvatarToken();
  entry->RenewFrameToken();
  ReleaseAvatar(*entry);
  ReleaseFrame(*entry);
}

void UsersAvatarController::UnloadAllAvatar() {
  std::vector<std::string> uids;
  // The ids are copied first because each removal erases from the map, which would upset a loop
  // running over it.
  for (const auto& cached : avatarsList_) uids.emplace_back(cached.first.View());
  std::ranges::sort(uids);
  for (std::string& uid : uids) RemoveAndDestroyAvatar(std::move(uid));
  if (avatarsList_.empty()) avatarsList_ = {}, cacheOrder_ = {};
  // Parked requests are dropped too: a record that arrives later starts no load until someone asks
  // for that player again.
  uidToRequest_ = {};
}

// Builds the two catalog roots for this session and starts loading. An empty version leaves the
// one already set in place.
void UsersAvatarController::InitializeOnline(const std::string& baseUrl, const std::string& avatarVersion,
                                             const std::string& framesVersion) {
  if (!avatarVersion.empty()) version = avatarVersion;
  if (!framesVersion.empty()) frameVersion = framesVersion;
  RemoteLoadingAddress = JoinUrl({baseUrl, CustomAvatarRemoteFolder, version, PLATEFORM_KEY});
  RemoteLoadingAddressFrame = JoinUrl({baseUrl, CustomFrameRomeFolder, frameVersion, PLATEFORM_KEY});
  // Both roots are stored so that InitializeOffline can use the last online addresses at a start
  // without a server.
  Prefs().SetString(RemoteAvatarPref, RemoteLoadingAddress);
  Prefs().SetString(RemoteFramePref, RemoteLoadingAddressFrame);
  Prefs().Save();
  LogDebug("#Avatars# - Address Avatars:\n{}", RemoteLoadingAddress);
  LogDebug("#Avatars# - Address Frames:\n{}", RemoteLoadingAddressFrame);
  // The load is not waited for; GetCustomAvatarConfig and GetCustomFrameConfig wait for
  // catalogInit instead.
  InitCatalog(Token()).Forget(*this);
}

void UsersAvatarController::InitializeOffline() {
  RemoteLoadingAddress = Prefs().GetString(RemoteAvatarPref, kDefaultAddress);
  RemoteLoadingAddressFrame = Prefs().GetString(RemoteFramePref, kDefaultAddress);
  InitCatalog(Token()).Forget(*this);
}

Task<> UsersAvatarController::InitCatalog(CancellationToken token) {
  // Lowered first, so that whoever asks for a configuration during a reload waits for the new one.
  catalogInit = false;
  // The default address names no server: under it there is no catalog.
  const auto under = [](const std::string& root, std::string_view file) {
    return root.empty() ? std::string() : JoinUrl({root, file});
  };
  const auto [hasAvatars, hasFrames] =
      co_await WhenAll(LoadRemoteCatalog(under(RemoteLoadingAddress, "catalog_default.json"), token),
                       LoadRemoteCatalog(under(RemoteLoadingAddressFrame, "catalog_frames_default.json"), token));
  // The cached pictures were loaded under the earlier catalogs, so they are dropped once the new
  // ones are settled. Players are loaded again when next asked for.
  UnloadAllAvatar();
  // A catalog that failed has no document to read.
  std::tie(avatarsConfig, frameAssetsConfigJson) =
      co_await WhenAll(LoadRemoteConfig<AvatarConfigJson>(hasAvatars ? AvatarConfig : "", token),
                       LoadRemoteConfig<FrameAssetsConfigJson>(hasFrames ? FrameConfig : "", token));
  // Raised even if a catalog failed: its document is then empty, and those who wait get an empty
  // list instead of waiting on.
  catalogInit = true;
}

// Answers whether the catalog can be used. An AssetError becomes false; any other exception passes
// on to InitCatalog and ends it there.
Task<bool> UsersAvatarController::LoadRemoteCatalog(std::string catalogAddress, CancellationToken token) {
  if (catalogAddress.empty()) co_return false;
  try {
    co_await TheRemoteAssets().LoadCatalog(std::move(catalogAddress), std::move(token));
    co_return true;
  } catch (const AssetError& error) {
    if constexpr (kDebugBuild) LogError("#Avatars# - {}", error.what());
    co_return false;
  }
}

// Reads one JSON document from the assets. An empty address, a failed load and a text that cannot
// be parsed each give a default Document, so callers need no error path.
template <class Document>
Task<Document> UsersAvatarController::LoadRemoteConfig(std::string configAddress, CancellationToken token) {
  if (configAddress.empty()) co_return Document();
  const auto text = TheRemoteAssets().Load<TextAsset>(configAddress);
  co_await text.Wait(std::move(token));
  co_return text.Succeeded() ? TryReadJson<Document>(text.Value().text).value_or(Document()) : Document();
}

// Returns an empty key for an unknown id, which Load takes as no frame. If an id is listed twice,
// the first asset wins.
std::string UsersAvatarController::GetFrameKeyFromId(int frameId) const {
  const auto& frames = frameAssetsConfigJson.FramesAssets;
  const auto frame = std::ranges::find(frames, frameId, &FrameAssetJson::Id);
  return frame == frames.end() ? "" : frame->Key;
}

// Waits until InitCatalog has finished, then returns a copy, which a later reload does not touch.
Task<std::vector<AvatarCategoryJson>> UsersAvatarController::GetCustomAvatarConfig(CancellationToken token) {
  co_await WaitUntil([this] { return catalogInit; }, token);
  co_return avatarsConfig.Avatars;
}

Task<std::vector<FrameCategoryJson>> UsersAvatarController::GetCustomFrameConfig(CancellationToken token) {
  co_await WaitUntil([this] { return catalogInit; }, token);
  co_return frameAssetsConfigJson.Categories;
}

// Fetches the partner's picture past the cache. The flag is true when the default avatar stands in
// and false for a downloaded picture, which belongs to the caller and goes back through
// ClearPartnerSprite.
Task<std::pair<bool, Sprite>> UsersAvatarController::GetUserPartnerAvatar(std::string uid, CancellationToken token) {
  const auto user = co_await usersInformationService_->GetUserInformationTask(uid, token);
  if (!user->UrlImage.empty()) {
    const auto picture = co_await TryTripleRequest(user->UrlImage, user->Fbid.value_or(""), false, token);
    // A cancelled download must end in an exception here; otherwise it would be logged as a
    // failure and answered with the default avatar.
    token.ThrowIfCancellationRequested();
    if (picture.LogIfException().IsOk()) co_return {false, picture.Value()};
  }
  co_return {true, *defaultAvatarSprite_};
}

Task<Sprite> UsersAvatarController::GetFacebookAvatar(std::string url) {
  if (!CanFetch(url)) return TaskFromResult(*defaultAvatarSprite_);
  return PostFacebookAvatarRequest(std::move(url), Token());
}

// A cancelled or failed request gives the default avatar, while an answer that cannot be decoded
// throws.
Task<Sprite> UsersAvatarController::PostFacebookAvatarRequest(std::string url, CancellationToken token) {
  auto answer = co_await UnlessCanceled(SendHttp({.url = url}, token));
  if (!answer || !answer->IsSuccess()) co_return *defaultAvatarSprite_;
  // An answer that is no picture is the caller's to hear of.
  const Sprite picture = Sprite::Decode(std::move(answer->response->body));
  if (!picture) throw std::runtime_error("The picture cannot be read");
  co_return picture;
}

void UsersAvatarController::ClearPartnerSprite(const Sprite& sprite) {
  // The default avatar is shared by every view that has no picture, so it is left alone when a
  // caller hands it back.
  if (sprite != *defaultAvatarSprite_) sprite.Release();
}

}  // namespace zedivi::users
