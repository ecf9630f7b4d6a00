/*
 * Answers the two calls that write and remove a club's sticky news. Both find the caller's club,
 * check the caller's role in it, and post a group message to the club; the text is not stored
 * here, only sent on. Refusals come back as status numbers from 2 up, and 1 means done.
 */
#include <algorithm>

#include "engine/io/text.h"
#include "standin/web/clubs_world.h"
#include "standin/web/web_area.h"

// The club chat's web calls: the sticky news over the chat, which the president and the assistants write and remove.
// The news itself reaches the members as group messages.

namespace zedivi::standin {
namespace {

using clubs::Role;

bool IsStaff(const ClubMemberEntry* member) {
  return member && (member->role == Role::President || member->role == Role::Assistant);
}

// True for empty text too. Only these four characters count, so a no-break space is not blank.
bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

Json UpdateStickyNews(ClubWorld& clubs, const Account& me, const Json& body) {
  ClubEntry* club = clubs.ClubOf(me.id);
  if (!club) return Status(2);
  if (!IsStaff(club->Find(me.id))) return Status(3);
  const std::string content = TextOf(body["content"]);
  // Counted in UTF-16 units, so an emoji outside the basic plane counts as 2.
  const auto length = static_cast<int>(Utf16Length(content));
  if (length < clubs.config.MinimumStickyNewsLength) return Status(4);
  if (length > clubs.config.MaximumStickyNewsLength) return Status(5);
  // Tested after the lengths: with limits of 5 and 100, three spaces answer 4 and six spaces
  // answer 6.
  if (IsBlank(content)) return Status(6);
  clubs.PostGroup(*club, "sticky_news_updated", Json::Object({{"senderId", me.id}, {"content", content}}));
  return Status(1);
}

Json DeleteStickyNews(ClubWorld& clubs, const Account& me) {
  ClubEntry* club = clubs.ClubOf(me.id);
  if (!club) return Status(2);
  if (!IsStaff(club->Find(me.id))) return Status(3);
  clubs.PostGroup(*club, "sticky_news_deleted", Json::Object({{"deleterId", me.id}}));
  return Status(1);
}

}  // namespace

void InstallClubChatArea(StandIn& standIn) {
  ClubWorld& clubs = standIn.Shared<ClubWorld>();
  OnPlayerCall(standIn, "Clubs/UpdateStickyNews",
               [&clubs](Account& me, const Json& body) { return UpdateStickyNews(clubs, me, body); });
  OnPlayerCall(standIn, "Clubs/DeleteStickyNews",
               [&clubs](Account& me, const Json&) { return DeleteStickyNews(clubs, me); });
}

}  // namespace zedivi::standin
