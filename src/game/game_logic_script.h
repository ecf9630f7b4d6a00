#pragma once

#include <array>

#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "game/connection/error_handler_script.h"
#include "game/game_streams.h"
#include "game/providers.h"
#include "game/quit_game_provider.h"
#include "game/views/card_views.h"
#include "net/message_hold.h"
#include "protocol/model/card.h"
#include "protocol/model/records.h"
#include "signin/change_login.h"

namespace zedivi::inline engine {
class Text;
}
namespace zedivi::inline foundation {
class SoundManagerScript;
}
namespace zedivi::ads {
class AdBannerGameModeScript;
}
namespace zedivi::users {
struct IPlayerProfilesVisibleStream;
}
namespace zedivi::game {

class ConnectionLostCheckerScript;
class EndGameSMScript;
struct IBetsToJackpot;
struct IContractHistory;
struct IContractPanels;
struct IDealerToken;
struct IHand;
struct ILastTrick;
struct IPlayerPanel;
struct IScorePanel;
struct IStartPopup;
struct ITopMenu;
struct ITrick;
struct ITrickReturn;

/// The table's controller: what the client knows of the running game, and what the handlers of the server's messages
/// do to the views. A seat is the server's unless it is called local.
class GameLogicScript final
    : public ComponentDisposable,
      public Implements<protocol::IIsTrumpResolver, ILocalSeatIdFromSeatIdProvider, IPlayerNameFromSeatProvider,
                        IAllPlayerUidProvider, IGameStartedProvider, IQuitGameProvider, IGameRecovery,
                        ICardClickReceiver, IGameLogicScript> {
 public:
  using IntEvent = Event<int>;
  static constexpr int kNoColor = -1;
  static constexpr Seconds kForever{-1};

  bool IsTrump(int32_t cardId) const override;
  int GetLocalSeatId(int seatId) override;
  int GetGlobalIdFromLocalSeatId(int localSeatId) override;
  std::string GetPlayerNameFromSeatId(int seatId) override;
  std::vector<std::string> AllPlayersUid() const override;
  Result<SeatedPlayer, ArgumentOutOfRangeException> GetPlayerInfoFromSeatId(int seatId) const override;
  bool GameStarted() const override { return gameStarted_; }
  /// The game's end also ends its deals.
  void SetGameStarted(bool started) {
    gameStarted_ = started;
    cardsDealt_ = cardsDealt_ && started;
  }
  /// A deal makes the game one to lose by leaving, also before its start's notification, which the local server
  /// sends only with the second deal.
  void SetCardsDealt() { cardsDealt_ = true; }
  bool GameUnderWay() const { return gameStarted_ || cardsDealt_; }
  /// Null, with an error, before the room is joined.
  const protocol::GameType* GetGameVariant() const override;
  /// The prize of a full table, or -1.
  int GetJackpotValue() const;

  // Pacing. With `dequeue`, being ready also releases the hold that the round's result keeps on the messages.
  void SendReadyNotification() { SendReadyNotificationWithParam(true); }
  void SendReadyNotificationWithParam(bool dequeue);
  Task<> SendReadyAfterRoundOver();

  void UICardClicked(int cardId) override { PlayCard(cardId); }
  void PlayCard(int cardId) { playCardEvent.Invoke(cardId); }
  void UIStartButtonClicked();
  void CloseCurrentPopup();

  // Leaving. Unless forced, it tells the server and waits for the connection to end.
  void UIQuitClicked() override { UIQuitClicked(false); }
  void UIQuitClicked(bool force) override;
  void ShowUIConfirmQuitPopup() override;
  bool IsGameEnded() const override { return isGameEnded_; }
  void SetIsGameEnded(bool ended) override { isGameEnded_ = ended; }
  void GoToShopFromGame() override;
  void ResetWithoutSceneLoading() override;

  // The players' panels.
  void AddOrUpdatePlayerPanel(int playerId, const std::string& uid, const std::string& npcId, const std::string& name);
  void ShowAllOtherPanelIfHiddeFaces(int indexToNotShow);
  void CheckShowBet(IPlayerPanel& panel) const;
  void CheckAllShowBet() const;
  void UpdateMaskedPlayers() const;
  void CleanNPCs() const;

  /// Gives the halo and the timer to that seat, or to nobody.
  void UpdatePlayingUser(int seatId, bool inContractPhase = false);
  void StartCoincheContractTurn(int playerId, bool showContract, bool showCoinche, bool showSurcoinche);
  void RefreshTrump(int playerId);
  void CleanTrump();

  // Speech bubbles.
  void ShowPlayerNotif(int seatId, const std::string& txt, int cardColorValue = kNoColor, Seconds timeOut = kForever);
  void CleanAllNotifs() const;
  Task<> DelayedCleanAllNotifs();

  void ResetCards() const;
  Task<> TrickOver(int score, int playerId);
  void ShowDealerToken(bool visible, int localSeatId = kNoSeat) const;
  void OnShowStartGame(bool withDelay, int startDelay) const;
  void OnScorePanelShown();
  void OnBetsToJackpotOver();

  void SwitchToNoFriendCanvas() { SwitchCanvas(true, false); }
  void SwitchGameToPlayWithFriendCanvas() { SwitchCanvas(false, true); }
  void SwitchPlayWithFriendToGameCanvas() { SwitchCanvas(false, false); }

  std::string Uid;
  /// Made as the scene starts. The server keeps the scores.
  std::array<protocol::Team, 2> Teams;
  int CurrentPlayerId = kNoSeat;
  int TrickCount = 0;
  int TrumpColor = 0;
  /// The turned card of a Zedivi deal.
  int TrumpCardId = 0;
  /// Who took.
  int TrumpPlayerId = 0;
  bool ConnectionSuspiscious = false;
  /// Set while a quit waits; the scene clears it once the connection has ended.
  bool ConnectionNotDisconnected = false;
  /// From the connection's opening to its end, as the scene hears of them. A request sent on a connection that is not
  /// open fails on the socket, and the failure reads as the connection's end.
  bool ConnectionOpen = false;
  bool CanChangeCanvas = true;

  Ref<net::AbstractMessengerSO> messenger;
  AbstractConfigAsset* Config = &MainConfig();
  std::string UserTokenKey = PersistentData::UserToken;
  /// By local seat.
  std::array<Ref<IPlayerPanel>, kSeatCount> PlayerPanelList;
  Ref<IHand> PlayerCardPanel;
  std::vector<Ref<IHand>> OthersCardPanel;
  Ref<Text> spinnerCaption;
  /// The table's whole canvas, which the banner must fit.
  Ref<Node> canvasRect;
  /// Each may be empty.
  Ref<Node> PlayWithFriendCanvas, NoFriendCanvas, currentPopup;
  /// The one question about leaving, whichever way the player asks to.
  Ref<ui::PopupModalConfig> UIQuitGameConfimPopupModal;
  Ref<ErrorHandlerScript> ErrorHandler;
  Ref<ConnectionLostCheckerScript> connectionChecker;

  Event<> InitNetwork, readyEvent, startGameEvent, exitRequestEvent, EFocus, EUnfocus, ShowDeck;
  IntEvent playCardEvent;
  /// The question about leaving, for the popups to show.
  ui::PopupConfig::PopupConfigEvent ShowPopup;

 private:
  /// From a round's result until the table is ready for the next deal.
  net::MessageHold roundOverHold_;
  void MyInitialize() override;
  void OnStart() override;
  void OnFocus(bool focused) override;

  /// Null when the seat has no place at the table.
  IPlayerPanel* PanelOf(int seatId);
  void SwitchCanvas(bool noFriend, bool playWithFriend);
  bool IsSeatedElseQuit(bool force);
  Task<> QuitOnceDisconnected();
  void FinishQuit();

  Inject<PersistentData> data_;
  Inject<IInGameRoomConfigScript> roomConfigScript_;
  Inject<IQuitGameSetter> quitGame_;
  Inject<IDistributeCards1Stream> distributeCards1Stream_;
  Inject<IAcceptedTrumpStream> acceptedTrumpStream_;
  Inject<ISelectedTrumpStream> selectedTrumpStream_;
  Inject<IObservable<signin::BeforeRestart>> beforeRestart_;
  Inject<IObservable<signin::BeforeRestartWithoutUserCleaning>> beforeRestartWithoutUserCleaning_;
  Inject<ads::AdBannerGameModeScript> adBanner_;
  Inject<users::IPlayerProfilesVisibleStream> profilesVisible_;
  Inject<EndGameSMScript> endGameSM_;
  Inject<SoundManagerScript> soundManager_;
  Inject<ITrick> cardStack_;
  Inject<IContractHistory> contractHistory_;
  Inject<IContractPanels> contract_;
  Inject<IDealerToken> dealerToken_;
  Inject<ILastTrick> lastTrick_;
  Inject<ITopMenu> menuTop_;
  Inject<IScorePanel> scorePanel_;
  Inject<IBetsToJackpot> betsToJackpot_;
  Inject<IStartPopup> startGamePopup_;
  Inject<ITrickReturn> trickReturn_;

  bool gameStarted_ = false;
  bool cardsDealt_ = false;
  bool isGameEnded_ = false;
  /// The player has asked to leave: the table only waits for the server to let it go.
  bool leaving_ = false;
  /// Between a Zedivi deal and the take: the turned card only proposes a trump.
  bool trumpIsOnlyProposed_ = false;
  int activeSeat_ = kNoSeat;
};

}  // namespace zedivi::game
