#include "standin/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/bounded.h"
#include "engine/io/culture.h"
#include "engine/io/files.h"
#include "standin/stand_in.h"

namespace zedivi::standin {
namespace {

using protocol::GameType;
using users::LeagueId;

constexpr int kWelcomePack = 5000;

// Ids count up from a hundred times the variant's id, so a VariantId of 2 would get 201 to 205.
// They follow the order of kTiers: a tier put in the middle moves the ids after it.
std::vector<protocol::GameRoomConfig5> MakeRooms() {
  struct Tier {
    int buyIn;
    int requiredGames;
    int requiredChips;
  };
  constexpr Tier kTiers[] = {{100, 0, -1}, {1000, 0, -1}, {10000, 0, -1}, {50000, 50, 250000}, {0, 0, -1}};
  std::vector<protocol::GameRoomConfig5> rooms;
  for (const GameType* type :
       {GameType::ZediviClassic, GameType::ZediviCoinche, GameType::ZediviAllTrumpNoTrumpDeclaration}) {
    int id = type->VariantId * 100;
    for (const Tier& tier : kTiers) {
      protocol::GameRoomConfig5& room = rooms.emplace_back();
      room.RoomConfigId = ++id;
      room.GameType = type;
      room.BuyIn = tier.buyIn;
      // Multiplied before it is divided, in whole numbers: 100 * 18 / 10 is 180, where 18 / 10
      // first would give 1 and a reward of 100.
      room.WinRewards = {{4, tier.buyIn * 18 / 10}};
      room.LoseRewards = {{4, 0}};
      room.InviteAllowed = tier.buyIn == 0;
      // One room of each variant offers the boost video.
      room.EventScoreBoostAvailable = tier.buyIn == 1000;
      room.ChatEnabled = true;
      room.PlayerCount = room.MinPlayerCount = room.MaxPlayerCount = 4;
      room.MinPointsToWinGame = type == GameType::ZediviClassic ? 501 : 1000;
      room.RequiredGames = tier.requiredGames;
      room.RequiredChipBalance = tier.requiredChips;
    }
  }
  return rooms;
}

/// A client that is told this version has nothing to download.
std::string ShippedTextsVersion() {
  // The game's own file, read once a process rather than for each stand-in that a test program starts.
  static const std::string version =
      Json::Parse(ReadTextFile(DefaultAssetFolder() / "localization" / "messages-en_US.json"))["version"].AsText();
  return version;
}

users::FrameJson Frame(int id, int price, LeagueId leastLeague) {
  return {.Id = id,
          .Price = price,
          .UnlockType = users::CustomisationUnlockType::MinLeague,
          .UnlockValue = std::to_string(static_cast<int>(leastLeague)),
          .CategoryId = 1,
          .ItemOrder = id};
}

// Goes through the accounts by rising id, so the lowest id wins when several match.
template <class Test>
Account* FindIf(std::map<int, Account>& accounts, Test test) {
  for (auto& [id, account] : accounts) {
    if (test(account)) return &account;
  }
  return nullptr;
}

}  // namespace

World::World(StandIn& standIn) : rooms(MakeRooms()), standIn_(standIn) {
  startUp = {.skinId = 1,
             .locVersion = ShippedTextsVersion(),
             .resourceUrl = standIn.UrlOf("/assets/"),
             .incentiveReward = 3000,
             .welcomePack = kWelcomePack,
             .versionStatus = 1,
             .ratePlayerCount = 5,
             .skinVersion = "1",
             .fbPicUrl = standIn.UrlOf("/pictures/owl.png?api={0}&id={1}&width={2}&height={3}"),
             .googleIncentiveReward = 2000,
             .appleIncentiveReward = 2000,
             .avatarPackageId = "0.3.0",
             .framePackageId = "1.0.0"};
  lobby = {.gsip = "127.0.0.1",
           .fbroi = {"101", "102", "103"},
           .lrt = 1800,
           .npsc = 3,
           .ssga = 1000,
           .mb = 200,
           .hs = true,
           .ofn = {.ia = true, .dbn = 30, .dbsun = 600, .ndd = 4},
           .lipf = 10,
           // The server always tells of the special offer; most days it offers nothing.
           .ProductIncentive = {KeyState::Given, {.Products = {KeyState::Given, {}}}}};
  frames = {Frame(1, 1000, LeagueId::None), Frame(2, 2500, LeagueId::None), Frame(3, 8000, LeagueId::None),
            Frame(4, 15000, LeagueId::Gold), Frame(5, 40000, LeagueId::Diamond)};
  AddRegulars();
  newcomer.chips = kWelcomePack;
  newcomer.friends = {kFirstRegular, kFirstRegular + 1, kFirstRegular + 2};
  newcomer.gifts.mysteries = {{"mystery-1", kFirstRegular, 300}, {"mystery-2", kFirstRegular + 1, 300}};
}

// Works out each regular's values from its index, so that they vary in a fixed pattern. The table
// needs a row for each of kRegularCount: a missing one would hold null pointers, which a
// std::string cannot take.
void World::AddRegulars() {
  // The last has no nickname, and the one before the longest name that the profile area's nickname limit allows.
  constexpr std::pair<const char*, const char*> kRegulars[kRegularCount] = {{"Camille", "fox"},
                                                                            {"Hugo", "bear"},
                                                                            {"Léa", "cat"},
                                                                            {"Mathis", "penguin"},
                                                                            {"Inès", "owl"},
                                                                            {"Gaspard", "lion"},
                                                                            {"Zoé", "rabbit"},
                                                                            {"Noé", "frog"},
                                                                            {"Margot", "koala"},
                                                                            {"Tonton René", "dog"},
                                                                            {"Marie-Antoinette", "panda"},
                                                                            {"", "pig"}};
  for (int i = 0; i < kRegularCount; ++i) {
    Account& regular = Add({}, kFirstRegular + i);
    const auto [nickname, animal] = kRegulars[i];
    regular.nickname = nickname;
    regular.guestId = fmt::format("guest-{}", regular.id);
    if (i % 4 == 1) {
      regular.pictureType = users::PictureType::PictureUrl;
      regular.pictureUrl = standIn_.UrlOf(fmt::format("/pictures/{}.png", animal));
      regular.facebookId = fmt::format("9000{}", regular.id);
    } else {
      regular.pictureType = users::PictureType::Avatar;
      regular.avatarId = animal;
    }
    // Regulars 0, 3, 6 and 9 wear frames 1 to 4. The inner assignment puts the worn frame among
    // the owned ones too.
    if (i % 3 == 0) regular.ownedFrames = {regular.frameId = i / 3 + 1};
    regular.league = static_cast<LeagueId>(1 + i % 6);
    regular.chips = 8000 + 7350 * i;
    regular.games = 40 + 37 * i;
    // Reads the games set just above, so the order matters. The share runs from 46 to 57 percent,
    // rounded down: 40 games give 18 wins, 447 give 254.
    regular.wins = regular.games * (46 + i) / 100;
    regular.bestWinStreak = 3 + i % 5;
  }
}

// Keeps all of the given account but its id and token. The token starts with the id and a dot,
// such as "5001." and 16 hex digits, for FindByToken's direct lookup. An account already under
// that id is replaced.
Account& World::Add(Account account, int id) {
  account.id = id;
  account.token = fmt::format("{}.{:08x}{:08x}", id, standIn_.Random(1 << 30), standIn_.Random(1 << 30));
  return accounts[id] = std::move(account);
}

Account* World::Find(int id) {
  const auto found = accounts.find(id);
  return found == accounts.end() ? nullptr : &found->second;
}

Account* World::FindByToken(std::string_view token) {
  // The tokens that the world gives out start with their account's id; others, set by hand, are looked for.
  int id = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), id);
  // The end is tested before it is read, since a string_view need not be followed by a zero. For
  // "5001.ab" the number stops at the dot and gives 5001; the whole token must still match.
  if (error == std::errc() && end != token.data() + token.size() && *end == '.') {
    if (Account* found = Find(id); found && found->token == token) return found;
  }
  return FindIf(accounts, [&](const Account& account) { return account.token == token; });
}

