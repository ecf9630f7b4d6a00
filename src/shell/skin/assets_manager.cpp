/*
 * Downloads skin bundles and serves their assets, falling back on the skin built into the game. A
 * requested skin first needs the manifest, whose hashes identify the bundles; requests made
 * meanwhile queue on the manifest's download and are run again when it ends. Each finished
 * download goes through LoadingComplete, which stores the result and then publishes the update
 * that listeners wait for. A change of version or a reset cancels the downloads and unloads the
 * bundles. The lookups at the end try the loaded bundle, then the game's own files.
 */
#include "shell/skin/assets_manager.h"

#include <optional>
#include <vector>

#include "engine/assets/asset_file.h"
#include "engine/assets/bundle_download.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/platform/emoji_converter_service.h"
#include "foundation/session/persistent_data.h"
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
/// The manifest's name inside its bundle.
constexpr char ASSET_BUNDLE_MANIFEST[] = "AssetBundleManifest";
/// The manifest's place among the downloads, where skins take their ids.
constexpr int MANIFEST_ID = 0;

/// An observable of one signal, which the class answers from a subject of its own: so one class can be an observable
/// of two signals.
template <class Signal>
class SignalObservable : public virtual IObservable<Signal> {
 public:
  // Final here, so a class that inherits this for two signals supplies only the subjects, and each
  // base answers for its own signal.
  rx_detail::Source Untyped() const final { return SignalSubject(std::type_identity<Signal>()).Untyped(); }

 protected:
  // The empty tag argument picks the overload. Without it, the functions for two signals would
  // differ in their return type alone, which C++ does not allow.
  virtual const Subject<Signal>& SignalSubject(std::type_identity<Signal>) const = 0;
};

/// Where each kind of asset is found, in a skin's bundle and in the game.
template <class M>
struct SkinAsset {
  static std::optional<M> From(Bundle& bundle, const std::string& name) { return bundle.Load<M>(name); }
  static std::optional<M> Default(const std::string& name);
};

// Prefers the default skin's folder to the plain name: "lobby/hall" is looked up as
// "DefaultSkin/lobby/hall" first and as "lobby/hall" after that.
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
    // Keyed by the whole text, not by name, so equal texts from two skins share one clip.
    struct ParsedClips : std::map<std::string, std::optional<AnimationClipPtr>> {};
    if (!asset) return std::nullopt;
    auto& clip = Global<ParsedClips>()[asset->text];
    // A text that cannot be parsed leaves its entry empty, so it is tried again at the next
    // request.
    if (!clip) Guarded([&] { clip = std::make_shared<AnimationClip>(AnimationClip::Parse(Json::Parse(asset->text))); });
    return clip;
  }
};

enum class TypeLoad { None = 0, Assets = 1, Manifest = 2 };

/// One download under way.
struct RemoteLoadingInformation {
  /// The skin id, or the manifest's.
  int key = 0;
  std::string url;
  BundleRequest request;
  TypeLoad type = TypeLoad::None;
  /// Run in this order when the download has ended, not when it was cancelled.
  std::vector<Action> callBack;
};

