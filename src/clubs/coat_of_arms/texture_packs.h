#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/records/coat_of_arm_assets.h"
#include "engine/assets/bundle.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/streams.h"

// The texture packs: one bundle for each pack and quality, under a version that the clubs configuration gives, with a
// manifest of their hashes. What a known coat of arms or the editor's catalogue needs is downloaded once a version.

namespace zedivi::web {
struct IObservableWWWAssetBundleService;
}

namespace zedivi::clubs {

namespace CoatOfArmHelpers {

/// The asset server's address, then "coa/<version>/Android/<assetName>".
std::string GetAssetsUrl(uint32_t version, std::string_view assetName, const AbstractConfigAsset& configuration);
/// "pack7editor", "pack7high.hd", "pack7low.sd".
std::string GetPackIdBundleName(int packId, CoatOfArmBundleType quality);
/// "sd" or "hd", by the window's size now.
std::string GetVariant();
/// A version is a decimal 32-bit number and nothing else.
std::optional<uint32_t> ParseVersion(std::string_view text);

}  // namespace CoatOfArmHelpers

/// A downloaded pack, under its bundle's name.
struct CoatOfArmBundle {
  std::string name;
  std::shared_ptr<Bundle> bundle;
};
using CoatOfArmBundles = std::vector<CoatOfArmBundle>;
/// The one list of downloaded packs, which every change hands out again.
using CoatOfArmBundlesPtr = std::shared_ptr<const CoatOfArmBundles>;

/// The first bundle of that name, or null.
Bundle* FindCoatOfArmBundle(const CoatOfArmBundles& bundles, std::string_view name);

/// Each subscriber sees a version only when it differs from the one before.
struct ICoatOfArmAssetsVersionStream : virtual IObservable<std::string> {};

class CoatOfArmAssetsVersionStream final
    : public AbstractBasicStream<std::string, ICoatOfArmAssetsVersionStream, ICoatOfArmAssetsVersionSetter> {
 public:
  void SetCoatOfArmAssetsVersion(std::string version) override;
  /// The last numbered version that any scene was given, so that a scene that starts later draws from the same packs.
  static std::optional<std::string> LastVersion();

 private:
  Observable<std::string> Describe() override { return versions_.DistinctUntilChanged(); }

  Subject<std::string> versions_;
};

/// The versions that read as numbers, each when it differs from the last of them: a version that does not changes
/// nothing. `logged` logs those.
Observable<uint32_t> NumberedVersions(const ICoatOfArmAssetsVersionStream& versions, bool logged = false);

/// The manifest of a version that reads as a number.
struct CoatOfArmManifest {
  uint32_t version = 0;
  BundleManifest manifest;
};

struct ICoatOfArmAssetsManifestStream : virtual IObservable<CoatOfArmManifest> {};

/// A newer version drops the download of an older manifest. A manifest that cannot be had, or a version that is no
/// number, is logged and ends only that version's work.
class CoatOfArmAssetsManifestStream final
    : public AbstractHotStream<CoatOfArmManifest, ICoatOfArmAssetsManifestStream> {
  Observable<CoatOfArmManifest> Describe() override;

  Inject<ICoatOfArmAssetsVersionStream> versions_;
  Inject<web::IObservableWWWAssetBundleService> downloads_;
  Inject<AbstractConfigAsset> configuration_;
};

/// The packs that the editor's catalogue uses.
struct ICoatOfArmEditorPackRequestStream : virtual IObservable<int> {};
struct ICoatOfArmEditorPackRequestSetter {
  virtual ~ICoatOfArmEditorPackRequestSetter() = default;
  virtual void SetPackEditorRequest(int packId) = 0;
};

class CoatOfArmEditorPackRequestStream final
    : public SubjectStream<int, ICoatOfArmEditorPackRequestStream, ICoatOfArmEditorPackRequestSetter> {
 public:
  void SetPackEditorRequest(int packId) override { OnNext(packId); }
};

/// The list of downloaded packs, the same object changed in place; it starts empty. It is given again when a resize
/// changes the variant that its readers look for.
struct ICoatOfArmAssetsBundlesStream : virtual IObservable<CoatOfArmBundlesPtr> {
  /// Forgets every pack, when the version changes.
  virtual void Clear() = 0;
};

/// The names of the bundles to download, each once in the stream's life: the high and low packs of every known coat
/// of arms, and the editor and high packs of the catalogue, unless they are already downloaded. A resize that changes
/// the variant asks for the packs seen so far again, in the new variant.
struct ICoatOfArmRequestPackIdStream : virtual IObservable<std::string> {};

class CoatOfArmRequestPackIdStream final : public AbstractHotStream<std::string, ICoatOfArmRequestPackIdStream> {
  Observable<std::string> Describe() override;
  void Emit(const Observer<std::string>& out, std::string name);

  Inject<ICoatOfArmAssetsBundlesStream> bundles_;
  Inject<ICoatOfArmAllCoatOfArmStream> known_;
  Inject<ICoatOfArmEditorPackRequestStream> editorPacks_;
  std::set<int> packs_;
  std::set<int> editorPackIds_;
  std::set<std::string> names_;
  CoatOfArmBundlesPtr latest_ = std::make_shared<const CoatOfArmBundles>();
};

/// Every name asked for since `Connect`, then the new ones.
struct ICoatOfArmReplayRequestCoaPackIdStream : virtual IObservable<std::string> {
  virtual void Connect() = 0;
};

class CoatOfArmReplayRequestCoaPackIdStream final : public Lifetime,
                                                    public ReplaySubject<std::string>,
                                                    public Implements<ICoatOfArmReplayRequestCoaPackIdStream>,
                                                    public IDisposable {
 public:
  CoatOfArmReplayRequestCoaPackIdStream() : ReplaySubject<std::string>(kAll) {}

  void Connect() override;
  void Dispose() override { End(); }

 private:
  Inject<ICoatOfArmRequestPackIdStream> requests_;
};

struct ICoatOfArmAssetBundleWebserviceStream : virtual IObservable<CoatOfArmBundle> {};

/// For the latest version's manifest, every bundle asked for so far and each later one, side by side. A bundle that
/// cannot be had is logged and the others go on. A new version stops the downloads of the one before.
class CoatOfArmAssetBundleWebserviceStream final
    : public AbstractHotStream<CoatOfArmBundle, ICoatOfArmAssetBundleWebserviceStream> {
  Observable<CoatOfArmBundle> Describe() override;

  Inject<AbstractConfigAsset> configuration_;
  Inject<ICoatOfArmAssetsManifestStream> manifests_;
  Inject<ICoatOfArmAssetsVersionStream> versions_;
  Inject<ICoatOfArmReplayRequestCoaPackIdStream> names_;
  Inject<web::IObservableWWWAssetBundleService> downloads_;
};

class CoatOfArmAssetsBundlesStream final : public Lifetime,
                                           public ReplaySubject<CoatOfArmBundlesPtr>,
                                           public Implements<ICoatOfArmAssetsBundlesStream>,
                                           public IInitializable,
                                           public IDisposable {
 public:
  CoatOfArmAssetsBundlesStream() { OnNext(list_); }

  void Initialize() override;
  void Dispose() override { End(); }
  void Clear() override;

 private:
  Inject<ICoatOfArmAssetBundleWebserviceStream> downloads_;
  std::shared_ptr<CoatOfArmBundles> list_ = std::make_shared<CoatOfArmBundles>();
};

}  // namespace zedivi::clubs
