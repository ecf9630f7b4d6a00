#pragma once

#include "engine/async/task.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "table/repositories.h"

namespace zedivi::inline foundation {
class IEmojiConverterService;
}

namespace zedivi::table {

/// One line in a seat's colour, with a suit sign if wanted, that fades in, may time out, and fades out. A chat phrase
/// waits while a bid is showing.
class ContractHistoryBubbleScript final : public Component {
 public:
  static constexpr int kNoColor = -1;
  static constexpr Seconds kForever{-1};
  /// The fade-in and the fade-out.
  static constexpr Seconds ShowDuration{0.5};
  static constexpr Seconds HideDuration{0.9};
  static constexpr char DeclarationChatBubbleFormat[] = "INGAME_DECLARATIONS_CHAT_BUBBLE_{0}";

  /// The text is shown as it stands, whatever tags it holds. A bubble already in sight fades in again. A time-out
  /// counts from the end of the fade-in, on game time.
  void Show(int seatId, const std::string& text, int cardColor, Seconds timeOut, bool isContractMessage) {
    Show(seatId, text, cardColor, timeOut, isContractMessage, true);
  }
  /// Without its animation, the bubble is in full sight at once.
  void Show(int seatId, const std::string& text, int cardColor, Seconds timeOut, bool isContractMessage,
            bool playAnimation);
  void ShowChatMessage(int seatId, int id);
  void ShowDeclarationMessage(int seatId, int id);
  /// At once.
  void Hide();
  void CopyTo(ContractHistoryBubbleScript& other) const { other.Show(seatId_, text_, cardColor_, kForever, true); }
  /// Stops the fade or the wait where it is; the bubble stays as it then is.
  void CancelAnimation();

  Ref<CanvasGroup> canvasGroup;
  Ref<Text> txt;
  Ref<Image> icon;
  /// May be empty.
  Ref<Image> arrow;
  std::string localizationPrefix = "CHAT_MESSAGE_";
  Seconds showChatMessageDuration{2.5};

 private:
  Task<> FadeIn(Seconds timeOut, CancellationToken token);
  Task<> WaitAndHide(Seconds timeOut, CancellationToken token);

  Inject<ICardColorRepo> colorRepo_;
  Inject<IPlayerColorRepo> playerRepo_;
  Inject<IEmojiConverterService> emojiConverterService_;
  CancellationSource animationToken_;
  int seatId_ = 0;
  std::string text_;
  int cardColor_ = kNoColor;
  bool contractMessageShown_ = false;
  std::optional<int> pendingMessageId_;
  int pendingMessageSeatId_ = 0;
};

/// The pictures of the sprite tags that emoticons become.
std::vector<Sprite> EmojiSprites();

/// Hidden at first, and as wide as what it says.
ContractHistoryBubbleScript& BuildBubble(Node& parent, const Placement& placement, float textSize);

}  // namespace zedivi::table
