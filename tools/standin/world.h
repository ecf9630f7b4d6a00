#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function.h"
#include "engine/io/json.h"
#include "lobby/start/init_lobby.h"
#include "lobby/start/missions.h"
#include "protocol/messages/room_config.h"
#include "shell/loading/start_up.h"
#include "signin/sign_in_records.h"
#include "users/frame_shop_records.h"
#include "users/user_information.h"

namespace zedivi::standin {

class StandIn;

/// One player, as the servers know it. The listed fields can be set by the "player" command.
/// The gifts waiting for a player in the message center.
struct GiftBox {
  /// A gift that comes from someone: a friend's, or the game's own.
  struct Sent {
    std::string id;
    int from = 0;
    int chips = 0;

    void Fields(auto& field) { field("id", id)("from", from)("chips", chips); }
  };

  bool dailyAvailable = true;
  bool wheelAvailable = true;
  /// The premium spins offered, and those left.
  int wheelPremiumMax = 0;
  int wheelPremiumLeft = 0;
  int multipassTotal = 0;
  int multipassRemaining = 0;
  std::vector<Sent> mysteries, reminders, refunds, invites;
  /// The share gifts left, each paying `shareReward` once its story is published.
  int shares = 0;
  /// False: the gifts' answer leaves its share counters out.
  bool sharesSent = true;
  int shareReward = 300;
  /// The friends' gifts taken in the current period, of `quota`.
  int accepted = 0;
  int quota = 20;
  /// The players sent a gift today, who may not receive another.
  std::vector<int> sentToday;
  /// The operators' news, each as the diary's feed writes it, and the ids read.
  std::vector<Json> diary;
  std::vector<std::string> diaryRead;

  void Fields(auto& field) {
    field("dailyAvailable", dailyAvailable)("wheelAvailable", wheelAvailable)("multipassTotal", multipassTotal);
    field("multipassRemaining", multipassRemaining)("mysteries", mysteries)("reminders", reminders);
    field("refunds", refunds)("invites", invites)("accepted", accepted)("quota", quota)("sentToday", sentToday);
    field("diary", diary)("diaryRead", diaryRead);
    field("wheelPremiumMax", wheelPremiumMax)("wheelPremiumLeft", wheelPremiumLeft);
  }
};

struct Account {
  enum class State { Active, Deactivated, ToBeDeleted };

  struct Transaction {
    std::string date;
    std::string description;
    int chips = 0;

    void Fields(auto& field) { field("Date", date)("Desc", description)("ChipsAmount", chips); }
  };

  std::string Uid() const { return std::to_string(id); }

  int id = 0;
  /// The user id, a dot and a secret.
  std::string token;
  std::string guestId;
  /// The token by which each linked partner knows the player.
  std::map<signin::UserAccountLinkType, std::string> partners;
  State state = State::Active;

  std::string nickname;
  users::PictureType pictureType = users::PictureType::Default;
  std::string avatarId;
  std::string pictureUrl;
  std::string facebookId;
  int frameId = 0;
  std::vector<int> ownedFrames;
  users::LeagueId league = users::LeagueId::None;

  int chips = 0;
  std::vector<Transaction> transactions;
  int games = 0;
  int wins = 0;
  int winStreak = 0;
  int bestWinStreak = 0;
  std::vector<protocol::GameVariant> tutorialsSeen;

  std::vector<int> friends;
  /// Those who asked to become friends.
  std::vector<int> friendRequests;
  std::vector<lobby::MissionJson> invitations;

  lobby::InitLobby::AdminMessage adminMessage;
  /// The answer of "GetPendingGameResult", given once; null for none.
  Json pendingResult;
  bool ratingProposed = false;
  /// The answer to a change of nickname, whatever the name; 0 judges the name.
  int nicknameStatus = 0;
  std::set<std::string> claimedLinks;
  GiftBox gifts;
  /// The bonus sources of the events; each boost video claimed spends one of the first.
  std::vector<ads::EventScore> es{{.Bs = ads::BoostStatusEnum::NoBonusSourceAvailable}};
  /// When the period without ads ends, in Unix seconds.
  int64_t saet = 0;
  /// The club booster products that a video still gives for free; none by default.
  int videoAdFreeProducts = 0;
  /// The club product that a video gives.
  int videoAdFreeProductId = 12;
  /// The player said no to the free club product: the server offers it no more.
  bool videoAdFreeDeclined = false;
  /// Answers a movie ticket's reward in place of the 500 chips, when set.
  Json earnChipsVideoAnswer;

