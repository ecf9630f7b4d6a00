/*
 * Locates and loads the remote catalogs of avatars and frames, then reads their configuration
 * documents. StoreRoots or ReadStoredRoots sets the two root addresses, and has to run before
 * InitCatalog, which loads from them. Avatars and frames are loaded side by side, and
 * GetFrameKeyFromId then searches the frames' document.
 */
#include "users/avatars/avatar_catalogs.h"

#include "engine/assets/remote_assets.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "engine/io/url.h"

namespace zedivi::users {
namespace {

/// Fails at once under the default address, which names no server.
Task<bool> LoadRemoteCatalog(std::string root, std::string file) {
  if (root.empty()) co_return false;
  // An AssetError becomes a plain false, so the failure of one catalog does not disturb the
  // other's load.
  try {
    co_await TheRemoteAssets().LoadCatalog(JoinUrl({root, file}));
    co_return true;
  } catch (const AssetError& error) {
    if constexpr (kDebugBuild) LogError("#Avatars# - {}", error.what());
    co_return false;
  }
}

template <class Document>
Task<Document> LoadRemoteConfig(bool catalogLoaded, std::string configAddress) {
  // The document is asked for only once its catalog is in. A failed load and unreadable JSON also
  // end as an empty document, so readers cannot tell these cases apart.
  if (!catalogLoaded) co_return Document();
  const auto text = TheRemoteAssets().Load<TextAsset>(configAddress);
  co_await text.Wait();
  co_return text.Succeeded() ? TryReadJson<Document>(text.Value().text).value_or(Document()) : Document();
}

}  // namespace

void AvatarCatalogs::StoreRoots(const std::string& baseUrl, const std::string& avatarVersion,
                                const std::string& frameVersion) {
  if (!avatarVersion.empty()) version_ = avatarVersion;
  if (!frameVersion.empty()) frameVersion_ = frameVersion;
  // With the initial version, the avatar root is the base address followed by custom-avatars,
  // 0.3.0 and Android. The preferences keep the finished addresses, not the versions.
  RemoteLoadingAddress = JoinUrl({baseUrl, CustomAvatarRemoteFolder, version_, PLATEFORM_KEY});
  RemoteLoadingAddressFrame = JoinUrl({baseUrl, CustomFrameRomeFolder, frameVersion_, PLATEFORM_KEY});
  Prefs().SetString(RemoteAvatarPref, RemoteLoadingAddress);
  Prefs().SetString(RemoteFramePref, RemoteLoadingAddressFrame);
  Prefs().Save();
  LogDebug("#Avatars# - Address Avatars:\n{}", RemoteLoadingAddress);
  LogDebug("#Avatars# - Address Frames:\n{}", RemoteLoadingAddressFrame);
}

void AvatarCatalogs::ReadStoredRoots() {
  RemoteLoadingAddress = Prefs().GetString(RemoteAvatarPref, kDefaultAddress);
  RemoteLoadingAddressFrame = Prefs().GetString(RemoteFramePref, kDefaultAddress);
}

Task<> AvatarCatalogs::InitCatalog(Action onCatalogsIn) {
  // Stays false until both documents are assigned, so IsLoaded also turns false during a reload.
  catalogInit_ = false;
  const auto [hasAvatars, hasFrames] =
      co_await WhenAll(LoadRemoteCatalog(RemoteLoadingAddress, "catalog_default.json"),
                       LoadRemoteCatalog(RemoteLoadingAddressFrame, "catalog_frames_default.json"));
  // Runs even if both catalogs failed. On a reload, the earlier documents are still in place at
  // this point.
  onCatalogsIn();
  std::tie(avatarsConfig, frameAssetsConfigJson) =
      co_await WhenAll(LoadRemoteConfig<AvatarConfigJson>(hasAvatars, AvatarConfig),
                       LoadRemoteConfig<FrameAssetsConfigJson>(hasFrames, FrameConfig));
  catalogInit_ = true;
}

std::string AvatarCatalogs::GetFrameKeyFromId(int id) const {
  const auto& frames = frameAssetsConfigJson.FramesAssets;
  // An unknown id gives an empty key; among duplicates, the first entry wins.
  const auto frame = std::ranges::find(frames, id, &FrameAssetJson::Id);
  return frame == frames.end() ? "" : frame->Key;
}

}  // namespace zedivi::users
