/*
 * Builds the lobby's online, offline and switching messengers as one global object, and hands
 * callers the switching one.
 */
#include "net/messengers.h"

#include "engine/core/global.h"
#include "foundation/session/const.h"
#include "net/offline_messenger.h"
#include "net/online_messenger.h"
#include "net/switchable_messenger.h"

namespace zedivi::net {
namespace {

struct LobbyMessengers {
  BaseMessengerSO online{"LobbyMessenger", Const::LobbyZone};
  OfflineLobbyMessengerSO offline;
  // Must stay last: it is constructed from the two messengers above.
  OnlineOfflineSwitchableMessengerSO switchable{online, offline, "SwitchableLobbyMessenger"};
};

}  // namespace

AbstractMessengerSO& LobbyMessenger() { return Global<LobbyMessengers>().switchable; }

}  // namespace zedivi::net
