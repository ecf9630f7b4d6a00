#pragma once

#include "engine/anim/tween.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/viewport.h"
#include "foundation/components/component_disposable.h"
#include "foundation/platform/emoji_converter_service.h"
#include "foundation/streams/controller.h"
#include "game/chat.h"
#include "game/game_logic_script.h"
#include "game/game_streams.h"
#include "lobby/game_records.h"
#include "protocol/messages/declaration.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"
#include "table/chat/chat_panel.h"
#include "table/menu_buttons.h"
#include "table/repositories.h"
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
  Inject<InGameMenuButtonsExposer> inGameMenuButtonsExposer_;
  Inject<game::IGameStartedProvider> gameStartedProvider_;
  bool chatIsVisible_ = false;
  int missedChatMessages_ = 0;
  /// The latest that the chat panel told, none at first.
  std::optional<lobby::GameOptions> gameOptions_;
  Subscription updateDisplay_;
};

/// A side panel of all that was said and done at the table, with a field for free text. No scene places it yet.
/// What players wrote, and their names, are shown as they stand: only emoticons become pictures.
class InGameChatExposer final : public ComponentDisposable {
 public:
  using Team = std::array<int, 2>;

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
  /// Its seats' panels, names and the player's own seat.
  Ref<game::GameLogicScript> gameModel;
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
  /// The field stays out of sight until the side first shows.
  void MyInitialize() override;
  void AddRoundOverMessage(const Team& team);
  /// At once when the user's data is there, else once it comes.
  void AddPlayerInNotificationDelayed(Ref<game::IPlayerPanel> panel, const users::UserInformationPtr& user);
  /// Eight upper-case hex digits, RRGGBBAA.
  std::string GetPlayerStringColor(const game::IPlayerPanel& panel) const;
  std::string ColorizeStringForPlayer(const game::IPlayerPanel& panel, const std::string& text) const;
  /// In the seat's colour, after the name's pictogram if asked.
  std::string GetPlayerName(const game::IPlayerPanel& panel, bool withPicto) const;
  /// The first of the table's panels that holds it; none for nobody.
  game::IPlayerPanel* PanelOfUser(const std::string& uid) const;
  void AddChatLine(const std::string& uid, const std::string& text);
  void AddEventLine(const game::IPlayerPanel& panel, const std::string& key, const std::string& name);
  void AddTeamLine(const char* key, const Team& team);
  void AddNewText(const std::string& text);
  /// A new line while there are fewer than the most kept, else the oldest one, now the last.
  InGameChatItemExposer& GetChatItemExposer();
  /// The team of the player's own seat.
  const Team& GetPlayerTeam() const;
  const Team& GetOtherTeam() const { return &GetPlayerTeam() == &team1 ? team2 : team1; }

  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<IEmojiConverterService> emojiConverterService_;
  Inject<IPlayerColorRepo> playerColors_;
  /// By server seat.
  const Team team1{0, 2}, team2{1, 3};
  std::vector<Ref<InGameChatItemExposer>> chatListItems_;
};

/// Hidden at first, with its controller in a context of its own. With a table, the table moves into the panel of a
/// safe canvas of its own, which gives way to the side while it shows.
InGameChatExposer& BuildChatHistory(Node& parent, game::GameLogicScript& gameModel, Node* table = nullptr);

}  // namespace zedivi::table
