#pragma once

#include "net/messenger.h"

namespace zedivi::net {

// The application's two messengers, each online or offline as the setting "OnlineMode" says.

AbstractMessengerSO& LobbyMessenger();
/// Its offline side is the local server, which defines it (localserver/game_messenger.cpp).
AbstractMessengerSO& GameMessenger();

}  // namespace zedivi::net
