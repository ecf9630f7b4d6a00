#include "clubs/chat_section/chat_view.h"

#include "clubs/chat_section/chat_list.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/chat_section/sticky_news.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "lists/reactive/reactive_list.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/theme.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/input_field.h"

namespace zedivi::clubs::chat_section {

using namespace ui;

namespace {

constexpr float kStickyHeight = 60;

}  // namespace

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
  // The chat grows upward, over the field; the news and its controls lie over it.
  ChatMessageInfiniteRxListInstaller::InstallBindings(lists::BuildReactiveList(
      chat, "Messages", Stretch({0, 0, 0, 64 + ui::theme::kSpaceSmall}), lists::ListDirection::BottomUp));

  // The news pinned over the chat, hidden until the club's messages tell one.
  Shape& news =
      Plate(chat, "StickyNews", {theme::kPlateRadius, theme::kPanelFill, theme::kGoldEdge}, TopBand(kStickyHeight, 0));
  Icon(news.GetNode(), icons::kInfo, MiddleLeft({theme::kSpace, 0}, {32, 32}), theme::kGold);
  Text& newsText = Label(news.GetNode(), "Text", "", theme::kBody, Stretch({56, 4, theme::kSpace, 4}), TextAlign::Left);
  newsText.SetRich(false);
  news.GetNode().SetActive(false);
  context.BindInstance(news.GetNode()).WithId(kStickyNews);
  context.BindInstance(newsText).WithId(kStickyNews);
  Node& fake = chat.AddChild("FakeStickyNews", TopBand(kStickyHeight, 0));
  fake.SetActive(false);
  context.BindInstance(fake).WithId(kFakeStickyNews);

  // The staff's controls under it: the field, its submit, and the removal.
  Node& edit = chat.AddChild("StickyNewsEdit", TopBand(64, kStickyHeight + theme::kSpaceSmall));
  InputFieldManager& sticky = BuildInputField(edit, "StickyNewsInput", Localize("MYCLUB_CHAT_STICKY_NEWS_PLACEHOLDER"),
                                              Stretch({0, 0, 2 * kKnobSize.x + 3 * theme::kSpaceSmall, 0}));
  sticky.GetNode().SetActive(false);
  context.BindInstance(sticky).WithId(kStickyNewsSubmitInputFieldManager);
  KitButton& submit = IconButton(edit, "StickyNewsSubmitButton", icons::kSend,
                                 MiddleRight({kKnobSize.x + 2 * theme::kSpaceSmall, 0}, kKnobSize));
  submit.Clicked().Connect(submit, [&sticky] { sticky.InputField().StopEditing(); });
  Node& separator = Decoration(edit, "StickyNewsSubmitButtonSeparator", {1, theme::kMist},
                               MiddleRight({kKnobSize.x + theme::kSpaceSmall / 2, 0}, {2, 40}))
                        .GetNode();
  KitButton& remove = IconButton(edit, "StickyNewsDeleteButton", icons::kDelete, MiddleRight({0, 0}, kKnobSize));
  for (Node* node : {&submit.GetNode(), &separator, &remove.GetNode()}) node->SetActive(false);
  context.BindInstance(submit.GetNode()).WithId(kStickyNewsSubmitButton);
  context.BindInstance(separator).WithId(kStickyNewsSubmitButtonSeparator);
  context.BindInstance(remove.GetNode()).WithId(kStickyNewsDeleteButton);
  context.BindInstance(remove).As<IBaseButton>().WithId(kStickyNewsDeleteButton);
  context.BindInstance(AddQuestion(chat, "MYCLUB_CHAT_STICKY_NEWS_DELETE_QUESTION", "COMMON_NO", "COMMON_YES"))
      .WithId(kPopupDeleteStickyNewsConfirmation);
}

void BuildChatTabBadge(Node& tab) {
  BadgeScript& badge = BuildBadge(tab);
  Container& context = tab.Context();
  context.BindInstance(badge.GetNode()).WithId(kNewChatMessagesRoot);
  context.BindInstance(*badge.label).WithId(kNewChatMessagesCount);
}

void ChatMenuInstallerSO::InstallBindings(Container& context) {
  InstallChatTimes(context);
  BindController<ClubChatAnimatorController>(context);
  BindController<ClubChatInputFieldsController>(context);
  BindStream<ChatBubbleUserInfoRequestStream>(context);
  BindStream<ClientGroupMessageToSendStream>(context);
  InstallStickyNews(context);
}

}  // namespace zedivi::clubs::chat_section
