#pragma once

#include "engine/anim/tween.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/viewport.h"
#include "foundation/platform/emoji_converter_service.h"
#include "foundation/streams/controller.h"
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

class InGameChatExposer;

/// One line of the history.
class InGameChatItemExposer final : public Component {
 public:
  Ref<zedivi::Text> Text;
};

/// A smiley's light, which grows behind it while the pointer is over it.
class InGameChatSmileyButtonExposer final : public Component {
 public:
  static constexpr Seconds kHoverTime{0.2};

  void OnPointerEnter();
  void OnPointerExit();

  Ref<Node> backgroundSelectedImageRoot;
  Ref<zedivi::Button> Button;

 private:
  void ScaleLight(float scale);

  bool mouse_over_ = false;
  Tween tween_;
};

/// Drives the history: it shows and hides as the chat panel says, hears the table, counts the messages missed while
/// hidden, sends what is typed, and lays the side out.
class InGameChatController final : public AbstractController {
  /// Tells of each change of its node's dimensions.
  class DimensionsWatch final : public Component {
   public:
    Event<> changed;

   private:
    void OnResized() override { changed.Invoke(); }
  };

 public:
  /// While it is hidden, messages are counted on the chat button. In sight, it takes the right of the screen.
  void SetVisible(bool visible);
  /// A text that is one of the offered phrases is sent as that phrase, once the offered phrases are known.
  void Send(const std::string& text);
  /// Lays the side out two frames from now, in place of a layout already asked for.
  void ProgramUpdateDisplay();
  /// Keeps a layout 640 units high on screens narrower than 4:3, and the lines at the bottom of their list.
  void UpdateDisplay();

 private:
  template <class Message>
  using Heard = Inject<game::IMessageStream<Message>>;

  void InitializeController() override;
  void AddMissedChatMessageIfNeeded();

  Inject<IObservable<InGameChatPanelVisible>> chatPanelVisibleStream_;
  Inject<IObservable<lobby::GameOptions>> gameOptionsStream_;
  Inject<InGameChatExposer> inGameChatExposer_;
  Inject<game::UserMessageRequestActionScript> userMessageRequestActionScript_;
  Inject<game::PredefinedUserMessageRequestActionScript> predefinedUserMessageRequestActionScript_;
  Heard<protocol::UserMessageNotification> userMessageNotification_;
  Heard<protocol::PredefinedUserMessageNotification> predefinedUserMessageNotification_;
  Heard<protocol::PlayerIn> playerInNotification_;
  Heard<protocol::PlayerOut> playerOutNotification_;
  Heard<protocol::NewNpcNotification> newNpcNotification_;
  Heard<protocol::RoundOverNotification> roundOverNotification_;
  Heard<protocol::RoundOverWithDeclarationNotification> roundOverWithDeclarationNotification_;
  Heard<protocol::GameOverNotification> gameOverNotification_;
  Inject<TableViews> views_;
  Inject<game::IGameStartedProvider> gameStartedProvider_;
  bool chatIsVisible_ = false;
  int missedChatMessages_ = 0;
  /// The latest that the chat panel told, none at first.
  std::optional<lobby::GameOptions> gameOptions_;
  Subscription updateDisplay_;
};

/// A side panel of all that was said and done at the table, with a field for free text. No scene places it yet.
/// What players wrote, and their names, are shown as they stand: only emoticons become pictures.
class InGameChatExposer final : public Component {
 public:
  void AddUserMessageNotification(const protocol::UserMessageNotification& said);
  void AddPredefinedUserMessageNotification(const protocol::PredefinedUserMessageNotification& said);
  void AddNewNpcNotification(const protocol::NewNpcNotification& npc);
  void AddPlayerInNotification(const protocol::PlayerIn& arrival);
  void AddPlayerOutNotification(const protocol::PlayerOut& out);
  void AddRoundOverNotification(const protocol::RoundOverNotification& round);
  void AddRoundOverWithDeclarationNotification(const protocol::RoundOverWithDeclarationNotification& round);
  void AddGameOverNotification(const protocol::GameOverNotification& game);
  /// Counted from 1.
  void TypeSmiley(int number);

  std::string localizationPrefix = "CHAT_MESSAGE_";
  size_t MaximumMessages = 40;
  /// The table's part of the window, which gives way to the side while it shows, and the side's.
  Ref<Camera> MainCamera, ChatCamera;
  /// The table's safe area, its panel and the bands above and below that panel; none where the side stands alone.
  Ref<CanvasScaler> MainSafeCanvasScaler;
  Ref<Node> MainSafeCanvasRoot, MainSafePanelRoot, MainSafeMarginTopRoot, MainSafeMarginBottomRoot;
  Ref<CanvasScaler> ChatSafeCanvasScaler;
  Ref<Node> ChatSafeCanvasRoot, ChatSafePanelRoot, ChatSafeMarginTopRoot, ChatSafeMarginBottomRoot;
  Ref<Node> ChatScrollListRoot, ChatItemsContainer;
  Ref<LayoutElement> ChatScrollListContentLayoutElement;
  Ref<TextField> RichTextInputManager;
  Function<InGameChatItemExposer&(Node& parent)> ChatItemTemplate;

 private:
  void AddRoundOverMessage(int team);
  Task<> AddPlayerInNotificationDelayed(int seatId, std::string uid);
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
  InGameChatItemExposer& GetChatItemExposer();
  /// The parity of the player's seat.
  int GetPlayerTeam() const;
  int GetOtherTeam() const { return 1 - GetPlayerTeam(); }

  Inject<game::IPlayerNameFromSeatProvider> names_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<IEmojiConverterService> emojiConverterService_;
  Inject<IPlayerColorRepo> playerColors_;
  Inject<TableViews> views_;
  std::vector<Ref<InGameChatItemExposer>> chatListItems_;
};

/// Hidden at first, with its controller in a context of its own. With a table, the table moves into the panel of a
/// safe canvas of its own, which gives way to the side while it shows.
InGameChatExposer& BuildChatHistory(Node& parent, Node* table = nullptr);

}  // namespace zedivi::table