class AssetsManager final : public AbstractController,
                            public SignalObservable<UpdateAssetsSignal>,
                            public SignalObservable<SkinDownloadProgressSignal>,
                            public Implements<IAssetsManager, ISkinChoice> {
 public:
  int CurrentIdSkin() const override { return infoSkin_; }
  // Also true while just the manifest is on its way, since that download sits in the same map.
  bool IsSkinDefaultOrLoadingAnother() const override {
    return infoSkin_ == DEFAULT_SKIN_ID || !remoteCurrentlyLoading_.empty();
  }

  // Goes back to the state before any skin was chosen, and allows a failed manifest to be asked
  // for again. No update is published, so listeners are not told that the bundles are gone.
  void Reset() override {
    infoSkin_ = DEFAULT_SKIN_ID;
    versionSkin_ = 0;
    manifest_.reset();
    errorLoadingManifest_ = false;
    CleanAllRemoteAssets();
    // A skin's parameters belong to its version.
    parsedSkinParameters_.clear();
  }

  void SetCurrentSkinInformation(int infos, bool reload) override {
    // Passes the present version back in, so this form changes the skin without triggering a
    // reset.
    SetCurrentSkinInformation(infos, versionSkin_, reload);
  }

  void SetCurrentSkinInformation(int infos, uint32_t version, bool reload) override {
    // Addresses contain the version, so the manifest and bundles of another version are of no use.
    // The reset also puts the skin back to the default: a non-default skin 5 requested again under
    // a new version counts as changed below, and is reloaded if asked.
    if (version != versionSkin_) Reset();
    versionSkin_ = version;
    if (std::exchange(infoSkin_, infos) != infos && reload) LoadMainSkinBundle();
  }

  void LoadMainSkinBundle() override {
    if (infoSkin_ > DEFAULT_SKIN_ID) return LoadBundle(infoSkin_);
    // The built-in skin needs no download, but listeners get the same two signals, full progress
    // and then the update, before this call returns.
    skinDownloadProgressSubject_.OnNext({1});
    FireUpdateEvents(infoSkin_);
  }

  // Gives a null value when no parameter file can be found at all.
  Json GetSkinParameter(int idSkin, const std::string& parameterName) override {
    const Json* parameters = GetParsedSkinParameters(idSkin);
    return parameters ? (*parameters)[parameterName] : Json();
  }

 private:
  // LoadBundle dereferences this source, so it has to exist before the first download.
  void InitializeController() override { cancellationTokenSource_.emplace(Token()); }

  void Dispose() override {
    // Done before the base's Dispose, because the clean-up still asks the controller for its
    // token.
    CleanAllRemoteAssets();
    AbstractController::Dispose();
  }

  // Null for a skin that is not loaded, the default one included, as that one has no bundle here.
  Bundle* BundleOf(int idSkin) const override {
    const auto found = remoteAssetBundle_.find(idSkin);
    return found == remoteAssetBundle_.end() ? nullptr : found->second.get();
  }

  void FireUpdateEvents(int key) { updateAssetsSubject_.OnNext({key}); }

  // With base "cdn/", version 0 gives "cdn/skin/Android/" and version 12 gives
  // "cdn/skin/12/Android/".
  std::string GetAssetsServerURL() const {
    const std::string base = config_->GetString(ASSET_BUNDLE_PATH_KEY);
    if (versionSkin_ == 0) return fmt::format("{0}{1}/{2}/", base, "skin", PLATEFORM_KEY);
    return fmt::format("{0}{1}/{2}/{3}/", base, "skin", versionSkin_, PLATEFORM_KEY);
  }

  void LoadBundle(int key) {
    // A skin that is already there is announced at once, so a caller waiting for the update does
    // not wait in vain.
    if (key == DEFAULT_SKIN_ID || BundleOf(key)) return FireUpdateEvents(key);
    // A second request for a skin under way adds nothing: the running download announces it to all
    // listeners.
    if (remoteCurrentlyLoading_.contains(key)) return;
    // A failed manifest does not block the skins. They are then requested by version instead of by
    // hash.
    if (manifest_ || errorLoadingManifest_) {
      auto info = CreateInfoBundle(key);
      // Entered before the download starts, so that a repeated request finds it and
      // LoadingComplete has an entry to remove.
      remoteCurrentlyLoading_[key] = info;
      return WaitForBundle(std::move(info), cancellationTokenSource_->Token()).Forget(*this);
    }
    if (const auto manifest = remoteCurrentlyLoading_.find(MANIFEST_ID); manifest != remoteCurrentlyLoading_.end()) {
      // Joins the manifest download under way. When it ends, the repeated call finds either a
      // manifest or the error flag and takes the branch above, so it cannot queue again.
      return manifest->second->callBack.push_back([this, key] { LoadBundle(key); });
    }
    LoadManifest([this, key] { LoadBundle(key); });
  }

  // Skin 7 is the file "7.skin", and the same name looks up its hash in the manifest.
  std::shared_ptr<RemoteLoadingInformation> CreateInfoBundle(int key) const {
    const std::string name = fmt::format("{0}.skin", key);
    auto info = std::make_shared<RemoteLoadingInformation>();
    info->key = key;
    info->url = GetAssetsServerURL() + name;
    info->request.url = info->url;
    if (manifest_) info->request.hash = manifest_->HashOf(name);
    // The version is filled in only when the manifest is missing or has no valid hash for this
    // file.
    if (!info->request.hash.IsValid()) info->request.version = versionSkin_;
    info->type = TypeLoad::Assets;
    return info;
  }

  void LoadManifest(Action action) {
    auto info = std::make_shared<RemoteLoadingInformation>();
    info->key = MANIFEST_ID;
    info->url = GetAssetsServerURL() + PLATEFORM_KEY;
    info->request = {.url = info->url, .version = versionSkin_};
    info->type = TypeLoad::Manifest;
    // The waiting request is attached before the download starts, so it is there even if the
    // download ends very soon.
    info->callBack.push_back(std::move(action));
    remoteCurrentlyLoading_[MANIFEST_ID] = info;
    WaitForBundle(std::move(info), cancellationTokenSource_->Token()).Forget(*this);
  }

  /// Ends at its next frame, with nothing told, once the token is cancelled.
  Task<> WaitForBundle(std::shared_ptr<RemoteLoadingInformation> info, CancellationToken token) {
    std::shared_ptr<Bundle> bundle;
    std::string error;
    try {
      bundle = co_await DownloadBundle(info->request, token,
                                       [this](float done) { skinDownloadProgressSubject_.OnNext({done}); });
    } catch (const AssetError& failure) {
      // A failed download becomes a text, and an empty text means success; LoadingComplete tells
      // the two apart by that.
      error = failure.what();
    }
    // Kept outside the try, so that an AssetError thrown by a listener or a callback is not taken
    // for a failed download.
    LoadingComplete(*info, std::move(bundle), error);
  }

  /// Touches nothing of the download once the update is out: a listener may cancel the downloads, this one with them.
  void LoadingComplete(RemoteLoadingInformation& info, std::shared_ptr<Bundle> bundle, const std::string& error) {
    const int key = info.key;
    const TypeLoad type = info.type;
    const std::vector<Action> callBack = std::exchange(info.callBack, {});
    // Removed before anything is published, so listeners and callbacks see this download as over
    // and can ask for the same key again.
    remoteCurrentlyLoading_.erase(key);
    switch (type) {
      case TypeLoad::Assets:
        // Sent for a failure too, so a progress display does not stay at a partial value.
        skinDownloadProgressSubject_.OnNext({1});
        if (error.empty()) {
          LogDebug("Loading asset bundle {0} complete", key);
          // Stored before the update goes out below, because listeners fetch their assets from the
          // bundle in response to it.
          AddBundleToLibrairy(key, std::move(bundle));
        } else {
          // Only the skin that failed is given up; if another was chosen in the meantime, that
          // choice stands.
          if (infoSkin_ == key) infoSkin_ = DEFAULT_SKIN_ID;
          LogError("Error loading asset bundle : {0}", error);
        }
        break;
      case TypeLoad::Manifest:
        // A manifest bundle without its manifest counts as a failure, or every skin would ask for it again.
        if (error.empty()) manifest_ = bundle->Load<BundleManifest>(ASSET_BUNDLE_MANIFEST);
        if (manifest_) {
          LogDebug("Asset bundle manifest loaded {0}", key);
        } else {
          LogError("Error loading asset manifest: {0}", error.empty() ? "no manifest in the bundle" : error);
          // Keeps LoadBundle from asking for the manifest again until the next reset.
          errorLoadingManifest_ = true;
        }
        break;
      default: LogError("Asset manager does not handle other type than asset bundle for remote assets");
    }
    // Keys below the default skin's are not announced. The callbacks come after the update, and
    // for a manifest they are what starts the waiting skins.
    if (key >= DEFAULT_SKIN_ID) FireUpdateEvents(key);
    for (const Action& action : callBack) action();
  }

  void AddBundleToLibrairy(int key, std::shared_ptr<Bundle> bundle) {
    if (!bundle) return;
    auto& stored = remoteAssetBundle_[key];
    // The bundle being replaced is unloaded explicitly before its pointer is dropped.
    if (stored) stored->Unload();
    stored = std::move(bundle);
  }

  /// Null when neither the skin nor the default skin has a parameter file. The default's serves a skin that is not
  /// loaded, without being kept for it.
  const Json* GetParsedSkinParameters(int idSkin) {
    const auto parse = [this](int id, const TextAsset& file) {
      // A file that cannot be parsed is kept as a null value, so it is not read again. The address
      // stays valid while other skins are added, since a map does not move its entries, but a
      // reset ends it.
      return &(parsedSkinParameters_[id] = Json::TryParse(file.text).value_or(Json()));
    };
    if (const auto parsed = parsedSkinParameters_.find(idSkin); parsed != parsedSkinParameters_.end()) {
      return &parsed->second;
    }
    if (Bundle* bundle = BundleOf(idSkin)) {
      if (const auto file = bundle->Load<TextAsset>(SKIN_PARAMETERS)) return parse(idSkin, *file);
    }
    // Tried after the skin's own bundle, so once that bundle has arrived its file takes over from
    // the default's.
    if (const auto parsed = parsedSkinParameters_.find(DEFAULT_SKIN_ID); parsed != parsedSkinParameters_.end()) {
      return &parsed->second;
    }
    if (const auto file = SkinAsset<TextAsset>::Default(SKIN_PARAMETERS)) return parse(DEFAULT_SKIN_ID, *file);
    LogError("Skin parameters not Found !");
    return nullptr;
  }

  void CleanAllRemoteAssets() {
    for (const auto& [id, bundle] : remoteAssetBundle_) bundle->Unload();
    remoteAssetBundle_.clear();
    ResetToken();
  }

  /// Cancels every download under way; the next ones end with the controller too.
  void ResetToken() {
    // The old downloads are cancelled before the source is replaced, since they hold tokens of the
    // old one.
    if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
    cancellationTokenSource_.emplace(Token());
    // Cancelled downloads do not reach LoadingComplete, so their entries are removed here; left in
    // place, they would block later requests for the same skins.
    remoteCurrentlyLoading_.clear();
  }

  const Subject<UpdateAssetsSignal>& SignalSubject(std::type_identity<UpdateAssetsSignal>) const override {
    return updateAssetsSubject_;
  }
  const Subject<SkinDownloadProgressSignal>& SignalSubject(
      std::type_identity<SkinDownloadProgressSignal>) const override {
    return skinDownloadProgressSubject_;
  }

  /// The source of the asset server's address.
  Inject<AbstractConfigAsset> config_;
  /// Each publishes its signal to the current subscribers; nothing is replayed.
  Subject<UpdateAssetsSignal> updateAssetsSubject_;
  Subject<SkinDownloadProgressSignal> skinDownloadProgressSubject_;
  int infoSkin_ = DEFAULT_SKIN_ID;
  uint32_t versionSkin_ = 0;
  std::optional<BundleManifest> manifest_;
  bool errorLoadingManifest_ = false;
  /// By skin id, and the manifest's.
  std::map<int, std::shared_ptr<RemoteLoadingInformation>> remoteCurrentlyLoading_;
  std::map<int, std::shared_ptr<Bundle>> remoteAssetBundle_;
  std::map<int, Json> parsedSkinParameters_;
  /// Linked to the controller's own token.
  std::optional<CancellationSource> cancellationTokenSource_;
};

}  // namespace

