#pragma once

#include "net/messenger.h"

namespace zedivi::net {

// The application's two messengers, each online or offline as the setting "OnlineMode" says.

AbstractMessengerSO& LobbyMessenger();
AbstractMessengerSO& GameMessenger();

}  // namespace zedivi::net
