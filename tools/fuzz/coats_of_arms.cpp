// Feeds arbitrary text to the drawing of coats of arms, as the clubs' answers give them: each coat of arms is drawn
// from texture packs, then opened in the editor over the catalogue of its assets and drawn again. The input's first
// line is the clubs' coats of arms; the rest is the catalogue.

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "clubs/coat_of_arms/materials.h"
#include "clubs/coat_of_arms/texture_packs.h"
#include "clubs/records/coat_of_arm.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "fuzz/game_application.h"
#include "standin/bundle_writer.h"

namespace {

using namespace zedivi;
using namespace zedivi::clubs;

void Require(bool holds) {
  if (!holds) std::abort();
}

struct NoUses final : ICoatOfArmTextureUseSetter {
  void SetNextUse(CoatOfArmTextureUse) override {}
};

/// A picture of that size whose pixels all differ, so that every sample shows where it was taken.
std::vector<uint8_t> Texture(int width, int height) {
  Bitmap bitmap(width, height);
  for (size_t i = 0; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  return EncodePng(bitmap);
}

/// Packs 1 and 2 in the high quality, with textures 1 to 4 of several shapes and the border of each.
std::shared_ptr<const CoatOfArmBundles> Packs() {
  auto packs = std::make_shared<CoatOfArmBundles>();
  for (const int pack : {1, 2}) {
    standin::BundleWriter writer;
    const std::pair<int, int> sizes[] = {{4, 4}, {5, 2}, {1, 1}, {2, 7}};
    for (int id = 1; id <= 4; ++id) {
      const auto [width, height] = sizes[(id + pack) % 4];
      writer.Add<Sprite>(std::to_string(id), Texture(width, height));
      writer.Add<Sprite>(std::to_string(id) + std::string(CoatOfArmMaterialPoolElem::BorderSuffix), Texture(3, 3));
    }
    const std::vector<uint8_t> bytes = writer.Bytes();
    packs->push_back(
        {CoatOfArmHelpers::GetPackIdBundleName(pack, CoatOfArmBundleType::High), std::make_shared<Bundle>(bytes)});
  }
  return packs;
}

void Draw(CoatOfArmMaterialPoolElem& material, const CoatOfArmPtr& coatOfArm) {
  material.SetRequestedClubId(coatOfArm->ClubId());
  material.SetCurrentCoatOfArm(coatOfArm);
  const Bitmap pixels = material.MaterialPool().Picture().ReadPixels();
  Require(pixels.width > 0 && pixels.bytes.size() == size_t{4} * pixels.width * pixels.height);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zedivi::fuzz::StartGameApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::shared_ptr<const CoatOfArmBundles> packs = Packs();
  static NoUses uses;
  static const auto shader = std::make_shared<CoatOfArmShader>();
  const std::string_view input = AsChars({data, size});
  const size_t end = input.find('\n');
  const auto coats = TryReadJson<GetClubsCoatOfArmAnswer>(input.substr(0, end));
  if (!coats) return 0;
  const auto catalogue =
      end == input.npos ? std::nullopt : TryReadJson<GetCoatOfArmAssetsAnswer>(input.substr(end + 1));
  for (const CoatOfArmPtr& coatOfArm : coats->List) {
    CoatOfArmMaterialPoolElem material;
    material.Init(*shader, Sprite::FromBitmap(Bitmap(1, 1), "TextureInvisible"), CoatOfArmBundleType::High, uses);
    material.SetAssets(packs);
    Draw(material, coatOfArm);
    if (!catalogue) continue;
    GetCoatOfArmAssetsAnswer sorted = *catalogue;
    sorted.SortAndAddEmptyToPatternsAndSymbolesAsset();
    coatOfArm->SetTempAssets(CoatOfArmHelpers::GetAssetsFromCoaElems(coatOfArm->GetAllOriginElems(), sorted));
    coatOfArm->CallUpdate();
    Require(material.MaterialPool().Picture().ReadPixels().width > 0);
    coatOfArm->GetAllElems();
  }
  return 0;
}
