#include "clubs/chat_section/chat_list.h"

#include <charconv>

#include "foundation/helpers/time_stamps_converter.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "ui/kit.h"
#include "ui/theme.h"

namespace zedivi::clubs::chat_section {
namespace {

using Kind = ChatRow::Kind;

constexpr float kBubbleWidth = 0.62f;
constexpr float kPadding = 12;
constexpr float kMarkHeight = 44;
constexpr float kGap = 4;
constexpr Color kOwnFill = Color::Hex(0x2F6F9E);
constexpr Color kOtherFill = Color::Hex(0x1B4E73);

std::chrono::sys_days DayOf(int64_t milliseconds) {
  return std::chrono::floor<std::chrono::days>(
      TimeStampsConverter::GetDateTimeFromUnixTimeStampsMiliseconds(milliseconds));
}

bool IsUserId(std::string_view id) {
  int value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  return !id.empty() && error == std::errc() && end == id.data() + id.size();
}

}  // namespace

std::vector<ChatRow> ChatRows(const std::vector<chat::ChatMessage>& lines, std::optional<int64_t> separator) {
  std::optional<size_t> firstUnread;
  if (separator) {
    for (size_t index = 0; index < lines.size(); ++index) {
      if (lines[index].Timestamp > *separator) {
        firstUnread = index;
        break;
      }
    }
  }
  std::vector<ChatRow> rows;
  for (size_t index = lines.size(); index-- > 0;) {
    rows.push_back({Kind::Message, lines[index]});
    if (firstUnread == index) rows.push_back({Kind::NewMessages, lines[index]});
    if (index == 0 || DayOf(lines[index - 1].Timestamp) != DayOf(lines[index].Timestamp)) {
      rows.push_back({Kind::Day, lines[index]});
    }
  }
  return rows;
}

lists::IPopable& BuildChatBubble(Node& container) {
  using namespace ui;
  Node& node = container.AddChild("ChatBubble", BottomBand(70));
  auto& row = node.Add<ChatBubble>();
  row.RectTransform = node;
  row.bubble =
      Plate(node, "Bubble", {theme::kPlateRadius, Gradient{kOtherFill, kOtherFill}}, Stretch({0, kGap, 0, kGap}));
  Node& bubble = row.bubble->GetNode();
  row.name = Label(bubble, "Name", "", theme::kSmallName.In(theme::kGold), TopBand(26, kPadding / 2, kPadding),
                   TextAlign::Left);
  row.content = Label(bubble, "Content", "", theme::kBody, Stretch({kPadding, 30, kPadding, 26}), TextAlign::Left);
  row.date = Label(bubble, "Date", "", theme::kCaption, BottomBand(22, 2, kPadding), TextAlign::Right);
  for (Text* text : {&*row.name, &*row.content, &*row.date}) text->SetRich(false);
  row.lineLeft =
      Decoration(node, "LineLeft", {1, theme::kMist}, Region({0, 0.5f}, {0.3f, 0.5f}, {0, -1, 0, -1})).GetNode();
  row.lineRight =
      Decoration(node, "LineRight", {1, theme::kMist}, Region({0.7f, 0.5f}, {1, 0.5f}, {0, -1, 0, -1})).GetNode();
  row.mark = Label(node, "Mark", "", theme::kCaption, Region({0.3f, 0}, {0.7f, 1}));
  return row;
}

void ChatListController::InitializeController() {
  authentication_->Subscribe(*this, [this](const chat::AuthenticationResponse& answer) { me_ = answer.UserId; });
  separators_->Subscribe(*this, [this](int64_t time) {
    separator_ = time;
    Rebuild();
  });
  // A history comes in one burst: the rows are remade once, after it.
  messages_->Subscribe(*this, [this](const chat::ChatMessage& line) {
    lines_.push_back(line);
    if (!std::exchange(pending_, true)) {
      rx::Return(Unit()).ObserveOnMain().Subscribe(*this, [this](Unit) {
        pending_ = false;
        Rebuild();
      });
    }
  });
  left_->Subscribe(*this, [this](Unit) {
    lines_.clear();
    rows_.clear();
    separator_.reset();
    waiting_.clear();
    reset_->ResetList();
  });
  poppedFirst_->Subscribe(*this, [this](const Ref<lists::IPopable>&) { atBottom_ = true; });
  depoppedFirst_->Subscribe(*this, [this](const Ref<lists::IPopable>&) { atBottom_ = false; });
  updated_->Subscribe(*this, [this](const users::UserInformationPtr& user) {
    if (user && waiting_.erase(user->UId)) OnNext(0);
  });
  wantToRefresh_->Subscribe(*this, [this](const Ref<lists::IPopable>& item) {
    if (auto* row = dynamic_cast<ChatBubble*>(item.Get())) Fill(*row);
  });
}

void ChatListController::Rebuild() {
  const size_t before = rows_.size();
  rows_ = ChatRows(lines_, separator_);
  // Scrolled up, the rows in sight stay where they are; at the bottom, new lines push them up.
  if (!atBottom_ && rows_.size() > before) translation_->SetTranslation(static_cast<int>(rows_.size() - before));
  OnNext(0);
}

void ChatListController::Fill(ChatBubble& row) {
  const bool real = row.Index >= 0 && row.Index < std::ssize(rows_);
  row.IsFirst = row.Index == 0;
  row.IsLast = row.Index == std::ssize(rows_) - 1;
  Node& node = *row.RectTransform;
  const float width = node.Parent() ? node.Parent()->LocalRect().Width() : 800;
  if (!real) {
    row.bubble->GetNode().SetActive(false);
    for (Node* line : {&*row.lineLeft, &*row.lineRight}) line->SetActive(false);
    row.mark->GetNode().SetActive(false);
    node.SetExtraSize({0, 70});
    return;
  }
  const ChatRow& data = rows_[row.Index];
  const bool mark = data.kind != Kind::Message;
  row.bubble->GetNode().SetActive(!mark);
  for (Node* line : {&*row.lineLeft, &*row.lineRight}) line->SetActive(mark);
  row.mark->GetNode().SetActive(mark);
  if (mark) {
    row.mark->SetColor(data.kind == Kind::NewMessages ? ui::theme::kGold : ui::theme::kMist);
    row.mark->SetText(data.kind == Kind::NewMessages
                          ? Localize("MYCLUB_CHAT_SEPARATOR_NEW_MESSAGE")
                          : TimeStampsConverter::GetLongDateFormatWithoutYearFromMiliseconds(data.message.Timestamp));
    node.SetExtraSize({0, kMarkHeight});
    return;
  }
  const chat::ChatMessage& line = data.message;
  const bool own = !me_.empty() && line.SenderId == me_;
  Node& bubble = row.bubble->GetNode();
  bubble.SetAnchors(own ? Vec2{1 - kBubbleWidth, 0} : Vec2{0, 0}, own ? Vec2{1, 1} : Vec2{kBubbleWidth, 1});
  row.bubble->SetFill(Gradient{own ? kOwnFill : kOtherFill, own ? kOwnFill : kOtherFill});
  row.name->GetNode().SetActive(!own);
  if (!own) {
    std::string name = Localize("USER_UNKNOWN_NAME");
    if (IsUserId(line.SenderId)) {
      const users::UserInformationPtr user = users_->GetUserInformation(line.SenderId);
      name = user->Name;
      if (!user->InfoReceive) {
        waiting_.insert(line.SenderId);
        requests_->SetChatBubbleUserInfoRequestStream(line.SenderId);
      }
    }
    row.name->SetText(name);
  }
  row.content->SetText(line.Content);
  row.date->SetText(TimeStampsConverter::GetDateFormatFromMiliseconds(line.Timestamp, "MYCLUB_CHAT_ITEM_DATE"));
  const float top = own ? kPadding / 2 : 30;
  row.content->GetNode().SetOffsets({{kPadding, 26}, {-kPadding, -top}});
  const float textWidth = width * kBubbleWidth - 2 * kPadding;
  const float height = row.content->PreferredSize(textWidth).y + top + 26 + 8 + 2 * kGap;
  node.SetExtraSize({0, std::max(70.f, height)});
}

void InstallChatList(Container& list) {
  BindStream<InitialStartIndexPositionStream>(list);
  BindStream<MinElementSizeStream>(list, kMarkHeight);
  BindStream<InertiaValueStream>(list, 0.9f);
  list.Bind<lists::PopablePool>(BuildChatBubble);
  BindController<ChatListController>(list);
}

}  // namespace zedivi::clubs::chat_section
