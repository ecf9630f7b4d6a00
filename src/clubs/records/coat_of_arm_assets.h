#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

// The catalogue from which the editor composes a coat of arms: a shape, a pattern on it, and a symbol on top.

namespace zedivi::clubs {

namespace CoatOfArmHelpers {

inline constexpr std::string_view LayerShape = "_Layer1";
inline constexpr std::string_view LayerPattern = "_Layer2";
inline constexpr std::string_view LayerDecoration = "_Layer3";
inline constexpr std::array Layers = {LayerShape, LayerPattern, LayerDecoration};
/// Drawn over the three layers, in black.
inline constexpr std::string_view LayerBorder = "_LayerBorder";
/// After a layer's name, it names that layer's colours.
inline constexpr std::string_view LayerColor = "Color";
/// After a layer's name, it names the flag that clips the layers above it to this one.
inline constexpr std::string_view IsContainer = "IsContainer";

// Where the texture packs are: the asset server, then "coa/<version>/Android/<bundle>".
inline constexpr std::string_view KeyCoatOfArmAssetsPath = "AssetsAdress";
inline constexpr std::string_view KeyCoatOfArmPath = "coa";
inline constexpr std::string_view KeyPlateform = "Android";
/// The bundle that holds the hashes of the others.
inline constexpr std::string_view KeyManifest = "Android";
inline constexpr std::string_view KetAssetBundleManifest = "AssetBundleManifest";
/// Screens whose longer side is below it take the "sd" packs.
inline constexpr int MaxResolutionSd = 1920;
inline constexpr std::string_view EditorSubMenuShape = "EditorSubShape";
inline constexpr std::string_view EditorSubMenuColor = "EditorSubColor";

constexpr Color GetColorFromRGBCode(int rgb) { return Color::Hex(static_cast<uint32_t>(rgb)); }

}  // namespace CoatOfArmHelpers

/// Which bundle of a texture pack: the pictures for list rows, for large views, or for the editor's choices.
enum class CoatOfArmBundleType { Low = 1, High = 2, Editor = 3 };

/// A locked entry is paid for when a save uses it; an invisible one is left out of the editor.
enum class CoatOfArmAssetStatus { Unlocked = 1, Locked = 2, Invisible = 3 };

struct CoatOfArmAsset {
  enum class CoatOfArmsAssetType { Texture = 1, Color = 2 };

  virtual ~CoatOfArmAsset() = default;
  virtual CoatOfArmsAssetType GetAssetType() const = 0;
  virtual int GetPackId() const = 0;
  virtual int GetRgbCode() const = 0;
  Color GetColor() const { return CoatOfArmHelpers::GetColorFromRGBCode(GetRgbCode()); }

  int Id = 0;
  int ChipsPrice = 0;
  CoatOfArmAssetStatus Status{};

  void Fields(auto& field) { field("id", Id)("cp", ChipsPrice)("s", Status); }
};

using CoatOfArmAssetPtr = std::shared_ptr<const CoatOfArmAsset>;

struct CoatOfArmTexture final : CoatOfArmAsset {
  static constexpr int kUntinted = 0xFFFFFF;

  CoatOfArmTexture() = default;
  CoatOfArmTexture(int id, int chipsPrice, CoatOfArmAssetStatus status, int packId);

  CoatOfArmsAssetType GetAssetType() const override { return CoatOfArmsAssetType::Texture; }
  int GetPackId() const override { return pid; }
  int GetRgbCode() const override { return kUntinted; }

  int pid = 0;

  void Fields(auto& field) {
    CoatOfArmAsset::Fields(field);
    field("pid", pid);
  }
};

struct CoatOfArmColor final : CoatOfArmAsset {
  CoatOfArmsAssetType GetAssetType() const override { return CoatOfArmsAssetType::Color; }
  int GetPackId() const override { return 0; }
  int GetRgbCode() const override { return rgb; }

  int rgb = 0;

  void Fields(auto& field) {
    CoatOfArmAsset::Fields(field);
    field("rgb", rgb);
  }
};

/// Unlocked entries first, then the cheaper, then the lower id; a missing entry last.
struct CoatOfArmAssetComparer {
  static int Compare(const CoatOfArmAsset* x, const CoatOfArmAsset* y);
};

/// The editor's choice for one layer. Either half may be missing.
struct CoatOfArmEditedAsset {
  int TextureId() const { return AssetTexture ? AssetTexture->Id : 0; }
  int ColorId() const { return AssetColor ? AssetColor->Id : 0; }

  CoatOfArmAssetPtr AssetTexture;
  CoatOfArmAssetPtr AssetColor;
};

/// Shows a catalogue entry in one of the editor's pictures.
struct CoatOfArmEditorRequest {
  Ref<Image> ImageEditor;
  CoatOfArmAssetPtr AssetEditor;
};

/// By layer name.
using CoatOfArmEdit = std::map<std::string, CoatOfArmEditedAsset, std::less<>>;

struct CoatOfArmAssetsEditorList {
  std::vector<std::shared_ptr<CoatOfArmTexture>> Textures;
  std::vector<std::shared_ptr<CoatOfArmColor>> Colors;

  void Fields(auto& field) { field("t", Textures)("c", Colors); }
};

enum class CoatOfArmAssetsAnswerStatus { Success = 1, UnknownError = 99 };

struct GetCoatOfArmAssetsAnswer {
  /// "No pattern" and "no symbol".
  static CoatOfArmTexture EmptyAsset() { return {0, 0, CoatOfArmAssetStatus::Unlocked, 1}; }

  void SortAndAddEmptyToPatternsAndSymbolesAsset();

  CoatOfArmAssetsAnswerStatus Status = CoatOfArmAssetsAnswerStatus::UnknownError;
  CoatOfArmAssetsEditorList Shapes;
  CoatOfArmAssetsEditorList Patterns;
  CoatOfArmAssetsEditorList Symboles;

  void Fields(auto& field) { field("s", Status)("sh", Shapes)("pt", Patterns)("sy", Symboles); }
};

namespace CoatOfArmHelpers {

/// The textures of "_Layer1", or the colours of "_Layer1Color", and so on; nothing for any other name.
std::vector<CoatOfArmAssetPtr> GetAssetTabFromLayer(std::string_view name, const GetCoatOfArmAssetsAnswer& catalogue);

}  // namespace CoatOfArmHelpers

}  // namespace zedivi::clubs
