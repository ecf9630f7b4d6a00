#pragma once

#include "engine/rx/observable.h"
#include "users/avatars/avatar_sprite_info.h"
#include "users/avatars/catalog_records.h"

namespace zedivi::users {

/// Every entry that is finished, changed or dropped. Views keep those of their own user.
using IAvatarSpriteInfoStream = IObservable<AvatarSpriteInfoPtr>;

/// The players' avatars and frames, by user id.
struct IUsersAvatarService {
  virtual ~IUsersAvatarService() = default;

  // At once: what is cached, or the default avatar while the pictures load.
  virtual Sprite GetUserAvatar(const std::string& uid) = 0;
  virtual AvatarSpriteInfoPtr GetUserAvatarInfo(const std::string& uid) = 0;

  virtual void SetUserAvatar(const std::string& uid, Sprite sprite) = 0;
  virtual void SetUserAvatar(const std::string& uid, const std::string& avatarId) = 0;
  virtual void UnloadAllAvatar() = 0;

  /// Loads the two catalogs from the asset server, and remembers where they are for an offline start.
  virtual void InitializeOnline(const std::string& baseUrl, const std::string& avatarVersion,
                                const std::string& frameVersion) = 0;
  virtual void InitializeOffline() = 0;

  /// Once the entry is complete; offline, at once.
  virtual Task<AvatarSpriteInfoPtr> GetUserAvatarTask(std::string uid, CancellationToken token) = 0;
  /// The player's picture at a sign-in partner, with false, to be freed with `ClearPartnerSprite`; or, with true, the
  /// shared default one.
  virtual Task<std::pair<bool, Sprite>> GetUserPartnerAvatar(std::string uid, CancellationToken token) = 0;
  virtual Task<Sprite> GetFacebookAvatar(std::string url) = 0;
  // Once the catalogs have loaded; empty for one that failed.
  virtual Task<std::vector<AvatarCategoryJson>> GetCustomAvatarConfig(CancellationToken token) = 0;
  virtual Task<std::vector<FrameCategoryJson>> GetCustomFrameConfig(CancellationToken token) = 0;
  virtual void ClearPartnerSprite(const Sprite& sprite) = 0;
  /// Empty for an unknown frame.
  virtual std::string GetFrameKeyFromId(int frameId) const = 0;
};

}  // namespace zedivi::users
