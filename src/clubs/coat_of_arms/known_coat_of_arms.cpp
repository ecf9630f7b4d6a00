#include "clubs/coat_of_arms/known_coat_of_arms.h"

#include <algorithm>

#include "clubs/records/coat_of_arm.h"

namespace zedivi::clubs {

void CoatOfArmAllCoatOfArmStream::Merge(CoatOfArmList& known, CoatOfArmList published) {
  std::erase(published, nullptr);
  for (const auto& coatOfArm : known) {
    const auto same = std::ranges::find(published, coatOfArm->ClubId(), &CoatOfArm::ClubId);
    if (same == published.end()) continue;
    coatOfArm->UpdateFrom(**same);
    published.erase(same);
  }
  known.insert(known.end(), published.begin(), published.end());
}

Observable<CoatOfArmList> CoatOfArmAllCoatOfArmStream::Describe() {
  return received_
      ->Map([this](const CoatOfArmList& published) {
        Merge(known_, published);
        return known_;
      })
      .Share();
}

}  // namespace zedivi::clubs
