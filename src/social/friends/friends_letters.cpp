/*
 * Lights one letter of the bar at a time: the previous one is put out before the next is looked
 * up, and `activeLetter` remembers which one that was.
 */
#include "social/friends/friends_letters.h"

#include "engine/io/text.h"

namespace zedivi::social {

std::string FirstLetter(std::string_view text) {
  if (text.empty()) return {};
  size_t offset = 0;
  // Takes a whole code point, not a byte: "Élan" gives "É", two bytes in UTF-8.
  return ToUtf8(NextCodePoint(text, offset));
}

void FriendsListLetterIndicatorScript::SetLetterActive(bool active) {
  if (receiver) receiver->ActiveSet(active);
  if (alwaysVisibleReceiver) alwaysVisibleReceiver->ActiveSet(active);
}

void FriendsListScrollIndicatorScript::OnStart() {
  for (const auto& indicator : letterIndicatorList) indicator->SetLetterActive(false);
}

void FriendsListScrollIndicatorScript::SetActiveLetter(std::string_view character) {
  if (activeLetter) activeLetter->SetLetterActive(false);
  activeLetter = {};
  if (letterIndicatorList.empty()) return;
  // Stays the choice when nothing matches, as for a name that starts with a digit.
  activeLetter = letterIndicatorList.front();
  for (const auto& indicator : letterIndicatorList) {
    if (EqualsIgnoreCase(indicator->Letter(), character)) {
      activeLetter = indicator;
      break;
    }
  }
  activeLetter->SetLetterActive(true);
}

}  // namespace zedivi::social
