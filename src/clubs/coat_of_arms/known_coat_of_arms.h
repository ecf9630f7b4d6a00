#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "foundation/streams/streams.h"

// The coats of arms known in a scene, by club.

namespace zedivi::clubs {

class CoatOfArmCoatOfArmReceiveCoatOfArmStream final
    : public SubjectStream<CoatOfArmList, ICoatOfArmReceiveCoatOfArmStream, ICoatOfArmReceiveCoatOfArmSetter> {
 public:
  void SetCoatOfArm(CoatOfArmList coa) override { OnNext(coa); }
};

/// The known list and where each club stands in it. A club keeps the object first published for it: a later
/// publication updates that object in place, so that every view of it redraws. A publication costs its own entries,
/// whatever the length of the list.
class KnownCoatOfArms {
 public:
  const CoatOfArmList& List() const { return list_; }
  std::shared_ptr<CoatOfArm> FirstOf(int64_t clubId) const;
  /// Adds what is new to the known list, and updates what it had, in the list's order.
  void Merge(CoatOfArmList published);

 private:
  CoatOfArmList list_;
  /// By club, the place of its first entry.
  boost::unordered_flat_map<int64_t, uint32_t> first_;
  /// The places of the entries after the first of their club, in the list's order: a club given twice in one
  /// publication before it was known, which is rare.
  std::vector<std::pair<int64_t, uint32_t>> repeats_;
};

class CoatOfArmAllCoatOfArmStream final : public AbstractBasicStream<CoatOfArmList, ICoatOfArmAllCoatOfArmStream> {
 public:
  std::shared_ptr<CoatOfArm> FirstOf(int64_t clubId) const override { return known_.FirstOf(clubId); }

 private:
  Observable<CoatOfArmList> Describe() override;

  Inject<ICoatOfArmReceiveCoatOfArmStream> received_;
  KnownCoatOfArms known_;
};

}  // namespace zedivi::clubs
