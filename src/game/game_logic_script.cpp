/*
 * Holds the client's side of the table together: it converts seats, answers questions about trump
 * and players, paces the server's messages and takes the player out of the game. Seat conversion
 * rests on CurrentPlayerId, and asking for it too early starts a quit. A quit goes one of three
 * ways: a suspicious connection is dropped and the loading level opened, a forced quit goes
 * straight to the lobby, and a normal one sends the exit request first and, unless the game has
 * ended, waits for the connection to end.
 */
#include "game/game_logic_script.h"

#include <cmath>

#include "ads/banner_gate.h"
#include "engine/async/waits.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "game/connection/connection_lost_checker.h"
#include "game/end_game_sm_script.h"
#include "game/views/score_views.h"
#include "game/views/seat_views.h"
#include "net/dispatcher_scripts.h"
#include "net/setting_keys.h"
#include "users/profile_requests.h"

namespace zedivi::game {
namespace {

using protocol::CardColor;

constexpr Seconds kRoundResultTime{4};
/// How long a player who leaves waits for the server to hang up before hanging up on it.
constexpr Seconds kExitPatience{10};

}  // namespace

void GameLogicScript::MyInitialize() {
  // From this deal until a trump is accepted or selected, IsTrump answers false for every card,
  // whatever TrumpColor holds.
  distributeCards1Stream_->Subscribe(*this, [this] { trumpIsOnlyProposed_ = true; });
  rx::Merge(*acceptedTrumpStream_, *selectedTrumpStream_).Subscribe(*this, [this] { trumpIsOnlyProposed_ = false; });
}

void GameLogicScript::OnStart() {
  Teams = {protocol::Team{.Id = 0}, protocol::Team{.Id = 1}};
  spinnerCaption->SetText(Localize("INGAME_LOADING"));
  const std::string token = Config->GetStringRaw(UserTokenKey);
  // The user id is the token's part before its first dot: "42.abc" gives "42". Without a dot, find
  // gives npos and the whole token is taken.
  Uid = token.substr(0, token.find('.'));
  InitNetwork.Invoke();
  endGameSM_->SetIsOnline(Config->GetBoolean(kOnlineModeKey));
  menuTop_->SetChipsAmount(Config->GetInt(PersistentData::NbChipsKey));
  rx::Merge(beforeRestart_->AsUnit(), beforeRestartWithoutUserCleaning_->AsUnit()).Subscribe(*this, [this] {
    // Lowered before the disconnect, so that a focus change from here on sends nothing.
    ConnectionOpen = false;
    messenger->Disconnect();
  });
  // A profile opened over the table gives the banner its context.
  profilesVisible_->Subscribe(*this, [this](bool visible) { adBanner_->ContextVisibilityChangedHandler(visible); });
  adBanner_->SetMaxBannerWidth(static_cast<int16_t>(std::lround(canvasRect->Size().x)));
  adBanner_->ConfigShowHandler(true);
}

void GameLogicScript::OnFocus(bool focused) {
  // Before the connection opens, or once it has ended, there is nobody to tell.
  if (ConnectionOpen) (focused ? EFocus : EUnfocus).Invoke();
}

bool GameLogicScript::IsTrump(int32_t cardId) const {
  if (trumpIsOnlyProposed_) return false;
  // An all-trump contract makes every card a trump; otherwise the colour bits of the card's id
  // must equal TrumpColor.
  return TrumpColor == CardColor::ColorAllTrump->Value || TrumpColor == (cardId & CardColor::kMask);
}

// More than a test: without a seat it starts the quit itself, and callers must still return a
// value of their own. `force` decides whether that quit skips the exit request.
bool GameLogicScript::IsSeatedElseQuit(bool force) {
  if (CurrentPlayerId != kNoSeat) return true;
  LogError("currentPlayerId is not defined !");
  UIQuitClicked(force);
  return false;
}

int GameLogicScript::GetLocalSeatId(int seatId) {
  if (!IsSeatedElseQuit(false)) return kNoSeat;
  // Turns the table so that the player's own seat is local seat 0. With four seats and the player
  // at 3, seat 1 gives (1 - 3 + 4) % 4 = 2. Adding kSeatCount keeps the remainder from going
  // negative for a seat in range, and the 64-bit sum cannot overflow.
  return static_cast<int>((int64_t{seatId} - CurrentPlayerId + kSeatCount) % kSeatCount);
}

int GameLogicScript::GetGlobalIdFromLocalSeatId(int localSeatId) {
  if (!IsSeatedElseQuit(true)) return kNoSeat;
  // The inverse turn: with the player at 3, local seat 2 gives (2 + 3) % 4 = 1.
  return static_cast<int>((int64_t{localSeatId} + CurrentPlayerId) % kSeatCount);
}

IPlayerPanel* GameLogicScript::PanelOf(int seatId) {
  const int localSeatId = GetLocalSeatId(seatId);
  return localSeatId < 0 ? nullptr : PlayerPanelList[localSeatId].Get();
}

std::string GameLogicScript::GetPlayerNameFromSeatId(int seatId) {
  const auto* panel = PanelOf(seatId);
  return panel ? panel->ShownName() : std::string();
}

std::vector<std::string> GameLogicScript::AllPlayersUid() const {
  std::vector<std::string> uids;
  for (const auto& panel : PlayerPanelList) {
    // Computer players are left out by their NPC id, and a panel whose user id does not parse as a
    // number is skipped too.
    if (panel->NpcId().empty() && ParseInt(panel->UserId())) uids.push_back(panel->UserId());
  }
  return uids;
}

Result<SeatedPlayer, ArgumentOutOfRangeException> GameLogicScript::GetPlayerInfoFromSeatId(int seatId) const {
  using Seated = Result<SeatedPlayer, ArgumentOutOfRangeException>;
  // Searches by the seat that each panel carries, so it needs no CurrentPlayerId and, unlike the
  // conversions above, cannot start a quit.
  for (const auto& panel : PlayerPanelList) {
    if (panel->SeatId() == seatId) return Seated::Ok({panel->UserId(), panel->NpcId()});
  }
  return Seated::Err({"seatId", std::to_string(seatId), "Seat id is out of range"});
}

const protocol::GameType* GameLogicScript::GetGameVariant() const {
  if (!roomConfigScript_->GameType) LogError("Can't find GameType of this : {0}", GetNode().Path());
  return roomConfigScript_->GameType;
}

int GameLogicScript::GetJackpotValue() const { return protocol::RewardFor(roomConfigScript_->WinRewards, kSeatCount); }

void GameLogicScript::SendReadyNotificationWithParam(bool dequeue) {
  LogDebug("SendReady! dequeue:{}", dequeue ? "True" : "False");
  readyEvent.Invoke();
  if (dequeue) roundOverHold_.Release();
}

Task<> GameLogicScript::SendReadyAfterRoundOver() {
  // Taken before the wait, so that what follows the round's result stays held while it is shown.
  // SendReadyNotification releases it, after the ready event has gone out.
  roundOverHold_.Take(*messenger);
  // On game time: a table working off a backlog shows the result for less.
  co_await Delay(kRoundResultTime);
  SendReadyNotification();
}

void GameLogicScript::CloseCurrentPopup() {
  // The field is emptied before the node is destroyed, so a second call, even one made during the
  // destruction, finds nothing to do.
  if (const Ref<Node> popup = std::exchange(currentPopup, nullptr)) popup->Destroy();
}

void GameLogicScript::ShowUIConfirmQuitPopup() {
  // Before the first deal nothing is at stake: the player leaves at once.
  if (!GameUnderWay()) return UIQuitClicked();
  // Its one listener: asked again while it is up, it still leaves once.
  UIQuitGameConfimPopupModal->AddOnAnswer(*this, [this](bool leave) {
    if (leave) UIQuitClicked();
  });
  ShowPopup.Invoke(*UIQuitGameConfimPopupModal);
}

void GameLogicScript::UIQuitClicked(bool force) {
  messenger->SetCanDequeue(0);
  connectionChecker->PlayerExit();
  if (ConnectionSuspiscious) {
    ResetWithoutSceneLoading();
    return Scenes().Load(Const::LevelLoading);
  }
  if (force) return FinishQuit();

  // Read before the exit request goes out, so that a listener that changes isGameEnded_ cannot
  // alter which way this quit takes.
  const bool ended = isGameEnded_;
  leaving_ = true;
  exitRequestEvent.Invoke();
  if (!ended) return StartRoutine(QuitOnceDisconnected());
  ResetWithoutSceneLoading();
  FinishQuit();
}

Task<> GameLogicScript::QuitOnceDisconnected() {
  ConnectionNotDisconnected = true;
  // On unscaled time, so the patience lasts as long whatever the game's time scale: a wait begun
  // at 100 s gives up at 110 s.
  const Seconds giveUp = UnscaledTime() + kExitPatience;
  do {
    co_await EndOfFrame();
  } while (ConnectionNotDisconnected && UnscaledTime() < giveUp);
  // A server that plays on after the exit request does not keep the player at the table.
  if (ConnectionNotDisconnected) {
    LogWarning("The server did not hang up after the exit request: the table is left all the same");
    ResetWithoutSceneLoading();
  }
  FinishQuit();
}

void GameLogicScript::FinishQuit() {
  // Subscribers of the quit stream are told before the lobby is asked for.
  quitGame_->SetQuitGame();
  Scenes().Load(Const::LevelLobby);
}

void GameLogicScript::GoToShopFromGame() {
  LogDebug("Go To Shop From Game");
  // Set before the quit, which is forced and so asks for the lobby without waiting for the server.
  data_->GoToShopFromGame = true;
  UIQuitClicked(true);
}

void GameLogicScript::ResetWithoutSceneLoading() {
  messenger->SetCanDequeue(0);
  ConnectionOpen = false;
  messenger->Disconnect();
}

}  // namespace zedivi::game
