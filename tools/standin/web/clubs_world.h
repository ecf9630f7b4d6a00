#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clubs/records/boosters.h"
#include "clubs/records/configuration.h"
#include "clubs/records/members.h"
#include "engine/core/function.h"
#include "engine/core/time.h"
#include "engine/io/json.h"

namespace zedivi::standin {

class StandIn;
class World;

/// The world's clock, as the Unix time in seconds that the calls carry: the host's date, as every area tells it.
int64_t UnixNow(const StandIn& standIn);

/// A club's member, as the server knows one.
struct ClubMemberEntry {
  int uid = 0;
  clubs::Role role = clubs::Role::Member;
  int64_t score = 0;
  /// Unix time, in seconds.
  int lastConnection = 0;
};

/// A booster that a member bought for the club, or for himself.
struct RunningBooster {
  int uid = 0;
  int bonusPercentage = 0;
  clubs::Booster type = clubs::Booster::Collective;
  /// On the stand-in's clock.
  Seconds endsAt{};
};

struct ClubEntry {
  int64_t id = 0;
  std::string name;
  std::string description;
  int64_t score = 0;
  int licences = 0;
  bool isPrivate = false;
  bool canEditDescription = true;
  /// The drawn layers of its coat of arms, as the calls carry them.
  Json coa = Json::Array();
  std::vector<ClubMemberEntry> members;
  std::vector<RunningBooster> boosters;
  /// The best place that the club won in a past month, 1 to 3, and when; 0 for a club that has won none.
  int bestRank = 0;
  int64_t bestRankDate = 0;

  ClubMemberEntry* Find(int uid);
  const ClubMemberEntry* President() const;
  std::string Group() const { return std::to_string(id); }
};

/// The first of the clubs from elsewhere that the ranking and the invitations name, above the world's own. They have
/// no members here, but a coat of arms, which their id gives.
inline constexpr int64_t kFirstClubFromElsewhere = 500;

/// The clubs of the world, who is in which, and the clubs' settings that "GetClubConfig" gives:
/// `standIn.Shared<ClubWorld>()`. What changes a club posts its group message, and the notice of the player it
/// concerns, through the chat server.
class ClubWorld {
 public:
  explicit ClubWorld(StandIn& standIn);

  ClubEntry* Find(int64_t id);
  /// The club of a player, or null. A newcomer is put in the club that newcomers join, once, at the first look.
  ClubEntry* ClubOf(int uid);
  /// The chat group of a player's club, in digits; empty outside a club.
  std::string GroupOf(int uid);
  /// Moves a player into a club with a role, or out of any (a club id of 0 or less). Posts nothing.
  void Place(int uid, int64_t clubId, clubs::Role role = clubs::Role::Member);
  /// A new club, with its president.
  ClubEntry& Create(std::string name, int presidentUid);
  void Disband(int64_t clubId);
  /// The seconds left of a running booster; 0 once it has ended.
  int RemainingSeconds(const RunningBooster& booster) const;
  bool OwnsActiveBooster(const ClubEntry& club, int uid, clubs::Booster type) const;

  /// A group message to every member of the club, kept in its history; `data` is the message's JSON.
  void PostGroup(const ClubEntry& club, const std::string& type, const Json& data);
  /// A notice to one player, kept until it is discarded.
  void PostUser(int uid, const std::string& type, const Json& data);

  /// What a purchase paid to the store gives in a club, by shop id: the confirmation's item type and fields, or null
  /// for no club product. Crediting it gives it to the buyer's club.
  Function<Json(int shopId)> storeItem;
  Function<void(int uid, int shopId)> creditStoreItem;

  /// The chat server sends the messages; until it is installed nothing is sent.
  Function<void(const std::string& group, const std::string& type, const std::string& data)> sendGroup;
  Function<void(int uid, const std::string& type, const std::string& data)> sendUser;

  std::map<int64_t, ClubEntry> clubs;
  /// What "GetClubConfig" answers everyone.
  clubs::ClubsConfig config;
  /// Where newcomers go, and as what; no club below 1.
  int64_t newcomersClub = 42;
  clubs::Role newcomersRole = clubs::Role::Member;
  /// The players who asked to join each club, waiting for its staff's answer.
  std::map<int64_t, std::set<int>> applicants;

 private:
  StandIn& standIn_;
  World& world_;
  /// The players who have been placed, by a command or as newcomers.
  std::set<int> placed_;
  int64_t nextId_ = 1000;
};

}  // namespace zedivi::standin
