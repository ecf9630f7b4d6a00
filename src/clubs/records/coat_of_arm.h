#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "clubs/records/coat_of_arm_assets.h"
#include "clubs/records/coat_of_arm_ptr.h"
#include "engine/core/event.h"
#include "web/records/user_token.h"

namespace zedivi::clubs {

/// A club's coat of arms. Every view of the club shares it, so all of them follow the editor's working copy. The scene
/// keeps every club that it showed, so a record is one block of 152 bytes which counts its own holders.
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
  /// A coat of arms has three layers.
  using Elems = boost::container::small_vector<CoatOfArmElem, 3>;

  CoatOfArm() = default;
  CoatOfArm(int64_t clubId, Elems elems) : cid_(clubId) { SetOrigin(std::move(elems)); }

  int64_t ClubId() const { return cid_; }
  Elems GetAllOriginElems() const { return {Origin().begin(), Origin().end()}; }
  /// What to draw: the working copy when there is one, else what was saved.
  Elems GetAllElems() const {
    return GetAllTempAssets().empty() ? GetAllOriginElems() : GetConvertedAssetsToCoatElems();
  }
  Elems GetConvertedAssetsToCoatElems() const { return ElemsOf(GetAllTempAssets()); }
  /// The elements that draw those layers.
  static Elems ElemsOf(const CoatOfArmEdit& layers);
  const CoatOfArmEdit& GetAllTempAssets() const;
  /// The working copy itself, which each change updates in place; none outside the editor. A holder keeps it after
  /// the editor has dropped it.
  std::shared_ptr<const CoatOfArmEdit> TempAssetsEditor() const { return rare_ ? rare_->tempAssetsEditor : nullptr; }
  bool HasChangeInEditor() const;
  std::string ToString() const;

  /// Keeps the working copy as what was saved. The one change that listeners do not hear of: what they draw, the
  /// working copy, stays.
  void SaveTempsAssets() { SetOrigin(GetConvertedAssetsToCoatElems()); }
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

  void AddUpdateListener(auto& owner, auto listener) { updateCoatOfArms_.AddListener(owner, std::move(listener)); }
  /// Drops a listener added as a method of its owner.
  void RemoveUpdateListener(const Lifetime& owner, auto method) { updateCoatOfArms_.RemoveListener(owner, method); }
  void CallUpdate() const { updateCoatOfArms_.Invoke(); }

  /// The layers are kept in place, so they are read and written through a list.
  void Fields(auto& field) {
    Elems layers = GetAllOriginElems();
    field("coa", layers)("cid", cid_);
    SetOrigin(std::move(layers));
  }

 private:
  /// What few records have: more than three layers, or the editor's working copy.
  struct Rare {
    std::unique_ptr<Elems> moreLayers;
    std::shared_ptr<CoatOfArmEdit> tempAssetsEditor;
  };
  /// A copy, a snapshot of the fields, starts without holders.
  struct Holders {
    Holders() = default;
    Holders(const Holders&) {}
    Holders& operator=(const Holders&) { return *this; }
    mutable std::atomic<uint32_t> count{0};
  };
  friend void intrusive_ptr_add_ref(const CoatOfArm* coat) noexcept {
    coat->holders_.count.fetch_add(1, std::memory_order_relaxed);
  }
  friend void intrusive_ptr_release(const CoatOfArm* coat) noexcept {
    if (coat->holders_.count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete coat;
  }

  const Elems* MoreLayers() const { return rare_ ? rare_->moreLayers.get() : nullptr; }
  std::span<const CoatOfArmElem> Origin() const {
    const Elems* more = MoreLayers();
    return more ? std::span<const CoatOfArmElem>(*more) : std::span(layers_, layerCount_);
  }
  void SetOrigin(Elems elems);
  Rare& RareFields();
  /// Gives the side block back once it holds nothing.
  void DropRareIfEmpty();

  /// What was saved: a club's three layers in the record, with no list's header beside them, as the scene keeps every
  /// club that it showed. A record with more keeps all of its layers in the side block.
  CoatOfArmElem layers_[3]{};
  Holders holders_;
  uint8_t layerCount_ = 0;
  /// Made when the editor first changes the record, or for a fourth layer: most coats of arms are only ever drawn.
  std::unique_ptr<Rare> rare_;
  int64_t cid_ = -1;
  Event<> updateCoatOfArms_;
};

/// A new record of its own.
template <class... Args>
CoatOfArmPtr MakeCoatOfArm(Args&&... args) {
  return CoatOfArmPtr(new CoatOfArm(std::forward<Args>(args)...));
}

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
  std::vector<CoatOfArmPtr> List;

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
