#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clubs/records/my_club.h"
#include "engine/canvas/image.h"
#include "engine/core/ref.h"
#include "engine/rx/observable.h"

// What the rest of the clubs see of the coat-of-arms service and of the creation and editing of a club: publishing a
// coat of arms that a screen already holds, the known coats of arms, drawing one into an image and letting it go, the
// version of the texture packs, and the answers of the three club-changing calls.

namespace zedivi::clubs {

class CoatOfArm;

/// Every coat of arms known in the scene, in the order first published. Each club keeps its first object, which later
/// publications update in place.
using CoatOfArmList = std::vector<CoatOfArmPtr>;

/// Coats of arms that a screen already holds, so that they need not be fetched.
struct ICoatOfArmReceiveCoatOfArmSetter {
  virtual ~ICoatOfArmReceiveCoatOfArmSetter() = default;
  virtual void SetCoatOfArm(CoatOfArmList coa) = 0;
};

struct ICoatOfArmReceiveCoatOfArmStream : virtual IObservable<CoatOfArmList> {};

/// The one known list, which each emission hands out again, changed in place.
using KnownCoatOfArmListPtr = std::shared_ptr<const CoatOfArmList>;

/// The known list, at every publication made after subscribing. It has no first value.
struct ICoatOfArmAllCoatOfArmStream : virtual IObservable<KnownCoatOfArmListPtr> {
  /// The club's object in the known list, null while it has none: the one index of the list, which its readers share.
  virtual CoatOfArmPtr FirstOf(int64_t clubId) const = 0;
};

/// Asks that an image show a club's coat of arms. Club -1 is the creation panel's random one.
struct CoatOfArmImageRequest {
  CoatOfArmImageRequest(Image& image, int64_t id) : ImageCoatOfArm(image), IdCoatOfArm(id) {}

  Ref<Image> ImageCoatOfArm;
  int64_t IdCoatOfArm = 0;
};

/// When the call returns the image shows the club's picture, which fills in as the coat of arms and its packs arrive.
/// Each request is matched by exactly one release of the club in the same quality.
struct ICoatOfArmImageHighRequestSetter {
  virtual ~ICoatOfArmImageHighRequestSetter() = default;
  virtual void SetImageRequest(CoatOfArmImageRequest request) = 0;
};

struct ICoatOfArmImageLowRequestSetter {
  virtual ~ICoatOfArmImageLowRequestSetter() = default;
  virtual void SetImageRequest(CoatOfArmImageRequest request) = 0;
};

struct ICoatOfArmDecreaseClubMaterialHighUseSetter {
  virtual ~ICoatOfArmDecreaseClubMaterialHighUseSetter() = default;
  virtual void SetDecreaseId(int64_t id) = 0;
};

struct ICoatOfArmDecreaseClubMaterialLowUseSetter {
  virtual ~ICoatOfArmDecreaseClubMaterialLowUseSetter() = default;
  virtual void SetDecreaseId(int64_t id) = 0;
};

/// The version of the texture packs, as the clubs configuration gives it (`coav`).
struct ICoatOfArmAssetsVersionSetter {
  virtual ~ICoatOfArmAssetsVersionSetter() = default;
  virtual void SetCoatOfArmAssetsVersion(std::string version) = 0;
};

/// The status of every club creation answer, the local ones included.
struct ICreateClubAnswerStream : virtual IObservable<CreateClubStatus> {};
struct ICreateClubAnswerSetter {
  virtual ~ICreateClubAnswerSetter() = default;
  virtual void SetCreateClubAnswer(CreateClubAnswer answer) = 0;
};

/// The status of every club editing answer.
struct IEditClubAnswerStream : virtual IObservable<EditClubStatus> {};
struct IEditClubAnswerSetter {
  virtual ~IEditClubAnswerSetter() = default;
  virtual void SetEditClubAnswer(EditClubAnswer answer) = 0;
};

/// Every answer of the privacy switch.
struct ISetClubPrivateAnswerStream : virtual IObservable<SetClubPrivateAnswer> {};
struct ISetClubPrivateAnswerSetter {
  virtual ~ISetClubPrivateAnswerSetter() = default;
  virtual void SetClubPrivateAnswer(SetClubPrivateAnswer answer) = 0;
};

}  // namespace zedivi::clubs
