/*
 * Turns a version of the texture packs and the pack ids in use into one growing list of loaded
 * bundles. A numbered version fetches its manifest; the bundle names, asked for by the known coats
 * of arms and by the editor, are looked up there and downloaded. Arrivals join a shared list that
 * is emitted again after each addition. A resize that crosses between "sd" and "hd" asks for the
 * packs in the new variant. Failed downloads are logged and end as empty streams, which keeps the
 * chains running for later names and versions.
 */
#include "clubs/coat_of_arms/texture_packs.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "clubs/records/coat_of_arm.h"
#include "engine/canvas/screen.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "web/transport/observable_http.h"

namespace zedivi::clubs {

namespace {

constexpr int kRetries = 3;

// Holds the last version that parsed as a number, apart from the stream object that received it;
// empty until there is one.
struct LastCoatOfArmVersion {
  std::optional<std::string> version;
};

// These words are part of the bundle names, so changing one changes what is looked up and
// downloaded.
std::string_view QualityName(CoatOfArmBundleType quality) {
  switch (quality) {
    case CoatOfArmBundleType::Low: return "low";
    case CoatOfArmBundleType::High: return "high";
    case CoatOfArmBundleType::Editor: return "editor";
  }
  return "unknown";
}

std::string ErrorText(const std::exception_ptr& error) {
  try {
    // Rethrowing is the way to reach the message inside an exception_ptr, which must not be null
    // here.
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}

/// The variant each time that a resize of the window changes it.
Observable<std::string> VariantChanges() {
  // The variant at the call is the baseline, compared against and then skipped. Starting at "sd",
  // a resize that stays "sd" emits nothing, and one that reaches "hd" emits "hd"; without the
  // baseline, the first resize would be emitted in either case.
  return TheScreen()
      .resized.Observe()
      .Map([](const auto&) { return CoatOfArmHelpers::GetVariant(); })
      .StartWith(CoatOfArmHelpers::GetVariant())
      .DistinctUntilChanged()
      .Skip(1);
}

}  // namespace

namespace CoatOfArmHelpers {

std::string GetAssetsUrl(uint32_t version, std::string_view assetName, const AbstractConfigAsset& configuration) {
  // The first two parts are joined without a slash, so one of them has to bring it.
  return fmt::format("{}{}/{}/{}/{}", configuration.GetString(KeyCoatOfArmAssetsPath), KeyCoatOfArmPath, version,
                     KeyPlateform, assetName);
}

std::string GetPackIdBundleName(int packId, CoatOfArmBundleType quality) {
  // Editor bundles have no variant: pack 12 gives "pack12editor", but "pack12low.sd" or
  // "pack12low.hd" by the window's size at the moment of the call.
  if (quality == CoatOfArmBundleType::Editor) return fmt::format("pack{0}{1}", packId, QualityName(quality));
  return fmt::format("pack{0}{1}.{2}", packId, QualityName(quality), GetVariant());
}

std::string GetVariant() {
  const PictureSize pixels = TheScreen().Pixels();
  // The longer side decides, so turning the window keeps the variant. A side of exactly
  // MaxResolutionSd is already "hd".
  return std::max(pixels.width, pixels.height) < MaxResolutionSd ? "sd" : "hd";
}

std::optional<uint32_t> ParseVersion(std::string_view text) {
  uint32_t version = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  // The whole text must be a number that fits 32 bits: "12" passes, while "12a", "-1", " 12" and
  // "4294967296" give nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return version;
}

}  // namespace CoatOfArmHelpers

Bundle* FindCoatOfArmBundle(const CoatOfArmBundles& bundles, std::string_view name) {
  const auto found = std::ranges::find(bundles, name, &CoatOfArmBundle::name);
  // The pointer is borrowed: it lasts as long as something still holds the bundle.
  return found == bundles.end() ? nullptr : found->bundle.get();
}

void CoatOfArmAssetsVersionStream::SetCoatOfArmAssetsVersion(std::string version) {
  // Stored before the emission, so a subscriber that asks for LastVersion() gets the new one. Text
  // that is no number is still emitted, and NumberedVersions drops it.
  if (CoatOfArmHelpers::ParseVersion(version)) Global<LastCoatOfArmVersion>().version = version;
  versions_.OnNext(version);
}

std::optional<std::string> CoatOfArmAssetsVersionStream::LastVersion() {
  return Global<LastCoatOfArmVersion>().version;
}

Observable<uint32_t> NumberedVersions(const ICoatOfArmAssetsVersionStream& versions, bool logged) {
  // Repeats are compared as numbers, after the filter: "7", "", "007", "8" give 7 and 8. Empty
  // text is dropped without a log entry.
  return versions
      .Filter([logged](const std::string& text) {
        const bool numbered = CoatOfArmHelpers::ParseVersion(text).has_value();
        if (!numbered && logged && !text.empty())
          LogError("CoatOfArms - The version of the texture packs is no number: \"{}\"", text);
        return numbered;
      })
      .Map([](const std::string& text) { return *CoatOfArmHelpers::ParseVersion(text); })
      .DistinctUntilChanged();
}

Observable<CoatOfArmManifest> CoatOfArmAssetsManifestStream::Describe() {
  return NumberedVersions(*versions_, true).SwitchMap([this](uint32_t version) -> Observable<CoatOfArmManifest> {
    // Without a server path no manifest comes, and so no pack of this version is downloaded.
    if (!configuration_->HasKey(CoatOfArmHelpers::KeyCoatOfArmAssetsPath) ||
        configuration_->GetString(CoatOfArmHelpers::KeyCoatOfArmAssetsPath).empty()) {
      LogWarning("CoatOfArms - No asset server gives the texture packs of version {}", version);
      return rx::Empty<CoatOfArmManifest>();
    }
    const std::string url = CoatOfArmHelpers::GetAssetsUrl(version, CoatOfArmHelpers::KeyManifest, *configuration_);
    return downloads_->GetAssetBundle(url, version, 0, kRetries)
        .Map([version, url](const std::shared_ptr<Bundle>& bundle) {
          auto manifest = bundle->Load<BundleManifest>(CoatOfArmHelpers::KetAssetBundleManifest);
          // Unloaded before the check, so that the bundle is released whether or not it held a
          // manifest.
          bundle->Unload();
          // Ends in the Catch below, like a failed download.
          if (!manifest) throw AssetError("No manifest in " + url);
          return CoatOfArmManifest{version, std::move(*manifest)};
        })
        .Catch([url](std::exception_ptr error) {
          LogError("CoatOfArms - No manifest of the texture packs at {}: {}", url, ErrorText(error));
          return rx::Empty<CoatOfArmManifest>();
        });
  });
}

Observable<std::string> CoatOfArmRequestPackIdStream::Describe() {
  return rx::Create<std::string>([this](Observer<std::string> out) {
    // Subscribed before the sources of names, because Emit reads latest_ to skip bundles that are
    // already loaded.
    bundles_->Subscribe(out.Life(), [this](const CoatOfArmBundlesPtr& bundles) { latest_ = bundles; });
    known_->Subscribe(out.Life(), [this, out](const KnownCoatOfArmListPtr& known) {
      for (const auto& coatOfArm : *known) {
        for (const auto& elem : coatOfArm->GetAllElems()) {
          // Pack 0 asks for nothing, and a pack is asked for once: elements in packs 3, 0, 3 and 5
          // lead to the high and low names of 3 and 5.
          if (elem.PackId == 0 || !packs_.insert(elem.PackId).second) continue;
          Emit(out, CoatOfArmHelpers::GetPackIdBundleName(elem.PackId, CoatOfArmBundleType::High));
          Emit(out, CoatOfArmHelpers::GetPackIdBundleName(elem.PackId, CoatOfArmBundleType::Low));
        }
      }
    });
    editorPacks_->Subscribe(out.Life(), [this, out](int packId) {
      // Kept apart from packs_: a pack first seen in the editor still gets its low bundle when a
      // known coat of arms uses it.
      editorPackIds_.insert(packId);
      Emit(out, CoatOfArmHelpers::GetPackIdBundleName(packId, CoatOfArmBundleType::Editor));
      Emit(out, CoatOfArmHelpers::GetPackIdBundleName(packId, CoatOfArmBundleType::High));
    });
    // The names carry the variant of the window's size: a resize that changes it asks for every pack seen so far in
    // the new one, or the materials would look for bundles that nobody downloads.
    VariantChanges().Subscribe(out.Life(), [this, out](const std::string& variant) {
      LogInfo("CoatOfArms - The window's size asks for the {} packs", variant);
      for (const int packId : packs_) {
        Emit(out, CoatOfArmHelpers::GetPackIdBundleName(packId, CoatOfArmBundleType::High));
        Emit(out, CoatOfArmHelpers::GetPackIdBundleName(packId, CoatOfArmBundleType::Low));
      }
      // The editor's own bundles are the same in both variants, so just the high ones are asked
      // for again.
      for (const int packId : editorPackIds_)
        Emit(out, CoatOfArmHelpers::GetPackIdBundleName(packId, CoatOfArmBundleType::High));
    });
  });
}

void CoatOfArmRequestPackIdStream::Emit(const Observer<std::string>& out, std::string name) {
  // A loaded bundle is skipped without being recorded, so it can be asked for later if it leaves
  // the list. A recorded name is not emitted again: going from "sd" to "hd" and back asks for
  // nothing new on the return.
  if (FindCoatOfArmBundle(*latest_, name) || !names_.insert(name).second) return;
  out.OnNext(name);
}

// CoatOfArmRequestPackIdStream does not repeat a name, so whoever subscribes later depends on this
// replay for the earlier ones.
void CoatOfArmReplayRequestCoaPackIdStream::Connect() { Hold(ReplaySubject::Connect(*requests_)); }

Observable<CoatOfArmBundle> CoatOfArmAssetBundleWebserviceStream::Describe() {
  // A new version ends the work of the one before at once; its manifest starts the downloads again.
  const Observable<std::optional<CoatOfArmManifest>> work =
      rx::Merge(NumberedVersions(*versions_).Map([](uint32_t) { return std::optional<CoatOfArmManifest>(); }),
                manifests_->Map([](const CoatOfArmManifest& manifest) { return std::optional(manifest); }));
  return work.SwitchMap([this](const std::optional<CoatOfArmManifest>& manifest) -> Observable<CoatOfArmBundle> {
    if (!manifest) return rx::Empty<CoatOfArmBundle>();
    // Downloads run side by side, so bundles may arrive in another order than their names. The
    // lambda holds its own copy of the manifest, because names can come long after this call
    // returns.
    return names_->FlatMap([this, manifest = *manifest](const std::string& name) -> Observable<CoatOfArmBundle> {
      LogDebug("CoatOfArms - Try loading {0}", name);
      const std::string url = CoatOfArmHelpers::GetAssetsUrl(manifest.version, name, *configuration_);
      const BundleHash hash = manifest.manifest.HashOf(name);
      // A name that the manifest lacks is given up before any download starts.
      if (!hash.IsValid()) {
        LogError("CoatOfArms - The manifest of version {} has no {}", manifest.version, name);
        return rx::Empty<CoatOfArmBundle>();
      }
      return downloads_->GetAssetBundle(url, hash, 0, kRetries)
          .Map([name](const std::shared_ptr<Bundle>& bundle) { return CoatOfArmBundle{name, bundle}; })
          .Catch([url](std::exception_ptr error) {
            LogError("CoatOfArms - No texture pack at {}: {}", url, ErrorText(error));
            // An error let through would end the whole merged stream; this way one pack is missing
            // and the others go on.
            return rx::Empty<CoatOfArmBundle>();
          });
    });
  });
}

void CoatOfArmAssetsBundlesStream::Initialize() {
  downloads_->Subscribe(*this, [this](const CoatOfArmBundle& bundle) {
    // Added before the emission, to the same list object that earlier receivers may still hold.
    list_->push_back(bundle);
    LogDebug("CoatOfArms - Received asset bundle: {0}", bundle.name);
    OnNext(list_);
  });
  // The same list reads otherwise in another variant: the materials draw again from the bundles of the new one.
  VariantChanges().Subscribe(*this, [this](const std::string&) { OnNext(list_); });
}

void CoatOfArmAssetsBundlesStream::Clear() {
  // Empties the shared object itself, so its holders see no packs even before the emission tells
  // them to draw again.
  list_->clear();
  OnNext(list_);
}

}  // namespace zedivi::clubs