  void Fields(auto& field) {
    field("id", id)("state", state)("nickname", nickname)("pictureType", pictureType)("avatarId", avatarId);
    field("pictureUrl", pictureUrl)("facebookId", facebookId)("frameId", frameId)("ownedFrames", ownedFrames);
    field("league", league)("chips", chips)("games", games)("wins", wins)("winStreak", winStreak);
    field("bestWinStreak", bestWinStreak)("tutorialsSeen", tutorialsSeen)("friends", friends);
    field("friendRequests", friendRequests)("invitations", invitations)("adminMessage", adminMessage);
    field("pendingResult", pendingResult)("ratingProposed", ratingProposed)("transactions", transactions);
    field("nicknameStatus", nicknameStatus)("gifts", gifts)("es", es)("saet", saet);
    field("videoAdFreeProducts", videoAdFreeProducts)("videoAdFreeProductId", videoAdFreeProductId);
    field("videoAdFreeDeclined", videoAdFreeDeclined);
    field("earnChipsVideoAnswer", earnChipsVideoAnswer);
  }
};

/// One side of a finished game.
struct TeamResult {
  int score = 0;
  /// Two user ids; one that is no account's is a robot's.
  std::vector<int> players;
};

/// What the servers remember, shared by the web calls and the zones: `standIn.Shared<World>()`.
class World {
 public:
  /// The regulars, who exist from the start, have the ids from here on; those who sign up follow them.
  static constexpr int kFirstRegular = 1001;
  static constexpr int kRegularCount = 12;
  static constexpr int kFirstNewcomer = 5001;

  explicit World(StandIn& standIn);

  // Each is null when there is no such thing.
  Account* Find(int id);
  Account* FindByToken(std::string_view token);
  Account* FindByGuestId(std::string_view guestId);
  Account* FindByPartner(signin::UserAccountLinkType partner, std::string_view partnerToken);
  const protocol::GameRoomConfig5* FindRoom(int roomConfigId) const;

  /// A new account, made like `newcomer`.
  Account& SignUp(std::string guestId);
  /// Another player that a scenario adds: made like `newcomer`, but without the friends and friend requests that wait
  /// for the player who signs up.
  Account& AddPlayer(std::string guestId);
  /// Whom a scenario is about: the last to sign in, or `newcomer` until somebody has.
  Account& Me();

  /// Adds or takes chips, and writes it in the player's history.
  void Credit(Account& account, int chips, std::string description);
  /// Counts a finished game, with the chips that it won.
  void RecordGame(Account& account, bool won, int prize);
  void MakeFriends(Account& a, Account& b);
  void EndFriendship(Account& a, Account& b);
  /// Leaves the result of a game that the player did not see end; its chips are paid when it is fetched.
  void LeavePendingResult(Account& account, bool won, int prize, const TeamResult& own, const TeamResult& other);
  /// The same, of a game that is made up.
  void LeavePendingResult(Account& account, bool won, int prize);

  std::map<int, Account> accounts;
  Account newcomer;
  int lastSignedIn = 0;
  /// Statuses for the next sign-ins to be answered with, whoever asks.
  std::vector<signin::LoginStatusEnum> forcedSignIns;

  shell::InitStartUpAnswer startUp;
  /// What "InitLobby" tells everyone; the chips, the admin message and the pending result are each player's own.
  lobby::InitLobby lobby;
  std::vector<protocol::GameRoomConfig5> rooms;
  /// The frame shop, whoever owns what.
  std::vector<users::FrameJson> frames;
  /// Told of each game that a seated player saw end, with the player's team score: for the areas that count games
  /// of their own, as a Grand Slam's ticket does.
  std::vector<Function<void(Account& account, const protocol::GameRoomConfig5& room, int score)>> gamesFinished;

 private:
  Account& Add(Account account, int id);
  void AddRegulars();

  StandIn& standIn_;
  int nextId_ = kFirstNewcomer;
};

}  // namespace zedivi::standin
