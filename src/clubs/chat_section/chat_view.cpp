#include "clubs/chat_section/chat_view.h"

#include "clubs/chat_section/chat_list.h"
#include "clubs/chat_section/chat_times.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "lists/reactive/reactive_list.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/theme.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/input_field.h"

namespace zedivi::clubs::chat_section {

using namespace ui;

void ClubChatAnimatorController::InitializeController() {
  lengths_ = maximum_->Connect();
  auto& panel = *panel_;
  panel.OnSectionsChatOpeningEnter.Connect(*this, [this] { receiver_->activeSet(true); });
  panel.OnSectionsChatOpenedEnter.Connect(*this, [this] { receiver_->activeSet(true); });
  panel.OnSectionsChatOpenedExit.Connect(*this, [this] { receiver_->activeSet(false); });
}

void BuildChatSection(Node& chat) {
  Container& context = chat.Context();
  InputFieldManager& message =
      BuildInputField(chat, "MessageInput", Localize("MYCLUB_CHAT_INPUT_PLACEHOLDER"), BottomBand(64, 0), icons::kChat);
  message.InputField().characterLimit = 0;
  context.BindInstance(message).WithId(kMessageSubmitInputFieldManager);
  // Staff only, with the sticky news; kept hidden until then.
  InputFieldManager& sticky = BuildInputField(chat, "StickyNewsInput", "", TopBand(64, 0));
  sticky.GetNode().SetActive(false);
  context.BindInstance(sticky).WithId(kStickyNewsSubmitInputFieldManager);
  // The chat grows upward, over the field.
  InstallChatList(lists::BuildReactiveList(chat, "Messages", Stretch({0, 0, 0, 64 + ui::theme::kSpaceSmall}),
                                           lists::ListDirection::BottomUp));
}

void BuildChatTabBadge(Node& tab) {
  BadgeScript& badge = BuildBadge(tab);
  Container& context = tab.Context();
  context.BindInstance(badge.GetNode()).WithId(kNewChatMessagesRoot);
  context.BindInstance(*badge.label).WithId(kNewChatMessagesCount);
}

void InstallChatMenu(Container& context) {
  InstallChatTimes(context);
  BindController<ClubChatAnimatorController>(context);
  BindController<ClubChatInputFieldsController>(context);
  BindStream<ChatBubbleUserInfoRequestStream>(context);
  BindStream<ClientGroupMessageToSendStream>(context);
}

}  // namespace zedivi::clubs::chat_section
