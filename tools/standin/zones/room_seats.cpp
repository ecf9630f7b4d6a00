// A room's people and chips: who comes and goes, the stakes and the prizes.

#include <fmt/format.h>

#include <algorithm>

#include "foundation/session/const.h"
#include "localserver/local_server.h"
#include "protocol/messages/alltrump.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/zedivi.h"
#include "standin/zones/room.h"

namespace zedivi::standin {
namespace {

using namespace protocol;

// Room 7 gets channel 1007. HearAtTable compares this number to tell the messages for a table from
// others.
constexpr int64_t kFirstRoomChannel = 1000;
constexpr int kReasonLeft = 1;
constexpr int kSettlementSeconds = 5;

// Points of 0 in the scenario leave those of the config. This has to happen during construction,
// as the room's config is const.
GameRoomConfig5 WithPoints(GameRoomConfig5 config, int points) {
  if (points > 0) config.MinPointsToWinGame = points;
  return config;
}

template <class Answer>
FromServerPtr JoinAnswerOf(const JoinedRoom& room, int turnSeconds) {
  auto answer = MakeMessage<Answer>();
  static_cast<JoinedRoom&>(*answer) = room;
  // The Coinche answers have two timeouts in place of the single one; `if constexpr` keeps the
  // branch that names missing fields from being compiled.
  if constexpr (std::is_base_of_v<JoinedCoincheRoom, Answer>) {
    answer->PlayerTimeoutDefault = answer->PlayerTimeoutAskForContract = turnSeconds;
  } else {
    answer->PlayerTimeout = turnSeconds;
  }
  return answer;
}

}  // namespace

Room::Room(StandIn& standIn, GameRoomConfig5 config, int number)
    : config(WithPoints(std::move(config), standIn.Shared<Scenario>().table.points)),
      id(fmt::format("room-{}", number)),
      channel(kFirstRoomChannel + number),
      standIn_(standIn),
      world_(standIn.Shared<World>()),
      scenario_(standIn.Shared<Scenario>()) {}

std::optional<int> Room::SeatOf(const Account& account) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    // Compares addresses, so a user must be represented by the same Account object throughout.
    if (seats_[seat].account == &account && !seats_[seat].resigned) return seat;
  }
  return std::nullopt;
}

bool Room::HasFreeSeat() const { return std::ranges::any_of(seats_, &Seat::IsFree); }

bool Room::IsDeserted() const {
  // Without `visited_` a new room that holds nobody but guests would count as deserted. A player
  // who is away during a game still counts as present, because the account stays in the seat.
  return visited_ &&
         std::ranges::none_of(seats_, [](const Seat& seat) { return seat.account && !seat.guest && !seat.resigned; });
}

int Room::FreeSeat(int from) const {
  for (int step = 0; step < kSeats; ++step) {
    // The mask wraps around the table, which needs a power of two: from seat 3, two steps on is 5
    // & 3 = 1. Check HasFreeSeat first, as a full room throws.
    if (const int seat = (from + step) & (kSeats - 1); seats_[seat].IsFree()) return seat;
  }
  throw std::logic_error("The room is full");
}

void Room::SeatGuest(Account& regular) {
  // Starts behind the seat meant for the player, so guests reach that one last.
  const int seat = FreeSeat(scenario_.table.seat + 1);
  seats_[seat] = {.account = &regular, .guest = true};
  AnnounceUser(seat);
}

void Room::SeatPlayer(Account& account, Client* client) {
  const int seat = FreeSeat(scenario_.table.seat);
  visited_ = true;
  seats_[seat] = {.account = &account};
  // Announced before the client is set, so the newcomer does not receive its own PlayerIn here;
  // Welcome sends it in its proper place.
  AnnounceUser(seat);
  seats_[seat].client = client;
  if (client) Welcome(seat);
}

void Room::AnnounceUser(int seat) { Tell(*MakeMessage<PlayerIn>(seats_[seat].account->Uid(), seat)); }

