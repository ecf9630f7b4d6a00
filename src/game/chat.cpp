/*
 * Filters the chat that arrives at a table and decides when the chat button shows. The handlers
 * ask the mute service about the sender before anything else happens, so a muted player's message
 * ends there; the others are published to subscribers. Two streams turn the player's arrival, the
 * game's start and its end into show and hide signals, which the controller passes to the panel.
 * AddChatMessaging puts the services, senders and handlers on one node and its context.
 */
#include "game/chat.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"
#include "game/handlers/table_handler.h"
#include "game/start_game_sm_script.h"
#include "game/views/chat_views.h"
#include "game/views/seat_views.h"

namespace zedivi::game {
namespace {

class ChatMuteService final : public SubjectStream<ChatMuteUpdate, IChatMuteService>, public IDisposable {
 public:
  bool IsMute(const std::string& uid) const override { return mutedId_.contains(uid); }

  void Mute(const std::string& uid, bool mute) override {
    // Erasing first covers both cases: muting twice keeps one entry, and unmuting somebody who was
    // not muted changes nothing. The update goes out even then, and after the set has changed, so
    // a listener that calls IsMute gets the new answer.
    mutedId_.erase(uid);
    if (mute) mutedId_.insert(uid);
    OnNext({uid, mute});
  }

  /// With the scene: its listeners hear the end, and nobody stays muted.
  void Dispose() override {
    // Completion is sent before the set is emptied, and the emptying sends no update for each
    // player.
    OnCompleted();
    mutedId_.clear();
  }

 private:
  std::set<std::string> mutedId_;
};

/// A free text. Nothing of a muted player's is shown or told.
class UserMessageActionScript final
    : public TableHandler<protocol::UserMessageNotification, IMessageStream<protocol::UserMessageNotification>> {
  void HandleTypedMessage(const protocol::UserMessageNotification& message) override {
    LogDebug("UserMessageActionScript!");
    if (!chatMuteService_->IsMute(message.Uid)) Publish(message);
  }

  Inject<IChatMuteService> chatMuteService_;
};

/// A phrase or an emoji, shown in its sender's bubble before it is told.
class PredefinedUserMessageActionScript final
    : public TableHandler<protocol::PredefinedUserMessageNotification,
                          IMessageStream<protocol::PredefinedUserMessageNotification>> {
  void HandleTypedMessage(const protocol::PredefinedUserMessageNotification& message) override {
    if (chatMuteService_->IsMute(message.Uid)) return;
    const auto& panels = gameModel->PlayerPanelList;
    const auto sender = std::ranges::find_if(panels, [&](const auto& panel) { return panel->UserId() == message.Uid; });
    // A sender without a panel is handed on as null, and the message is still published.
    chatPanel_->ReceiveMessage(sender == panels.end() ? nullptr : sender->Get(), message.MsgId);
    Publish(message);
  }

  Inject<IChatMuteService> chatMuteService_;
  Inject<IChatPanel> chatPanel_;
};

/// The chat has started: the phrases take the colours of the player's own seat.
class StartChatMessageActionScript final : public TableHandler<protocol::StartChat> {
 public:
  Event<int> SeatIdChanged;

 private:
  void HandleTypedMessage(const protocol::StartChat&) override {
    LogDebug("StartChatMessengerActionScript");
    // The first panel is taken as the player's own, so the list must be filled before the chat
    // starts.
    SeatIdChanged.Invoke(gameModel->PlayerPanelList.at(0)->SeatId());
  }
};

}  // namespace

void ChatPanelController::InitializeController() {
  showChatPanelStream_->Subscribe(*this, [this](Unit) { chatPanelScript_->ShowButton(); });
  hideChatPanelStream_->Subscribe(*this, [this](Unit) { chatPanelScript_->HideButton(); });
}

void InGameChatInstaller::InstallBindings(Container& container) {
  container.Bind<ChatMuteService>().As<IObservable<ChatMuteUpdate>>();
}

// HiddenFaces is read for each item, not once when the pipeline is built. If it is false, an
// arrival passes and a game start is dropped; if it is true, the reverse. One table setting
// therefore never lets both through.
Observable<Unit> ShowChatPanelStream::Describe() {
  return startGameSmScript_->PlayerIn.Observe()
      .Filter([this](Unit) { return !inGameRoomConfigScript_->HiddenFaces; })
      .Merge(startGameStream_->AsObservable().Filter([this](Unit) { return inGameRoomConfigScript_->HiddenFaces; }));
}

// The filter follows the merge, so it governs arrivals and game ends alike: with visible faces
// this stream stays silent.
Observable<Unit> HideChatPanelStream::Describe() {
  return startGameSmScript_->PlayerIn.Observe().Merge(*gameOverStream_).Filter([this](Unit) {
    return inGameRoomConfigScript_->HiddenFaces;
  });
}

// The returned event is a member of the handler added last, so the reference is good only as long
// as that handler lives.
Event<int>& AddChatMessaging(Node& node, net::AbstractMessengerSO& messenger) {
  Container& context = node.Context();
  InGameChatInstaller::InstallBindings(context);
  context.BindInstance(net::AddFor<UserMessageRequestActionScript>(node, messenger));
  context.BindInstance(net::AddFor<PredefinedUserMessageRequestActionScript>(node, messenger));
  AddHandlers<UserMessageActionScript, PredefinedUserMessageActionScript>(node, messenger);
  return AddHandler<StartChatMessageActionScript>(node, messenger).SeatIdChanged;
}

}  // namespace zedivi::game
