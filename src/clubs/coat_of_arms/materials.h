#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clubs/coat_of_arms/coat_of_arm_material.h"
#include "clubs/coat_of_arms/texture_packs.h"
#include "clubs/records/coat_of_arm_ptr.h"
#include "engine/di/memory_pool.h"
#include "foundation/streams/streams.h"

// Drawing coats of arms: one material for each club and quality however many images show it, counted by its uses,
// redrawn in place when its coat of arms or the packs change, and pooled when nobody uses it.

namespace zedivi::clubs {

/// A texture of a pack, and the pack that it was loaded from.
struct CoatOfArmPackTexture {
  std::string name;
  Sprite sprite;
  std::weak_ptr<Bundle> bundle;

  /// Frees its pixels; a later load from its pack reads them again.
  void Unload() const;
};

/// One change of a texture's use count: +1 when a material takes it, -1 when it lets it go.
struct CoatOfArmTextureUse {
  CoatOfArmPackTexture Texture;
  int NbUse = 0;
};

struct ICoatOfArmTextureUseSetter {
  virtual ~ICoatOfArmTextureUseSetter() = default;
  virtual void SetNextUse(CoatOfArmTextureUse use) = 0;
};

/// The shader that the coats of arms' materials are made from, and the texture of an empty layer, which shows nothing,
/// as the installer binds them.
inline constexpr char kShaderCoatOfArm[] = "ShaderCoatOfArm";
inline constexpr char kTextureInvisible[] = "TextureInvisible";

/// Draws one club's coat of arms in one quality.
class CoatOfArmMaterialPoolElem final : public Lifetime {
 public:
  static constexpr std::string_view BorderSuffix = "a";

  /// Draws into a new material made from `shader`. Its picture is made at its first drawing or showing.
  void Init(CoatOfArmShader& shader, Sprite invisible, CoatOfArmBundleType quality, ICoatOfArmTextureUseSetter& uses);
  /// The same, drawing into a material of the caller's.
  void Init(CoatOfArmMaterial material, Sprite invisible, CoatOfArmBundleType quality,
            ICoatOfArmTextureUseSetter& uses);

  int64_t ClubId() const { return clubId_; }
  /// The coat of arms that the element draws, or none.
  const CoatOfArmPtr& CurrentCoatOfArm() const { return current_; }
  CoatOfArmBundleType QualityRes() const { return quality_; }
  bool IsComplete() const { return complete_; }
  bool IsInit() const { return current_ != nullptr; }
  bool HasAssets() const { return allAssets_ != nullptr; }
  bool IsUse() const { return currentUseCount_ != 0; }
  CoatOfArmMaterial& MaterialPool() { return material_; }
  /// Once at the end of every drawing that placed every layer and the border.
  const IObservable<Unit>& InformCoatOfArmIsComplete() const { return informCoatOfArmComplete_; }

  /// Empties the layers unless the element already draws that club.
  void SetRequestedClubId(int64_t id);
  void SetCurrentCoatOfArm(CoatOfArmPtr current);
  void IncreaseUse() { ++currentUseCount_; }
  void DecreaseCurrentUse() { currentUseCount_ = std::max(0, currentUseCount_ - 1); }
  /// Empties every layer and unbinds; the club, the uses and the packs stay.
  void Reset();
  /// Keeps the list itself, not a copy: packs added to it later, even while the element is pooled, are drawn from at
  /// its next drawing.
  void SetAssets(std::shared_ptr<const CoatOfArmBundles> assets);

 private:
  void Draw();
  void EmptyAllLayers();
  void SetDefaults(std::string_view layer);
  const Sprite* TakeTexture(std::string_view layer, const std::string& name, int packId);
  void Report(const CoatOfArmPackTexture& texture, int use);

