#pragma once

#include <boost/unordered/unordered_flat_set.hpp>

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
  KnownCoatOfArms() = default;
  KnownCoatOfArms(const KnownCoatOfArms&) = delete;
  KnownCoatOfArms& operator=(const KnownCoatOfArms&) = delete;

  const CoatOfArmList& List() const { return list_; }
  CoatOfArmPtr FirstOf(int64_t clubId) const;
  /// Adds what is new to the known list, and updates what it had, in the list's order.
  void Merge(CoatOfArmList published);

 private:
  struct Club {
    int64_t id;
  };
  /// A place in the list stands for its entry's club.
  struct ByClub {
    using is_transparent = void;
    int64_t Of(uint32_t place) const { return (*list)[place]->ClubId(); }
    int64_t Of(Club club) const { return club.id; }
    size_t operator()(auto key) const { return boost::hash<int64_t>()(Of(key)); }
    bool operator()(auto left, auto right) const { return Of(left) == Of(right); }

    const CoatOfArmList* list;
  };

  CoatOfArmList list_;
  /// The place of each club's first entry, found by the club through the list: four bytes a club.
  boost::unordered_flat_set<uint32_t, ByClub, ByClub> first_{0, ByClub{&list_}, ByClub{&list_}};
  /// The places of the entries after the first of their club, in the list's order: a club given twice in one
  /// publication before it was known, which is rare.
  std::vector<std::pair<int64_t, uint32_t>> repeats_;
};

class CoatOfArmAllCoatOfArmStream final
    : public AbstractBasicStream<KnownCoatOfArmListPtr, ICoatOfArmAllCoatOfArmStream> {
 public:
  CoatOfArmPtr FirstOf(int64_t clubId) const override { return known_.FirstOf(clubId); }

 private:
  Observable<KnownCoatOfArmListPtr> Describe() override;

  Inject<ICoatOfArmReceiveCoatOfArmStream> received_;
  KnownCoatOfArms known_;
};

}  // namespace zedivi::clubs
