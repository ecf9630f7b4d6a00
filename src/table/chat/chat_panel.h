#pragma once

#include "animbind/chat_pannel_controller.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "game/chat.h"
#include "game/views/chat_views.h"
#include "lobby/lobby_services.h"
#include "table/chat/chat_lists.h"
#include "table/menu_buttons.h"
#include "table/seats/player_panel.h"
#include "ui/back_button.h"

namespace zedivi::table {

/// The ids under which the panel finds its two tabs and its two lists.
inline constexpr char kChatPhraseTabId[] = "Chat/Phrase";
inline constexpr char kChatSmileyTabId[] = "Chat/Smiley";
inline constexpr char kChatPhraseListId[] = "ChatPhraseList";
inline constexpr char kChatEmojiGridId[] = "ChatEmojiGrid";

/// Whether the chat's history is in sight.
struct InGameChatPanelVisible {
  bool Visible = false;
};

/// The phrases and emoji that the server offers. Its button shows once it is allowed and there is a phrase to send;
/// its list is filled once the player's seat is known, in that seat's colours.
/// It tells the offered phrases and emoji, as filtered, and would tell the history's visibility; nothing at the table
/// opens the history, so it tells none.
class ChatPanelScript final : public Component,
                              public ui::IExpandablePanel,
                              public Implements<game::IChatPanel>,
                              public Subject<lobby::GameOptions>,
                              public Subject<InGameChatPanelVisible> {
 public:
  enum class ChatType { Chat = 0, Emoji = 1 };

  bool Expanded() const override { return expanded_; }
  void SetExpanded(bool exp) override;
  void ChatBtnClickedHandler() { SetExpanded(!expanded_); }
  void ShowButton();
  void HideButton();
  /// The player's own seat on the server.
  void ReceiveSeatId(int seat);
  void SendChatMessage(const ChatMessageExposer& item);
  void SendSmileyMessage(const ChatEmojiExposer& item);
  /// Shows a phrase in the bubble of its sender, when the sender has a seat.
  void ReceiveMessage(const game::IPlayerPanel* player, int messageId) const override {
    if (player) player->ShowChatBubble(messageId);
  }
  ChatType CurrentChatType() const { return chatType_; }

  static constexpr const char* OnlineModeKey = kOnlineModeKey;

  /// The tab icons' colours: the current list's, and the other's.
  Color selectedColor = kWhite;
  Color notSelectedColor{0.5f, 0.5f, 0.5f, 1};
  Ref<animbind::ChatPannelControllerReceiver> chatPanelAnimator;
  /// Read for `OnlineModeKey`: offline, the panel offers nothing.
  AbstractConfigAsset* config = &MainConfig();
  /// The tabs' bar, and the phrases' area below it.
  Ref<Node> chatTypeChange, chatPhrase;
  /// The tabs' icons.
  Ref<Text> phaseIcon, emojiIcon;

 private:
  void OnEnabled() override;
  void OnDestroyed() override;
  Task<> HandleGameOptions(CancellationToken token);
  bool HasPhrases() const;
  void FillCurrentList();
  Task<> InitChatList(CancellationToken token);
  Task<> ListenChangeChat(CancellationToken token);
  void CancelInitChatList() { initChatListToken_.Cancel(); }
  void CancelChangeChatList() { changeChatListToken_.Cancel(); }
  void CancelGameOptionsToken() { gameOptionToken_.Cancel(); }

  Inject<InGameMenuButtonsExposer> inGameMenuButtonsExposer_;
  Inject<lobby::IGameOptionsService> webservice_;
  Inject<ui::IBaseButton> buttonChat_{kChatButtonId};
  Inject<game::PredefinedUserMessageRequestActionScript> predefinedUserMessageRequestActionScript_;
  Inject<ChatPhraseList> chatPhraseList_{kChatPhraseListId};
  Inject<ChatEmojiGrid> chatEmojiGrid_{kChatEmojiGridId};
  Inject<ui::IBaseButton> buttonChatPhrase_{kChatPhraseTabId};
  Inject<ui::IBaseButton> buttonChatSmiley_{kChatSmileyTabId};

  std::optional<lobby::GameOptions> gameOptions_;
  bool showButtonReceived_ = false;
  int seatId_ = 0;
  bool seatIdReceived_ = false;
  bool expanded_ = false;
  ChatType chatType_ = ChatType::Chat;
  CancellationSource changeChatListToken_, initChatListToken_, gameOptionToken_;
};

/// The key of a phrase's or an emoji's text.
std::string ChatMessageKey(int id);

/// Binds the panel, its lists and its tabs; the in-game menu's chat button is bound under `kChatButtonId` already, and
/// the lists' functions by `ChatMessagesListInstaller` in the scene.
ChatPanelScript& BuildChatPanel(Node& parent);

}  // namespace zedivi::table
