/*
 * Gets a player's picture from the address in the player's record or from Facebook.
 * PostUrlAvatarRequest settles which ways are tried and whether the pixels must stay readable;
 * TryRequest turns one way into an address, and DownloadPicture fetches and decodes it.
 * CreateAvatarRequest throws when it can make no address and TryRequest catches that, so a closed
 * way and a failed download both reach the loop in TryTripleRequest as an error result.
 */
#include "users/avatars/picture_downloader.h"

#include "engine/async/waits.h"
#include "engine/io/culture.h"
#include "engine/io/http.h"
#include "engine/io/url.h"
#include "foundation/config/setting_keys.h"
#include "users/users_information_controller.h"

namespace zedivi::users {

Task<Result<Sprite>> DownloadPicture(std::string url, bool textureReadable, CancellationToken token) {
  const auto failure = [](const char* why) { return Result<Sprite>::Err(Exception(why)); };
  // A cancelled wait gives no answer at all, so `answer` is tested before anything in it is read.
  auto answer = co_await UnlessCanceled(SendHttp({.url = url}, token));
  if (!answer) co_return failure("Request avatar is cancelled");
  if (!answer->IsSuccess()) co_return failure("Request failed to get picture");
  auto& bytes = answer->response->body;
  if (std::ranges::equal(bytes | std::views::take(3), std::string_view("GIF"))) co_return failure("Texture is GIF");
  // The decoding reads every pixel: a picture cut short, or with a sound header over bad data, gives none.
  const Sprite picture = Sprite::Decode(std::move(bytes));
  if (!picture) co_return failure("The picture cannot be read");
  co_return Result<Sprite>::Ok(textureReadable ? Sprite::FromBitmap(picture.ReadPixels()) : picture);
}

Task<Result<Sprite>> PictureDownloader::PostUrlAvatarRequest(const UserInformation& userInfo, bool isCurrentUser,
                                                             CancellationToken token) const {
  // A player without an id gets an empty one, which GetFacebookPictureUrl refuses: both Facebook
  // ways then fail before a request is sent.
  const std::string fbId = userInfo.Fbid.value_or("");
  // The player's own picture is kept at hand: it is saved for the offline starts.
  if (isCurrentUser && !(facebook_ && facebook_->HasFacebookLogin(userInfo.UId))) {
    return TryRequest(userInfo.UrlImage, fbId, ImageLoadingType::WithServerUrl, true, token);
  }
  return TryTripleRequest(userInfo.UrlImage, fbId, isCurrentUser, token);
}

Task<Result<Sprite>> PictureDownloader::TryTripleRequest(std::string imageURL, std::string fbId, bool textureReadable,
                                                         CancellationToken token) const {
  using enum ImageLoadingType;
  Result<Sprite> picture;
  for (const auto way : {WithServerUrl, WithAccessToken, WithoutAccessToken}) {
    picture = co_await TryRequest(imageURL, fbId, way, textureReadable, token);
    // A cancelled download is an error too, so without the token's check the loop would go on to
    // the next way. When no way works, the last error is returned: with no address, no session and
    // no id, that is "No fbid".
    if (picture.IsOk() || token.IsCancellationRequested()) break;
  }
  co_return picture;
}

Task<Result<Sprite>> PictureDownloader::TryRequest(std::string imageURL, std::string fbId, ImageLoadingType loadingType,
                                                   bool textureReadable, CancellationToken token) const {
  const auto url = Attempt([&] { return CreateAvatarRequest(imageURL, fbId, loadingType); });
  if (url.IsOk()) return DownloadPicture(url.Value(), textureReadable, token);
  const Exception error =
      url.Error().Pointer() ? url.Error() : Exception("Impossible to unwrap result but error is null !");
  return TaskFromResult(Result<Sprite>::Err(error));
}

std::string PictureDownloader::CreateAvatarRequest(const std::string& urlImage, const std::string& fbId,
                                                   ImageLoadingType loadingType) const {
  switch (loadingType) {
    case ImageLoadingType::WithServerUrl:
      if (urlImage.empty()) throw std::invalid_argument("User url image is empty");
      return urlImage;
    case ImageLoadingType::WithAccessToken: {
      // No Facebook access and an access without a token come to the same here: this way is
      // closed.
      const auto accessToken = facebook_ ? facebook_->AccessToken() : std::nullopt;
      if (!accessToken) throw std::runtime_error("User is not facebook logged");
      const std::string url = GetFacebookPictureUrl(fbId);
      // The configured address may carry a query already: "a/b" goes on with "?access_token=",
      // "a/b?w=1" with "&access_token=".
      return url + (url.find('?') == url.npos ? '?' : '&') + "access_token=" + EscapeUrl(*accessToken);
    }
    case ImageLoadingType::WithoutAccessToken: return GetFacebookPictureUrl(fbId);
    default: throw std::out_of_range("Unknown loading type for avatar image");
  }
}

std::string PictureDownloader::GetFacebookPictureUrl(const std::string& userFbId) const {
  if (userFbId.empty()) throw std::invalid_argument("No fbid");
  const int size = WantedPictureSize(*config_);
  return FormatComposite(config_->GetStringRaw(kFBPicUrlKey), facebook_ ? facebook_->GraphApiVersion() : "",
                         EscapeUrl(userFbId), size, size);
}

}  // namespace zedivi::users
