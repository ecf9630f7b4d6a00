#pragma once

#include <array>
#include <deque>

#include "localserver/model/user.h"
#include "protocol/messages/game.h"
#include "standin/world.h"
#include "standin/zones/dealer.h"
#include "standin/zones/zone.h"

namespace zedivi::standin {

/// One table: its seats, stakes and chat, and the pace at which its dealer's messages reach the players.
class Room final : public Lifetime {
 public:
  enum class Stage { Waiting, Playing, Over };

  /// The computer plays for a seat that has no client.
  struct Seat {
    bool IsFree() const { return !account && !robot; }

    /// Null for a robot.
    Account* account = nullptr;
    Ref<Client> client;
    /// A regular, who never has a client.
    bool guest = false;
    /// Who holds the seat when no user does, or has taken over from its user.
    std::optional<localserver::NpcUser> robot;
    /// The user has given the game up, and cannot come back to it.
    bool resigned = false;
    /// The room waits for this client to be ready.
    bool awaited = false;
  };

  Room(StandIn& standIn, protocol::GameRoomConfig5 config, int number);

  Stage GetStage() const { return stage_; }
  const Seat& SeatAt(int seat) const { return seats_.at(seat); }
  /// Where a user sits, unless they have resigned.
  std::optional<int> SeatOf(const Account& account) const;
  bool HasFreeSeat() const;
  /// Players came, and all have left for good.
  bool IsDeserted() const;

  // Before a game; each needs a free seat.
  void SeatGuest(Account& regular);
  /// Without a client, the player is away from the start.
  void SeatPlayer(Account& account, Client* client);
  /// Takes the stakes, and gives the free seats to robots.
  void Start();

  /// The user's connection is lost. During a game a robot takes over, and the seat is kept for their return.
  void Leave(int seat);
  /// The user leaves for good, and so loses a game that is under way.
  void Resign(int seat);
  /// Gives a user their seat back. A player's new client is told all that it needs to catch up.
  void Return(int seat, Client* client);

  void Hear(int seat, const protocol::IToServerMessage& request);
  /// Sends a message to every client at once, ahead of any that the game is holding back.
  void Tell(const protocol::IFromServerMessage& message);
  /// From now on the computer takes no time.
  void Hurry();

  const protocol::GameRoomConfig5 config;
  const std::string id;
  const int64_t channel;
  /// Of a private room: its creator's, and each invited user's by id.
  std::string secret;
  std::map<int, std::string> reservations;

 private:
  // Seats.
  int FreeSeat(int from) const;
  void Welcome(int seat);
  void AnnounceUser(int seat);
  void CallRobot(int seat);
  protocol::FromServerPtr JoinAnswer(const Account& account) const;
  protocol::FromServerPtr CanStart() const;
  protocol::FromServerPtr RobotIn(int seat) const;
  protocol::FromServerPtr PayOut(const protocol::EndGameStatsNotification& result);
  void Reset();

  // The pace of a game.
  void Post(Letter letter);
  void Flow();
  void Release(const Letter& letter);
  void Deliver(const Letter& letter, int seat);
  void AwaitReady(Seconds patience);
  void Resume();
  void TimeQuestion();
  void SetTimer(Seconds delay, Action action);
  Seconds ThinkingTime() const;

  StandIn& standIn_;
  World& world_;
  Scenario& scenario_;
  std::array<Seat, kSeats> seats_;
  Stage stage_ = Stage::Waiting;
  bool visited_ = false;
  bool hurried_ = false;

  std::unique_ptr<Dealer> dealer_;
  /// What the dealer has said and the players have not yet been sent.
  std::deque<Letter> outbox_;
  /// What was sent of the current deal, after the results of the earlier ones. It holds no question.
  std::vector<Letter> history_;
  /// The open question, with any offer of declarations.
  std::vector<Letter> question_;
  bool paused_ = false;
  /// A room has one timer; setting it voids the one before.
  int timer_ = 0;
};

}  // namespace zedivi::standin
