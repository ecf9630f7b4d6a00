/*
 * Serves the chat's WebSocket connections and lets typed commands steer it. Receive decodes each
 * frame and picks the handler by its type; replies and broadcasts go out through Send, which logs
 * them. Group messages reach the sockets that subscribed to the group, and notices the sockets
 * that asked for them, and both are stored first so that a later arrival can still fetch them.
 * InstallChatServer connects all this: it opens the port, hands the club world its two ways of
 * posting, and registers the "chat" command. A socket has to authenticate before any other request
 * is heard.
 */
#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>

#include "engine/core/ref.h"
#include "standin/command_words.h"
#include "standin/stand_in.h"
#include "standin/web/clubs_world.h"
#include "standin/world.h"

// The club chat server: each binary message is a big-endian int32 type and a JSON body. It lets a socket in with the
// API key and a player's token, keeps each group's history and each player's undiscarded notices, and answers as the
// real one does. Every frame, both ways, goes to the call log, the key and the token blanked.

namespace zedivi::standin {
namespace {

constexpr char kApiKey[] = "standin-chat-key";

using Bytes = std::vector<uint8_t>;

struct Frame {
  int32_t type = 0;
  Json body;
};

// A negative type goes out in two's complement, so -3 becomes FF FF FF FD. Receive puts the four
// bytes together the same way.
Bytes Encode(int32_t type, std::string_view body) {
  const auto value = static_cast<uint32_t>(type);
  Bytes bytes{static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
              static_cast<uint8_t>(value)};
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// The data is itself JSON text inside a string, so a reader has to parse it a second time.
Json Envelope(int64_t ts, std::string uuid, std::string type, std::string data) {
  return Json::Object({{"ts", ts}, {"uuid", std::move(uuid)}, {"type", std::move(type)}, {"data", std::move(data)}});
}

struct ChatServer {
  struct Socket {
    Ref<Connection> connection;
    int userId = 0;
    bool authenticated = false;
    // Groups this socket has subscribed to. Being in the club is not enough to receive its
    // messages.
    std::set<std::string> groups;
    // Set when the socket first asks for its notices; from then on new ones are pushed to it.
    bool userMessages = false;
  };

  explicit ChatServer(StandIn& standIn)
      : standIn(standIn), world(standIn.Shared<World>()), clubs(standIn.Shared<ClubWorld>()) {}

  StandIn& standIn;
  World& world;
  /// Who is in which group: a player's club.
  ClubWorld& clubs;
  // A list, because the connection callbacks hold references to its elements, which have to stay
  // valid as other sockets come and go.
  std::list<Socket> sockets;
  // By group, oldest first as they were posted; a subscriber receives all of it.
  std::map<std::string, std::vector<Json>> history;
  // By player, until the player discards them by uuid.
  std::map<int, std::vector<Json>> notices;
  std::map<int, std::map<std::string, std::string>> preferences;
  /// Members shown online without a socket.
  std::map<std::string, std::set<std::string>> scripted;
  // Turns away new sign-ins only; sockets already let in go on working.
  bool maintenance = false;
  /// Off, the stored preferences are never told.
  bool answerPreferences = true;
  // One counter for group messages and notices, whose letters g and u keep the two apart.
  int64_t uuids = 0;

  int64_t Ms() const { return standIn.UnixMilliseconds(); }

  void Send(Socket& socket, int32_t type, const Json& body) {
    Json logged = body;
    standIn.RecordMessage(*socket.connection, fmt::format("sent {}", type), std::move(logged));
    socket.connection->Send(Encode(type, body.Dump()), fmt::format("{}", type));
  }

  std::set<std::string> Online(const std::string& group) {
    // A copy, so the sockets' players are not added to the scripted ones. As a set it lists a
    // player with two sockets once.
    std::set<std::string> online = scripted[group];
    for (const Socket& socket : sockets) {
      if (socket.authenticated && clubs.GroupOf(socket.userId) == group) online.insert(std::to_string(socket.userId));
    }
    return online;
  }

  void ToGroup(const std::string& group, int32_t type, const Json& body, const Socket* except = nullptr) {
    for (Socket& socket : sockets) {
      // The excluded socket is told by its address, not by its player, so another socket of the
      // same player still gets the message.
      if (&socket != except && socket.groups.contains(group)) Send(socket, type, body);
    }
  }

  void PostGroup(const std::string& group, const std::string& type, const std::string& data) {
    Json envelope = Envelope(Ms(), fmt::format("g{}", ++uuids), type, data);
    // Stored before it is sent, and as the same envelope, so the live message and the one in the
    // history share a uuid.
    history[group].push_back(envelope);
    ToGroup(group, -3, Json::Object({{"groupId", group}, {"message", envelope}}));
  }

  /// A past group message, kept in the history and sent to nobody.
  void Remember(const std::string& group, int64_t ts, const std::string& type, const Json& data) {
    history[group].push_back(Envelope(ts, fmt::format("g{}", ++uuids), type, data.Dump()));
  }

  /// Four days of the club's life before now: `lines` chat lines from its members, and each of the journal's kinds
  /// once, about its members and two former ones. They come in time order, but for one event that the server kept
  /// late.
  void Seed(const std::string& group, int lines) {
    // A group's id is its club's number as text. A name that is not a number throws as well.
    const ClubEntry* club = clubs.Find(std::stoll(group));
    if (!club || club->members.empty()) throw std::invalid_argument("No club " + group);
    std::vector<int> members;
    for (const ClubMemberEntry& member : club->members) members.push_back(member.uid);
    const int president = club->President() ? club->President()->uid : members[0];
    // Wraps around, so a small club can fill every part: with three members, member(4) is the
    // second one.
    const auto member = [&](size_t index) { return members[index % members.size()]; };
    // Ids from the regulars' range stand for the members who have left.
    const int formerA = World::kFirstRegular + 10, formerB = World::kFirstRegular + 11;
    const int64_t clubId = club->id;
    constexpr int64_t kDay = 24 * 3600 * 1000;
    const int64_t start = Ms() - 4 * kDay;
    // Spreads the entries evenly, with the last well before now. With 40 lines and the 24 events
    // there are 64 entries, 5,316 seconds apart.
    const auto at = [&](int index, int count) { return start + (4 * kDay - 60'000) * (index + 1) / (count + 1); };
    using Event = std::pair<std::string, Json>;
    const auto object = [](std::initializer_list<Json::Member> fields) { return Json::Object(fields); };
    // In the order in which they are told. The finished period carries its time in seconds,
    // whereas the envelopes use milliseconds.
    const std::vector<Event> events = {
        {"member_joined", object({{"clubId", clubId}, {"memberId", member(2)}})},
        {"club_licence_purchased", object({{"clubId", clubId}, {"licenceCount", 5}, {"purchaserId", president}})},
        {"member_promoted",
         object({{"clubId", clubId}, {"promoterId", president}, {"promotedId", member(1)}, {"targetRole", 2}})},
        {"booster_purchased", object({{"clubId", clubId},
                                      {"purchaserId", member(1)},
                                      {"boosterType", 2},
                                      {"boosterDuration", 7200},
                                      {"boosterBonusPercent", 10}})},
        {"club_coa_asset_unlocked", object({{"clubId", clubId}, {"unlockerId", president}, {"assetCount", 3}})},
        {"club_coa_updated", object({{"clubId", clubId}})},
        {"member_kicked", object({{"clubId", clubId}, {"kickerId", president}, {"kickedId", formerA}})},
        {"sticky_news_deleted", object({{"deleterId", president}})},
        {"club_period_finished", object({{"clubId", clubId},
                                         {"score", 12345},
                                         {"rank", 11},
                                         {"timestamp", (start + kDay) / 1000},
                                         {"rewarded", true}})},
        {"member_left", object({{"clubId", clubId}, {"memberId", formerB}})},
        {"club_description_updated", object({{"clubId", clubId}})},
        {"booster_cancelled",
         object({{"clubId", clubId}, {"purchaserId", member(3)}, {"lostPoints", 1200}, {"boosterType", 2}})},
        {"member_demoted",
         object({{"clubId", clubId}, {"demoterId", president}, {"demotedId", member(3)}, {"targetRole", 4}})},
        {"club_private_status_updated", object({{"userId", president}, {"isPrivate", true}})},
        {"club_private_status_updated_by_admin", object({{"isPrivate", false}})},
        {"club_licence_cancelled", object({{"clubId", clubId}, {"licenceCount", 2}, {"purchaserId", president}})},
        {"member_kicked_by_admin", object({{"clubId", clubId}, {"kickedId", formerB}, {"customMessage", ""}})},
        {"member_promoted_by_admin", object({{"clubId", clubId}, {"promotedId", member(3)}, {"targetRole", 2}})},
        {"member_demoted_by_admin", object({{"clubId", clubId}, {"demotedId", member(3)}, {"targetRole", 4}})},
        {"booster_cancelled_by_admin",
         object({{"clubId", clubId}, {"purchaserId", member(4)}, {"lostPoints", 450}, {"boosterType", 2}})},
        {"club_licence_cancelled_by_admin",
         object({{"clubId", clubId}, {"licenceCount", 1}, {"purchaserId", president}})},
        {"ownership_transferred_by_admin",
         object(
             {{"clubId", clubId}, {"formerOwnerId", president}, {"newOwnerId", president}, {"formerOwnerNewRole", 1}})},
        {"ownership_transferred",
         object(
             {{"clubId", clubId}, {"formerOwnerId", member(1)}, {"newOwnerId", president}, {"formerOwnerNewRole", 2}})},
        {"sticky_news_updated", object({{"senderId", member(1)}, {"content", "Tournoi samedi à 20 h !"}})},
    };
    static constexpr const char* kLines[] = {"Bonjour à tous !",
                                             "Qui est partant pour une partie ce soir ?",
                                             "Moi ! 21 h ?",
                                             "Belle coinche hier 👏",
                                             "On vise le top 10 cette semaine",
                                             "Pensez au booster du club",
                                             "Je suis là dans 5 minutes",
                                             "Bien joué la capot !",
                                             "Quelqu'un a vu la nouvelle annonce ?",
                                             "Bonne nuit le club 🌙"};
    // Lines and events, woven in time order.
    const int count = lines + static_cast<int>(events.size());
    size_t event = 0;
    int line = 0;
    std::optional<std::pair<int64_t, Event>> late;
    for (int index = 0; index < count; ++index) {
      const int64_t ts = at(index, count);
      // With 40 lines the step is 64 / 24 = 2, so events take the odd places until they run out,
      // and lines take the rest. Below 24 lines the step is 1, whose remainder is never 1, so all
      // the lines come first and the events follow.
      const bool isEvent =
          event < events.size() && (line >= lines || index % (count / static_cast<int>(events.size())) == 1);
      if (!isEvent) {
        // Steps through the members by two, starting from the second: five members speak in the
        // order 1, 3, 0, 2, 4.
        const int sender = member(static_cast<size_t>(line) * 2 + 1);
        Remember(group, ts, "chat_message",
                 object({{"senderId", std::to_string(sender)}, {"content", kLines[line % std::size(kLines)]}}));
        ++line;
        continue;
      }
      // The fifth event reaches the history after the next one.
      if (event == 4) {
        // Keeps its own time, so the history holds it behind entries that are later than it. With
        // 40 lines it belongs at place 9 but is stored after the event of place 11. The list has
        // to go on past the fifth event, or this one would never be stored.
        late.emplace(ts, events[event++]);
        continue;
      }
      Remember(group, ts, events[event].first, events[event].second);
      ++event;
      if (late) {
        Remember(group, late->first, late->second.first, late->second.second);
        late.reset();
      }
    }
  }

  void PostUser(int userId, const std::string& type, const std::string& data) {
    Json envelope = Envelope(Ms(), fmt::format("u{}", ++uuids), type, data);
    // Kept whether or not the player is connected; one who is away gets it with the answer to
    // request 4.
    notices[userId].push_back(envelope);
    for (Socket& socket : sockets) {
      if (socket.userId == userId && socket.userMessages) Send(socket, -7, Json::Object({{"message", envelope}}));
    }
  }

  /// Delivers the player's latest notice once more, as it was: a server that sends a message twice.
  void UserAgain(int userId) {
    if (notices[userId].empty()) throw std::invalid_argument("The player has no notice");
    // The uuid and the time are unchanged, so a client can recognise the repeat. Nothing is added
    // to the stored notices.
    const Json envelope = notices[userId].back();
    for (Socket& socket : sockets) {
      if (socket.userId == userId && socket.userMessages) Send(socket, -7, Json::Object({{"message", envelope}}));
    }
  }

  void Receive(Socket& socket, const Bytes& bytes) {
    // Too short to hold a type, so it is logged and gets no answer.
    if (bytes.size() < 4) return standIn.RecordMessage(*socket.connection, "short frame");
    const int32_t type = static_cast<int32_t>((uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) |
                                              (uint32_t{bytes[2]} << 8) | bytes[3]);
    // A body that is absent or does not parse becomes a null one, and the request is still handled
    // by its type.
    Json body = Json::TryParse(std::string_view(reinterpret_cast<const char*>(bytes.data()) + 4, bytes.size() - 4))
                    .value_or(Json());
    // Only the copy for the log is blanked; Authenticate still needs the values in the body.
    Json logged = body;
    if (logged.IsObject()) {
      if (!logged["apiKey"].IsNull()) logged.Set("apiKey", "");
      if (!logged["token"].IsNull()) logged.Set("token", "");
    }
    standIn.RecordMessage(*socket.connection, fmt::format("received {}", type), std::move(logged));
    // Anything sent before signing in is logged and otherwise ignored, without a reply.
    if (type != 1 && !socket.authenticated) return;
    switch (type) {
      case 1: return Authenticate(socket, body);
      case 2: return SubscribeGroup(socket, TextOf(body["groupId"]));
      case 3: return Chat(socket, TextOf(body["groupId"]), TextOf(body["content"]));
      case 4: {
        // From here on PostUser pushes to this socket too, so the list below and the pushes
        // together leave no gap.
        socket.userMessages = true;
        Json messages = Json::Array();
        for (const Json& notice : notices[socket.userId]) messages.Append(notice);
        return Send(socket, -6, Json::Object({{"messages", messages}}));
      }
      case 5: return Send(socket, -9, Json::Object({{"timestamp", Ms()}}));
      case 6:
        // Discards the notice for good, so it is missing from the next answer to request 4. An
        // unknown uuid removes nothing, and there is no reply either way.
        return std::erase_if(notices[socket.userId],
                             [&](const Json& notice) { return TextOf(notice["uuid"]) == TextOf(body["messageUuid"]); }),
               void();
      case 7: {
        const std::string group = TextOf(body["groupId"]);
        // A player may ask only about their own club; any other group is refused with -11.
        if (clubs.GroupOf(socket.userId) != group) return Send(socket, -11, Json::Object());
        Json online = Json::Array();
        for (const std::string& id : Online(group)) online.Append(id);
        return Send(socket, -10, Json::Object({{"groupId", group}, {"onlineMembers", online}}));
      }
      case 8:
        // Each value overwrites the one stored under its key, and keys not mentioned keep theirs.
        // The client gets no confirmation.
        for (const Json& item : body["items"].Items()) {
          preferences[socket.userId][TextOf(item["key"])] = TextOf(item["value"]);
        }
        return;
      case 9: {
        // Silence rather than an empty answer, so a client can be seen waiting for its
        // preferences.
        if (!answerPreferences) return;
        Json items = Json::Array();
        for (const Json& key : body["keys"].Items()) {
          const auto& mine = preferences[socket.userId];
          // A key that was never stored is left out of the answer instead of being given an empty
          // value.
          if (auto found = mine.find(TextOf(key)); found != mine.end()) {
            items.Append(Json::Object({{"key", found->first}, {"value", found->second}}));
          }
        }
        return Send(socket, -14, Json::Object({{"items", items}}));
      }
      default: return;
    }
  }

  static std::string TextOf(const Json& json) { return json.ToText().value_or(""); }

  void Authenticate(Socket& socket, const Json& body) {
    const Account* account = world.FindByToken(TextOf(body["token"]));
    int status = 2;
    // Maintenance comes before the check of key and token, so even a valid player gets status 3.
    // Otherwise 1 means let in and 2 refused.
    if (maintenance) {
      status = 3;
    } else if (account && TextOf(body["apiKey"]) == kApiKey) {
      status = 1;
    }
    socket.authenticated = status == 1;
    // The account is found whenever the status is 1, which is why it can be used here and below
    // without another test.
    if (socket.authenticated) socket.userId = account->id;
    Send(socket, -1, Json::Object({{"status", status}, {"userId", socket.authenticated ? account->Uid() : ""}}));
    if (!socket.authenticated) return;
    // The others in the club learn that the player is online only after the player has had the
    // reply. A player without a club is announced to nobody.
    if (const std::string& group = clubs.GroupOf(socket.userId); !group.empty()) {
      ToGroup(group, -12, Json::Object({{"groupId", group}, {"memberId", account->Uid()}}), &socket);
    }
  }

  void SubscribeGroup(Socket& socket, const std::string& group) {
    // The empty name is refused first, since a player without a club has an empty group too and
    // would otherwise match.
    if (group.empty() || clubs.GroupOf(socket.userId) != group) return Send(socket, -4, Json::Object());
    socket.groups.insert(group);
    Json messages = Json::Array();
    // The whole history goes out in one frame, in stored order, which need not be time order.
    for (const Json& message : history[group]) messages.Append(message);
    Send(socket, -2, Json::Object({{"groupId", group}, {"messages", messages}}));
  }

  void Chat(Socket& socket, const std::string& group, const std::string& content) {
    const bool blank = content.find_first_not_of(" \t\r\n") == std::string::npos;
    // The test is for a subscription, not for membership: a member who has not subscribed is
    // refused with -5 as well.
    if (blank || !socket.groups.contains(group)) return Send(socket, -5, Json::Object());
    const std::string data = Json::Object({{"senderId", std::to_string(socket.userId)}, {"content", content}}).Dump();
    // The sender is subscribed and so gets the line back like everyone else, which serves as the
    // confirmation.
    PostGroup(group, "chat_message", data);
  }

  void Closed(Socket& socket) {
    // Group and member are copied out first, because removing the socket destroys it and leaves
    // the reference dangling. The departure is then told to those who remain.
    const std::string group = socket.authenticated ? clubs.GroupOf(socket.userId) : "";
    const std::string member = std::to_string(socket.userId);
    sockets.remove_if([&](const Socket& each) { return &each == &socket; });
    if (!group.empty()) ToGroup(group, -13, Json::Object({{"groupId", group}, {"memberId", member}}));
  }

  // Most commands act for whoever signed in last, and fail with this message when nobody has.
  Account& Player() {
    Account* player = world.Find(world.lastSignedIn);
    if (!player) throw std::invalid_argument("Nobody has signed in");
    return *player;
  }

  /// Acts on every open socket.
  void Raw(const Function<void(Socket&)>& send) {
    // Includes sockets that have not authenticated. What is sent this way goes straight to the
    // connection, not through Send.
    for (Socket& socket : sockets) send(socket);
  }
};

// Joins the words with single spaces: from index 2, the words group, chat_message, good, evening
// give "good evening". An index past the end gives an empty text.
std::string Rest(const Words& words, size_t from) {
  std::string text;
  for (size_t index = from; index < words.size(); ++index) text += (index > from ? " " : "") + words[index];
  return text;
}

}  // namespace

// The callbacks and hooks set here all refer to the shared chat server, so it has to live as long
// as they can be called.
void InstallChatServer(StandIn& standIn) {
  ChatServer& chat = standIn.Shared<ChatServer>();
  const int port = standIn.ListenWebSocket("chat", [&chat](Connection& connection) {
    // The reference to the new list element is what both callbacks use to know their socket. It
    // ends with onClosed, which removes the element.
    ChatServer::Socket& socket = chat.sockets.emplace_back(ChatServer::Socket{&connection});
    connection.onData = [&chat, &socket](const Bytes& bytes) { chat.Receive(socket, bytes); };
    connection.onClosed = [&chat, &socket] { chat.Closed(socket); };
  });
  // The chat follows the scheme of the web address: wss beside https, ws otherwise.
  const bool secure = standIn.UrlOf("/").starts_with("https");
  // The lobby data carries the address with the port just opened, so listening has to come first.
  chat.world.lobby.msip = fmt::format("{}://127.0.0.1:{}/", secure ? "wss" : "ws", port);
  // The client is given the very key that Authenticate compares with.
  standIn.SetSetting("ChatServerAPIKey", kApiKey);
  // Whatever the club world posts takes the same way as a chat line, into the history and out to
  // the subscribers.
  chat.clubs.sendGroup = [&chat](const std::string& group, const std::string& type, const std::string& data) {
    chat.PostGroup(group, type, data);
  };
  chat.clubs.sendUser = [&chat](int uid, const std::string& type, const std::string& data) {
    chat.PostUser(uid, type, data);
  };

  standIn.OnCommand("chat",
                    "chat club ID | seed CLUB [LINES] | pref UID KEY VALUE | prefs on|off | maintenance on|off | group "
                    "TYPE DATA | user TYPE DATA | online ID on|off"
                    " | raw TYPE BODY | short | text BODY | drop | close | again",
                    [&chat](const Words& words) {
                      // A missing word throws through at(), so a command cut short fails instead
                      // of acting on nothing.
                      const std::string& what = words.at(0);
                      // A club's past needs nobody signed in, so that it is there at the first subscription.
                      if (what == "seed") {
                        chat.Seed(words.at(1), words.size() > 2 ? NumberAt(words, 2) : 40);
                        return Json::Object();
                      }
                      if (what == "pref") {
                        // The value may hold several words; with none, an empty text is stored,
                        // which request 9 does answer.
                        chat.preferences[NumberAt(words, 1)][words.at(2)] = Rest(words, 3);
                        return Json::Object();
                      }
                      if (what == "prefs") {
                        chat.answerPreferences = words.at(1) == "on";
                        return Json::Object();
                      }
                      // From here on a signed-in player is required, so a command that has to work
                      // without one belongs above.
                      Account& player = chat.Player();
                      const std::string group = chat.clubs.GroupOf(player.id);
                      if (what == "club") {
                        chat.clubs.Place(player.id, NumberAt(words, 1));
                      } else if (what == "maintenance") {
                        chat.maintenance = words.at(1) == "on";
                      } else if (what == "group") {
                        chat.PostGroup(group, words.at(1), Rest(words, 2));
                      } else if (what == "user") {
                        chat.PostUser(player.id, words.at(1), Rest(words, 2));
                      } else if (what == "again") {
                        chat.UserAgain(player.id);
                      } else if (what == "online") {
                        // Reading the third word first also proves that the second exists, so the
                        // plain indexing below stays in range.
                        const bool on = words.at(2) == "on";
                        if (on) {
                          chat.scripted[group].insert(words[1]);
                        } else {
                          chat.scripted[group].erase(words[1]);
                        }
                        // The subscribers are told as if a real socket had come or gone, and the
                        // next request 7 agrees with it.
                        chat.ToGroup(group, on ? -12 : -13, Json::Object({{"groupId", group}, {"memberId", words[1]}}));
                      } else if (what == "raw") {
                        // Type and body are sent as given, so frames with unknown types or broken
                        // JSON can be produced.
                        const int type = NumberAt(words, 1);
                        const std::string body = Rest(words, 2);
                        chat.Raw([&](ChatServer::Socket& socket) { socket.connection->Send(Encode(type, body)); });
                      } else if (what == "short") {
                        // One byte less than the type needs, so a client has no complete header to
                        // read.
                        chat.Raw([](ChatServer::Socket& socket) { socket.connection->Send(Bytes{0xFF, 0xFF, 0xFF}); });
                      } else if (what == "text") {
                        const std::string body = Rest(words, 1);
                        // A text message, where the protocol otherwise uses binary ones.
                        chat.Raw([&](ChatServer::Socket& socket) { socket.connection->SendText(body); });
                      } else if (what == "drop") {
                        chat.Raw([](ChatServer::Socket& socket) { socket.connection->Drop(); });
                      } else if (what == "close") {
                        chat.Raw([](ChatServer::Socket& socket) { socket.connection->Close("bye"); });
                      } else {
                        throw std::invalid_argument("Unknown chat command " + what);
                      }
                      return Json::Object();
                    });
}

}  // namespace zedivi::standin
