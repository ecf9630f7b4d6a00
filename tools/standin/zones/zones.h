#pragma once

#include "protocol/messages/relationship.h"
#include "standin/zones/room.h"

namespace zedivi::standin {

inline constexpr int64_t kLobbyChannel = 11, kRelationshipChannel = 12, kGameLobbyChannel = 21;

/// The lobby's server, the game's, and the rooms that they share: `standIn.Shared<Zones>()`.
class Zones {
 public:
  /// A user's seat, if they have one.
  struct Place {
    explicit operator bool() const { return room != nullptr; }

    Room* room = nullptr;
    int seat = 0;
  };

  explicit Zones(StandIn& standIn);

  /// An empty room, with a secret if its kind is private.
  Room& OpenRoom(const protocol::GameRoomConfig5& config);
  /// A public room where the player can sit: one in which another waits, or a new one with its guests.
  Room& MatchRoom(const protocol::GameRoomConfig5& config, const Account& player);
  /// Null for a room that never was, or that its players have left.
  Room* FindRoom(std::string_view id);
  /// Where a player sits or is expected back. A regular may be a guest in any number of rooms, which do not count.
  Place PlaceOf(const Account& player);
  std::string NewSecret();

  /// Why a player may not play in that kind of room, if not.
  std::optional<int> Objection(const Account& player, const protocol::GameRoomConfig5* config) const;
  /// A regular who is online soon sits down; a player finds the invitation in the lobby.
  void Invite(const Account& from, Account& to, Room& room);
  protocol::EFriendStatus StatusOf(const Account& account);

  StandIn& standIn;
  World& world;
  Scenario& scenario;
  Zone lobby;
  Zone game;
  /// The status that each regular shows, by id.
  std::map<int, protocol::EFriendStatus> presence;

 private:
  std::list<Room> rooms_;
  int roomCount_ = 0;
};

/// Both zones, behind the listeners "lobby" and "game", and the commands that set up their scenarios.
void InstallZones(StandIn& standIn);
/// The club chat server, on a WebSocket listener of its own.
void InstallChatServer(StandIn& standIn);

void InstallLobbyZone(Zones& zones);
void InstallGameZone(Zones& zones);
void InstallZoneCommands(Zones& zones);

}  // namespace zedivi::standin