Account* World::FindByGuestId(std::string_view guestId) {
  return FindIf(accounts, [&](const Account& account) { return !guestId.empty() && account.guestId == guestId; });
}

Account* World::FindByPartner(signin::UserAccountLinkType partner, std::string_view partnerToken) {
  return FindIf(accounts, [&](const Account& account) {
    return account.partners.contains(partner) && account.partners.at(partner) == partnerToken;
  });
}

const protocol::GameRoomConfig5* World::FindRoom(int roomConfigId) const {
  const auto found = std::ranges::find(rooms, roomConfigId, &protocol::GameRoomConfig5::RoomConfigId);
  return found == rooms.end() ? nullptr : &*found;
}

// Copies `newcomer` with whatever the commands have set on it. The copy's balance goes to 0 before
// Credit pays it back, so 5000 chips stay 5000 and get their line in the history.
Account& World::SignUp(std::string guestId) {
  Account& account = Add(newcomer, nextId_++);
  // The chips that a new player starts with come as the welcome pack, which the history lists first.
  Credit(account, std::exchange(account.chips, 0), "Welcome pack");
  account.guestId = guestId.empty() ? fmt::format("guest-{}", account.id) : std::move(guestId);
  // The list is taken out first, since MakeFriends erases from and appends to account.friends,
  // which would upset a loop over it.
  for (const int id : std::exchange(account.friends, {})) {
    if (Account* other = Find(id)) MakeFriends(account, *other);
  }
  return account;
}

