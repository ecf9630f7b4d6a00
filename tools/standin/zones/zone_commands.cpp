#include "protocol/messages/chat.h"
#include "protocol/messages/message_json.h"
#include "standin/command_words.h"
#include "standin/zones/zones.h"

// The commands that set up a scenario in the zones. "The player" is the last to sign in, and a SEAT is one of the
// server's, at that player's table.

namespace zedivi::standin {
namespace {

using namespace protocol;

Account& SignedInPlayer(Zones& zones) {
  Account* player = zones.world.Find(zones.world.lastSignedIn);
  if (!player) throw std::invalid_argument("Nobody has signed in");
  return *player;
}

Room& PlayersRoom(Zones& zones) {
  Room* room = zones.PlaceOf(SignedInPlayer(zones)).room;
  if (!room) throw std::invalid_argument("The player is at no table");
  return *room;
}

int GuestSeatAt(const Room& room, const Words& words) {
  const int seat = NumberAt(words, 0);
  if (!room.SeatAt(seat).guest) throw std::invalid_argument(fmt::format("No guest has seat {}", seat));
  return seat;
}

const GameRoomConfig5& ConfigAt(Zones& zones, const Words& words, size_t index) {
  const GameRoomConfig5* config = zones.world.FindRoom(NumberAt(words, index));
  if (!config) throw std::invalid_argument(fmt::format("There is no room configuration {}", words[index]));
  return *config;
}

void Refuse(Zones& zones, const Words& words) {
  using enum Step;
  const std::map<std::string, Step> steps{{"login", Login}, {"channel", Channel}, {"assign", Assign},
                                          {"join", Join},   {"invite", Invite},   {"start", Start},
                                          {"stats", Stats}, {"reset", Reset}};
  const int code = NumberAt(words, 1);
  zones.scenario.refusals[ChoiceAt(words, 0, steps)] = code;
}

/// The next request of that step goes unanswered, while pings are still answered.
void Ignore(Zones& zones, const Words& words) {
  using enum Step;
  zones.scenario.silences.insert(
      ChoiceAt(words, 0, std::map<std::string, Step>{{"login", Login}, {"channel", Channel}, {"join", Join}}));
}

void StackDeals(Zones& zones, const Words& words) {
  using enum DeclarationScript;
  zones.scenario.table.declarations = ChoiceAt<DeclarationScript>(
      words, 0, {{"any", Any}, {"validated", Validated}, {"draw", Draw}, {"cancelled", Cancelled}, {"none", None}});
}

void SetPresence(Zones& zones, const Words& words) {
  using enum EFriendStatus;
  const Account& regular = AccountAt(zones.world, words, 0);
  const auto status =
      ChoiceAt<EFriendStatus>(words, 1, {{"offline", Offline}, {"online", Online}, {"playing", Playing}});
  zones.presence[regular.id] = status;
  for (const int id : regular.friends) {
    const Account* other = zones.world.Find(id);
    Client* client = other && status == Online ? zones.lobby.ClientOf(*other) : nullptr;
    if (client) client->Send(kRelationshipChannel, *MakeMessage<FriendBecomeOnlineNotification>(regular.Uid()));
  }
}

void HostRoom(Zones& zones, const Words& words) {
  Account& host = AccountAt(zones.world, words, 0);
  Account& player = SignedInPlayer(zones);
  Room& room = zones.OpenRoom(ConfigAt(zones, words, 1));
  room.SeatGuest(host);
  zones.Invite(host, player, room);
}

void StartWithoutPlayer(Zones& zones, const Words& words) {
  Account& player = SignedInPlayer(zones);
  if (zones.PlaceOf(player)) throw std::invalid_argument("The player is at a table already");
  Room& room = zones.MatchRoom(ConfigAt(zones, words, 0), player);
  room.SeatPlayer(player, nullptr);
  room.Start();
}

void Say(Zones& zones, const Words& words) {
  Room& room = PlayersRoom(zones);
  const int seat = GuestSeatAt(room, words);
  if (const std::optional<int> phrase = ParseInt(words.at(1))) {
    return room.Hear(seat, *MakeMessage<PredefinedUserMessage>(*phrase));
  }
  room.Hear(seat, *MakeMessage<UserMessage>(Join(std::span(words).subspan(1), " ")));
}

void Push(Zones& zones, const Words& words) {
  Zone* zone = ChoiceAt<Zone*>(words, 0, {{"lobby", &zones.lobby}, {"game", &zones.game}});
  const MessagePtr message = MessageFromJson(Json::Parse(Join(std::span(words).subspan(1), " ")));
  Client* client = zone->ClientOf(SignedInPlayer(zones));
  if (!client) throw std::invalid_argument("The player is not connected to that zone");
  if (!message->As<IFromServerMessage>()) throw std::invalid_argument("A server does not send that");
  client->Send(message->Channel, *message->As<IFromServerMessage>());
}

}  // namespace

void InstallZoneCommands(Zones& zones) {
  const auto add = [&](std::string word, std::string usage, void (*run)(Zones&, const Words&)) {
    zones.standIn.OnCommand(std::move(word), std::move(usage), [&zones, run](const Words& words) {
      run(zones, words);
      return Json();
    });
  };
  zones.standIn.OnCommand("table", "[KEY VALUE]",
                          [&zones](const Words& words) { return Edit(zones.scenario.table, words); });
  add("declarations", "any|validated|draw|cancelled|none", StackDeals);
  add("error", "login|channel|assign|join|invite|start|stats|reset CODE", Refuse);
  add("ignore", "login|channel|join", Ignore);
  add("refuse", "lobby|game", [](Zones& zones, const Words& words) { zones.standIn.SetListening(words.at(0), false); });
  add("accept", "lobby|game", [](Zones& zones, const Words& words) { zones.standIn.SetListening(words.at(0), true); });
  add("push", "lobby|game MESSAGE_JSON", Push);
  add("presence", "PLAYER_ID offline|online|playing", SetPresence);
  add("host", "REGULAR_ID ROOM_CONFIG_ID", HostRoom);
  add("ongoing", "ROOM_CONFIG_ID", StartWithoutPlayer);
  add("hurry", "", [](Zones& zones, const Words&) { PlayersRoom(zones).Hurry(); });
  add("say", "SEAT PHRASE_ID|TEXT", Say);
  add("leave", "SEAT", [](Zones& zones, const Words& words) {
    Room& room = PlayersRoom(zones);
    room.Leave(GuestSeatAt(room, words));
  });
  add("return", "SEAT", [](Zones& zones, const Words& words) {
    Room& room = PlayersRoom(zones);
    room.Return(GuestSeatAt(room, words), nullptr);
  });
}

}  // namespace zedivi::standin
