#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "foundation/components/events.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/streams.h"
#include "protocol/model/game_type.h"
#include "shell/tutorial/tutorial_contracts.h"

namespace zedivi::lobby {

/// The id of what shows only once a room of the all-trump variant exists.
inline constexpr char kAllTrumpObjects[] = "GameModeAllTrumpNoTrumpObjects";

inline constexpr int noVariantId = 0;
inline constexpr int kZedivi = protocol::GameType::VariantIdZediviClassic;
inline constexpr int kCoinche = protocol::GameType::VariantIdZediviCoinche;
inline constexpr int kAllTrump = protocol::GameType::VariantIdZediviAllTrumpNoTrumpDeclaration;

/// `noVariantId` for a room of a game that this client does not know.
inline int VariantOf(const protocol::GameRoomConfig5& room) {
  return room.GameType ? room.GameType->VariantId : noVariantId;
}

/// Holds the variant whose rooms are shown, and decides what choosing one does.
class GameModeScript final : public Component, public Implements<ILobbyRooms, shell::IGameModeShow> {
 public:
  using SpinnerEvent = Event<bool>;

  // The chooser's tiles: online they ask for fresh rooms, offline they prepare a game against the computer.
  void SetZediviToShowFromMode() override { Choose(protocol::GameType::ZediviClassic, OfflineZediviClicked); }
  void ShowZediviRooms() override { SetZediviToShowFromMode(); }
  void SetCoincheToShowFromMode() { Choose(protocol::GameType::ZediviCoinche, OfflineCoincheClicked); }
  void SetAllTrumpNoTrumpDeclarationToShowFromMode() {
    Choose(protocol::GameType::ZediviAllTrumpNoTrumpDeclaration, OfflineAllTrumpNoTrumpDeclarationClicked);
  }

  // These ask the server nothing.
  void Show(int variantId);
  void SetZediviToShow() { Show(kZedivi); }
  void SetCoincheToShow() { Show(kCoinche); }
  void SetAllTrumpNoTrumpDeclarationToShow() { Show(kAllTrump); }

  void SetRoomConfigs(const std::vector<protocol::GameRoomConfig5>& configs);
  /// The connection that was to bring the rooms is given up: nothing waits for them any more.
  void StopRequestingRooms();
  void SetCurrentGameRoomConfig(const protocol::GameRoomConfig5& config, int index) const;
  /// Keeps what shows only once the server offers a room of the all-trump variant.
  void InitializeInjection(const std::vector<Node*>& objects);

  int CurrentVariantId() const override { return currentVariantIdShow_; }
  Event<>& ModeShowSet() override { return OnModeShowSet; }
  bool IsCurrentVariantSet() const { return currentVariantIdShow_ != noVariantId; }
  bool IsCurrentVariantZedivi() const { return currentVariantIdShow_ == kZedivi; }
  bool IsCurrentVariantCoinche() const { return currentVariantIdShow_ == kCoinche; }
  bool IsCurrentVariantAllTrumpNoTrumpDeclarations() const { return currentVariantIdShow_ == kAllTrump; }
  bool RequestingRooms() const { return requestingRooms_; }
  /// Whether the server has offered a room of the all-trump variant.
  bool AllTrumpOffered() const { return allTrumpOffered_; }

  AbstractConfigAsset* Config = &MainConfig();
  /// A start that found the server may still end in an offline lobby, when the sign-in fails.
  std::string ConnectionAvailableKey = kOnlineModeKey;
  Event<> OnModeShowSet, OnRoomConfigClick, AskForRoomsConfigRefresh;
  SelectRoomConfigEvent selectRoomConfig;
  SpinnerEvent ShowSpinner;
  Event<> OfflineZediviClicked, OfflineCoincheClicked, OfflineAllTrumpNoTrumpDeclarationClicked;

 private:
  void MyInitialize() override { InitializeInjection(allTrumpObjects_.Get()); }
  void Choose(const protocol::GameType* type, const Event<>& offlineClicked);

  Inject<PersistentData> data_;
  InjectAll<Node> allTrumpObjects_{kAllTrumpObjects};
  /// Hidden until the server offers a room of that variant.
  std::vector<Ref<Node>> GameModeAllTrumpNoTrumpObjects;
  int currentVariantIdShow_ = noVariantId;
  bool requestingRooms_ = false;
  bool allTrumpOffered_ = false;
};

/// The colour of a free room's banner.
class FreeRoomConfigRepo final : public Component {
 public:
  /// An unknown variant is logged, and gets Zedivi's.
  Color GetBannerBackgroundColor(int variantId) const;

  Color zediviBannerBackgroundColor, coincheBannerBackgroundColor, atntBannerBackgroundColor;
};

}  // namespace zedivi::lobby
