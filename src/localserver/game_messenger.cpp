/*
 * Builds the online game messenger and a switchable one that joins it to the offline messenger,
 * and hands out the switchable one.
 */
#include "engine/core/global.h"
#include "foundation/session/const.h"
#include "localserver/offline_game_messenger.h"
#include "net/messengers.h"
#include "net/online_messenger.h"
#include "net/switchable_messenger.h"

namespace zedivi::net {
namespace {

// `online` must stay first, since `switchable` is constructed from it.
struct GameMessengers {
  BaseMessengerSO online{"GameMessenger", Const::GameZone};
  OnlineOfflineSwitchableMessengerSO switchable{online, localserver::OfflineGameMessenger(), "SwitchableGameMessenger"};
};

}  // namespace

AbstractMessengerSO& GameMessenger() { return Global<GameMessengers>().switchable; }

}  // namespace zedivi::net
