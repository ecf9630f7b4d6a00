#pragma once

#include "engine/async/task.h"
#include "users/avatars/catalog_records.h"

namespace zedivi::users {

/// The remote catalogs of custom avatars and of frames, with their configuration documents.
class AvatarCatalogs {
 public:
  // Where the catalogs lie below the server's address, and the keys of their documents.
  static constexpr char CustomAvatarRemoteFolder[] = "custom-avatars";
  static constexpr char CustomFrameRomeFolder[] = "custom-frames";
  static constexpr char PLATEFORM_KEY[] = "Android";
  static constexpr char AvatarConfig[] = "AvatarConfig";
  static constexpr char FrameConfig[] = "FramesConfig";
  // The preferences that keep the roots for an offline start.
  static constexpr char RemoteAvatarPref[] = "AvatarRemotePath";
  static constexpr char RemoteFramePref[] = "FrameRemotePath";

  /// Works out where the catalogs are, and keeps that in the preferences. An empty version leaves the last one.
  void StoreRoots(const std::string& baseUrl, const std::string& avatarVersion, const std::string& frameVersion);
  /// Takes the roots that the last online start kept, or the default address where none was kept.
  void ReadStoredRoots();
  /// Loads both from the roots. `onCatalogsIn` runs before their documents are read.
  Task<> InitCatalog(Action onCatalogsIn);

  /// No asset server is known before the first online start: a catalog under this address fails at once.
  static constexpr const char* kDefaultAddress = "";
  /// The roots of the avatar and the frame catalogs.
  std::string RemoteLoadingAddress = kDefaultAddress;
  std::string RemoteLoadingAddressFrame = kDefaultAddress;

  /// The last load has ended, well or not.
  bool IsLoaded() const { return catalogInit_; }
  std::string GetFrameKeyFromId(int id) const;

  // Empty for a catalog that failed.
  AvatarConfigJson avatarsConfig;
  FrameAssetsConfigJson frameAssetsConfigJson;

 private:
  std::string version_ = "0.3.0";
  std::string frameVersion_ = "1.0.0";
  bool catalogInit_ = false;
};

}  // namespace zedivi::users