template <class M>
Result<M, KeyNotFoundException> IAssetsManager::GetAssetFromRemote(int bundle, const std::string& name) const {
  // A skin that is not loaded and a loaded one without this asset give the same error.
  Bundle* loaded = BundleOf(bundle);
  if (std::optional<M> asset = loaded ? SkinAsset<M>::From(*loaded, name) : std::nullopt) return Found<M>::Ok(*asset);
  return Found<M>::Err(KeyNotFoundException(fmt::format("No asset \"{0}\" found for id \"{1}\"", name, bundle)));
}

template <class M>
Result<M, KeyNotFoundException> IAssetsManager::GetAssetFromDefault(const std::string& name) {
  if (const auto cached = localAssetsByName_.find(name); cached != localAssetsByName_.end()) {
    // The cache is keyed by name alone, across asset types. If "win" was kept as a sprite and is
    // now asked for as a sound, the type does not match, and the sound found below replaces the
    // sprite.
    if (const M* asset = std::get_if<M>(&cached->second)) return Found<M>::Ok(*asset);
  }
  if (std::optional<M> asset = SkinAsset<M>::Default(name)) {
    localAssetsByName_.insert_or_assign(name, *asset);
    return Found<M>::Ok(*asset);
  }
  return Found<M>::Err(KeyNotFoundException("No default asset with name \"" + name + '"'));
}

