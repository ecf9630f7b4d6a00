#include "shell/skin/assets_manager.h"

#include <set>

#include "engine/assets/asset_file.h"
#include "engine/assets/bundle_download.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/skin_choice.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "shell/setting_keys.h"

namespace zedivi::shell {
namespace {

constexpr char SKIN_PARAMETERS[] = "SkinParameters";
constexpr const char* ASSET_BUNDLE_PATH_KEY = kAssetsAdressKey;
constexpr char DEFAULT_SKIN_PATH[] = "DefaultSkin/";
constexpr char PLATEFORM_KEY[] = "Android";
/// The manifest's place among the downloads, where skins take their ids.
constexpr int MANIFEST_ID = 0;

template <class Signal>
class SignalStream final : public Lifetime, public Subject<Signal> {};

/// Where each kind of asset is found, in a skin's bundle and in the game.
template <class M>
struct SkinAsset {
  static std::optional<M> From(Bundle& bundle, const std::string& name) { return bundle.Load<M>(name); }
  static std::optional<M> Default(const std::string& name);
};

template <class M>
std::optional<M> FindOwn(M (*find)(std::string_view), const std::string& name) {
  M found = find(DEFAULT_SKIN_PATH + name);
  if (!found) found = find(name);
  return found ? std::optional(found) : std::nullopt;
}

template <>
std::optional<Sprite> SkinAsset<Sprite>::Default(const std::string& name) {
  return FindOwn(FindSprite, name);
}

template <>
std::optional<SoundClip> SkinAsset<SoundClip>::Default(const std::string& name) {
  return FindOwn(FindSound, name);
}

template <>
std::optional<TextAsset> SkinAsset<TextAsset>::Default(const std::string& name) {
  const auto file = FindAssetFile("DefaultSkin", name, ".json");
  return file ? std::optional(TextAsset{name, ReadTextFile(*file)}) : std::nullopt;
}

/// A clip travels as a text.
template <>
struct SkinAsset<AnimationClipPtr> {
  static std::optional<AnimationClipPtr> From(Bundle& bundle, const std::string& name) {
    return Parse(bundle.Load<TextAsset>(name));
  }
  static std::optional<AnimationClipPtr> Default(const std::string& name) {
    return Parse(SkinAsset<TextAsset>::Default(name));
  }
  /// One text always gives the same clip, so that an animator can tell when nothing has changed.
  static std::optional<AnimationClipPtr> Parse(const std::optional<TextAsset>& asset) {
    struct ParsedClips : std::map<std::string, std::optional<AnimationClipPtr>> {};
    if (!asset) return std::nullopt;
    auto& clip = Global<ParsedClips>()[asset->text];
    if (!clip) Guarded([&] { clip = std::make_shared<AnimationClip>(AnimationClip::Parse(Json::Parse(asset->text))); });
    return clip;
  }
};

class AssetsManager final : public AbstractController, public Implements<IAssetsManager, ISkinChoice> {
 public:
  int CurrentIdSkin() const override { return infoSkin_; }
  bool IsSkinDefaultOrLoadingAnother() const override { return infoSkin_ == DEFAULT_SKIN_ID || !loading_.empty(); }

  void Reset() override {
    infoSkin_ = DEFAULT_SKIN_ID;
    versionSkin_ = 0;
    downloads_.Renew();
    loading_.clear();
    manifest_.reset();
    manifestState_ = ManifestState::Unasked;
    for (const auto& [id, bundle] : remoteAssetBundle_) bundle->Unload();
    remoteAssetBundle_.clear();
    parsedSkinParameters_.clear();
  }

  void SetCurrentSkinInformation(int infos, bool reload) override {
    SetCurrentSkinInformation(infos, versionSkin_, reload);
  }

  void SetCurrentSkinInformation(int infos, uint32_t version, bool reload) override {
    if (version != versionSkin_) Reset();
    versionSkin_ = version;
    if (std::exchange(infoSkin_, infos) != infos && reload) LoadMainSkinBundle();
  }

  void LoadMainSkinBundle() override {
    if (infoSkin_ <= DEFAULT_SKIN_ID) progress_->OnNext({1});
    if (infoSkin_ <= DEFAULT_SKIN_ID || BundleOf(infoSkin_)) return updates_->OnNext({infoSkin_});
    if (loading_.insert(infoSkin_).second) LoadBundle(infoSkin_).Forget(downloads_);
  }