/// The order matters. A client holds its queue from its own `PlayerIn` until it has shown the start popup, which needs
/// word of the start to have come before; and it can place no other seat until it knows its own.
void Room::Welcome(int seat) {
  const Account& me = *seats_[seat].account;
  RoomStatus status;
  StartChat chat;
  for (int each = 0; each < kSeats; ++each) {
    const Account* user = seats_[each].account;
    // Robots are not listed, as they have no account; `sendRobots` tells of them.
    if (!user) continue;
    status.Players.push_back({user->Uid(), each});
    chat.Users.push_back({user->Uid(), std::ranges::count(me.friends, user->id) > 0});
  }
  const auto send = [&](const IFromServerMessage& message) { seats_[seat].client->Send(channel, message); };
  const auto sendRobots = [&](bool inPlaceOfUsers) {
    for (int each = 0; each < kSeats; ++each) {
      // Robots in seats without a user are sent before the replay, as the status does not mention
      // those seats. Robots covering for a user follow it, since the status has just shown that
      // user as seated.
      if (seats_[each].robot && (seats_[each].account != nullptr) == inPlaceOfUsers) send(*RobotIn(each));
    }
  };

  send(*JoinAnswer(me));
  send(*(stage_ == Stage::Waiting ? CanStart() : MakeMessage<WaitForPlayerNotification>()));
  send(*MakeMessage<PlayerIn>(me.Uid(), seat));
  send(status);
  if (config.ChatEnabled) send(chat);
  sendRobots(false);
  // Deliver leaves out what was meant for another seat, so the replay does not show the others'
  // cards.
  for (const Letter& letter : history_) Deliver(letter, seat);
  sendRobots(true);
  for (const Letter& letter : question_) Deliver(letter, seat);
}

FromServerPtr Room::JoinAnswer(const Account& account) const {
  const TableScenario& table = scenario_.table;
  const JoinedRoom room{.GameType = config.GameType,
                        .RoomId = id,
                        .StartDelay = table.startDelay,
                        .GameCost = config.BuyIn,
                        .WinRewards = config.WinRewards,
                        .LoseRewards = config.LoseRewards,
                        .ChipsBalance = account.chips,
                        .PointsByHand = config.MinPointsToWinGame,
                        .HiddenFace = table.hiddenFaces,
                        .ChatEnabled = config.ChatEnabled,
                        .InviteAllowed = config.InviteAllowed,
                        .MinPlayerCount = config.MinPlayerCount,
                        .MaxPlayerCount = config.MaxPlayerCount,
                        .IsGrandSlam = config.IsGrandSlam,
                        .DeclarationSettlementTimeout = kSettlementSeconds};
  if (config.GameType == GameType::ZediviClassic) return JoinAnswerOf<classic::JoinGameAnswer>(room, table.turnSeconds);
  if (config.GameType == GameType::ZediviCoinche) return JoinAnswerOf<coinche::JoinGameAnswer>(room, table.turnSeconds);
  // Any game type not matched above gets the all-trump answer.
  return JoinAnswerOf<alltrump::JoinGameAnswer>(room, table.turnSeconds);
}

FromServerPtr Room::CanStart() const {
  if (scenario_.table.startDelay > 0) return MakeMessage<CanStartGameDelayNotification>(scenario_.table.startDelay);
  return MakeMessage<CanStartGameNotification>();
}

FromServerPtr Room::RobotIn(int seat) const {
  const localserver::NpcUser& robot = *seats_[seat].robot;
  return MakeMessage<NewNpcNotification>(robot.UserName, robot.BigAvatarUrl, robot.AvatarId, seat);
}

void Room::CallRobot(int seat) {
  std::vector<localserver::NpcUser> idle = localserver::DefaultCharacters();
  for (const Seat& each : seats_) {
    // A character already at the table is not chosen again, as PayOut identifies robots by
    // `AvatarId`. The list must be longer than the number of robots seated, or there is nobody to
    // pick.
    std::erase_if(idle, [&](const auto& robot) { return each.robot && each.robot->AvatarId == robot.AvatarId; });
  }
  seats_[seat].robot = idle[standIn_.Random(static_cast<int>(idle.size()))];
  Tell(*RobotIn(seat));
}

void Room::Start() {
  stage_ = Stage::Playing;
  for (int seat = 0; seat < kSeats; ++seat) {
    // Everyone with an account pays, guests and absent users included; robots pay nothing. Once
    // this loop is done each seat has an account or a robot, on which PayOut relies.
    if (seats_[seat].account) world_.Credit(*seats_[seat].account, -config.BuyIn, "Stake");
    if (!seats_[seat].client && !seats_[seat].guest) CallRobot(seat);
  }
  DealerSettings settings{.pointsToWin = config.MinPointsToWinGame,
                          .seed = static_cast<uint64_t>(standIn_.Random(1 << 30)),
                          .post = [this](Letter letter) { Post(std::move(letter)); }};
  dealer_ = config.GameType == GameType::ZediviAllTrumpNoTrumpDeclaration
                ? MakeAllTrumpDealer(scenario_.table, std::move(settings))
                : MakeLocalDealer(config.GameType->Variant(), std::move(settings));
  // Queued ahead of the dealer's own messages. Nothing is sent before Flow, by which time the
  // dealer has run up to its first question.
  Post({MakeMessage<StartingGame>()});
  Post({MakeMessage<StartGame>()});
  dealer_->Start();
  Flow();
}

