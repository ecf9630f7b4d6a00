/*
 * Builds the rows and cells from which a player picks a phrase or an emoji, and fills them as the
 * lists show them. The builders make them blank; a list then calls its bound update function with
 * an id and a cancellation token. That function sets the text and starts loops that wait for
 * clicks until the token is cancelled. Both kinds of click end in the chat panel, which reads the
 * id from the item and sends it. A picked phrase lights up at the click and goes dark when the
 * panel's animator reports that it has folded.
 */
#include "table/chat/chat_lists.h"

#include "animbind/chat_pannel_controller.h"
#include "foundation/platform/emoji_converter_service.h"
#include "foundation/sound/sound_manager_script.h"
#include "table/chat/chat_panel.h"
#include "table/repositories.h"
#include "table/seats/bubble.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

// 6 narrower and 10 lower than the 100 by 94 cell that the panel gives the grid, whose own spacing
// is 0, so the gaps between emoji come from this difference.
constexpr Vec2 kEmojiSize{94, 84};

}  // namespace

// Id 7 looks up "CHAT_MESSAGE_7". The panel drops ids without a text by the key from
// ChatMessageKey, so the prefix and that key must stay alike.
void ChatMessageExposer::SetId(int id) {
  id_ = id;
  message->SetText(Localize(localizationPrefix + std::to_string(id)));
}

// The shape is recoloured at once, but the text colour is only kept: it shows at the next
// Highlight(true).
void ChatMessageExposer::SetColor(Color highlightColor, Color textColor) {
  highlightImage->SetColor(highlightColor);
  playerColor_ = textColor;
}

void ChatMessageExposer::Highlight(bool highlight) {
  highlightImage->GetNode().SetActive(highlight);
  message->SetColor(highlight ? playerColor_ : kWhite);
}

Task<> ChatMessageExposer::OnClickAsync(CancellationToken token) const { co_await button->onClick.NextAsync(token); }

void ChatEmojiExposer::Inject(Container& context) {
  FillInjections(context);
  button->FillInjections(context);
}

void ChatEmojiExposer::SetSmileyId(int smileyId, std::string smileyText) {
  id_ = smileyId;
  text->SetText(std::move(smileyText));
}

ChatPhraseList::UpdateFunc UpdateChatMessageAsyncFuncFactory::Create() {
  // The function holds this factory by pointer, so the factory must outlive it.
  return [this](int, Ref<ChatMessageExposer> item, int phraseId, int seat, CancellationToken token) {
    return UpdateItem(std::move(item), phraseId, seat, std::move(token));
  };
}

// Ends at once, leaving two loops running on the item. Only the token stops them, so it must be
// cancelled before the item is filled again, or one click would be sent twice.
Task<> UpdateChatMessageAsyncFuncFactory::UpdateItem(Ref<ChatMessageExposer> item, int phraseId, int seat,
                                                     CancellationToken token) {
  item->SetId(phraseId);
  item->SetColor(playerColors_->GetBarColorBySeatId(seat), playerColors_->GetContractColorBySeatId(seat));
  SendOnEachClick(item, token).Forget(*item);
  FadeOnEachFold(item, token).Forget(*item);
  co_return;
}

Task<> UpdateChatMessageAsyncFuncFactory::SendOnEachClick(Ref<ChatMessageExposer> item, CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    co_await item->OnClickAsync(token);
    soundManagerScript_->PlaySound(ESounds::FX_CLICK);
    // Flips the panel's expanded state before sending, so a pick from the open panel also folds
    // it.
    chatPanelScript_->SendChatMessage(*item);
  }
}

// Each filled phrase waits for the fold, picked or not; for an unlit one the call changes nothing.
Task<> UpdateChatMessageAsyncFuncFactory::FadeOnEachFold(Ref<ChatMessageExposer> item, CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    co_await chatPanelControllerDispatcher_->OnBaseLayerReducedEnter.NextAsync(token);
    item->Highlight(false);
  }
}

ChatEmojiGrid::UpdateFunc UpdateChatEmojiAsyncFuncFactory::Create() {
  return [this](int, Ref<ChatEmojiExposer> cell, int emojiId, int, CancellationToken token) {
    return UpdateCell(std::move(cell), emojiId, std::move(token));
  };
}

