#pragma once

#include <map>
#include <variant>

#include "engine/anim/clip.h"
#include "engine/assets/bundle.h"
#include "engine/async/task.h"
#include "engine/io/json.h"
#include "engine/rx/observable.h"
#include "foundation/result/result.h"

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::shell {

/// A skin's download has ended, well or not, or none was needed.
struct UpdateAssetsSignal {
  int UpdatedBundle = 0;
};

struct SkinDownloadProgressSignal {
  /// From 0 to 1.
  float Progress = 0;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;
/// Tried in order as "name_variant", before the plain name.
using Variants = std::vector<std::string>;

/// The current skin. What a skin lacks comes from the default one, which is built in: "DefaultSkin/" and, for pictures
/// and sounds, the game's own under their usual names.
class IAssetsManager {
 public:
  static constexpr int DEFAULT_SKIN_ID = 1;
  static constexpr int SKIN_ID_PRIME_TIME = 6;

  virtual ~IAssetsManager() = default;

  virtual int CurrentIdSkin() const = 0;
  /// Back to the default skin, with nothing loaded or loading.
  virtual void Reset() = 0;
  /// Signals before it returns when no download is needed.
  virtual void LoadMainSkinBundle() = 0;
  virtual void SetCurrentSkinInformation(int infos, bool reload) = 0;
  virtual void SetCurrentSkinInformation(int infos, uint32_t version, bool reload) = 0;
  virtual bool IsSkinDefaultOrLoadingAnother() const = 0;
  static bool IsSkinPrimeTime(int toCompare) { return toCompare == SKIN_ID_PRIME_TIME; }
  bool IsSkinPrimeTime() const { return IsSkinPrimeTime(CurrentIdSkin()); }

  // `M` is `Sprite`, `SoundClip`, `TextAsset` or `AnimationClipPtr`.
  template <class M>
  Result<M, KeyNotFoundException> GetAssetOrDefault(int bundle, const std::string& name);
  template <class M>
  Result<M, KeyNotFoundException> GetWithVariant(int bundle, const std::string& name, const Variants& variant) {
    for (const auto& suffix : variant) {
      if (auto found = GetAssetOrDefault<M>(bundle, name + '_' + suffix); found.IsOk()) return found;
    }
    return GetAssetOrDefault<M>(bundle, name);
  }
  template <class M>
  Result<M, KeyNotFoundException> GetCurrentSkin(const std::string& parameterName) {
    return GetAssetOrDefault<M>(CurrentIdSkin(), parameterName);
  }
  template <class M>
  Result<M, KeyNotFoundException> GetCurrentSkinWithOrWithoutSuffix(const std::string& name, const Variants& suffix) {
    return GetWithVariant<M>(CurrentIdSkin(), name, suffix);
  }

  // Null for an absent parameter. A skin's file replaces the default one as a whole.
  virtual Json GetSkinParameter(int idSkin, const std::string& parameterName) = 0;
  Json GetSkinParameterWithVariant(int idSkin, const std::string& parameterName, const Variants& variant);
  Json GetCurrentSkinParameter(const std::string& name) { return GetSkinParameter(CurrentIdSkin(), name); }
  Json GetCurrentSkinParameterWithVariant(const std::string& name, const Variants& variant) {
    return GetSkinParameterWithVariant(CurrentIdSkin(), name, variant);
  }

 protected:
  template <class M>
  using Found = Result<M, KeyNotFoundException>;
  /// Asks the skin's bundle each time.
  template <class M>
  Found<M> GetAssetFromRemote(int bundle, const std::string& name) const;
  /// From the built-in default skin, once for each name.
  template <class M>
  Found<M> GetAssetFromDefault(const std::string& name);

  /// Null for a skin that is not loaded.
  virtual Bundle* BundleOf(int idSkin) const = 0;

 private:
  /// What the default skin has given, by name alone: a name asked as another kind is loaded again in its place.
  std::map<std::string, std::variant<Sprite, SoundClip, TextAsset, AnimationClipPtr>> localAssetsByName_;
};

/// Binds `IAssetsManager`, an `IObservable` of each of the two signals, and the emoticons' converter.
struct AssetsInstaller {
  static void InstallBindings(Container& project);
};

}  // namespace zedivi::shell