  Json GetSkinParameter(int idSkin, const std::string& parameterName) override {
    if (!BundleOf(idSkin)) idSkin = DEFAULT_SKIN_ID;
    auto [entry, isNew] = parsedSkinParameters_.try_emplace(idSkin);
    if (isNew) {
      const auto file = GetAssetOrDefault<TextAsset>(idSkin, SKIN_PARAMETERS);
      if (file.IsErr()) LogError("Skin parameters not Found !");
      if (file.IsOk()) entry->second = Json::TryParse(file.Value().text).value_or(Json());
    }
    return entry->second[parameterName];
  }

 private:
  enum class ManifestState { Unasked, Loading, Settled };

  void InitializeController() override {}

  Bundle* BundleOf(int idSkin) const override {
    const auto found = remoteAssetBundle_.find(idSkin);
    return found == remoteAssetBundle_.end() ? nullptr : found->second.get();
  }

  std::string GetAssetsServerURL() const {
    const std::string version = versionSkin_ == 0 ? "" : fmt::format("{}/", versionSkin_);
    return fmt::format("{}skin/{}{}/", MainConfig().GetString(ASSET_BUNDLE_PATH_KEY), version, PLATEFORM_KEY);
  }

  Task<std::shared_ptr<Bundle>> Download(const std::string& name, BundleHash hash) {
    BundleRequest request{.url = GetAssetsServerURL() + name, .hash = hash};
    if (!hash.IsValid()) request.version = versionSkin_;
    return DownloadBundle(std::move(request), downloads_.Token(), [this](float done) { progress_->OnNext({done}); });
  }

  Task<> LoadManifest() {
    if (manifestState_ == ManifestState::Unasked) {
      manifestState_ = ManifestState::Loading;
      try {
        manifest_ = (co_await Download(PLATEFORM_KEY, {}))->Load<BundleManifest>(BundleManifest::kAssetName);
        if (manifest_) LogDebug("Asset bundle manifest loaded {0}", MANIFEST_ID);
      } catch (const AssetError& error) {
        LogError("Error loading asset manifest: {}", error.what());
      }
      manifestState_ = ManifestState::Settled;
    }
    co_await WaitUntil([this] { return manifestState_ == ManifestState::Settled; });
  }

  Task<> LoadBundle(int key) {
    co_await LoadManifest();
    const std::string name = fmt::format("{}.skin", key);
    try {
      auto bundle = co_await Download(name, manifest_ ? manifest_->HashOf(name) : BundleHash());
      remoteAssetBundle_[key] = std::move(bundle);
      LogDebug("Loading asset bundle {} complete", key);
    } catch (const AssetError& error) {
      if (infoSkin_ == key) infoSkin_ = DEFAULT_SKIN_ID;
      LogError("Error loading asset bundle : {}", error.what());
    }
    loading_.erase(key);
    progress_->OnNext({1});
    updates_->OnNext({key});
  }

  Inject<SignalStream<UpdateAssetsSignal>> updates_;
  Inject<SignalStream<SkinDownloadProgressSignal>> progress_;
  int infoSkin_ = DEFAULT_SKIN_ID;
  uint32_t versionSkin_ = 0;
  std::optional<BundleManifest> manifest_;
  ManifestState manifestState_ = ManifestState::Unasked;
  std::set<int> loading_;
  std::map<int, std::shared_ptr<Bundle>> remoteAssetBundle_;
  std::map<int, Json> parsedSkinParameters_;
  Lifetime downloads_;
};

}  // namespace

template <class M>
Result<M, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int bundle, const std::string& name) {
  using Found = Result<M, KeyNotFoundException>;
  Bundle* loaded = BundleOf(bundle);
  std::optional<M> asset = loaded ? SkinAsset<M>::From(*loaded, name) : std::nullopt;
  if (!asset) asset = SkinAsset<M>::Default(name);
  return asset ? Found::Ok(*asset) : Found::Err(KeyNotFoundException("No default asset with name \"" + name + '"'));
}

template Result<Sprite, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int, const std::string&);
template Result<SoundClip, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int, const std::string&);
template Result<TextAsset, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int, const std::string&);
template Result<AnimationClipPtr, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int, const std::string&);

Json IAssetsManager::GetSkinParameterWithVariant(int idSkin, const std::string& parameterName,
                                                 const Variants& variant) {
  for (const auto& suffix : variant) {
    if (Json value = GetSkinParameter(idSkin, parameterName + '_' + suffix); !value.IsNull()) return value;
  }
  return GetSkinParameter(idSkin, parameterName);
}

void AssetsInstaller::InstallBindings(Container& project) {
  project.Bind<SignalStream<UpdateAssetsSignal>>().As<IObservable<UpdateAssetsSignal>>();
  project.Bind<SignalStream<SkinDownloadProgressSignal>>().As<IObservable<SkinDownloadProgressSignal>>();
  BindController<AssetsManager>(project);
}

}  // namespace zedivi::shell
