#pragma once

#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "foundation/streams/streams.h"

// The coats of arms known in a scene, by club.

namespace zedivi::clubs {

class CoatOfArmCoatOfArmReceiveCoatOfArmStream final
    : public SubjectStream<CoatOfArmList, ICoatOfArmReceiveCoatOfArmStream, ICoatOfArmReceiveCoatOfArmSetter> {
 public:
  void SetCoatOfArm(CoatOfArmList coa) override { OnNext(coa); }
};

/// A club keeps the object first published for it: a later publication updates that object in place, so that every
/// view of it redraws.
class CoatOfArmAllCoatOfArmStream final : public AbstractBasicStream<CoatOfArmList, ICoatOfArmAllCoatOfArmStream> {
 public:
  /// Adds what is new to the known list, and updates what it had.
  static void Merge(CoatOfArmList& known, CoatOfArmList published);

 private:
  Observable<CoatOfArmList> Describe() override;

  Inject<ICoatOfArmReceiveCoatOfArmStream> received_;
  CoatOfArmList known_;
};

}  // namespace zedivi::clubs
