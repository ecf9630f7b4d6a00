/*
 * Serves the connections of players at the tables. A join request is either refused with an error
 * code or ends in a room's SeatPlayer or Return; what is not a join goes to the room in which this
 * connection holds a seat. A lost connection makes the seat Leave, which keeps it during a game,
 * while an exit makes it Resign, which does not.
 */
#include "foundation/session/const.h"
#include "protocol/messages/lobby.h"
#include "standin/zones/zones.h"

namespace zedivi::standin {
namespace {

using namespace protocol;

/// The seat that this very connection plays; its user may have come back on another.
Zones::Place PlaceOf(Zones& zones, const Client& client) {
  const Zones::Place place = zones.PlaceOf(*client.account);
  return place && place.room->SeatAt(place.seat).client.Get() == &client ? place : Zones::Place();
}

/// A player sits at one table at a time.
void GiveUpSeat(Zones& zones, const Account& player) {
  if (const Zones::Place place = zones.PlaceOf(player)) place.room->Resign(place.seat);
}

void JoinPublicRoom(Zones& zones, Client& client, const JoinRoomRequest& request) {
  // A scripted silence comes first: the client gets no answer, and no scripted refusal is used up.
  if (zones.scenario.TakeSilence(Step::Join)) return;
  const GameRoomConfig5* config = zones.world.FindRoom(request.GameRoomConfigId);
  std::optional<int> error = zones.scenario.TakeRefusal(Step::Join);
  // An unknown id arrives here as a null config. Objection has to refuse it, because the code
  // below dereferences the pointer.
  if (!error) error = config && config->InviteAllowed ? Const::MissingSecret : zones.Objection(*client.account, config);
  if (error) return client.Answer<JoinRoomKO>(request, request.GameRoomConfigId, *error);
  // The old seat is given up once nothing can refuse the request any more, so a refused player
  // stays where they were.
  GiveUpSeat(zones, *client.account);
  zones.MatchRoom(*config, *client.account).SeatPlayer(*client.account, &client);
}

// The order decides which error is told. Rooms without a secret are public and cannot be entered
// this way, and a user already seated hears that rather than that the game has started.
std::optional<int> RefusalToAdmit(Zones& zones, const Account& player, const JoinPrivateRoomRequest& request) {
  if (const auto error = zones.scenario.TakeRefusal(Step::Join)) return error;
  const Room* room = zones.FindRoom(request.RoomId);
  if (!room || room->secret.empty()) return Const::BadGameHash;
  if (request.RoomSecret.empty() && request.RoomReservationSecret.empty()) return Const::MissingSecret;
  const auto reservation = room->reservations.find(player.id);
  // A reservation counts for the user it was made for; anybody else needs the secret of the room
  // itself.
  const bool invited = reservation != room->reservations.end() && reservation->second == request.RoomReservationSecret;
  if (!invited && request.RoomSecret != room->secret) return Const::PasswordCheckFail;
  if (room->SeatOf(player)) return Const::UserAlreadyInRoom;
  if (room->GetStage() != Room::Stage::Waiting) return Const::GameAlreadyStarted;
  if (!room->HasFreeSeat()) return Const::GameFull;
  return zones.Objection(player, &room->config);
}

void JoinPrivateRoom(Zones& zones, Client& client, const JoinPrivateRoomRequest& request) {
  const auto error = RefusalToAdmit(zones, *client.account, request);
  if (error) return client.Answer<JoinPrivateRoomKOResponse>(request, request.RoomId, *error);
  GiveUpSeat(zones, *client.account);
  zones.FindRoom(request.RoomId)->SeatPlayer(*client.account, &client);
}

void Rejoin(Zones& zones, Client& client, const ReJoinRoomRequest& request) {
  // Looks the seat up by account, since the new connection is not yet the client of any seat.
  const auto [room, seat] = zones.PlaceOf(*client.account);
  std::optional<int> error = zones.scenario.TakeRefusal(Step::Join);
  // This overwrites a scripted refusal, which is used up all the same.
  if (!room || room->id != request.RoomId || room->GetStage() != Room::Stage::Playing) error = Const::GameTooOld;
  if (error) return client.Answer<ReJoinRoomKO>(request, request.RoomId, request.GameRoomConfigId, *error);
  room->Return(seat, &client);
}

void HearAtTable(Zones& zones, Client& client, const Zone::Request& request) {
  const Zones::Place place = PlaceOf(zones, client);
  if (request.As<ExitRequest>()) {
    if (zones.scenario.table.exitIgnored) return;
    // Even one that never got a seat: a client that quits waits for the connection to end.
    if (place) place.room->Resign(place.seat);
    // Resign has cleared the client of the seat, so `onGone` finds no place for this connection
    // and does not make the player leave twice.
    client.Close();
  } else if (place && request.Channel == place.room->channel) {
    place.room->Hear(place.seat, request);
  }
}

}  // namespace

void InstallGameZone(Zones& zones) {
  Zone& game = zones.game;
  game.On<JoinRoomRequest>(kGameLobbyChannel, std::bind_front(JoinPublicRoom, std::ref(zones)));
  game.On<JoinPrivateRoomRequest>(kGameLobbyChannel, std::bind_front(JoinPrivateRoom, std::ref(zones)));
  game.On<ReJoinRoomRequest>(kGameLobbyChannel, std::bind_front(Rejoin, std::ref(zones)));
  game.onOtherRequest = std::bind_front(HearAtTable, std::ref(zones));
  game.onGone = [&zones](Client& client) {
    // When the user has already returned on another connection, the place is empty, and the end of
    // the old one leaves the seat alone.
    if (const Zones::Place place = PlaceOf(zones, client)) place.room->Leave(place.seat);
  };
}

}  // namespace zedivi::standin