Account& World::AddPlayer(std::string guestId) {
  std::vector<int> friends = std::exchange(newcomer.friends, {});
  std::vector<int> friendRequests = std::exchange(newcomer.friendRequests, {});
  Account& account = SignUp(std::move(guestId));
  newcomer.friends = std::move(friends);
  newcomer.friendRequests = std::move(friendRequests);
  return account;
}

// lastSignedIn starts at 0, an id that the world gives nobody, so Find returns null. What is set
// then goes into the template, and so into each later sign-up.
Account& World::Me() {
  Account* last = Find(lastSignedIn);
  return last ? *last : newcomer;
}

void World::Credit(Account& account, int chips, std::string description) {
  // Summed in 64 bits, so that a large gift cannot overflow before the clamp: 300 chips less 500
  // leaves 0, not -200.
  account.chips =
      static_cast<int>(std::clamp<int64_t>(int64_t{account.chips} + chips, 0, std::numeric_limits<int>::max()));
  // The history that the profile shows; a long run keeps its newest part.
  constexpr size_t kKeptTransactions = 500;
  if (chips != 0) {
    AppendBounded(account.transactions, {FormatDate(standIn_.Date(), "dd/MM/yyyy"), std::move(description), chips},
                  kKeptTransactions);
  }
}

void World::RecordGame(Account& account, bool won, int prize) {
  ++account.games;
  account.wins += won;
  account.winStreak = won ? account.winStreak + 1 : 0;
  // The streak is updated first, so a win after four in a row counts as five here; a loss leaves
  // the best alone.
  account.bestWinStreak = std::max(account.bestWinStreak, account.winStreak);
  Credit(account, prize, "Game");
}

void World::MakeFriends(Account& a, Account& b) {
  // Clears old entries and requests both ways, so that befriending twice leaves one entry on each
  // side.
  EndFriendship(a, b);
  a.friends.push_back(b.id);
  b.friends.push_back(a.id);
}

void World::EndFriendship(Account& a, Account& b) {
  for (const auto list : {&Account::friends, &Account::friendRequests}) {
    std::erase(a.*list, b.id);
    std::erase(b.*list, a.id);
  }
}

// The player's own team is listed first, won or lost, and a result still waiting is replaced. No
// chips move here.
void World::LeavePendingResult(Account& account, bool won, int prize, const TeamResult& own, const TeamResult& other) {
  const auto team = [&](const TeamResult& result, bool winner) {
    Json players = Json::Array();
    for (const int id : result.players) {
      // nextId_ stands for the player who has not signed up, so that the league comes from
      // `newcomer` and the seat is not marked as a robot's.
      const Account* user = id == nextId_ ? &newcomer : Find(id);
      const LeagueId league = user ? user->league : LeagueId::None;
      players.Append(
          Json::Object({{"pid", std::to_string(id)}, {"lid", league}, {"es", 0}, {"esbp", 0}, {"ai", !user}}));
    }
    return Json::Object({{"s", result.score}, {"gs", winner ? 1 : 2}, {"ca", winner ? prize : 0}, {"p", players}});
  };
  account.pendingResult = Json::Object({{"t", Json::Array({team(own, won), team(other, !won)})}});
}

void World::LeavePendingResult(Account& account, bool won, int prize) {
  // One who has not signed up yet will get the next id.
  const int id = &account == &newcomer ? nextId_ : account.id;
  // The winners get 1012 and the losers 764, whichever side the player is on. The partner is
  // regular 1001, the opponents 1004 and 1, an id without an account and so a robot.
  LeavePendingResult(account, won, prize, {won ? 1012 : 764, {id, kFirstRegular}},
                     {won ? 764 : 1012, {kFirstRegular + 3, 1}});
}

}  // namespace zedivi::standin
