/*
 * Builds a friend from a JSON entry, cutting the name after its second word's initial.
 */
#include "web/records/facebook_friend.h"

#include "engine/io/text.h"
#include "web/records/loose_json.h"

namespace zedivi::web {

FacebookFriend::FacebookFriend(const Json& entry)
    : Id(TextOf(entry["id"])), Name(TextOf(entry["name"])), AvatarUrl(TextOf(entry["picture"]["data"]["url"])) {
  const size_t blank = Name.find(' ');
  if (blank == Name.npos || blank + 1 == Name.size()) return;
  size_t end = blank + 1;
  // Steps over a whole code point, so a multi-byte initial stays intact: "Anna Lee" becomes "Anna
  // L."
  NextCodePoint(Name, end);
  Name = Name.substr(0, end) + ".";
}

}  // namespace zedivi::web
