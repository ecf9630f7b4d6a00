#pragma once

#include "engine/di/inject.h"
#include "foundation/config/config_asset.h"
#include "foundation/result/result.h"
#include "users/avatars/users_avatar_service.h"

namespace zedivi::users {

/// One GET, decoded. Cancelling is an error like any other, and no error holds the address. A readable picture keeps
/// its pixels at hand; any other keeps only its file, which is decoded as it is drawn.
Task<Result<Sprite>> DownloadPicture(std::string url, bool textureReadable, CancellationToken token);

enum class ImageLoadingType { None = 0, WithServerUrl = 1, WithAccessToken = 2, WithoutAccessToken = 3 };

/// Fetches the picture that a player has at a sign-in partner.
class PictureDownloader {
 public:
  Task<Result<Sprite>> PostUrlAvatarRequest(const UserInformation& userInfo, bool isCurrentUser,
                                            CancellationToken token) const;
  /// The server's address, then Facebook's with the session's token, then without: the first that works.
  Task<Result<Sprite>> TryTripleRequest(std::string imageURL, std::string fbId, bool textureReadable,
                                        CancellationToken token) const;

 private:
  Task<Result<Sprite>> TryRequest(std::string imageURL, std::string fbId, ImageLoadingType loadingType,
                                  bool textureReadable, CancellationToken token) const;
  /// The address to fetch; throws when that way is closed.
  std::string CreateAvatarRequest(const std::string& urlImage, const std::string& fbId,
                                  ImageLoadingType loadingType) const;
  std::string GetFacebookPictureUrl(const std::string& userFbId) const;

  Inject<AbstractConfigAsset> config_;
  InjectOptional<IFacebookPictureAccess> facebook_;
};

}  // namespace zedivi::users