template <class M>
Result<M, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int bundle, const std::string& name) {
  // The fallback works asset by asset, so a skin may bring just some of the pictures and leave the
  // others to the default.
  if (auto found = GetAssetFromRemote<M>(bundle, name); found.IsOk()) return found;
  return GetAssetFromDefault<M>(name);
}

// The template bodies live in this source, so other sources can use just the types listed here. A
// new type needs a line here and its lookups in SkinAsset.
template Result<Sprite, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int, const std::string&);
template Result<SoundClip, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int, const std::string&);
template Result<TextAsset, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int, const std::string&);
template Result<AnimationClipPtr, KeyNotFoundException> IAssetsManager::GetAssetOrDefault(int, const std::string&);

Json IAssetsManager::GetSkinParameterWithVariant(int idSkin, const std::string& parameterName,
                                                 const Variants& variant) {
  // Takes the first suffix that has a value: for "color" with the variants "big" and "dark", it
  // tries "color_big", "color_dark" and finally plain "color".
  for (const auto& suffix : variant) {
    if (Json value = GetSkinParameter(idSkin, parameterName + '_' + suffix); !value.IsNull()) return value;
  }
  return GetSkinParameter(idSkin, parameterName);
}

void AssetsInstaller::InstallBindings(Container& project) {
  // One controller is bound under both observables as well, so subscribers and the skin calls
  // share the same subjects and state.
  BindController<AssetsManager>(project).As<IObservable<UpdateAssetsSignal>, IObservable<SkinDownloadProgressSignal>>();
  project.Bind<PersistentData>().Lazy();
  EmojiInstaller::InstallBindings(project);
}

}  // namespace zedivi::shell
