#pragma once

#include "engine/canvas/layout/layout.h"
#include "engine/canvas/text_field.h"
#include "foundation/platform/emoji_converter_service.h"
#include "game/chat.h"
#include "game/game_streams.h"
#include "lobby/game_records.h"
#include "protocol/messages/declaration.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"
#include "table/chat/chat_panel.h"
#include "table/menu_buttons.h"
#include "table/repositories.h"
#include "table/table_view.h"
#include "users/users_information_service.h"

namespace zedivi::table {

/// A side panel of all that was said and done at the table, with a field for free text. It shows and hides as the chat
/// panel says; no scene places it yet. What players wrote, and their names, are shown as they stand: only emoticons
/// become pictures.
class InGameChatController final : public Component {
 public:
  /// While it is hidden, messages are counted on the chat button. In sight, it takes the right of the screen.
  void SetVisible(bool visible);
  /// Counted from 1.
  void TypeSmiley(int number);
  /// A text that is one of the offered phrases is sent as that phrase, once the offered phrases are known.
  void Send(const std::string& text);
  /// Lays the side out two frames from now, in place of a layout already asked for.
  void ProgramUpdateDisplay();
  /// Keeps a layout 640 units high on screens narrower than 4:3, and the lines at the bottom of their list.
  void UpdateDisplay();

  size_t MaximumMessages = 40;
  /// The latest that the chat panel told, none at first.
  std::optional<lobby::GameOptions> gameOptions;
  /// The table's safe area, which gives way to the side while it shows; none where the side stands alone.
  Ref<Node> MainSafeCanvasRoot;
  Ref<Node> ChatSafeCanvasRoot, ChatSafePanelRoot, ChatScrollListRoot, ChatItemsContainer;
  Ref<LayoutElement> ChatScrollListContentLayoutElement;
  Ref<TextField> input;

 private:
  template <class Message>
  using Heard = Inject<game::IMessageStream<Message>>;

  void MyInitialize() override;
  void OnResized() override { ProgramUpdateDisplay(); }
  void AddUserMessageNotification(const protocol::UserMessageNotification& said);
  void AddPredefinedUserMessageNotification(const protocol::PredefinedUserMessageNotification& said);
  void AddNewNpcNotification(const protocol::NewNpcNotification& npc);
  Task<> AddPlayerInNotification(protocol::PlayerIn arrival);
  void AddPlayerOutNotification(const protocol::PlayerOut& out);
  void AddRoundOverNotification(const protocol::RoundOverNotification& round);
  void AddRoundOverWithDeclarationNotification(const protocol::RoundOverWithDeclarationNotification& round);
  void AddGameOverNotification(const protocol::GameOverNotification& game);
  void AddRoundOverMessage(int team);
  /// Eight upper-case hex digits, RRGGBBAA.
  std::string GetPlayerStringColor(int seatId) const;
  std::string ColorizeStringForPlayer(int seatId, const std::string& text) const;
  /// In the seat's colour, after the name's pictogram if asked.
  std::string GetPlayerName(const PlayerPanelScript& panel, bool withPicto) const;
  void AddChatLine(const std::string& uid, const std::string& text);
  void AddEventLine(int seatId, const std::string& key, const std::string& name);
  void AddTeamLine(const char* key, int team);
  void AddNewText(const std::string& text);
  /// A new line while there are fewer than the most kept, else the oldest one, now the last.
  Text& GetChatItemExposer();
  /// The parity of the player's seat.
  int GetPlayerTeam() const;
  int GetOtherTeam() const { return 1 - GetPlayerTeam(); }
  void AddMissedChatMessageIfNeeded();

  Inject<IObservable<InGameChatPanelVisible>> chatPanelVisibleStream_;
  Inject<IObservable<lobby::GameOptions>> gameOptionsStream_;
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
  bool chatIsVisible_ = false;
  int missedChatMessages_ = 0;
  std::optional<Placement> tablePlacement_;
  Subscription updateDisplay_;
};

/// Hidden at first.
InGameChatController& BuildChatHistory(Node& parent);

}  // namespace zedivi::table
