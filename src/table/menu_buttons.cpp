/*
 * Builds the table's home and chat buttons and wires them to their panels. BuildMenuButtons fills
 * the component's references first and then hides both buttons, while MyInitialize connects the
 * clicks to whichever panels were injected. The home button alone gets an animator graph, fed by
 * its state changes.
 */
#include "table/menu_buttons.h"

#include "animbind/quit_btn_controller.h"
#include "lobby/menus/home_panel.h"
#include "table/chat/chat_panel.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr int kMostCounted = 99;

KitButton& BuildHomeButton(Node& parent) {
  Node& frame = parent.AddChild("HomeFrame", TopRight({16, 16}, ui::kKnobSize).WithPivot({0.5f, 0.5f}));
  KitButton& home = ui::IconButton(frame, "Home", ui::icons::kHome, Stretch());
  const auto look = animbind::AddAnimator<animbind::QuitBtnController>(frame).receiver;
  home.button->onStateChanged.Connect(*look, [look](ButtonState state) {
    // Of several states in one frame, the last holds.
    using Receiver = animbind::QuitBtnControllerReceiver;
    // The button's state is the index into this table, so the rows must keep the order of
    // ButtonState's values.
    static constexpr struct {
      void (Receiver::*set)();
      void (Receiver::*reset)();
    } kStates[] = {{&Receiver::NormalSet, &Receiver::NormalReset},
                   {&Receiver::HighlightedSet, &Receiver::HighlightedReset},
                   {&Receiver::PressedSet, &Receiver::PressedReset},
                   {&Receiver::DisabledSet, &Receiver::DisabledReset}};
    Receiver& receiver = *look;
    // Triggers left by an earlier state are cleared first: after Highlighted and then Pressed in
    // one frame, only Pressed is still set.
    for (const auto& each : kStates) (receiver.*each.reset)();
    (receiver.*kStates[static_cast<int>(state)].set)();
  });
  return home;
}

}  // namespace

void InGameMenuButtonsExposer::MyInitialize() {
  // Without its panel, a button gets no handler here.
  if (auto* home = homePanelScript_.Get())
    homeButton->Clicked().Connect(Disposable, [home] { home->HomeClickedHandler(); });
  if (auto* chat = chatPanelScript_.Get())
    chatButton->Clicked().Connect(Disposable, [chat] { chat->ChatBtnClickedHandler(); });
}

void InGameMenuButtonsExposer::SetMissedChatMessage(int count) const {
  missedMessagesRoot->SetActive(count > 0);
  // A count of 99 reads "99", and 100 reads "99+".
  missedMessagesText->SetText(count > kMostCounted ? "99+" : std::to_string(count));
}

InGameMenuButtonsExposer& BuildMenuButtons(Node& parent) {
  Node& node = parent.AddChild("MenuButtons");
  auto& buttons = AddBound<InGameMenuButtonsExposer>(node);
  buttons.homeButton = BuildHomeButton(node);
  buttons.chatButton = ui::IconButton(node, "Chat", ui::icons::kChat, At({0.9f, 0}, {14, 58}, ui::kKnobSize));
  node.Context().BindInstance(*buttons.chatButton).As<ui::IBaseButton>().WithId(kChatButtonId);
  // A child of the chat button, so it hides along with it whatever the count.
  buttons.missedMessagesRoot =
      ui::Decoration(buttons.chatButton->GetNode(), "Missed", theme::kBadgeShape, TopRight({-12, -8}, {42, 28}))
          .GetNode();
  buttons.missedMessagesText = ui::Label(*buttons.missedMessagesRoot, "Count", "", theme::kBadgeText);
  buttons.SetMissedChatMessage(0);
  buttons.HomeSetFalse();
  buttons.ChatSetFalse();
  return buttons;
}

}  // namespace zedivi::table
