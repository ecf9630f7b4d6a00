#pragma once

#include <map>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/sign_in_contracts.h"
#include "users/avatars/catalog_records.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"

namespace zedivi::users {

/// The id of the picture of a player who has none.
inline constexpr char kDefaultAvatarSprite[] = "DefaultAvatarSprite";

/// The ways of fetching a player's picture at a sign-in partner.
enum class ImageLoadingType { None = 0, WithServerUrl = 1, WithAccessToken = 2, WithoutAccessToken = 3 };

/// The bounded cache of avatars and frames, kept in step with the users' records.
class UsersAvatarController final : public AbstractController,
                                    public Implements<IUsersAvatarService, IAvatarSpriteInfoStream> {
 public:
  static constexpr size_t MaxAvatarCacheSize = 50;
  // Where the catalogs lie below the server's address, and the keys of their documents.
  static constexpr char PLATEFORM_KEY[] = "Android";
  static constexpr char CustomAvatarRemoteFolder[] = "custom-avatars";
  static constexpr char CustomFrameRomeFolder[] = "custom-frames";
  // The preferences that keep the roots for an offline start.
  static constexpr char RemoteAvatarPref[] = "AvatarRemotePath";
  static constexpr char RemoteFramePref[] = "FrameRemotePath";
  static constexpr char AvatarConfig[] = "AvatarConfig";
  static constexpr char FrameConfig[] = "FramesConfig";
  /// No asset server is known before the first online start: a catalog under this address fails at once.
  static constexpr const char* kDefaultAddress = "";

  Sprite GetUserAvatar(const std::string& uid) override;
  AvatarSpriteInfoPtr GetUserAvatarInfo(const std::string& uid) override;
  void SetUserAvatar(const std::string& uid, Sprite sprite) override;
  void SetUserAvatar(const std::string& uid, const std::string& avatarId) override;
  void UnloadAllAvatar() override;
  void InitializeOnline(const std::string& baseUrl, const std::string& avatarVersion,
                        const std::string& framesVersion) override;
  void InitializeOffline() override;
  Task<AvatarSpriteInfoPtr> GetUserAvatarTask(std::string uid, CancellationToken token) override;
  Task<std::pair<bool, Sprite>> GetUserPartnerAvatar(std::string uid, CancellationToken token) override;
  Task<Sprite> GetFacebookAvatar(std::string url) override;
  Task<std::vector<AvatarCategoryJson>> GetCustomAvatarConfig(CancellationToken token) override;
  Task<std::vector<FrameCategoryJson>> GetCustomFrameConfig(CancellationToken token) override;
  void ClearPartnerSprite(const Sprite& sprite) override;
  std::string GetFrameKeyFromId(int frameId) const override;
  rx_detail::Source Untyped() const override { return avatarSpriteUpdate_.Untyped(); }

 private:
  void InitializeController() override;
  /// Loads both catalogs from the roots, empties the cache, then reads their documents.
  Task<> InitCatalog(CancellationToken token);
  /// Fails at once for an empty address.
  Task<bool> LoadRemoteCatalog(std::string catalogAddress, CancellationToken token);
  /// None for an empty address, or a document that cannot be loaded or read.
  template <class Document>
  static Task<Document> LoadRemoteConfig(std::string configAddress, CancellationToken token);
  bool CanFetch(const std::string& uid) const { return !uid.empty() && config_->GetBoolean(kOnlineModeKey); }
  /// The cached entry, or null.
  AvatarSpriteInfoPtr Cached(const std::string& uid) const;
  /// The cached entry, marked as just used; or null.
  AvatarSpriteInfoPtr Touch(const std::string& uid);
  AvatarSpriteInfoPtr Placeholder(const std::string& uid);
  AvatarSpriteInfoPtr Placeholder(const UserInformation& user) const;
  void AddAndLaunch(const std::string& uid, Sprite sprite);
  /// Waits for the user's record, then fetches the user's avatar and frame.
  Task<> LaunchAvatarAndFrameRequest(std::string uid, CancellationToken token);
  /// Fetches both for a user whose record is there, or once it comes; the entry's own loads stop with the token too.
  Task<> LaunchAvatarAndFrameRequest(UserInformationPtr user, CancellationToken token);
  void UpdateIfNeeded(const UserInformationPtr& userInfo, const AvatarSpriteInfoPtr& avatarInfos);
  /// Loads the entry's avatar, its frame or both, and publishes it complete.
  Task<> Load(UserInformation userInfo, AvatarSpriteInfoPtr entry, bool avatar, bool frame, CancellationToken token);
  Task<Result<Sprite>> AvatarGeneralRequest(UserInformation userInfo, Sprite current, CancellationToken token);
  /// The picture at an address that a feature already has, or the default one when the answer is a failure.
  Task<Sprite> PostFacebookAvatarRequest(std::string url, CancellationToken token);
  /// Waits for the player's record, then asks for the custom avatar that it names.
  Task<Result<Sprite>> PostCustomAvatarRequest(std::string uid, CancellationToken token);
  static Task<Result<Sprite>> PostCustomAvatarRequest(const UserInformation& userInfo, CancellationToken token);
  /// The sprite of that key in the catalogs, held until `ReleaseAvatar` or `ReleaseFrame` gives it back. A failed
  /// load is given up and is the error; a cancelled one throws.
  static Task<Result<Sprite>> LoadRemoteAsset(std::string address, CancellationToken token);
  static Task<Result<Sprite>> LoadRemoteSprite(std::string address, CancellationToken token) {
    return LoadRemoteAsset(std::move(address), std::move(token));
  }
  /// The picture that a player has at a sign-in partner.
  Task<Result<Sprite>> PostUrlAvatarRequest(const UserInformation& userInfo, bool isCurrentUser,
                                            CancellationToken token) const;
  /// The server's address, then Facebook's with the session's token, then without: the first that works.
  Task<Result<Sprite>> TryTripleRequest(std::string imageURL, std::string fbId, bool textureReadable,
                                        CancellationToken token) const;
  /// One GET, decoded; cancelling it is an error of the cancellation's kind, and no error holds the address. A
  /// readable picture keeps its pixels at hand; any other keeps only its file, which is decoded as it is drawn.
  Task<Result<Sprite>> TryRequest(std::string imageURL, std::string fbId, ImageLoadingType loadingType,
                                  bool textureReadable, CancellationToken token) const;
  /// The address to fetch; throws when that way is closed.
  std::string CreateAvatarRequest(const std::string& urlImage, const std::string& fbId,
                                  ImageLoadingType loadingType) const;
  std::string GetFacebookPictureUrl(const std::string& userFbId) const;
  /// Caches a new entry, last in the cache's order.
  AvatarSpriteInfoPtr AddToCache(AvatarSpriteInfoPtr entry);
  void CheckAvatarsListLimit();
  void RemoveAndDestroyAvatar(std::string id);
  /// Destroys a downloaded picture, or gives a custom one back to the catalogs; the default one stays.
  void ReleaseAvatar(AvatarSpriteInfo& avatarSpriteInfo) const;
  static void ReleaseFrame(AvatarSpriteInfo& avatarSpriteInfo);

  Inject<IUsersInformationService> usersInformationService_;
  Inject<ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<AbstractConfigAsset> config_;
  Inject<signin::IFacebookWrapperAPI> facebookWrapperAPI;
  Inject<signin::IActiveLoginsService> activeLoginsService;
  Inject<Sprite> defaultAvatarSprite_{kDefaultAvatarSprite};
  /// The last load of the catalogs has ended, well or not.
  bool catalogInit = false;
  // Empty for a catalog that failed.
  AvatarConfigJson avatarsConfig;
  FrameAssetsConfigJson frameAssetsConfigJson;
  std::string version = "0.3.0";
  std::string frameVersion = "1.0.0";
  /// The roots of the avatar and the frame catalogs.
  std::string RemoteLoadingAddress = kDefaultAddress;
  std::string RemoteLoadingAddressFrame = kDefaultAddress;
  /// By id, in one table: a map's node for each of the fifty took twice the memory.
  boost::unordered_flat_map<CompactText, AvatarSpriteInfoPtr, TextKey, TextKey> avatarsList_;
  /// The cached ids in the order in which they came in.
  std::vector<CompactText> cacheOrder_;
  Subject<AvatarSpriteInfoPtr> avatarSpriteUpdate_;
  /// The users whose fetch waits for their record: asking again adds no second wait. A long list asks for thousands
  /// at once, so an id is kept in its slot, and the emptied set gives its storage back.
  boost::unordered_flat_set<CompactText, TextKey, TextKey> uidToRequest_;
};

}  // namespace zedivi::users
