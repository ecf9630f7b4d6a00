#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "clubs/records/coat_of_arm_assets.h"
#include "engine/core/event.h"
#include "web/records/user_token.h"

namespace zedivi::clubs {

/// A club's coat of arms. Every view of the club shares it, so all of them follow the editor's working copy.
class CoatOfArm {
 public:
  /// One drawn layer.
  struct CoatOfArmElem {
    Color ColorFromRgbCode() const { return CoatOfArmHelpers::GetColorFromRGBCode(RgbCode); }
    std::string ToString() const;
    bool operator==(const CoatOfArmElem&) const = default;

    int TextureId = 0;
    int ColorId = 0;
    int RgbCode = 0;
    /// The shape, which holds the other layers.
    bool IsContainer = false;
    int PackId = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    float ScaleX = 1;
    float ScaleY = 1;

    void Fields(auto& field) {
      field("tid", TextureId)("cid", ColorId)("rgb", RgbCode)("ic", IsContainer)("pid", PackId);
      field("ox", OffsetX)("oy", OffsetY)("sx", ScaleX)("sy", ScaleY);
    }
  };
  /// A coat of arms has three layers, kept in place; a record with more keeps the rest apart.
  using Elems = boost::container::small_vector<CoatOfArmElem, 3>;

  CoatOfArm() = default;
  CoatOfArm(int64_t clubId, Elems elems) : coa_(std::move(elems)), cid_(clubId) {}

  int64_t ClubId() const { return cid_; }
  const Elems& GetAllOriginElems() const { return coa_; }
  /// What to draw: the working copy when there is one, else what was saved.
  Elems GetAllElems() const { return GetAllTempAssets().empty() ? coa_ : GetConvertedAssetsToCoatElems(); }
  Elems GetConvertedAssetsToCoatElems() const { return ElemsOf(GetAllTempAssets()); }
  /// The elements that draw those layers.
  static Elems ElemsOf(const CoatOfArmEdit& layers);
  const CoatOfArmEdit& GetAllTempAssets() const;
  bool HasChangeInEditor() const;
  std::string ToString() const;

  /// Keeps these layers as what was saved, and redraws: the working copy may be gone by the time a save is answered.
  void SaveAssets(const CoatOfArmEdit& saved);
  /// Merges layers into the working copy.
  void SetTempAssets(const CoatOfArmEdit& assets);
  /// Chooses a layer's colour or texture, by sub-menu. A new layer's texture gets the default colour.
  void ChangeTempAssets(CoatOfArmAssetPtr asset, CoatOfArmAssetPtr defaultColor, std::string_view layer,
                        std::string_view subLayer);
  void ResetToOrigin();
  /// Takes the other's saved elements.
  void UpdateFrom(const CoatOfArm& other);

  void AddUpdateListener(Lifetime& owner, auto listener) { updateCoatOfArms_.AddListener(owner, std::move(listener)); }
  void CallUpdate() const { updateCoatOfArms_.Invoke(); }

  void Fields(auto& field) { field("coa", coa_)("cid", cid_); }

 private:
  Elems coa_;
  int64_t cid_ = -1;
  Event<> updateCoatOfArms_;
  /// The editor's working copy, made when the editor first changes it: most coats of arms are only ever drawn.
  std::unique_ptr<CoatOfArmEdit> tempAssetsEditor_;
};

using CoatOfArmElems = CoatOfArm::Elems;

namespace CoatOfArmHelpers {

/// The working copy that reproduces saved elements; what the catalogue lacks stays missing.
CoatOfArmEdit GetAssetsFromCoaElems(const CoatOfArmElems& saved, const GetCoatOfArmAssetsAnswer& catalogue);

}  // namespace CoatOfArmHelpers

struct GetClubsCoatOfArmRequest : web::BuilderServiceUserToken {
  std::vector<int64_t> clubIds;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("clubIds", clubIds);
  }
};

struct GetClubsCoatOfArmAnswer {
  std::vector<std::shared_ptr<CoatOfArm>> List;

  void Fields(auto& field) { field("l", List); }
};

struct SaveCoatOfArmAsset {
  int tid = 0;
  int cid = 0;
  double ox = 0;
  double oy = 0;
  double sx = 1;
  double sy = 1;

  void Fields(auto& field) { field("tid", tid)("cid", cid)("ox", ox)("oy", oy)("sx", sx)("sy", sy); }
};

struct SaveCoatOfArmRequest : web::BuilderServiceUserToken {
  SaveCoatOfArmRequest(std::string token, int currentPlatform, const CoatOfArmEdit& givenCoa);

  /// In layer order.
  std::vector<SaveCoatOfArmAsset> coa;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("coa", coa);
  }
};

enum class SaveCoatOfArmAnswerStatus {
  Succes = 1,
  NotEnoughChips = 2,
  NotPartOfAClub = 3,
  InvalideCoatOfArms = 4,
  UnknownError = 99
};

struct SaveCoatOfArmAnswer {
  SaveCoatOfArmAnswerStatus Status = SaveCoatOfArmAnswerStatus::UnknownError;
  int PaidChipsAMount = 0;
  int ChipsBalance = 0;

  void Fields(auto& field) { field("s", Status)("pca", PaidChipsAMount)("cb", ChipsBalance); }
};

}  // namespace zedivi::clubs