  int64_t clubId_ = 0;
  CoatOfArmPtr current_;
  CoatOfArmBundleType quality_ = CoatOfArmBundleType::High;
  bool complete_ = false;
  CoatOfArmMaterial material_;
  Sprite textureInvisible_;
  int currentUseCount_ = 0;
  std::shared_ptr<const CoatOfArmBundles> allAssets_;
  /// A texture taken for a layer, by the layer's place: the three layers, then the border.
  struct HeldTexture {
    uint8_t layer = 0;
    CoatOfArmPackTexture texture;
  };
  /// In the layers' order, in one block: at most one for each layer.
  std::vector<HeldTexture> currentTexture_;
  ICoatOfArmTextureUseSetter* coatOfArmTextureUseSetter_ = nullptr;
  Subject<Unit> informCoatOfArmComplete_;
};

using CoatOfArmMaterials = std::vector<CoatOfArmMaterialPoolElem*>;

// The streams of requests, releases, texture uses and material changes, one family for each quality.

struct ICoatOfArmImageHighRequestStream : virtual IObservable<CoatOfArmImageRequest> {};
struct ICoatOfArmImageLowRequestStream : virtual IObservable<CoatOfArmImageRequest> {};
struct ICoatOfArmDecreaseClubMaterialHighUseStream : virtual IObservable<int64_t> {};
struct ICoatOfArmDecreaseClubMaterialLowUseStream : virtual IObservable<int64_t> {};
struct ICoatOfArmTextureUseHighStream : virtual IObservable<CoatOfArmTextureUse> {};
struct ICoatOfArmTextureUseLowStream : virtual IObservable<CoatOfArmTextureUse> {};
struct ICoatOfArmTextureUseHighSetter : ICoatOfArmTextureUseSetter {};
struct ICoatOfArmTextureUseLowSetter : ICoatOfArmTextureUseSetter {};

template <class Stream, class Setter>
class CoatOfArmImageRequestStream final : public SubjectStream<CoatOfArmImageRequest, Stream, Setter> {
 public:
  void SetImageRequest(CoatOfArmImageRequest request) override { this->OnNext(request); }
};
using CoatOfArmImageHighRequestStream =
    CoatOfArmImageRequestStream<ICoatOfArmImageHighRequestStream, ICoatOfArmImageHighRequestSetter>;
using CoatOfArmImageLowRequestStream =
    CoatOfArmImageRequestStream<ICoatOfArmImageLowRequestStream, ICoatOfArmImageLowRequestSetter>;

template <class Stream, class Setter>
class CoatOfArmDecreaseClubMaterialUseStream final : public SubjectStream<int64_t, Stream, Setter> {
 public:
  void SetDecreaseId(int64_t id) override { this->OnNext(id); }
};
using CoatOfArmDecreaseClubMaterialHighUseStream =
    CoatOfArmDecreaseClubMaterialUseStream<ICoatOfArmDecreaseClubMaterialHighUseStream,
                                           ICoatOfArmDecreaseClubMaterialHighUseSetter>;
using CoatOfArmDecreaseClubMaterialLowUseStream =
    CoatOfArmDecreaseClubMaterialUseStream<ICoatOfArmDecreaseClubMaterialLowUseStream,
                                           ICoatOfArmDecreaseClubMaterialLowUseSetter>;

template <class Stream, class Setter>
class CoatOfArmTextureUseStream final : public SubjectStream<CoatOfArmTextureUse, Stream, Setter> {
 public:
  void SetNextUse(CoatOfArmTextureUse use) override { this->OnNext(use); }
};
using CoatOfArmTextureUseHighStream =
    CoatOfArmTextureUseStream<ICoatOfArmTextureUseHighStream, ICoatOfArmTextureUseHighSetter>;
using CoatOfArmTextureUseLowStream =
    CoatOfArmTextureUseStream<ICoatOfArmTextureUseLowStream, ICoatOfArmTextureUseLowSetter>;

/// Materials whose uses changed.
struct ICoatOfArmNewInfoMaterialStream : virtual IObservable<CoatOfArmMaterialPoolElem*> {};
struct ICoatOfArmNewInfoMaterialSetter {
  virtual ~ICoatOfArmNewInfoMaterialSetter() = default;
  virtual void SetNewMaterialElem(CoatOfArmMaterialPoolElem& elem) = 0;
};

class CoatOfArmNewInfoMaterialStream final
    : public SubjectStream<CoatOfArmMaterialPoolElem*, ICoatOfArmNewInfoMaterialStream,
                           ICoatOfArmNewInfoMaterialSetter> {
 public:
  void SetNewMaterialElem(CoatOfArmMaterialPoolElem& elem) override { OnNext(&elem); }
};

/// The materials in use. A subscriber first gets an empty list.
struct ICoatOfArmAllActiveMaterialStream : virtual IObservable<CoatOfArmMaterials> {
  /// The list now, for a screen that looks rather than listens.
  virtual const CoatOfArmMaterials& Current() const = 0;
};

class CoatOfArmAllActiveMaterialStream final
    : public AbstractBasicStream<CoatOfArmMaterials, ICoatOfArmAllActiveMaterialStream> {
 public:
  const CoatOfArmMaterials& Current() const override { return list_; }

 private:
  Observable<CoatOfArmMaterials> Describe() override;

  Inject<ICoatOfArmNewInfoMaterialStream> newInfo_;
  CoatOfArmMaterials list_;
};

/// A pool of one quality's materials, each made with a material of its own from the scene's shader.
class CoatOfArmMaterialMemoryPool : public MemoryPool<CoatOfArmMaterialPoolElem> {
 public:
  CoatOfArmMaterialMemoryPool(int initialSize, CoatOfArmBundleType quality)
      : MemoryPool(initialSize), quality_(quality) {}

