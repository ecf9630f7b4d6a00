/*
 * Derives the table scene's shared streams and name lookups from what handlers and panels publish,
 * and binds them in the scene's container. Arrivals and departures are folded into one set of user
 * ids. Names are stored by local seat as the panels show them, and a lookup by the server's seat
 * first converts it to a local one.
 */
#include "game/game_streams.h"

#include <map>

#include "engine/di/container.h"
#include "foundation/components/safe_zone.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"
#include "game/chat.h"
#include "game/club_streams.h"
#include "game/declarations/factories.h"
#include "game/declarations/settlement_streams.h"
#include "game/in_game_spinner.h"
#include "game/providers.h"

namespace zedivi::game {
namespace {

// One object is both the stream and its trigger: GameLogicScript calls SetQuitGame as it leaves,
// and whoever subscribes to IQuitGameStream hears it.
class QuitGameStream final : public SubjectStream<Unit, IQuitGameStream, IQuitGameSetter> {
 public:
  void SetQuitGame() override { OnNext(); }
};

class InGamePlayersStream final : public SubjectStream<std::set<std::string>, IInGamePlayersStream> {
 public:
  void MyInitialize() {
    // An arrival may be reported by both streams. The set then keeps one entry, but is published
    // again: "7" heard twice gives {"7"} two times, so subscribers must accept a set that has not
    // changed.
    rx::Merge(*playerInStream_, *roomStatusPlayerInStream_).Subscribe(*this, [this](const std::string& uid) {
      players_.insert(uid);
      OnNext(players_);
    });
    playerOutStream_->Subscribe(*this, [this](const std::string& uid) {
      // Erasing an id that is not in the set does nothing, and the set is still published.
      players_.erase(uid);
      OnNext(players_);
    });
  }

 private:
  Inject<IPlayerInStream> playerInStream_;
  Inject<IPlayerOutStream> playerOutStream_;
  Inject<IRoomStatusPlayerInStream> roomStatusPlayerInStream_;
  std::set<std::string> players_;
};

class PlayerNameFromLocalSeatIdResolver final : public Lifetime, public Implements<IPlayerNameFromLocalSeatIdResolver> {
 public:
  void MyInitialize() {
    MergeAll(playerNameFromSeatProviders_).Subscribe(*this, [this](const ILocalPlayerSeatAndName& shown) {
      // A later name replaces the earlier one, and nothing erases an entry: after a departure the
      // seat keeps its last name until a panel publishes another.
      names_[shown.LocalSeatId()] = shown.Name();
    });
  }

  std::string Get(int localSeatId) const override {
    // Looked up with find, since operator[] would add an empty entry and cannot be used in a const
    // method.
    const auto found = names_.find(localSeatId);
    return found == names_.end() ? std::string() : found->second;
  }

 private:
  InjectAll<ILocalPlayerSeatAndNameStream> playerNameFromSeatProviders_;
  std::map<int, std::string> names_;
};

class PlayerNameFromGlobalSeatIdResolver final : public Implements<IPlayerNameFromGlobalSeatIdResolver> {
 public:
  std::string Get(int globalSeatId) const override {
    // With GameLogicScript as the provider this is no plain lookup: its GetLocalSeatId starts a
    // quit while the player's own seat is unknown. Ask only once the player is seated.
    return playerNameFromLocalSeatIdResolver_->Get(localSeatIdFromSeatIdProvider_->GetLocalSeatId(globalSeatId));
  }

 private:
  Inject<IPlayerNameFromLocalSeatIdResolver> playerNameFromLocalSeatIdResolver_;
  Inject<ILocalSeatIdFromSeatIdProvider> localSeatIdFromSeatIdProvider_;
};

}  // namespace

Observable<bool> AllTrumpNoTrumpModeActivatedStream::Describe() {
  // A room of another variant gives false instead of being filtered out, so a subscriber that
  // wants the present mode must go by the last flag it receives.
  return MergeAll(inGameRoomConfigStreams_).Map([](const InGameRoomConfigScript* room) {
    return room->GameType == protocol::GameType::ZediviAllTrumpNoTrumpDeclaration;
  });
}

void InGameInstaller::InstallBindings(Container& container) const {
  container.Bind<DeclarationItemFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationNotificationFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationSettlementItemFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationSettlementNotificationFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationSettlementCancelledNotificationFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationSettlementDrawNotificationFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationSettlementNoDeclarationNotificationFactory>().WithoutSelf().Lazy();
  BindStream<DeclarationSettlementStartedStream>(container).Lazy();
  BindStream<DeclarationSettlementFinishedStream>(container).Lazy();
  BindStream<DeclarationSettlementCountdownStartValueStream>(container).Lazy();
  BindStream<DeclarationSettlementCountDownStream>(container).Lazy();
  BindStream<DeclareRequestStream>(container).Lazy();
  BindStream<DeclareSkipRequestStream>(container).Lazy();
  BindStream<AllTrumpNoTrumpModeActivatedStream>(container).Lazy();
  container.Bind<PlayerNameFromLocalSeatIdResolver>().WithoutSelf().Lazy();
  container.Bind<PlayerNameFromGlobalSeatIdResolver>().WithoutSelf().Lazy();
  BindStream<QuitGameStream>(container);
  // This stream knows only the players whose arrival it has heard, so it is bound without Lazy,
  // unlike the declaration streams above.
  BindStream<InGamePlayersStream>(container);
  BindStream<InGameUsersClubStream>(container);
  BindStream<InGameUserInActiveClubStream>(container);
  BindStream<ShowInGameSpinnerTopMostStream>(container);
  BindController<SpinnerInGameTopMostController>(container);
  BindStream<ShowChatPanelStream>(container);
  BindStream<HideChatPanelStream>(container);
  BindController<ChatPanelController>(container);
  container.Bind<SafeAreaProviderController>().WithoutSelf();
  // Both installers are optional: a null one is skipped, and its bindings are then absent from the
  // container.
  if (chatMessagesListInstaller) chatMessagesListInstaller(container);
  if (playerShortCutInstaller) playerShortCutInstaller(container);
}

}  // namespace zedivi::game
