#include "clubs/coat_of_arms/coat_of_arm_fetch.h"

#include "clubs/club_services.h"
#include "clubs/records/coat_of_arm.h"

namespace zedivi::clubs {

namespace {
constexpr Seconds kBatchWindow = 1s;
}

Observable<std::vector<int64_t>> CoatOfArmWebserviceStream::Describe() {
  return rx::Create<std::vector<int64_t>>([this](Observer<std::vector<int64_t>> out) {
    windows_ = std::make_unique<TimeWindows<int64_t>>(out.Life(), kBatchWindow,
                                                      [out](std::vector<int64_t> ids) { out.OnNext(ids); });
    coatOfArmAllCoatOfArmStream_->Subscribe(out.Life(), [this](const CoatOfArmList& known) {
      hasKnown_ = true;
      known_.clear();
      for (const auto& coatOfArm : known) known_.insert(coatOfArm->ClubId());
    });
    const auto take = [this](const CoatOfArmImageRequest& request) {
      if (hasKnown_ && !known_.contains(request.IdCoatOfArm)) windows_->Add(request.IdCoatOfArm);
    };
    highRequestCoatOfArm_->Subscribe(out.Life(), take);
    lowRequestCoatOfArm_->Subscribe(out.Life(), take);
  });
}

void RequestCoatOfArmController::InitializeController() {
  coatOfArmWebserviceStream_->Subscribe(*this, [this](const std::vector<int64_t>& ids) {
    clubsCoatOfArmService_->GetClubsCoatOfArm(ids,
                                              {*this, [this](const std::optional<GetClubsCoatOfArmAnswer>& answer) {
                                                 if (answer)
                                                   coatOfArmReceiveCoatOfArmSetter_->SetCoatOfArm(answer->List);
                                               }});
  });
}

void CoatOfArmEditorRequestController::InitializeController() {
  coatOfArmAssetsBundlesStream_->Subscribe(*this, [this](const CoatOfArmBundles& bundles) {
    bundles_ = bundles;
    DrawAll();
  });
  coatOfArmImageEditorRequestStream_->Subscribe(*this, [this](const CoatOfArmEditorRequest& request) {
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
      image->SetSprite({});
      image->SetColor(entry.AssetEditor->GetColor());
      continue;
    }
    image->SetColor(kWhite);
    const std::string name =
        CoatOfArmHelpers::GetPackIdBundleName(entry.AssetEditor->GetPackId(), CoatOfArmBundleType::Editor);
    if (Bundle* pack = FindCoatOfArmBundle(bundles_, name)) {
      image->SetSprite(pack->Load<Sprite>(std::to_string(entry.AssetEditor->Id)).value_or(Sprite()));
    }
  }
}

}  // namespace zedivi::clubs
