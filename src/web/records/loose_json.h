#pragma once

#include <string>
#include <string_view>

#include "engine/io/json.h"

// The rankings are read member by member. There null counts as zero, and a value that cannot be converted throws
// `JsonError` and fails the whole reading.

namespace zedivi::web {

int IntegerOf(const Json& value);
float FloatOf(const Json& value);
bool BooleanOf(const Json& value);
std::string TextOf(const Json& value);

/// The members of a value that must be an object.
const std::vector<Json::Member>& MembersOf(const Json& value);

/// The reward bands of a list; what is not an object is skipped.
template <class Band>
std::vector<Band> RewardBandsOf(const Json& list) {
  std::vector<Band> bands;
  for (const Json& band : list.Items()) {
    if (band.IsObject()) bands.push_back({IntegerOf(band.At("s")), IntegerOf(band.At("e")), IntegerOf(band.At("ra"))});
  }
  return bands;
}

}  // namespace zedivi::web
