/*
 * Copies a room assignment into the settings, then the server's address, which comes from the
 * debug fields, the assignment or the lobby's own settings. The room's values are written before
 * the address is parsed, so a refused address leaves them in place.
 */
#include "net/configure_game_server.h"

#include <charconv>

#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "net/setting_keys.h"

namespace zedivi::net {

void ConfigureGameServerScript::Configure(const GameServerConfiguration& configuration) {
  config->SetString(kGameRoomIdKey, configuration.RoomId);
  config->SetInt(kGameRoomConfigIdKey, configuration.RoomConfigId);
  config->SetString(kGameRoomSecretKey, configuration.RoomSecret);
  config->SetString(kGameRoomReservationSecretKey, configuration.ReservationSecret);
  config->SetInt(kGameRoomJoinTypeKey, static_cast<int32_t>(configuration.JoinType));

  if (!debugForceGSServer) return SetGameServerAddress(*config, configuration.GameRoomServer);
  int32_t port = 0;
  const std::string_view portText = debugGSServerPort;
  const auto [end, error] = std::from_chars(portText.begin(), portText.end(), port);
  // from_chars stops at the first character it can't use, so the end is compared too: 70x yields
  // 70 without an error, yet is refused.
  if (error != std::errc() || end != portText.end()) {
    return LogError("debugGSServerPort isn't an int : {}", portText);
  }
  config->SetString(net::kGameServerHostKey, debugGSServerIP);
  config->SetInt(net::kGameServerPortKey, port);
}

void SetGameServerAddress(AbstractConfigAsset& config, const std::optional<std::string>& address) {
  // Called only once host and port are both known, so a refused address never leaves half a pair.
  const auto set = [&](std::string host, int32_t port) {
    config.SetString(net::kGameServerHostKey, std::move(host));
    config.SetInt(net::kGameServerPortKey, port);
  };
  if (!address) return set(config.GetString(kServerHostKey), config.GetInt(kServerPortKey));

  const std::string& server = *address;
  // Just one colon may occur: host:7000 passes, while host and a:b:7000 are refused.
  if (std::ranges::count(server, ':') != 1) {
    return LogError("gameRoomServer doesn't got 2 elements, value is {}", server);
  }
  const size_t colon = server.find(':');
  const std::string_view portText = std::string_view(server).substr(colon + 1);
  int32_t port = 0;
  const auto [end, error] = std::from_chars(portText.begin(), portText.end(), port);
  // An empty port, as in "host:", is an error of from_chars itself.
  if (error != std::errc() || end != portText.end()) {
    return LogError("gameRoomServer second argument isn't an int : {}", portText);
  }
  set(server.substr(0, colon), port);
}

}  // namespace zedivi::net
