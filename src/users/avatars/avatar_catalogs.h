#pragma once

#include "engine/async/task.h"
#include "users/avatars/catalog_records.h"

namespace zedivi::users {

/// The remote catalogs of custom avatars and of frames, with their configuration documents.
class AvatarCatalogs {
 public:
  /// Works out where the catalogs are, and keeps that in the preferences. An empty version leaves the last one.
  void StoreRoots(const std::string& baseUrl, const std::string& avatarVersion, const std::string& frameVersion);
  /// Loads both from the stored roots. `onCatalogsIn` runs before their documents are read.
  Task<> InitCatalog(Action onCatalogsIn);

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
