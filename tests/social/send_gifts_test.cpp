/*
 * Checks what the send button looks like in each state of SendGiftsMenuScript. The fixture builds
 * a real button with an icon and a caption, attaches the script to the same node and gives it its
 * texts, pictograms and colours. The test then walks through the states on that one button, so
 * each look must fully replace the one before it.
 */
#include "social/send_gifts/send_gifts.h"
#include "foundation/localization/localize.h"
#include "support/engine_test.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace zedivi::social {
namespace {

using State = SendGiftsMenuScript::SendGiftMenuState;

class SendButton : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene([this](Node& root) {
      // The caption starts empty, so any text found later was put there by a state.
      auto& send = ui::TextButton(root, "Send", "", ui::ButtonLook::Primary, Centered({300, 64}));
      Text& icon = ui::AddLeadingIcon(send, ui::icons::kGift);
      menu = send.GetNode().Add<SendGiftsMenuScript>();
      menu->SendGiftsButton = send;
      menu->SendGiftsIcon = icon;
      menu->SendGiftsText = send.label;
      // Three texts serve four states: SendGiftOff and SendGiftOn share this one and differ by
      // pictogram, colour and press.
      menu->SendGiftTextKey = "MC_SEND_GIFTS_SEND";
      menu->NoFriendTextKey = "MC_SEND_GIFTS_INVITE";
      menu->NoFacebookTextKey = "MC_SEND_GIFTS_CONNECT";
      menu->SendGiftsActiveSprite = ui::icons::kGift;
      menu->SendGiftsInactiveSprite = ui::icons::kLock;
      menu->NoFriendIconSprite = ui::icons::kAddFriend;
      menu->NoFacebookIconSprite = ui::icons::kSocialAccount;
      menu->SendGiftsActiveColor = ui::theme::kOnGold;
      menu->SendGiftsInactiveColor = ui::theme::kMuted;
    });
    Frames(2);
  }

  Ref<SendGiftsMenuScript> menu;
};

// Each state gives the button its press, its pictogram, its caption's colour and text; the caption that a state hid
// shows again with every state but the sending one, which leaves it as it was.
TEST_F(SendButton, EachStateHasItsLook) {
  struct Case {
    State state;
    bool interactable;
    const char* icon;
    Color color;
    const char* key;
  };
  const Case cases[] = {
      {State::SendGiftOff, false, ui::icons::kLock, ui::theme::kMuted, "MC_SEND_GIFTS_SEND"},
      {State::NoFriendOn, true, ui::icons::kAddFriend, ui::theme::kOnGold, "MC_SEND_GIFTS_INVITE"},
      {State::SendGiftOn, true, ui::icons::kGift, ui::theme::kOnGold, "MC_SEND_GIFTS_SEND"},
      {State::NoFacebookOn, true, ui::icons::kSocialAccount, ui::theme::kOnGold, "MC_SEND_GIFTS_CONNECT"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.state));
    // Hiding the caption before each state shows which states turn it on again.
    menu->SendGiftsText->GetNode().SetActive(false);
    menu->SetMenuState(each.state);
    EXPECT_EQ(menu->SendGiftsButton->Interactable(), each.interactable);
    EXPECT_EQ(menu->SendGiftsIcon->GetText(), each.icon);
    EXPECT_EQ(menu->SendGiftsIcon->GetColor(), each.color);
    EXPECT_EQ(menu->SendGiftsText->GetColor(), each.color);
    // The expected text goes through Localize as well, so the check does not depend on the
    // language in use.
    EXPECT_EQ(menu->SendGiftsText->GetText(), Localize(each.key));
    EXPECT_EQ(menu->SendGiftsText->GetNode().IsActiveSelf(), each.state != State::SendGiftOn);
  }
}

}  // namespace
}  // namespace zedivi::social
