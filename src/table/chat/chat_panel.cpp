#include "table/chat/chat_panel.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localization_manager.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr float kListWidth = 300;
constexpr float kPhraseSpacing = 8;
constexpr float kTabsHeight = 84;
/// Below the home button, and high enough for the six usual phrases.
constexpr float kPanelHeight = 532;
constexpr Vec2 kEmojiCell{100, 94};
constexpr float kListMargin = 14;

/// What the tabs take of the phrases' area's height when there are some.
constexpr float kTabsRoom = 75;

/// The phrases' area: above the tabs when there are some, else down to the panel's foot.
Placement PhraseArea(bool tabs) {
  return Stretch({kListMargin, kListMargin, kListMargin, kListMargin + (tabs ? kTabsRoom : 0)});
}

}  // namespace

std::string ChatMessageKey(int id) { return fmt::format("CHAT_MESSAGE_{0}", id); }

void ChatPanelScript::OnEnabled() {
  // Offline there are no options, and the chat button never shows.
  if (!config->GetBoolean(OnlineModeKey)) return;
  HandleGameOptions(gameOptionToken_.Renew()).Forget(*this);
}

void ChatPanelScript::OnDestroyed() {
  CancelChangeChatList();
  CancelInitChatList();
  CancelGameOptionsToken();
}

Task<> ChatPanelScript::HandleGameOptions(CancellationToken token) {
  const auto answer = co_await webservice_->GetGameOptions(token);
  if (answer.IsErr()) {
    answer.Error().Log();
    co_return LogError("Error get GameOption");
  }
  lobby::GameOptions options = answer.Value();
  for (auto* ids : {&options.ChatMessagesIds, &options.EmojiMessagesIds}) {
    std::erase_if(*ids, [](int id) { return LocalizationManager::Instance().TryGet(ChatMessageKey(id)).IsErr(); });
  }
  gameOptions_ = options;
  Subject<lobby::GameOptions>::OnNext(options);

  const bool tabs = !options.EmojiMessagesIds.empty();
  chatTypeChange->SetActive(tabs);
  chatPhrase->SetPlacement(PhraseArea(tabs));
  if (seatIdReceived_ && HasPhrases()) FillCurrentList();
  if (showButtonReceived_ && HasPhrases()) ShowButton();
}

bool ChatPanelScript::HasPhrases() const { return gameOptions_ && !gameOptions_->ChatMessagesIds.empty(); }

void ChatPanelScript::ShowButton() {
  showButtonReceived_ = true;
  if (!HasPhrases()) return;
  buttonChat_->SetInteractable(true);
  inGameMenuButtonsExposer_->ChatSetTrue();
}

void ChatPanelScript::HideButton() {
  buttonChat_->SetInteractable(false);
  SetExpanded(false);
  showButtonReceived_ = false;
  inGameMenuButtonsExposer_->ChatSetFalse();
}

void ChatPanelScript::ReceiveSeatId(int seat) {
  seatIdReceived_ = true;
  seatId_ = seat;
  if (HasPhrases()) FillCurrentList();
}

void ChatPanelScript::FillCurrentList() { InitChatList(initChatListToken_.Renew()).Forget(*this); }

Task<> ChatPanelScript::InitChatList(CancellationToken token) {
  const bool phrases = chatType_ == ChatType::Chat;
  phaseIcon->SetColor(phrases ? selectedColor : notSelectedColor);
  emojiIcon->SetColor(phrases ? notSelectedColor : selectedColor);
  (phrases ? chatEmojiGrid_->GetNode() : chatPhraseList_->GetNode()).SetActive(false);
  co_await NextLateUpdate(token);

  lists::RecyclingList& list = phrases ? static_cast<lists::RecyclingList&>(*chatPhraseList_) : *chatEmojiGrid_;
  list.GetNode().SetActive(true);
  // A list starts once it shows, and the panel may be folded: its start is looked for at each frame's update without
  // asking for frames.
  co_await WaitUntilAtUpdates([&list] { return list.IsInitialized(); }, token);
  if (phrases) {
    chatPhraseList_->RepopulateList(gameOptions_->ChatMessagesIds, seatId_);
  } else {
    chatEmojiGrid_->RepopulateList(gameOptions_->EmojiMessagesIds);
  }
}

