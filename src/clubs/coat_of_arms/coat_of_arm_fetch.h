#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "clubs/coat_of_arms/materials.h"
#include "clubs/coat_of_arms/time_windows.h"
#include "foundation/streams/controller.h"

// Fetching the coats of arms that views ask to draw and that nobody published, and the editor's pictures of the
// catalogue.

namespace zedivi::clubs {

struct IClubsCoatOfArmService;

/// The clubs asked for and still unknown, in windows of a second, repeats kept. Nothing is taken before a first
/// coat of arms is known in the scene.
struct ICoatOfArmWebserviceStream : virtual IObservable<std::vector<int64_t>> {};

class CoatOfArmWebserviceStream final : public AbstractHotStream<std::vector<int64_t>, ICoatOfArmWebserviceStream> {
  Observable<std::vector<int64_t>> Describe() override;

  Inject<ICoatOfArmImageHighRequestStream> highRequestCoatOfArm_;
  Inject<ICoatOfArmImageLowRequestStream> lowRequestCoatOfArm_;
  Inject<ICoatOfArmAllCoatOfArmStream> coatOfArmAllCoatOfArmStream_;
  bool hasKnown_ = false;
  std::unique_ptr<TimeWindows<int64_t>> windows_;
};

/// Turns each batch into one call, and publishes what it brings.
class RequestCoatOfArmController final : public AbstractController {
  void InitializeController() override;

  Inject<ICoatOfArmWebserviceStream> coatOfArmWebserviceStream_;
  Inject<ICoatOfArmReceiveCoatOfArmSetter> coatOfArmReceiveCoatOfArmSetter_;
  Inject<IClubsCoatOfArmService> clubsCoatOfArmService_;
};

struct ICoatOfArmImageEditorRequestStream : virtual IObservable<CoatOfArmEditorRequest> {};
struct ICoatOfArmImageEditorRequestSetter {
  virtual ~ICoatOfArmImageEditorRequestSetter() = default;
  virtual void SetEditorAssetRequest(CoatOfArmEditorRequest request) = 0;
};

class CoatOfArmImageEditorRequestStream final
    : public SubjectStream<CoatOfArmEditorRequest, ICoatOfArmImageEditorRequestStream,
                           ICoatOfArmImageEditorRequestSetter> {
 public:
  void SetEditorAssetRequest(CoatOfArmEditorRequest request) override { OnNext(request); }
};

/// Shows each catalogue entry in its picture: a colour as a plain colour, a texture as the editor pack's sprite. Every
/// picture is drawn again when the packs change.
class CoatOfArmEditorRequestController final : public AbstractController {
  void InitializeController() override;
  void DrawAll();

  Inject<ICoatOfArmImageEditorRequestStream> coatOfArmImageEditorRequestStream_;
  Inject<ICoatOfArmAssetsBundlesStream> coatOfArmAssetsBundlesStream_;
  std::vector<CoatOfArmEditorRequest> entries_;
  CoatOfArmBundlesPtr bundles_ = std::make_shared<const CoatOfArmBundles>();
  /// What a colour tints.
  Sprite swatch_;
};

/// Whether the editor is open. Nobody needs to know yet.
struct ICoatOfArmEditorActiveStream : virtual IObservable<bool> {};
struct ICoatOfArmEditorActiveSetter {
  virtual ~ICoatOfArmEditorActiveSetter() = default;
  virtual void SetEditorActive(bool active) = 0;
};

class CoatOfArmEditorActiveStream final
    : public SubjectStream<bool, ICoatOfArmEditorActiveStream, ICoatOfArmEditorActiveSetter> {
 public:
  void SetEditorActive(bool active) override { OnNext(active); }
};

}  // namespace zedivi::clubs
