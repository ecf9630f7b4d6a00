#include "clubs/chat_section/chat_view.h"

#include "clubs/chat_section/chat_list.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/chat_section/sticky_news.h"
#include "engine/canvas/layout/line_layout.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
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
  Hold(maximum_->Connect());
  // The section's graph and the screen's are built together: the chat follows them from then on.
  receiver_->Use(*this, [this](animbind::ChatClubAnimatorReceiver& receiver) {
    panel_->Use(*this, [this, &receiver](animbind::MyClubAnimatorDispatcher& panel) {
      screen_->Use(*this, [this, &receiver, &panel](animbind::ClubsMainAnimatorDispatcher& screen) {
        shown_.Follow(*this, receiver, panel.OnSectionsChatOpeningEnter, panel.OnSectionsChatOpenedEnter,
                      panel.OnSectionsChatOpenedExit, screen, [&receiver](bool shown) { receiver.activeSet(shown); });
      });
    });
  });
}

void BuildChatSection(Node& chat) {
  Container& context = chat.Context();
  InputFieldManager& message =
      BuildInputField(chat, "MessageInput", Localize("MYCLUB_CHAT_INPUT_PLACEHOLDER"), BottomBand(64, 0), icons::kChat);
  message.InputField().characterLimit = 0;
  context.BindInstance(message).WithId(kMessageSubmitInputFieldManager);
  context.Resolve<Late<InputFieldManager>>(kMessageSubmitInputFieldManager).Set(message);
  // The news pinned over the chat, hidden until the club's messages tell one.
  Shape& news =
      Plate(chat, "StickyNews", {theme::kPlateRadius, theme::kPanelFill, theme::kGoldEdge}, TopBand(kStickyHeight, 0));
  Icon(news.GetNode(), icons::kInfo, MiddleLeft({theme::kSpace, 0}, {32, 32}), theme::kGold);
  Text& newsText = Label(news.GetNode(), "Text", "", theme::kBody, Stretch({56, 4, theme::kSpace, 4}), TextAlign::Left);
  newsText.SetRich(false);
  news.GetNode().SetActive(false);
  context.BindInstance(news.GetNode()).WithId(kStickyNews);
  context.BindInstance(newsText).WithId(kStickyNews);

  // Over the field, from the top: the news' stand-in, which keeps its room while it shows; the staff's controls; the
  // chat, which grows upward and takes what is left.
  Node& feed = chat.AddChild("Feed", Stretch({0, 0, 0, 64 + theme::kSpaceSmall}));
  feed.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpaceSmall, .stretch = true});
  Node& fake = feed.AddChild("FakeStickyNews", TopBand(kStickyHeight, 0));
  fake.Add<LayoutElement>(LayoutWish{}, LayoutWish{.preferred = kStickyHeight});
  fake.SetActive(false);
  context.BindInstance(fake).WithId(kFakeStickyNews);

  // The staff's controls: the field, its submit, and the removal. The row is as high as what it shows, none for others.
  Node& edit = feed.AddChild("StickyNewsEdit", TopBand(64, 0));
  edit.Add<RowLayout>(LineStyle{.spacing = theme::kSpaceSmall});
  edit.Add<SizeToContent>(ContentFit::Height);
  InputFieldManager& sticky =
      BuildInputField(edit, "StickyNewsInput", Localize("MYCLUB_CHAT_STICKY_NEWS_PLACEHOLDER"), TopBand(64, 0));
  sticky.GetNode().Add<LayoutElement>(LayoutWish{.preferred = 0, .flexible = 1}, LayoutWish{.preferred = 64});
  sticky.GetNode().SetActive(false);
  context.BindInstance(sticky).WithId(kStickyNewsSubmitInputFieldManager);
  context.Resolve<Late<InputFieldManager>>(kStickyNewsSubmitInputFieldManager).Set(sticky);
  KitButton& submit = IconButton(edit, "StickyNewsSubmitButton", icons::kSend, Centered(kKnobSize));
  submit.Clicked().Connect(submit, [&sticky] { sticky.InputField().StopEditing(); });
  Node& separator = Decoration(edit, "StickyNewsSubmitButtonSeparator", {1, theme::kMist}, Centered({2, 40})).GetNode();
  KitButton& remove = IconButton(edit, "StickyNewsDeleteButton", icons::kDelete, Centered(kKnobSize));
  ChatMessageInfiniteRxListInstaller::InstallBindings(
      lists::BuildReactiveList(feed, "Messages", Stretch(), lists::ListDirection::BottomUp));
  feed.Find("Messages")->Add<LayoutElement>(LayoutWish{}, LayoutWish{.preferred = 0, .flexible = 1});
  for (Node* node : {&submit.GetNode(), &separator, &remove.GetNode()}) node->SetActive(false);
  context.BindInstance(submit.GetNode()).WithId(kStickyNewsSubmitButton);
  context.BindInstance(separator).WithId(kStickyNewsSubmitButtonSeparator);
  context.BindInstance(remove.GetNode()).WithId(kStickyNewsDeleteButton);
  context.Resolve<Late<IBaseButton>>(kStickyNewsDeleteButton).Set(remove);
}

void BuildChatTabBadge(Node& tab) {
  BadgeScript& badge = BuildBadge(tab);
  Container& context = tab.Context();
  context.Resolve<Late<Node>>(kNewChatMessagesRoot).Set(badge.GetNode());
  context.Resolve<Late<Text>>(kNewChatMessagesCount).Set(*badge.label);
}

void ChatMenuInstallerSO::InstallBindings(Container& context) const {
  context.BindInstance(popupDeleteStickyNewsConfirmation).WithId(kPopupDeleteStickyNewsConfirmation);
  // The new messages' mark first, before the newest seen time and all that reads it, so that it hears each opening of
  // the chat before the reference moves.
  BindStream<InsertNewMessagesSeparatorStream>(context);
  BindStream<ChatNbUnreadStream>(context);
  BindStream<ChatLastTimeSeeStream>(context);
  BindStream<ChatAllTimesStream>(context);
  BindStream<ChatReferenceTimeStream>(context);
  BindStream<WantToShowDeleteStickyNewsConfirmationPopupStream>(context);
  BindStream<UserAcceptedOnDeleteStickyConfirmationPopupStream>(context);
  BindStream<WantToDeleteStickyNewStream>(context);
  BindStream<StickyNewsShownStream>(context);
  BindController<ClubChatAnimatorController>(context);
  BindController<ClubsChatBadgeController>(context);
  BindController<WantToShowDeleteStickyNewsConfirmationPopupController>(context);
  KeepAll<chat::IChatMessageStream, INoMoreInClubNotificationStream>(context);
}

ChatMenuInstallerSO AddChatMenuInstallerSO(Node& root) {
  return {.popupDeleteStickyNewsConfirmation =
              AddQuestion(root, "MYCLUB_CHAT_STICKY_NEWS_DELETE_QUESTION", "COMMON_NO", "COMMON_YES")};
}

void ChatSectionInstaller::InstallBindings(Container& context) {
  ReadAll<chat::IChatMessageStream, INoMoreInClubNotificationStream>(context);
}

}  // namespace zedivi::clubs::chat_section