void Room::Leave(int seat) {
  Seat& left = seats_[seat];
  // A robot in the seat means that the user has already left, as when someone who is away resigns.
  if (left.robot) return;
  // Cleared before PlayerOut is told, so the leaving client is not sent it.
  left.client = nullptr;
  left.awaited = false;
  Tell(*MakeMessage<PlayerOut>(left.account->Uid(), kReasonLeft));
  if (stage_ == Stage::Playing) {
    CallRobot(seat);
    // The seat may be the one asked. Without a new timer a robot would inherit the client's time,
    // or wait forever where turns have no limit.
    if (!question_.empty()) TimeQuestion();
  } else {
    left = {};
  }
  // The leaver may have been the last one awaited.
  if (paused_ && std::ranges::none_of(seats_, &Seat::awaited)) Resume();
}

void Room::Resign(int seat) {
  if (stage_ == Stage::Playing) {
    // The loss is recorded at once. The flag makes PayOut neither record the game again nor leave
    // a pending result, and SeatOf no longer finds the user, who can therefore sit elsewhere.
    seats_[seat].resigned = true;
    world_.RecordGame(*seats_[seat].account, false, 0);
  }
  Leave(seat);
}

void Room::Return(int seat, Client* client) {
  // The robot goes first, or Welcome would report it in the user's own seat. As in SeatPlayer, the
  // client is set after the announcement.
  seats_[seat].robot.reset();
  AnnounceUser(seat);
  seats_[seat].client = client;
  if (client) Welcome(seat);
  // The question is timed afresh, so a returning player who is asked gets a full turn.
  if (!question_.empty()) TimeQuestion();
}

/// A player who is away is left a pending result, which pays when it is fetched.
FromServerPtr Room::PayOut(const EndGameStatsNotification& result) {
  stage_ = Stage::Over;
  const auto teamOf = [&](int first) {
    TeamResult team{result.UserEndGameItems[first].Score};
    // Partners sit two apart: from seat 3 the other is (3 + 2) % 4 = 1. The items are indexed by
    // seat here, so the dealer must list them in that order.
    for (const Seat* seat : {&seats_[first], &seats_[(first + 2) % kSeats]}) {
      team.players.push_back(seat->account ? seat->account->id : seat->robot->AvatarId);
    }
    return team;
  };
  auto stats = MakeMessage<EndGameStatsNotification>();
  for (UserEndGameItem item : result.UserEndGameItems) {
    Seat& seat = seats_[item.PlayerIndex];
    // The dealer reports each seat as a user; those held by a robot alone are moved to the list of
    // robots.
    if (!seat.account) {
      stats->NpcEndGameItems.push_back(
          {item.Win, item.TeamId, item.PlayerIndex, item.Score, seat.robot->BigAvatarUrl, seat.robot->UserName});
      continue;
    }
    item.UserId = seat.account->Uid();
    // A user who resigned earns nothing, even if the robot went on to win.
    item.ChipsEarned = item.Win && !seat.resigned ? config.Prize() : 0;
    stats->UserEndGameItems.push_back(item);
    if (seat.client || seat.guest) {
      world_.RecordGame(*seat.account, item.Win, item.ChipsEarned);
      for (const auto& told : world_.gamesFinished) told(*seat.account, config, item.Score);
    } else if (!std::exchange(seat.resigned, true)) {
      world_.LeavePendingResult(*seat.account, item.Win, config.Prize(), teamOf(item.PlayerIndex),
                                teamOf((item.PlayerIndex + 1) % kSeats));
    }
  }
  // A scripted refusal replaces the message alone; the chips have been settled above.
  if (scenario_.TakeRefusal(Step::Stats)) return MakeMessage<EndGameStatsErrorNotification>();
  return stats;
}

/// Robots, absent users and those who cannot pay again leave the table.
void Room::Reset() {
  // Set before anyone leaves, so that Leave empties the seat instead of calling a robot.
  stage_ = Stage::Waiting;
  hurried_ = false;
  history_.clear();
  for (Seat& seat : seats_) {
    // This also removes the users for whom a robot was playing. Guests have none and stay.
    if (seat.robot) seat = {};
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!seats_[seat].client) continue;
    std::optional<int> error = scenario_.TakeRefusal(Step::Reset);
    // Too few chips outweighs a scripted error.
    if (seats_[seat].account->chips < config.BuyIn) error = Const::NotEnoughChips;
    if (!error) continue;
    // Sent before Leave, which drops the client.
    seats_[seat].client->Send(channel, *MakeMessage<ResetGameKONotification>(*error));
    Leave(seat);
  }
  Tell(ResetGameNotification());
  Tell(*CanStart());
}

}  // namespace zedivi::standin
