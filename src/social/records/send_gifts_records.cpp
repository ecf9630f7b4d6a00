/*
 * Cuts stretches out of a recipients' list by position, with the bounds checked before an iterator
 * is formed.
 */
#include "social/records/send_gifts_records.h"

#include <stdexcept>

namespace zedivi::social {
namespace {

void CheckSlice(int index, int count, int size) {
  // Subtracting avoids the overflow that index + count could have: index 20 and count 10 of 25
  // gives 10 > 5 and throws.
  if (index < 0 || count < 0 || count > size - index) throw std::out_of_range("No such slice of the recipients");
}

}  // namespace

std::vector<std::string> SendGiftsUsers::GetRange(int index, int count) const {
  CheckSlice(index, count, Count());
  return {UIds.begin() + index, UIds.begin() + index + count};
}

void SendGiftsUsers::RemoveRange(int index, int count) {
  CheckSlice(index, count, Count());
  UIds.erase(UIds.begin() + index, UIds.begin() + index + count);
}

}  // namespace zedivi::social
