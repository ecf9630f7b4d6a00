#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sound.h"
#include "engine/assets/sprite.h"
#include "engine/core/subscription.h"

// A bundle is a zip archive with one entry for each asset, named "<kind>/<name>". Those names are only ever keys: none
// becomes a path.

namespace zedivi::inline engine {

/// A bundle, a catalog or an asset that could not be had.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TextAsset {
  std::string name;
  std::string text;
};

/// The 128-bit hash of a bundle's bytes.
struct BundleHash {
  /// 32 hexadecimal digits; empty for no hash.
  std::string digits;

  static BundleHash Of(std::span<const uint8_t> bytes);
  bool IsValid() const { return !digits.empty(); }
  bool operator==(const BundleHash&) const = default;
};

/// The hashes of a set of bundles. It travels as an asset in a bundle of its own.
struct BundleManifest {
  static constexpr std::string_view kAssetName = "AssetBundleManifest";

  std::map<std::string, BundleHash> hashes;

  /// No hash for a bundle that it does not list.
  BundleHash HashOf(const std::string& bundleName) const;
};

/// Specialised for each type that a bundle can hold: its `kKind`, `Decode` (nothing when the bytes are not one), if
/// its copies share something that can be freed, `Release`, and if the game has its own of that type, `FindOwn`.
template <class T>
struct AssetType;

template <>
struct AssetType<Sprite> {
  static constexpr std::string_view kKind = "sprite";
  static std::optional<Sprite> Decode(std::vector<uint8_t> bytes, std::string name);
  static void Release(const Sprite& sprite) { sprite.Release(); }
  /// The game's own picture of that name, which is never released.
  static std::optional<Sprite> FindOwn(const std::string& name);
};

template <>
struct AssetType<SoundClip> {
  static constexpr std::string_view kKind = "sound";
  static std::optional<SoundClip> Decode(std::vector<uint8_t> bytes, std::string name);
};

template <>
struct AssetType<TextAsset> {
  static constexpr std::string_view kKind = "text";
  static std::optional<TextAsset> Decode(std::vector<uint8_t> bytes, std::string name);
};

template <>
struct AssetType<BundleManifest> {
  static constexpr std::string_view kKind = "manifest";
  static std::optional<BundleManifest> Decode(std::vector<uint8_t> bytes, std::string name);
};

/// A bundle in memory. What was loaded from it outlives it, unless it is unloaded.
class Bundle {
 public:
  /// Throws `AssetError` when the bytes are not a sound bundle, or would unpack to an unreasonable size.
  explicit Bundle(std::span<const uint8_t> bytes);

  /// The asset of that name and type, the same one each time.
  template <class T>
  std::optional<T> Load(std::string_view name);

  /// In name order.
  template <class T>
  std::vector<std::string> Names() const {
    return NamesOfKind(AssetType<T>::kKind);
  }

  /// Null when there is no such asset.
  const std::vector<uint8_t>* FindBytes(std::string_view kind, std::string_view name) const;

  /// Empties the bundle and releases every asset that was loaded from it.
  void Unload();

  /// Releases one loaded asset; a later `Load` reads it again.
  template <class T>
  void UnloadAsset(std::string_view name);

 private:
  struct Loaded {
    std::shared_ptr<void> asset;
    Action release;
  };

  std::vector<std::string> NamesOfKind(std::string_view kind) const;

  std::map<std::string, std::vector<uint8_t>> entries_;
  std::map<const void*, Loaded> loaded_;
};

template <class T>
std::optional<T> Bundle::Load(std::string_view name) {
  const std::vector<uint8_t>* bytes = FindBytes(AssetType<T>::kKind, name);
  if (!bytes) return std::nullopt;
  Loaded& loaded = loaded_[bytes];
  if (loaded.asset) return *static_cast<T*>(loaded.asset.get());
  std::optional<T> asset = AssetType<T>::Decode(*bytes, std::string(name));
  if (!asset) return std::nullopt;
  loaded.asset = std::make_shared<T>(*asset);
  if constexpr (requires { AssetType<T>::Release(*asset); })
    loaded.release = [asset] { AssetType<T>::Release(*asset); };
  return asset;
}

template <class T>
void Bundle::UnloadAsset(std::string_view name) {
  const std::vector<uint8_t>* bytes = FindBytes(AssetType<T>::kKind, name);
  if (!bytes) return;
  const auto loaded = loaded_.find(bytes);
  if (loaded == loaded_.end()) return;
  Action release = std::move(loaded->second.release);
  loaded_.erase(loaded);
  if (release) release();
}

}  // namespace zedivi::inline engine
