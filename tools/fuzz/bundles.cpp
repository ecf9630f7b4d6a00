// Feeds arbitrary bytes to the reader of asset bundles, as the skins and the coats of arms download them: the archive,
// its manifest, and every picture, sound and text in it, each text also as the animation clip that a skin may carry;
// and, as text, to the catalog that names the bundles.

#include <cstdlib>
#include <span>

#include "engine/anim/clip.h"
#include "engine/assets/bundle.h"
#include "engine/assets/catalog.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/text.h"
#include "fuzz/game_application.h"

namespace {

using namespace zedivi;

void Require(bool holds) {
  if (!holds) std::abort();
}

template <class T>
void LoadEach(Bundle& bundle) {
  for (const std::string& name : bundle.template Names<T>()) {
    bundle.Load<T>(name);
    bundle.Load<T>(name);
    bundle.UnloadAsset<T>(name);
  }
}

/// As a skin reads its clips, each then played from before its start to after its end.
void ReadSkinClips(Bundle& bundle) {
  for (const std::string& name : bundle.Names<TextAsset>()) {
    const auto text = bundle.Load<TextAsset>(name);
    if (!text) continue;
    try {
      const AnimationClip clip = AnimationClip::Parse(Json::Parse(text->text));
      for (const AnimationClip::Track& track : clip.tracks) {
        for (const double time : {-1.0, 0.0, clip.length / 2, clip.length, clip.length + 1}) track.ValueAt(time, 1);
      }
    } catch (const JsonError&) {
      // A clip that does not read is logged, and the skin's own one is shown.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zedivi::fuzz::StartGameApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  BundleHash::Of(bytes);
  try {
    const Catalog catalog = Catalog::Read(AsChars(bytes));
    Require(Catalog::Read(catalog.Write()).bundles.size() == catalog.bundles.size());
    for (const Catalog::Entry& entry : catalog.bundles) Require(entry.file.find('/') == std::string::npos);
  } catch (const AssetError&) {
  }
  try {
    Bundle bundle(bytes);
    LoadEach<Sprite>(bundle);
    LoadEach<SoundClip>(bundle);
    LoadEach<TextAsset>(bundle);
    ReadSkinClips(bundle);
    if (const auto manifest = bundle.Load<BundleManifest>(BundleManifest::kAssetName)) manifest->HashOf("pack1high.hd");
    bundle.Unload();
  } catch (const AssetError&) {
    // The one way in which a damaged bundle may fail.
  }
  return 0;
}
