#pragma once

#include <string>
#include <vector>

// The configuration documents that the avatar and frame catalogs carry. Every key names an asset of its catalog.

namespace zedivi::users {

struct CustomisationIconConfig {
  struct Extent {
    float x = 0;
    float y = 0;

    void Fields(auto& field) { field("x", x)("y", y); }
  };

  /// A sample icon, for trying a catalog without its server.
  void DebugFrame() {
    Name = "Icon_human";
    Size = {34, 40};
  }

  std::string Name;
  Extent Size;

  void Fields(auto& field) { field("n", Name)("s", Size); }
};

struct AvatarCategoryJson {
  std::string Id;
  std::string Localization;
  std::vector<std::string> Keys;
  CustomisationIconConfig Icon;

  void Fields(auto& field) { field("id", Id)("l", Localization)("k", Keys)("i", Icon); }
};

struct AvatarConfigJson {
  std::vector<AvatarCategoryJson> Avatars;

  void Fields(auto& field) { field("a", Avatars); }
};

struct FrameAssetJson {
  int Id = 0;
  std::string Key;

  void Fields(auto& field) { field("id", Id)("k", Key); }
};

struct FrameCategoryJson {
  std::string Id;
  std::string Localization;
  CustomisationIconConfig Icon;

  void Fields(auto& field) { field("id", Id)("l", Localization)("i", Icon); }
};

struct FrameAssetsConfigJson {
  std::vector<FrameAssetJson> FramesAssets;
  std::vector<FrameCategoryJson> Categories;

  void Fields(auto& field) { field("f", FramesAssets)("c", Categories); }
};

}  // namespace zedivi::users
