#include "standin/zones/zones.h"

#include <fmt/format.h>

#include "foundation/session/const.h"
#include "foundation/session/room_config_helper.h"

namespace zedivi::standin {
namespace {

using namespace protocol;

/// A newcomer's friend, two strangers, and one more in case the player is one of those.
constexpr int kGuests[] = {1001, 1005, 1006, 1007};
constexpr Seconds kTimeToAccept{2};
constexpr int kInvitationSeconds = 600;

}  // namespace

Zones::Zones(StandIn& standIn)
    : standIn(standIn),
      world(standIn.Shared<World>()),
      scenario(standIn.Shared<Scenario>()),
      lobby(standIn, "lobby", {{"GameLobby", kLobbyChannel}, {"RelationshipLobby", kRelationshipChannel}}),
      game(standIn, "game", {{"GameServerLobby", kGameLobbyChannel}}) {
  using enum EFriendStatus;
  for (int i = 0; i < World::kRegularCount; ++i) {
    presence[World::kFirstRegular + i] = std::array{Online, Playing, Offline}[i % 3];
  }
}

Room& Zones::OpenRoom(const GameRoomConfig5& config) {
  rooms_.remove_if([](const Room& room) { return room.IsDeserted(); });
  Room& room = rooms_.emplace_back(standIn, config, ++roomCount_);
  if (config.InviteAllowed) room.secret = NewSecret();
  return room;
}

Room& Zones::MatchRoom(const GameRoomConfig5& config, const Account& player) {
  for (Room& room : rooms_) {
    const bool open = room.GetStage() == Room::Stage::Waiting && room.HasFreeSeat() && !room.IsDeserted();
    if (open && room.secret.empty() && room.config.RoomConfigId == config.RoomConfigId && !room.SeatOf(player)) {
      return room;
    }
  }
  Room& room = OpenRoom(config);
  int wanted = std::min(scenario.table.guests, kSeats - 1);
  for (const int id : kGuests) {
    if (id != player.id && wanted-- > 0) room.SeatGuest(*world.Find(id));
  }
  return room;
}

Room* Zones::FindRoom(std::string_view id) {
  const auto room = std::ranges::find(rooms_, id, &Room::id);
  return room == rooms_.end() || room->IsDeserted() ? nullptr : &*room;
}

Zones::Place Zones::PlaceOf(const Account& player) {
  for (Room& room : rooms_) {
    if (const std::optional<int> seat = room.SeatOf(player); seat && !room.SeatAt(*seat).guest) return {&room, *seat};
  }
  return {};
}

std::string Zones::NewSecret() { return fmt::format("{:08x}{:08x}", standIn.Random(1 << 30), standIn.Random(1 << 30)); }

std::optional<int> Zones::Objection(const Account& player, const GameRoomConfig5* config) const {
  if (!config) return Const::BadGameId;
  if (player.chips < config->BuyIn) return Const::NotEnoughChips;
  if (RoomConfigHelper::IsRoomLocked(*config, player.chips, player.games)) return Const::BadRoomType;
  return std::nullopt;
}

void Zones::Invite(const Account& from, Account& to, Room& room) {
  const int configId = room.config.RoomConfigId;
  if (presence.contains(to.id) && !lobby.ClientOf(to)) {
    if (presence[to.id] != EFriendStatus::Online) return;
    return standIn.After(kTimeToAccept, room, [&room, &to] {
      if (room.GetStage() == Room::Stage::Waiting && room.HasFreeSeat() && !room.SeatOf(to)) room.SeatGuest(to);
    });
  }
  to.invitations.push_back({1, fmt::format("{};{};;{}", from.id, room.id, configId),
                            fmt::format("invitation-{}-{}", room.id, to.invitations.size()), kInvitationSeconds});
  if (Client* client = lobby.ClientOf(to)) {
    client->Send(kRelationshipChannel, *MakeMessage<RoomInvitationNotification>(from.Uid(), configId, room.id));
  }
}

EFriendStatus Zones::StatusOf(const Account& account) {
  if (PlaceOf(account)) return EFriendStatus::Playing;
  if (lobby.ClientOf(account)) return EFriendStatus::Online;
  return presence.contains(account.id) ? presence[account.id] : EFriendStatus::Offline;
}

void InstallZones(StandIn& standIn) {
  Zones& zones = standIn.Shared<Zones>();
  // A client learns of the lobby's server from "InitLobby", and of the game's from the lobby's.
  zones.world.lobby.gsport = zones.lobby.Port();
  InstallLobbyZone(zones);
  InstallGameZone(zones);
  InstallZoneCommands(zones);
}

}  // namespace zedivi::standin
