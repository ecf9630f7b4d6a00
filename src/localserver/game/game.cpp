/*
 * Drives the game as a state machine: users and requests are passed to the current state, which
 * moves the game on through SetState. Filters are called before and after the state handles a user
 * who joins or leaves, and outgoing messages go through the message sender. Init must come first,
 * since State throws until a state has been set.
 */
#include "localserver/game/game.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "localserver/model/player.h"

namespace zedivi::localserver {

namespace {

std::string NameOf(const AGameState& state) {
  const std::string name = TypeName(typeid(state));
  // Keeps what follows the last colon before any template argument list, so colons inside the
  // arguments do not count. Without a colon, npos + 1 wraps to 0 and the whole name is kept.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace

void AGameState::HandleUserIn(AGame&, AUser&) { throw std::logic_error(NameOf(*this) + " takes no joining user."); }

void AGameState::HandleUserOut(AGame&, AUser&) { throw std::logic_error(NameOf(*this) + " takes no leaving user."); }

void GameImpl::Init(AGameState& initialState) {
  if constexpr (kDebugBuild) LogDebug("Init with state: {}", NameOf(initialState));
  for (AGameEventFilter* filter : filters_) filter->Init();
  // Set before Enter, because the initial state may call SetState at once, which needs a current
  // state to leave.
  currentState_ = &initialState;
  initialState.Enter(*this);
}

void GameImpl::SetState(AGameState& newState) {
  if constexpr (kDebugBuild) LogDebug("Change state: {} ==>> {}", NameOf(State()), NameOf(newState));
  State().Exit(*this);
  currentState_ = &newState;
  // Enter comes last because it may itself call SetState, as DistributionRoundState does; anything
  // placed after it could run when newState is no longer current.
  newState.Enter(*this);
}

void GameImpl::HandleUserIn(AUser& user) {
  for (AGameEventFilter* filter : filters_) filter->BeforeUserIn(*this, user);
  // The state may change during this call, so the filters' second round can see a different state
  // from the first. If it throws, that round is skipped.
  State().HandleUserIn(*this, user);
  for (AGameEventFilter* filter : filters_) filter->AfterUserIn(*this, user);
}

void GameImpl::HandleUserOut(AUser& user) {
  for (AGameEventFilter* filter : filters_) filter->BeforeUserOut(*this, user);
  State().HandleUserOut(*this, user);
  for (AGameEventFilter* filter : filters_) filter->AfterUserOut(*this, user);
}

void GameImpl::HandleRequest(const protocol::IToServerMessage& message, AUser& user) {
  if constexpr (kDebugBuild) LogDebug("From user: {} message: {}", user.UserId(), message.ToString());
  State().HandleRequest(*this, message, user);
}

void GameImpl::SendMessageToAll(protocol::FromServerPtr message) {
  if (LogHeard()) LogInfo("Send to all players message: {}", message->ToString());
  messageSender_.SendMessage(std::move(message));
}

void GameImpl::SendMessageTo(const IPlayer& player, protocol::FromServerPtr message) {
  if constexpr (kDebugBuild) {
    LogDebug("Send to player[{}] (AI={}) message: {}", player.PlayerIndex(), player.IsAI(), message->ToString());
  }
  // A computer seat is sent nothing here; its message is only logged, in debug builds.
  if (!player.IsAI()) messageSender_.SendMessageTo(player.PlayerIndex(), std::move(message));
}

AGameState& GameImpl::State() const {
  if (!currentState_) throw std::logic_error("The game has not been started.");
  return *currentState_;
}

}  // namespace zedivi::localserver