 protected:
  std::unique_ptr<CoatOfArmMaterialPoolElem> Create() override;
  void OnDespawned(CoatOfArmMaterialPoolElem& elem) override { elem.Reset(); }
  virtual ICoatOfArmTextureUseSetter& Uses() = 0;

 private:
  CoatOfArmBundleType quality_;
  Inject<CoatOfArmShader> shaderCoatOfArm_{kShaderCoatOfArm};
  Inject<Sprite> textureInvisible_{kTextureInvisible};
};

class CoatOfArmMaterialHighMemoryPool final : public CoatOfArmMaterialMemoryPool {
 public:
  static constexpr int kInitialSize = 3;
  CoatOfArmMaterialHighMemoryPool() : CoatOfArmMaterialMemoryPool(kInitialSize, CoatOfArmBundleType::High) {}

 private:
  ICoatOfArmTextureUseSetter& Uses() override { return *uses_; }
  Inject<ICoatOfArmTextureUseHighSetter> uses_;
};

class CoatOfArmMaterialLowMemoryPool final : public CoatOfArmMaterialMemoryPool {
 public:
  static constexpr int kInitialSize = 20;
  CoatOfArmMaterialLowMemoryPool() : CoatOfArmMaterialMemoryPool(kInitialSize, CoatOfArmBundleType::Low) {}

 private:
  ICoatOfArmTextureUseSetter& Uses() override { return *uses_; }
  Inject<ICoatOfArmTextureUseLowSetter> uses_;
};

/// What tells the two pool controllers apart.
struct CoatOfArmHighQuality {
  static constexpr CoatOfArmBundleType kQuality = CoatOfArmBundleType::High;
  static constexpr const char* kPoolId = "CoatOfArmPoolHigh";
  using Requests = ICoatOfArmImageHighRequestStream;
  using Releases = ICoatOfArmDecreaseClubMaterialHighUseStream;
};

struct CoatOfArmLowQuality {
  static constexpr CoatOfArmBundleType kQuality = CoatOfArmBundleType::Low;
  static constexpr const char* kPoolId = "CoatOfArmPoolLow";
  using Requests = ICoatOfArmImageLowRequestStream;
  using Releases = ICoatOfArmDecreaseClubMaterialLowUseStream;
};

/// Serves the requests and releases of one quality from its pool, and binds its materials to the known coats of arms:
/// when a request returns, its image shows its material, and the material is drawn if its club is known.
template <class Quality>
class CoatOfArmMemoryPoolController final : public Lifetime, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { End(); }

 private:
  void Request(const CoatOfArmImageRequest& request);
  void Release(int64_t id);
  void Bind();
  CoatOfArmMaterialPoolElem* Active(int64_t id) const;

  Inject<typename Quality::Requests> requests_;
  Inject<typename Quality::Releases> releases_;
  Inject<MemoryPool<CoatOfArmMaterialPoolElem>> pool_{Quality::kPoolId};
  Inject<ICoatOfArmAllActiveMaterialStream> active_;
  Inject<ICoatOfArmAllCoatOfArmStream> known_;
  Inject<ICoatOfArmNewInfoMaterialSetter> newInfo_;
  bool hasKnown_ = false;
};

using CoatOfArmMemoryPoolHighController = CoatOfArmMemoryPoolController<CoatOfArmHighQuality>;
using CoatOfArmMemoryPoolLowController = CoatOfArmMemoryPoolController<CoatOfArmLowQuality>;

}  // namespace zedivi::clubs
