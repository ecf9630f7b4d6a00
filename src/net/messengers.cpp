#include "net/messengers.h"

#include "engine/core/global.h"
#include "foundation/session/const.h"
#include "localserver/offline_game_messenger.h"
#include "net/online_messenger.h"
#include "net/switchable_messenger.h"

namespace zedivi::net {
namespace {

struct LobbyMessengers {
  BaseMessengerSO online{"LobbyMessenger", Const::LobbyZone};
  OfflineLobbyMessengerSO offline;
  OnlineOfflineSwitchableMessengerSO switchable{online, offline};
};

struct GameMessengers {
  BaseMessengerSO online{"GameMessenger", Const::GameZone};
  OnlineOfflineSwitchableMessengerSO switchable{online, localserver::OfflineGameMessenger()};
};

}  // namespace

AbstractMessengerSO& LobbyMessenger() { return Global<LobbyMessengers>().switchable; }

AbstractMessengerSO& GameMessenger() { return Global<GameMessengers>().switchable; }

}  // namespace zedivi::net
