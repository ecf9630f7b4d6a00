#pragma once

#include <map>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "engine/rx/subject.h"
#include "foundation/config/setting_keys.h"
#include "foundation/streams/controller.h"
#include "users/avatars/avatar_catalogs.h"
#include "users/avatars/picture_downloader.h"
#include "users/users_information_service.h"

namespace zedivi::users {

/// The id of the picture of a player who has none.
inline constexpr char kDefaultAvatarSprite[] = "DefaultAvatarSprite";

/// The bounded cache of avatars and frames, kept in step with the users' records.
class UsersAvatarController final : public AbstractController,
                                    public Implements<IUsersAvatarService, IAvatarSpriteInfoStream> {
 public:
  static constexpr size_t MaxAvatarCacheSize = 50;

  Sprite GetUserAvatar(const std::string& uid) override;
  AvatarSpriteInfoPtr GetUserAvatarInfo(const std::string& uid) override;
  void SetUserAvatar(const std::string& uid, Sprite sprite) override;
  void SetUserAvatar(const std::string& uid, const std::string& avatarId) override;
  void UnloadAllAvatar() override;
  void InitializeOnline(const std::string& url, const std::string& avatarVersion,
                        const std::string& framesVersion) override;
  void InitializeOffline() override;
  Task<AvatarSpriteInfoPtr> GetUserAvatarTask(std::string uid, CancellationToken token) override;
  Task<std::pair<bool, Sprite>> GetUserPartnerAvatar(std::string uid, CancellationToken token) override;
  Task<Sprite> GetFacebookAvatar(std::string url) override;
  Task<std::vector<AvatarCategoryJson>> GetCustomAvatarConfig(CancellationToken token) override;
  Task<std::vector<FrameCategoryJson>> GetCustomFrameConfig(CancellationToken token) override;
  void ClearPartnerSprite(const Sprite& sprite) override;
  std::string GetFrameKeyFromId(int frameId) const override { return catalogs_.GetFrameKeyFromId(frameId); }
  rx_detail::Source Untyped() const override { return avatarSpriteUpdate_.Untyped(); }

 private:
  void InitializeController() override;
  /// Loads the catalogs from the roots, without waiting for them.
  void InitCatalog();
  bool CanFetch(const std::string& uid) const { return !uid.empty() && config_->GetBoolean(kOnlineModeKey); }
  /// The cached entry, marked as just used; or null.
  AvatarSpriteInfoPtr Touch(const std::string& uid);
  AvatarSpriteInfoPtr Placeholder(const std::string& uid);
  AvatarSpriteInfoPtr Placeholder(const UserInformation& user) const;
  void AddAndLaunch(const std::string& uid, Sprite sprite);
  /// Fetches the user's avatar and frame once the user's record is there: at once, or as the record comes.
  Task<> LaunchAvatarAndFrameRequest(std::string uid, CancellationToken token);
  /// The same, for the user's record as the users' cache gave it.
  Task<> RequestWhenKnown(UserInformationPtr user, CancellationToken token);
  /// Fetches both for a user whose record is there; the entry's own loads stop with the token too.
  Task<> LaunchAvatarAndFrameRequest(UserInformationPtr user, CancellationToken token);
  void UpdateIfNeeded(const UserInformationPtr& userInfo, const AvatarSpriteInfoPtr& avatarInfos);
  /// Loads the entry's avatar, its frame or both, and publishes it complete.
  Task<> Load(UserInformation userInfo, AvatarSpriteInfoPtr entry, bool avatar, bool frame, CancellationToken token);
  Task<Result<Sprite>> AvatarGeneralRequest(UserInformation userInfo, Sprite current, CancellationToken token);
  /// The picture at an address that a feature already has, or the default one when the answer is a failure.
  Task<Sprite> PostFacebookAvatarRequest(std::string url, CancellationToken token);
  /// The custom avatar that the user's record names once it is there.
  Task<Result<Sprite>> PostCustomAvatarRequest(std::string uid, CancellationToken token);
  /// The custom avatar that this record names.
  static Task<Result<Sprite>> PostCustomAvatarRequest(const UserInformation& userInfo, CancellationToken token);
  void CheckAvatarsListLimit();
  void RemoveAndDestroyAvatar(std::string id);
  void ReleaseAvatar(AvatarSpriteInfo& avatarSpriteInfo) const;
  static void ReleaseFrame(AvatarSpriteInfo& avatarSpriteInfo);

  Inject<IUsersInformationService> usersInformationService_;
  Inject<ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<AbstractConfigAsset> config_;
  Inject<Sprite> defaultAvatarSprite_{kDefaultAvatarSprite};
  AvatarCatalogs catalogs_;
  PictureDownloader pictures_;
  /// By id, in one table: a map's node for each of the fifty took twice the memory.
  boost::unordered_flat_map<CompactText, AvatarSpriteInfoPtr, TextKey, TextKey> avatarsList_;
  Subject<AvatarSpriteInfoPtr> avatarSpriteUpdate_;
  /// The users whose fetch waits for their record: asking again adds no second wait. A long list asks for thousands
  /// at once, so an id is kept in its slot, and the emptied set gives its storage back.
  boost::unordered_flat_set<CompactText, TextKey, TextKey> uidToRequest_;
};

}  // namespace zedivi::users
