#pragma once

#include "animbind/chat_pannel_controller.h"
#include "engine/canvas/shape.h"
#include "foundation/platform/emoji_converter_service.h"
#include "foundation/sound/sound_manager_script.h"
#include "lists/grid_async_list.h"
#include "lists/infinite_scroll.h"
#include "lists/item_async_list.h"
#include "table/repositories.h"
#include "ui/kit.h"

namespace zedivi::table {

class ChatPanelScript;

/// One phrase of the chat's list. Once picked it takes the colours of the player's seat until the panel has folded.
/// Its `ExposedTransform` is the item's root.
class ChatMessageExposer final : public Component, public lists::IGetRootRectTransform, public lists::IExposeTransform {
 public:
  Node& RootRectTransform() const override { return *ExposedTransform; }
  bool Active() const { return GetNode().IsActiveSelf(); }
  void SetActive(bool active) { GetNode().SetActive(active); }
  int Id() const { return id_; }
  /// Shows the phrase's text.
  void SetId(int id);
  void SetColor(Color highlightColor, Color textColor);
  void Highlight(bool highlight);
  /// The next click of the item.
  Task<> OnClickAsync(CancellationToken token) const;

  std::string localizationPrefix = "CHAT_MESSAGE_";
  Ref<Text> message;
  Ref<Shape> highlightImage;
  Ref<Button> button;

 private:
  Color playerColor_ = kWhite;
  int id_ = 0;
};

/// One emoji of the chat's grid, whose button's injections the grid fills as it makes the cell.
class ChatEmojiExposer final : public Component, public lists::IGetViewExposer, public IInjectable {
 public:
  Node& Views() const override { return *view; }
  void Inject(Container& context) override;
  int Id() const { return id_; }
  ui::IBaseButton& Button() const { return *button; }
  void SetSmileyId(int smileyId, std::string smileyText);

  Ref<Node> view;
  Ref<Text> text;
  Ref<ui::KitButton> button;

 private:
  int id_ = 0;
};

/// The phrases, by id, in the colours of the seat that the list was filled for, each in the row of `itemTemplate`.
class ChatPhraseList final : public lists::ItemAsyncList<ChatMessageExposer, int, int, int> {
 public:
  lists::ViewTemplate itemTemplate;

 protected:
  void PrepareRepopulateListConfig(const int& config, const std::vector<int>&) override { seatId = config; }
  void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
    StartUpdate(view.ItemIndex, *view.Exposer, seatId, token);
  }

 public:
  int seatId = 0;
};

/// The emoji, by id.
class ChatEmojiGrid final : public lists::GridItemAsyncList<ChatEmojiExposer, int, int> {
 protected:
  void CallUpdateViewFunction(Cell& cell, CancellationToken token) override { StartUpdate(cell, 0, token); }
};

/// Fills a phrase: its text and its seat's colours. Each click sends it, until the item is given another phrase, and
/// its highlight goes each time the panel has folded.
class UpdateChatMessageAsyncFuncFactory final {
 public:
  ChatPhraseList::UpdateFunc Create();

 private:
  Task<> UpdateItem(Ref<ChatMessageExposer> item, int phraseId, int seat, CancellationToken token);
  Task<> SendOnEachClick(Ref<ChatMessageExposer> item, CancellationToken token);
  Task<> FadeOnEachFold(Ref<ChatMessageExposer> item, CancellationToken token);

  Inject<ChatPanelScript> chatPanelScript_;
  Inject<animbind::ChatPannelControllerDispatcher> chatPanelControllerDispatcher_;
  Inject<IPlayerColorRepo> playerColors_;
  Inject<SoundManagerScript> soundManagerScript_;
};

/// Fills an emoji's cell. Each click sends it, until the cell is given another emoji.
class UpdateChatEmojiAsyncFuncFactory final {
 public:
  ChatEmojiGrid::UpdateFunc Create();

 private:
  Task<> UpdateCell(Ref<ChatEmojiExposer> cell, int emojiId, CancellationToken token);

  Inject<ChatPanelScript> chatPanelScript_;
  Inject<IEmojiConverterService> emojiConverterService_;
};

/// Binds the functions of the phrases' list, every phrase in the row of that list's own `itemTemplate`, and of the
/// emoji's grid, for them only.
struct ChatMessagesListInstaller {
  static void InstallBindings(Container& container);
};

/// A phrase's row, as the list makes it.
Node& BuildChatMessage(Node& parent);
/// An emoji's cell, as the grid makes it.
Node& BuildChatEmoji(Node& parent);

}  // namespace zedivi::table
