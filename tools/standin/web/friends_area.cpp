/*
 * Answers the lobby's friend calls from the accounts of the shared World. A request is an id left
 * in the other player's friendRequests. It becomes a friendship when that player accepts it or
 * asks back, and both ways end in World::MakeFriends.
 */
#include <algorithm>

#include "standin/web/web_area.h"
#include "users/friends_records.h"

namespace zedivi::standin {
namespace {

Json Friends(Account& me, const Json&) {
  users::FriendsJson answer;
  for (const int id : me.friends) answer.FriendsWinList.push_back({std::to_string(id)});
  for (const int id : me.friendRequests) answer.Invitations.push_back({std::to_string(id)});
  return ToJson(answer);
}

/// Leaves a request with the other player; two who ask each other become friends.
Json AddFriend(World& world, Account& me, const Json& body) {
  const auto refusal = [](int type) { return ToJson(users::AddFriendJson{false, {{type}}}); };
  Account* other = world.Find(IntOf(body["uid"]));
  // One refusal covers an unknown id, the player himself and a friend he already has, so nothing
  // below can add any of them.
  if (!other || other == &me || std::ranges::count(me.friends, other->id))
    return refusal(users::AddFriendJson::kUnspecifiedError);
  if (std::ssize(me.friends) >= world.lobby.mb) return refusal(users::AddFriendJson::kTooManyFriends);
  // If the other player's request is already waiting, asking back accepts it. Otherwise the
  // request is left once: asking again adds no second entry and still succeeds.
  if (std::ranges::count(me.friendRequests, other->id)) {
    world.MakeFriends(me, *other);
  } else if (!std::ranges::count(other->friendRequests, me.id)) {
    other->friendRequests.push_back(me.id);
  }
  return Status(true);
}

Json RemoveFriend(World& world, Account& me, const Json& body) {
  Account* other = world.Find(IntOf(body["uid"]));
  if (!other || !std::ranges::count(me.friends, other->id)) return false;
  world.EndFriendship(me, *other);
  return true;
}

/// Records the answer; past the friends limit an acceptance is refused, and the request stays.
Json ReplyToRequest(World& world, Account& me, const Json& body) {
  Account* other = world.Find(IntOf(body["uId"]));
  if (!other || !std::ranges::count(me.friendRequests, other->id)) return Status(false);
  const bool accept = body["accept"].ToBool().value_or(false);
  // This must come before the erase below, or a refused acceptance would lose the request.
  // Declining still works with a full list.
  if (accept && std::ssize(me.friends) >= world.lobby.mb) {
    return Json::Object({{"s", false}, {"e", Json::Object({{"t", users::AddFriendJson::kTooManyFriends}})}});
  }
  std::erase(me.friendRequests, other->id);
  if (accept) world.MakeFriends(me, *other);
  return Json::Object({{"s", true}, {"grid", "-1"}});
}

Json IdsFromFacebookIds(World& world, Account&, const Json& body) {
  Json users = Json::Array();
  // Going through the accounts rather than the ids sent names an account at most once, even for a
  // repeated id, and leaves out unknown ids.
  for (const auto& [id, user] : world.accounts) {
    if (user.facebookId.empty() || !std::ranges::count(body["fbids"].Items(), Json(user.facebookId))) continue;
    users.Append(Json::Object({{"uid", id}, {"fbid", user.facebookId}}));
  }
  return Json::Object({{"u", users}});
}

}  // namespace

void InstallFriendsArea(StandIn& standIn) {
  // std::bind_front copies what it binds; the reference wrapper keeps the handlers on the one
  // shared World.
  const auto world = std::ref(standIn.Shared<World>());
  OnPlayerCall(standIn, "Lobby/GetFriends", Friends);
  OnPlayerCall(standIn, "Lobby/AddFriend", std::bind_front(AddFriend, world));
  OnPlayerCall(standIn, "Lobby/RemoveFriend", std::bind_front(RemoveFriend, world));
  OnPlayerCall(standIn, "Lobby/ReplyFriendInvitation", std::bind_front(ReplyToRequest, world));
  OnPlayerCall(standIn, "Lobby/GetIdsFromFbIds", std::bind_front(IdsFromFacebookIds, world));
}

}  // namespace zedivi::standin
