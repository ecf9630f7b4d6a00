/*
 * Builds a friend from loosely typed JSON, cutting the name to its first word and an initial.
 */
#include "social/records/facebook_friend.h"

#include "engine/io/text.h"
#include "web/records/loose_json.h"

namespace zedivi::social {

FacebookFriend::FacebookFriend(const Json& entry)
    : Id(web::TextOf(entry["id"])),
      Name(web::TextOf(entry["name"])),
      AvatarUrl(web::TextOf(entry["picture"]["data"]["url"])) {
  const size_t blank = Name.find(' ');
  if (blank == Name.npos || blank + 1 == Name.size()) return;
  size_t end = blank + 1;
  // Moves past a whole code point, so an accented initial isn't split.
  NextCodePoint(Name, end);
  Name = Name.substr(0, end) + ".";
}

}  // namespace zedivi::social
