#include "clubs/coat_of_arms/known_coat_of_arms.h"

#include <algorithm>

#include <boost/unordered/unordered_flat_map.hpp>

#include "clubs/records/coat_of_arm.h"

namespace zedivi::clubs {

CoatOfArmPtr KnownCoatOfArms::FirstOf(int64_t clubId) const {
  const auto found = first_.find(Club{clubId});
  return found == first_.end() ? nullptr : list_[*found];
}

void KnownCoatOfArms::Merge(CoatOfArmList published) {
  std::erase(published, nullptr);
  // Each known entry takes the first published one of its club that an earlier entry of the club did not take: the
  // n-th published of a club goes to its n-th known entry, and what is left is appended.
  std::vector<std::pair<uint32_t, const CoatOfArm*>> updates;
  CoatOfArmList added;
  boost::unordered_flat_map<int64_t, uint32_t> taken;
  for (const auto& coatOfArm : published) {
    const int64_t club = coatOfArm->ClubId();
    const auto first = first_.find(Club{club});
    if (first == first_.end()) {
      added.push_back(coatOfArm);
      continue;
    }
    uint32_t place = *first;
    const uint32_t nth = taken[club]++;
    if (nth > 0) {
      uint32_t seen = 0;
      const auto repeat =
          std::ranges::find_if(repeats_, [&](const auto& entry) { return entry.first == club && ++seen == nth; });
      if (repeat == repeats_.end()) {
        added.push_back(coatOfArm);
        continue;
      }
      place = repeat->second;
    }
    updates.emplace_back(place, coatOfArm.get());
  }
  std::ranges::sort(updates);
  for (const auto& [place, update] : updates) list_[place]->UpdateFrom(*update);
  // The list only grows, a quarter at a time: doubled, it could keep a slot unused for each club it holds.
  if (const size_t wanted = list_.size() + added.size(); wanted > list_.capacity()) {
    list_.reserve(std::max(wanted, list_.size() + list_.size() / 4));
  }
  for (auto& coatOfArm : added) {
    const auto place = static_cast<uint32_t>(list_.size());
    const int64_t club = coatOfArm->ClubId();
    list_.push_back(std::move(coatOfArm));
    if (!first_.insert(place).second) repeats_.emplace_back(club, place);
  }
}

Observable<KnownCoatOfArmListPtr> CoatOfArmAllCoatOfArmStream::Describe() {
  // The stream owns the list; every emission hands out that same object.
  return received_
      ->Map([this](const CoatOfArmList& published) {
        known_.Merge(published);
        return KnownCoatOfArmListPtr(std::shared_ptr<void>(), &known_.List());
      })
      .Share();
}

}  // namespace zedivi::clubs