void ChatPanelScript::SetExpanded(bool exp) {
  expanded_ = exp;
  chatPanelAnimator->ExpandedSet(exp);
  // Closing leaves the tabs' listener running: the next opening replaces it.
  if (exp) ListenChangeChat(changeChatListToken_.Renew()).Forget(*this);
}

Task<> ChatPanelScript::ListenChangeChat(CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    CancellationSource linked(token);
    const int clicked = co_await WhenAny(buttonChatPhrase_->OnClickAsync(linked.Token()),
                                         buttonChatSmiley_->OnClickAsync(linked.Token()));
    linked.Cancel();
    if (token.IsCancellationRequested()) co_return;
    const ChatType wanted = clicked == 0 ? ChatType::Chat : ChatType::Emoji;
    if (wanted == chatType_) continue;
    CancelInitChatList();
    chatType_ = wanted;
    FillCurrentList();
  }
}

void ChatPanelScript::SendChatMessage(const ChatMessageExposer& item) {
  SetExpanded(!expanded_);
  predefinedUserMessageRequestActionScript_->SendPredefinedUserMessageRequest(item.Id());
}

void ChatPanelScript::SendSmileyMessage(const ChatEmojiExposer& item) {
  SetExpanded(!expanded_);
  predefinedUserMessageRequestActionScript_->SendPredefinedUserMessageRequest(item.Id());
}

ChatPanelScript& BuildChatPanel(Node& parent) {
  Node& node = parent.AddChild("ChatPanel");
  node.Add<Canvas>(ui::kPanelOrder);
  Container& context = node.AddContext();
  // The scene hears the panel, and the panel its own lists and tabs.
  auto& chat = node.Add<ChatPanelScript>();
  parent.Context().BindInstance(chat).As<IObservable<lobby::GameOptions>, IObservable<InGameChatPanelVisible>>();
  Node& content = node.AddChild("Content");
  content.SetActive(false);
  Node& outside = content.AddChild("Outside");
  outside.Add<HitArea>();
  outside.Add<Button>().onClick.Connect(chat, [&chat] { chat.SetExpanded(false); });

  Node& panel =
      ui::Plate(content, "Panel", theme::kPanelShape, BottomRight({16, 16}, {kListWidth + 28, kPanelHeight})).GetNode();
  chat.chatPhrase = lists::AddListWindow(panel, "Phrases", PhraseArea(true));
  auto& phrases = chat.chatPhrase->Add<ChatPhraseList>();
  phrases.itemTemplate = BuildChatMessage;
  phrases.rowHeight = theme::kTouchTarget;
  phrases.spacing = kPhraseSpacing;
  // In the scene's context: the rows' template is read from it there.
  parent.Context().BindInstance(phrases).WithId(kChatPhraseListId);
  auto& emoji = lists::AddListWindow(panel, "Emoji", PhraseArea(true)).Add<ChatEmojiGrid>();
  emoji.cellTemplate = BuildChatEmoji;
  emoji.cellWidth = kEmojiCell.x;
  emoji.rowHeight = kEmojiCell.y;
  emoji.spacing = 0;
  emoji.GetNode().SetActive(false);
  context.BindInstance(emoji).WithId(kChatEmojiGridId);

  chat.chatTypeChange = ui::Row(panel, "Tabs", BottomBand(kTabsHeight, 4), theme::kSpaceLarge);
  // The icon is the button's own, outside its label, which the button paints as it is pressed.
  const auto addTab = [&](std::string name, const char* glyph, const char* id) -> Text& {
    auto& tab = ui::IconButton(*chat.chatTypeChange, std::move(name), "", Centered(ui::kKnobSize));
    context.BindInstance(tab).As<ui::IBaseButton>().WithId(id);
    return ui::Icon(tab.face->GetNode(), glyph, Stretch(), chat.selectedColor);
  };
  chat.phaseIcon = addTab("PhrasesTab", ui::icons::kChat, kChatPhraseTabId);
  chat.emojiIcon = addTab("EmojiTab", ui::icons::kEmoji, kChatSmileyTabId);
  auto [receiver, events] = animbind::AddAnimator<animbind::ChatPannelController>(node);
  chat.chatPanelAnimator = receiver;
  // The phrases' rows, filled from the scene, hear when the panel has folded.
  parent.Context().BindInstance(*events);
  return chat;
}

}  // namespace zedivi::table
