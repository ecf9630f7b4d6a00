#pragma once

#include <cstdint>

namespace zedivi::inline foundation {

/// Constants shared by the whole client.
struct Const {
  static constexpr char Canvas[] = "Canvas";
  /// The least that the team which takes a Zedivi contract must make.
  static constexpr int32_t ZediviContractPoint = 82;
  /// A round won with at least this many points is announced as a great one.
  static constexpr int32_t GreatRoundPointValue = 110;
  /// A card's node is named by this and the card's id.
  static constexpr char Prefix_CardSprite[] = "card_";

  // Channel names.
  static constexpr char GameLobby[] = "GameLobby";
  static constexpr char RelationshipLobby[] = "RelationshipLobby";
  static constexpr char GameServerLobby[] = "GameServerLobby";

  /// A preference key.
  static constexpr char HasBeenFacebookConnected[] = "HasBeenFacebookConnected";

  // Scene indexes.
  static constexpr int32_t LevelLoading = 0;
  static constexpr int32_t LevelLobby = 1;
  static constexpr int32_t LevelInGame = 2;

  // Zone names.
  static constexpr char LobbyZone[] = "lumo.lobby";
  static constexpr char GameZone[] = "lumo.game";

  /// The game server's error codes. Unscoped, since messages carry them as plain integers.
  enum ErrorCode : int32_t {
    NotEnoughChips = 340,
    BadGameId = 1103,
    BadGameHash = 1200,
    GameAlreadyStarted = 1201,
    GameFull = 1202,
    GameHashAlreadyExist = 1203,
    GameTooOld = 1204,
    MissingSecret = 1205,
    PasswordCheckFail = 1206,
    RoomSecretAlreadyUsed = 1207,
    RoomEmptyReservationFailed = 1208,
    UserAlreadyInRoom = 1209,
    BadRoomType = 1210,
    Maintenance = 1600,
    AppInBackEndGame = 16001,
  };
};

/// What a release pipeline stamps on a build.
struct ApplicationSettings {
  static constexpr char PRODUCT_NAME[] = "Zedivi";
  static constexpr char DISPLAY_NAME[] = "Zedivi";
  static constexpr char BUNDLE_IDENTIFIER[] = "com.tavelogames.zedivi";
  static constexpr char BUNDLE_VERSION[] = "0.0.0";
  static constexpr char APPLE_ID[] = "";
  static constexpr char CVS_REVISION_NUMBER[] = "na";
  static constexpr char CVS_REVISION[] = "na";
  static constexpr char CI_BUILD_TAG[] = "na";
  static constexpr char CI_BUILD_ID[] = "na";
};

}  // namespace zedivi::inline foundation
