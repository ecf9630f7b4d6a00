/*
 * Gathers the clubs whose coats of arms are drawn but unknown, fetches them in batches, and draws
 * the editor's catalogue pictures. An image request of either quality passes through the windowed
 * stream to the request controller, whose answer is published as received coats of arms. Apart
 * from that, the editor controller keeps one entry for each image and redraws them all on a new
 * request or a change of packs.
 */
#include "clubs/coat_of_arms/coat_of_arm_fetch.h"

#include "clubs/club_services.h"
#include "clubs/records/coat_of_arm.h"

#include <algorithm>
#include <cmath>

namespace zedivi::clubs {

namespace {
constexpr Seconds kBatchWindow = 1s;
}

Observable<std::vector<int64_t>> CoatOfArmWebserviceStream::Describe() {
  return rx::Create<std::vector<int64_t>>([this](Observer<std::vector<int64_t>> out) {
    windows_ = std::make_unique<TimeWindows<int64_t>>(out.Life(), kBatchWindow,
                                                      [out](std::vector<int64_t> ids) { out.OnNext(ids); });
    coatOfArmAllCoatOfArmStream_->Subscribe(out.Life(), [this](const KnownCoatOfArmListPtr&) { hasKnown_ = true; });
    const auto take = [this](const CoatOfArmImageRequest& request) {
      // The check is made when the request comes, not when the window closes. A request made
      // before the first publication is dropped rather than kept for later.
      if (hasKnown_ && !coatOfArmAllCoatOfArmStream_->FirstOf(request.IdCoatOfArm)) windows_->Add(request.IdCoatOfArm);
    };
    highRequestCoatOfArm_->Subscribe(out.Life(), take);
    lowRequestCoatOfArm_->Subscribe(out.Life(), take);
  });
}

void RequestCoatOfArmController::InitializeController() {
  coatOfArmWebserviceStream_->Subscribe(*this, [this](const std::vector<int64_t>& ids) {
    clubsCoatOfArmService_->GetClubsCoatOfArm(ids,
                                              {*this, [this](const std::optional<GetClubsCoatOfArmAnswer>& answer) {
                                                 // A missing answer publishes nothing and is not
                                                 // retried here. The clubs stay unknown, so a later
                                                 // image request can put them in a new batch.
                                                 if (answer)
                                                   coatOfArmReceiveCoatOfArmSetter_->SetCoatOfArm(answer->List);
                                               }});
  });
}

namespace {

/// A white disc, which a colour entry tints.
Sprite Swatch() {
  constexpr int kSide = 96;
  Bitmap disc(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = x + 0.5f - kSide / 2.f, dy = y + 0.5f - kSide / 2.f;
      // Opaque up to 45 pixels from the centre and clear from 46, with a soft edge between. At x
      // 93, y 47 the distance is about 45.5, so coverage is about 0.497 and alpha 126.
      const float coverage = std::clamp(kSide / 2.f - 2 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
      uint8_t* pixel = &disc.bytes[size_t{4} * (y * kSide + x)];
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = static_cast<uint8_t>(coverage * 255);
    }
  }
  return Sprite::FromBitmap(std::move(disc), "CoatOfArmSwatch");
}

}  // namespace

void CoatOfArmEditorRequestController::InitializeController() {
  coatOfArmAssetsBundlesStream_->Subscribe(*this, [this](const CoatOfArmBundlesPtr& bundles) {
    bundles_ = bundles;
    DrawAll();
  });
  coatOfArmImageEditorRequestStream_->Subscribe(*this, [this](const CoatOfArmEditorRequest& request) {
    // Entries whose image is gone leave first, so the list does not grow with each opening of the
    // editor.
    std::erase_if(entries_, [](const CoatOfArmEditorRequest& entry) { return !entry.ImageEditor; });
    const auto same = std::ranges::find(entries_, request.ImageEditor, &CoatOfArmEditorRequest::ImageEditor);
    if (same == entries_.end()) {
      entries_.push_back(request);
    } else {
      *same = request;
    }
    DrawAll();
  });
}

void CoatOfArmEditorRequestController::DrawAll() {
  for (const CoatOfArmEditorRequest& entry : entries_) {
    Image* image = entry.ImageEditor.Get();
    if (!image || !entry.AssetEditor) continue;
    if (entry.AssetEditor->GetAssetType() == CoatOfArmAsset::CoatOfArmsAssetType::Color) {
      // Drawn at the first colour, which only the editor shows.
      if (!swatch_) swatch_ = Swatch();
      image->SetSprite(swatch_);
      image->SetColor(entry.AssetEditor->GetColor());
      continue;
    }
    // The image may have shown a colour before, whose tint would otherwise stay on the sprite.
    image->SetColor(kWhite);
    const std::string name =
        CoatOfArmHelpers::GetPackIdBundleName(entry.AssetEditor->GetPackId(), CoatOfArmBundleType::Editor);
    // While the pack is not in the list the image keeps its sprite; the next change of packs draws
    // it again. A pack without this sprite gives an empty one.
    if (Bundle* pack = FindCoatOfArmBundle(*bundles_, name)) {
      image->SetSprite(pack->Load<Sprite>(std::to_string(entry.AssetEditor->Id)).value_or(Sprite()));
    }
  }
}

}  // namespace zedivi::clubs