// Unlike a phrase's update, this one holds the click loop itself, so it does not finish after
// filling the cell.
Task<> UpdateChatEmojiAsyncFuncFactory::UpdateCell(Ref<ChatEmojiExposer> cell, int emojiId, CancellationToken token) {
  cell->SetSmileyId(emojiId, emojiConverterService_->ConvertEmoji(Localize(ChatMessageKey(emojiId))));
  while (!token.IsCancellationRequested()) {
    co_await cell->Button().OnClickAsync(token);
    chatPanelScript_->SendSmileyMessage(*cell);
  }
}

void ChatMessagesListInstaller::InstallBindings(Container& container) {
  // The factories are built when the scene's context starts, after the panel and its animator that they take are
  // bound, so the lists' functions find theirs when they are called.
  container.Bind<UpdateChatMessageAsyncFuncFactory>();
  container.Bind<UpdateChatEmojiAsyncFuncFactory>();
  container
      .Bind<ChatPhraseList::UpdateFunc>(
          [&container](int index, Ref<ChatMessageExposer> item, int phraseId, int seat, CancellationToken token) {
            // Resolved at each call through a reference to the container, which must therefore
            // outlive the lists' functions.
            return container.Resolve<UpdateChatMessageAsyncFuncFactory>().Create()(index, std::move(item), phraseId,
                                                                                   seat, std::move(token));
          })
      .For<ChatPhraseList>();
  container
      .Bind<ChatPhraseList::TemplateFunc>(
          [&container](const int&) { return container.Resolve<ChatPhraseList>(kChatPhraseListId).itemTemplate; })
      .For<ChatPhraseList>();
  // There is a single row template, so each row can take whichever phrase comes.
  container.Bind<ChatPhraseList::RepresentationFunc>([](const ChatMessageExposer&, const int&) { return true; })
      .For<ChatPhraseList>();
  container
      .Bind<ChatEmojiGrid::UpdateFunc>(
          [&container](int index, Ref<ChatEmojiExposer> cell, int emojiId, int config, CancellationToken token) {
            return container.Resolve<UpdateChatEmojiAsyncFuncFactory>().Create()(index, std::move(cell), emojiId,
                                                                                 config, std::move(token));
          })
      .For<ChatEmojiGrid>();
}

Node& BuildChatMessage(Node& parent) {
  Node& root = parent.AddChild("Phrase", TopBand(theme::kTouchTarget));
  auto& item = root.Add<ChatMessageExposer>();
  item.ExposedTransform = root;
  auto& face = ui::TextButton(root, "Button", "", ButtonLook::Secondary, Stretch());
  item.button = face.button;
  // Over the face, under the phrase, which keeps its own colour whatever the button's state: the colour of the
  // player's seat once the phrase is picked.
  Node& inside = face.face->GetNode();
  item.highlightImage = ui::Decoration(inside, "Highlight", {.radius = theme::kButtonRadius}, Stretch());
  item.message = ui::Label(inside, "Message", "", theme::kButtonText, Stretch({8, 0, 8, 0}));
  // Needs the shape and the label set above, since it touches both.
  item.Highlight(false);
  // Connected once per row, not per filling, so it stays when the row is given another phrase.
  item.button->onClick.Connect(item, [&item] { item.Highlight(true); });
  return root;
}

Node& BuildChatEmoji(Node& parent) {
  Node& root = parent.AddChild("Emoji", Centered(kEmojiSize));
  auto& cell = root.Add<ChatEmojiExposer>();
  cell.view = root;
  cell.button = ui::TextButton(root, "Button", "", ButtonLook::Secondary, Stretch());
  // The grid fills it, through the cell.
  cell.button->DeferInjection();
  cell.text = cell.button->label;
  cell.text->SetFontSize(44);
  // The label receives converted emoji text, which needs rich text and the sprites to show as
  // pictures.
  cell.text->SetRich(true);
  cell.text->SetSprites(EmojiSprites());
  return root;
}

}  // namespace zedivi::table
