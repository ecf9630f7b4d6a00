#pragma once

#include "engine/canvas/text_field.h"
#include "foundation/platform/emoji_converter_service.h"
#include "game/chat.h"
#include "game/game_streams.h"
#include "lobby/game_records.h"
#include "protocol/messages/declaration.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"
#include "table/menu_buttons.h"
#include "table/repositories.h"
#include "table/table_view.h"
#include "users/users_information_service.h"

namespace zedivi::table {

/// A side panel of all that was said and done at the table, with a field for free text. No scene opens it.
/// What players wrote, and their names, are shown as they stand: only emoticons become pictures.
class InGameChatController final : public Component {
 public:
  /// While it is hidden, messages are counted on the chat button.
  void SetVisible(bool visible);
  /// Counted from 1.
  void TypeSmiley(int number);
  /// A text that is one of the offered phrases is sent as that phrase.
  void Send(const std::string& text);

  size_t MaximumMessages = 40;
  lobby::GameOptions gameOptions;
  Ref<Node> ChatSafeCanvasRoot, ChatItemsContainer;
  Ref<TextField> input;

 private:
  template <class Message>
  using Heard = Inject<game::IMessageStream<Message>>;

  void MyInitialize() override;
  std::string ColorizeStringForPlayer(int seatId, const std::string& text) const;
  void AddChatLine(const std::string& uid, const std::string& text);
  void AddEventLine(int seatId, const std::string& key, const std::string& name);
  Task<> AddPlayerInNotification(protocol::PlayerIn arrival);
  void AddTeamLine(const char* key, int team);
  void AddNewText(const std::string& text);

  Heard<protocol::UserMessageNotification> userMessages_;
  Heard<protocol::PredefinedUserMessageNotification> phrases_;
  Heard<protocol::PlayerIn> arrivals_;
  Heard<protocol::PlayerOut> departures_;
  Heard<protocol::NewNpcNotification> npcs_;
  Heard<protocol::RoundOverNotification> rounds_;
  Heard<protocol::RoundOverWithDeclarationNotification> declaredRounds_;
  Heard<protocol::GameOverNotification> games_;
  Inject<game::UserMessageRequestActionScript> textSender_;
  Inject<game::PredefinedUserMessageRequestActionScript> phraseSender_;
  Inject<game::IGameStartedProvider> gameStartedProvider_;
  Inject<game::IPlayerNameFromSeatProvider> names_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<IEmojiConverterService> emojiConverterService_;
  Inject<IPlayerColorRepo> playerColors_;
  Inject<TableViews> views_;
  int missedChatMessages_ = 0;
};

/// Hidden at first.
InGameChatController& BuildChatHistory(Node& parent);

}  // namespace zedivi::table
