/*
 * Turns chat lines into a vector of items, newest at index 0, and draws them on views that are
 * used again and again. Batches go through AddElement and AddChatMessages into items_; an index
 * sent with OnNext tells the list where to refresh from, and Refresh then fills each view it is
 * handed from the item at the view's Index. The role, presence, name and avatar streams change
 * shown bubbles directly, without a refill. Several of those handlers read an inactive avatar or a
 * transparent name as the sign of a view that must be left alone.
 */
#include "clubs/chat_section/chat_list.h"

#include <charconv>

#include "clubs/chat/batches.h"
#include "clubs/chat_section/sticky_news.h"
#include "clubs/my_club/overview.h"
#include "foundation/helpers/time_stamps_converter.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "ui/kit.h"
#include "ui/theme.h"

namespace zedivi::clubs::chat_section {
namespace {

using Type = ChatBubbleViewInformations::Type;

// The height of a view when it is made and after it is cleared; Refresh then sets the real one.
constexpr float kResetHeight = 70;
constexpr float kSeparatorHeight = 60;
constexpr float kPadding = 12;
constexpr float kAvatar = 48;
constexpr float kGap = 4;
/// How far a tail stands out of its bubble.
constexpr float kTail = 12;
// The two fills also colour the tails, own on the right and other on the left, so that a tail
// matches its bubble.
constexpr Color kOwnFill{0.22f, 0.412f, 0.702f, 1};
constexpr Color kOtherFill{0.047f, 0.224f, 0.486f, 1};
constexpr Color kDateColor{0.41f, 0.68f, 0.8f, 1};
constexpr Color kWhite{1, 1, 1, 1};
// Alpha 0 hides a part while its node stays active; the handler of received names tests this
// alpha.
constexpr Color kHidden{0, 0, 0, 0};

// Floors to whole days, so two times compare equal when they fall on the same calendar day of the
// converter's result, however many hours lie between them.
std::chrono::sys_days DayOf(int64_t milliseconds) {
  return std::chrono::floor<std::chrono::days>(
      TimeStampsConverter::GetDateTimeFromUnixTimeStampsMiliseconds(milliseconds));
}

/// A sender id in digits, or nothing: such a sender is shown as an unknown player.
std::optional<int64_t> SenderOf(std::string_view id) {
  // The whole id must be used up: "12a" stops early and gives nothing, as do an empty id, a
  // leading plus sign and a number too large for 64 bits.
  int64_t value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (id.empty() || error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  return value;
}

// Changes only the left and right anchors; the vertical ones are read back and passed on as they
// were.
void SetHorizontalAnchors(Node& node, float min, float max) {
  const Placement& placement = node.GetPlacement();
  node.SetAnchors({min, placement.anchorMin.y}, {max, placement.anchorMax.y});
}

}  // namespace

// Expects the batch oldest first. With an empty list, line A of one day and line B of the next
// give `added` as mark, A, mark, B; put in reversed, the items read B, mark, A, mark from index 0
// up, and the result is 4.
int AddChatMessages(ChatItems& items, const std::vector<chat::ChatMessage>& batch) {
  // The batch's items, bottom last, go in front of the others in one move: a history of thousands of lines costs one
  // pass, not one shift of the whole list for each line.
  ChatItems added;
  // A line adds two items at most, its day mark and its bubble.
  added.reserve(2 * batch.size());
  // The newest item so far: the last one added, or for the batch's first line the one at index 0
  // of the old list. That is what lets a batch go on with a day already begun, with no second
  // mark.
  const auto below = [&]() -> const ChatBubbleViewInformations* {
    if (!added.empty()) return &added.back();
    return items.empty() ? nullptr : &items.front();
  };
  for (const chat::ChatMessage& message : batch) {
    const ChatBubbleViewInformations* previous = below();
    const bool newDay =
        !previous || !previous->ChatMessage || DayOf(previous->ChatMessage->Timestamp) != DayOf(message.Timestamp);
    // The mark goes in before its line, so after the reversal it has the higher index and stands
    // above it.
    if (newDay) added.push_back({std::nullopt, Type::DaySeparator, message.Timestamp});
    added.push_back({message, Type::ChatBubble, message.Timestamp});
  }
  // The reverse iterators put the batch's newest item at index 0.
  items.insert(items.begin(), std::make_move_iterator(added.rbegin()), std::make_move_iterator(added.rend()));
  return static_cast<int>(added.size());
}

// With times 300, 200, 200 (a day mark) and 100 from index 0 and `seen` at 150, the search from
// the oldest end stops at index 2. The new mark goes in at 3, above the day mark, and 2 is
// returned.
std::optional<int> PlaceNewMessageSeparator(ChatItems& items, int64_t seen) {
  const auto removed = std::erase_if(
      items, [](const ChatBubbleViewInformations& item) { return item.BubbleType == Type::NewMessageSeparator; });
  std::optional<int> changed;
  // Taking out the old mark shifts the items after it, so the refresh starts from 0 wherever the
  // new mark lands.
  if (removed > 0) changed = 0;
  for (int index = static_cast<int>(items.size()) - 1; index >= 0; --index) {
    // An item exactly as old as `seen` counts as read.
    if (items[index].BubbleTimeStamp > seen) {
      // At index + 1 the mark is at 1 or higher, so index 0 stays with a line's bubble, which
      // AddChatMessages compares days with.
      items.insert(items.begin() + index + 1, {std::nullopt, Type::NewMessageSeparator, seen});
      return changed ? changed : index;
    }
  }
  return changed;
}

// Builds the parts of a bubble and of a mark in one view, so that a view can show either kind.
// Each part is bound under the id that a ChatBubbleExposer field asks for; a new field needs its
// binding here too.
lists::IPopable& ChatBubbleMemoryPool::Create(Node& container) {
  using namespace ui;
  Node& node = container.AddChild("ChatBubble", BottomBand(kResetHeight));
  Container& parts = node.AddContext();
  Shape& background = Plate(node, "BackgroundImage", {theme::kPlateRadius, Gradient{kOtherFill, kOtherFill}},
                            Stretch({0, kGap, 0, kGap}));
  parts.BindInstance(background).WithId(kBubbleBackgroundImage);
  Node& bubble = background.GetNode();
  // The tails, out of the bubble's lower corners, into the room that the bubble leaves on that side.
  Image& leftTail =
      Picture(bubble, "LeftArrow", "clubs/chat_tail_left", At({0, 0}, {-kTail, 0}, {2 * kTail, 20}, {0, 0}));
  leftTail.SetColor(kOtherFill);
  parts.BindInstance(leftTail.GetNode()).WithId(kBubbleLeftArrow);
  Image& rightTail =
      Picture(bubble, "RightArrow", "clubs/chat_tail_right", At({1, 0}, {kTail, 0}, {2 * kTail, 20}, {1, 0}));
  rightTail.SetColor(kOwnFill);
  parts.BindInstance(rightTail.GetNode()).WithId(kBubbleRightArrow);
  Node& avatar = Decoration(bubble, "AvatarImage", {kFullyRound, theme::kGoldFill},
                            TopLeft({kPadding / 2, kPadding / 2}, {kAvatar, kAvatar}))
                     .GetNode();
  parts.BindInstance(BuildUserAvatar(avatar, Stretch(2))).WithId(kBubbleAvatarImage);
  // The presence dot is a child of the avatar, so hiding the avatar on an own bubble hides the dot
  // too, whatever SetIsOnline was told.
  Node& onlineTransform = avatar.AddChild("OnlineTransform", BottomRight({-2, -2}, {16, 16}));
  parts.BindInstance(onlineTransform).WithId(kBubbleOnlineTransform);
  parts
      .BindInstance(
          Decoration(onlineTransform, "OnlineImage", {kFullyRound, theme::kMint, {2, theme::kNight}}, Stretch())
              .GetNode())
      .WithId(kBubbleOnlineImage);
  parts
      .BindInstance(bubble.AddChild("RoleImage", TopLeft({kAvatar + kPadding, kPadding / 2}, {24, 24}))
                        .Add<Image>(Sprite(), ImageFit::Contain))
      .WithId(kBubbleRoleImage);
  Text& name = Label(bubble, "NameText", "", theme::kSmallName, Region({0, 1}, {1, 1}), TextAlign::Left);
  Text& message = Label(bubble, "MessageText", "", theme::kBody, Stretch(), TextAlign::Left);
  Text& date = Label(bubble, "DateText", "", theme::kCaption, BottomBand(22, 2, kPadding), TextAlign::Right);
  // Players' words and names show as they are typed.
  for (Text* text : {&name, &message, &date}) text->SetRich(false);
  parts.BindInstance(name).WithId(kBubbleNameText);
  parts.BindInstance(message).WithId(kBubbleMessageText);
  parts.BindInstance(date).WithId(kBubbleDateText);

  // A sibling of the bubble's background, not its child, so a mark spans the view whatever anchors
  // the bubble had.
  Node& separator = node.AddChild("SeparatorRoot", Stretch());
  parts.BindInstance(separator).WithId(kBubbleSeparatorRoot);
  parts
      .BindInstance(
          Decoration(separator, "SeparatorLeft", {1, theme::kMist}, Region({0, 0.5f}, {0.3f, 0.5f}, {0, -1, 0, -1}))
              .GetNode())
      .WithId(kBubbleSeparatorLeft);
  parts
      .BindInstance(
          Decoration(separator, "SeparatorRight", {1, theme::kMist}, Region({0.7f, 0.5f}, {1, 0.5f}, {0, -1, 0, -1}))
              .GetNode())
      .WithId(kBubbleSeparatorRight);
  Text& mark = Label(separator, "SeparatorText", "", theme::kCaption, Region({0.3f, 0}, {0.7f, 1}));
  mark.SetRich(false);
  parts.BindInstance(mark).WithId(kBubbleSeparatorText);

  auto& view = node.Add<ChatBubbleExposer>();
  view.RectTransform = node;
  return view;
}

// Brings a view back to a blank state in which Refresh can show either kind. It leaves Index and
// the texts' words as they are, so a cleared view may still hold the index of its last item.
void ChatBubbleMemoryPool::MakeChatbubbleInvisibleAndInactive(lists::IPopable& item) {
  auto* view = dynamic_cast<ChatBubbleExposer*>(&item);
  if (!view) return;
  view->Background->SetColor(kHidden);
  for (Text* text : {&*view->MessageText, &*view->NameText, &*view->DateText}) text->SetColor(kHidden);
  for (Node* node : {&*view->LeftArrow, &*view->RightArrow, &view->AvatarRoot(), &view->RoleImage->GetNode(),
                     &*view->SeparatorLeft, &*view->SeparatorRight, &view->SeparatorText->GetNode()}) {
    node->SetActive(false);
  }
  view->SetIsOnline(false);
  view->RectTransform->SetExtraSize({0, kResetHeight});
  view->IsFirst = view->IsLast = false;
}

// Wires the streams to the items and the views. Each batch is paired with the latest push flag at
// the moment it arrives; that stream starts with true, so the first batch has a flag to go with.
void RefreshChatMessageGraphicalItemController::InitializeController() {
  // A history comes as a few batches, each refilling the list once.
  chat::BatchesFrom(*messages_, Seconds(0.02))
      .WithLatestFrom(*mustPush_,
                      [](const std::vector<chat::ChatMessage>& batch, bool push) { return std::pair{batch, push}; })
      .Subscribe(*this, [this](const std::pair<std::vector<chat::ChatMessage>, bool>& batch) {
        AddElement(batch.first, batch.second);
      });
  separators_->Subscribe(*this, [this](int64_t seen) {
    if (const std::optional<int> changed = PlaceNewMessageSeparator(items_, seen)) OnNext(*changed);
  });

  wantToRefresh_->Subscribe(*this, [this](const Ref<lists::IPopable>& item) {
    if (item) Refresh(*item);
  });
  WaitForFirstItem();
  // The items go first, so a Refresh set off by the reset finds no item and returns. The views in
  // seen_ stay, but ShownBubbles passes over them while their index lies outside the list.
  left_->Subscribe(*this, [this](Unit) {
    items_.clear();
    reset_->ResetList();
    WaitForFirstItem();
  });

  dico_->Subscribe(*this, [this](const ClubMembersDicoPtr& dico) {
    if (!dico) return;
    // Kept for bubbles that are filled later; the loop below deals with those already shown.
    for (const ClubMember& member : dico->members) members_[member.Uid] = {member.Uid, member.Role, 0};
    for (ChatBubbleExposer* view : ShownBubbles()) {
      // Without this test a cleared view with an old index would get its role icon and name colour
      // back.
      if (!view->AvatarRoot().IsActiveSelf()) continue;
      const auto sender = SenderOf(items_[view->Index].ChatMessage->SenderId);
      // A sender that is no number stays an unknown player, with no mark.
      if (!sender) continue;
      const ClubMember* member = nullptr;
      for (const ClubMember& each : dico->members) {
        if (sender && each.Uid == *sender) member = &each;
      }
      ShowRole(*view, member ? member->Role : Role::NotAMember);
    }
  });
  // Compares ids as text, since SenderId is a string and MemberId a number.
  roles_->Subscribe(*this, [this](const std::vector<ClubMemberUpdate>& updates) {
    for (const ClubMemberUpdate& update : updates) {
      members_[update.MemberId] = update;
      for (ChatBubbleExposer* view : ShownBubbles()) {
        if (view->AvatarRoot().IsActiveSelf() &&
            items_[view->Index].ChatMessage->SenderId == std::to_string(update.MemberId)) {
          ShowRole(*view, update.NewRole);
        }
      }
    }
  });
  onlineMembers_->Subscribe(*this, [this](const std::shared_ptr<const std::set<std::string>>& online) {
    // A null set is ignored and the last known one stays, so online_ can be dereferenced without a
    // check; it starts as an empty set.
    if (!online) return;
    online_ = online;
    const std::string me = std::to_string(OwnUserId());
    for (ChatBubbleExposer* view : ShownBubbles()) {
      const std::string& sender = items_[view->Index].ChatMessage->SenderId;
      if (sender != me) view->SetIsOnline(online_->contains(sender));
    }
  });
  received_->Subscribe(*this, [this](const users::UserInformationPtr& user) {
    if (!user || !user->InfoReceive) return;
    for (ChatBubbleExposer* view : ShownBubbles()) {
      // A transparent name means a cleared view; its text is left for the next Refresh to set.
      if (items_[view->Index].ChatMessage->SenderId == user->UId && view->NameText->GetColor().a > 0) {
        view->NameText->SetText(user->Name);
      }
    }
  });
  avatarsReceived_->Subscribe(*this, [this](const users::UserAvatarReceived& avatar) {
    if (!avatar.second) return;
    for (ChatBubbleExposer* view : ShownBubbles()) {
      if (items_[view->Index].ChatMessage->SenderId == avatar.first && view->AvatarRoot().IsActiveSelf()) {
        view->AvatarImage->SetAvatarInfo(*avatar.second);
      }
    }
  });
}

// Armed at the start and again after each reset, because Take(1) lets only one refresh through. A
// new Lifetime replaces that of the earlier wait.
void RefreshChatMessageGraphicalItemController::WaitForFirstItem() {
  // The list follows the scroll only after a first refresh: with items to show, one beyond them all.
  firstItem_ = std::make_unique<Lifetime>();
  wantToRefresh_->Take(1).Subscribe(*firstItem_, [this](const Ref<lists::IPopable>&) {
    if (!items_.empty()) OnNext(std::numeric_limits<int>::max());
  });
}

// `mustPush` false means that the player has scrolled away from the newest line. The shift counts
// day marks too: two lines that open one new day move the list by 3.
std::vector<chat::ChatMessage> RefreshChatMessageGraphicalItemController::AddElement(
    const std::vector<chat::ChatMessage>& list, bool mustPush) {
  if (list.empty()) return list;
  const int inserted = AddChatMessages(items_, list);
  // Scrolled up, the items in sight stay where they are; at the bottom, new lines push them up.
  if (!mustPush) translation_->SetTranslation(inserted);
  OnNext(0);
  return list;
}

// Views are added to seen_ by Refresh and are not taken out, so they must live as long as this
// controller. The index and type are tested on each call because the items may have changed since
// a view was filled; callers can then read ChatMessage without a check.
std::vector<ChatBubbleExposer*> RefreshChatMessageGraphicalItemController::ShownBubbles() const {
  std::vector<ChatBubbleExposer*> shown;
  for (ChatBubbleExposer* view : seen_) {
    if (view->Index >= 0 && view->Index < std::ssize(items_) && items_[view->Index].BubbleType == Type::ChatBubble) {
      shown.push_back(view);
    }
  }
  return shown;
}

// A plain member has a white name and no icon; other club roles have a white name and their icon;
// NotAMember has its icon and its own name colour. With no role known there is no icon, and the
// name takes the NotAMember colour.
void RefreshChatMessageGraphicalItemController::ShowRole(ChatBubbleExposer& view, std::optional<Role> role) {
  view.RoleImage->GetNode().SetActive(role && *role != Role::Member);
  view.RoleImage->SetSprite(role ? roleIcons_->GetRoleSprite(*role) : Sprite());
  view.NameText->SetColor(role && *role != Role::NotAMember ? kWhite : GetRoleColor(Role::NotAMember));
}

void RefreshChatMessageGraphicalItemController::Refresh(lists::IPopable& item) {
  auto* view = dynamic_cast<ChatBubbleExposer*>(&item);
  // Leaves the view as it is when its index has no item, for example after the list was emptied.
  if (!view || view->Index < 0 || view->Index >= std::ssize(items_)) return;
  seen_.insert(view);
  // A view may be filled again in place, with an item of another kind.
  ChatBubbleMemoryPool::MakeChatbubbleInvisibleAndInactive(*view);
  const ChatBubbleViewInformations& data = items_[view->Index];
  Node& node = *view->RectTransform;
  if (data.BubbleType != Type::ChatBubble) {
    for (Node* part : {&*view->SeparatorLeft, &*view->SeparatorRight, &view->SeparatorText->GetNode()}) {
      part->SetActive(true);
    }
    view->SeparatorText->SetColor(data.BubbleType == Type::NewMessageSeparator ? ui::theme::kGold : ui::theme::kMist);
    view->SeparatorText->SetText(
        data.BubbleType == Type::NewMessageSeparator
            ? Localize("MYCLUB_CHAT_SEPARATOR_NEW_MESSAGE")
            : TimeStampsConverter::GetLongDateFormatWithoutYearFromMiliseconds(data.BubbleTimeStamp));
    // Undoes the narrower band that a bubble may have left on this view; the background itself
    // stays transparent.
    SetHorizontalAnchors(view->Background->GetNode(), 0, 1);
    view->Background->GetNode().SetOffsets({{0, kGap}, {0, -kGap}});
    node.SetExtraSize({0, kSeparatorHeight});
  } else {
    const chat::ChatMessage& message = *data.ChatMessage;
    const bool own = message.SenderId == std::to_string(OwnUserId());
    const std::optional<int64_t> sender = SenderOf(message.SenderId);
    // Members are looked up by number, so a sender id that is no number finds no role.
    const auto member = sender ? members_.find(*sender) : members_.end();
    const std::optional<Role> role =
        member != members_.end() ? std::optional<Role>(member->second.NewRole) : std::nullopt;
    // Clearing made the background and the texts transparent, so their colours have to be set
    // again along with the content.
    view->Background->SetColor(kWhite);
    view->Background->SetFill(Gradient{own ? kOwnFill : kOtherFill, own ? kOwnFill : kOtherFill});
    view->MessageText->SetColor(kWhite);
    view->DateText->SetColor(kDateColor);
    view->NameText->SetColor(role && *role != Role::NotAMember ? kWhite : GetRoleColor(Role::NotAMember));
    view->AvatarRoot().SetActive(!own);
    // An own bubble takes the right 70 percent of the width, another's the left 70 percent. The
    // offsets below leave kTail free on the outer side for the tail.
    SetHorizontalAnchors(view->Background->GetNode(), own ? 0.3f : 0, own ? 1 : 0.7f);
    view->Background->GetNode().SetOffsets({{own ? 0 : kTail, kGap}, {own ? -kTail : 0, -kGap}});
    view->DateText->SetText(
        TimeStampsConverter::GetDateFormatFromMiliseconds(message.Timestamp, "MYCLUB_CHAT_ITEM_DATE"));
    view->MessageText->SetText(message.Content);
    view->RoleImage->GetNode().SetActive(role && *role != Role::Member);
    view->RoleImage->SetSprite(role ? roleIcons_->GetRoleSprite(*role) : Sprite());
    view->SetIsOnline(online_->contains(message.SenderId));
    // A sender id that is not a number is an unknown player: no request for it.
    std::string name = Localize("USER_UNKNOWN_NAME");
    if (sender) {
      const users::UserInformationPtr user = users_->GetUserInformation(message.SenderId);
      // The name known so far is shown meanwhile; the handler of received_ replaces it if the view
      // still shows this sender.
      if (!user->InfoReceive) requests_->SetChatBubbleUserInfoRequestStream(message.SenderId);
      name = user->Name;
      if (const users::AvatarSpriteInfoPtr avatar = avatars_->GetUserAvatarInfo(user->UId)) {
        view->AvatarImage->SetAvatarInfo(*avatar);
      }
    }
    view->NameText->SetText(name);
    view->RightArrow->SetActive(own);
    view->LeftArrow->SetActive(!own);

    // The words under the name, beside the avatar; the height follows them.
    const float left = own ? kPadding : kAvatar + kPadding;
    // Reads whether the role icon is active, so the icon must be set before this. The 28 is the
    // icon's width of 24 and a gap of 4.
    const float nameLeft = left + (view->RoleImage->GetNode().IsActiveSelf() ? 28 : 0);
    view->NameText->GetNode().SetOffsets({{nameLeft, -kPadding / 2 - 24}, {-kPadding, -kPadding / 2}});
    view->MessageText->GetNode().SetOffsets({{left, 26}, {-kPadding, -30}});
    view->RoleImage->GetNode().SetOffsets({{left, -kPadding / 2 - 24}, {left + 24, -kPadding / 2}});
    const float width = node.Parent() ? node.Parent()->LocalRect().Width() : 800;
    // Repeats the anchors and offsets set above, and has to change with them. For a width of 800,
    // another's text gets 560 - 12 - 60 - 12 = 476 and an own one 524.
    const float textWidth = width * 0.7f - kTail - left - kPadding;
    // Measures the text set above, so SetText must come first. The 60 makes room for the name, the
    // date and the margins; a text of 26 or less gives the smallest bubble, 86 high.
    node.SetExtraSize({0, std::max(26.f, view->MessageText->PreferredSize(textWidth).y) + 60});
  }
  // First means newest, at the bottom; a lone item is both first and last.
  view->IsFirst = view->Index == 0;
  view->IsLast = view->Index + 1 == std::ssize(items_);
}

// Binds the settings that the list reads, the controller that feeds it and the pool that makes its
// views, all in the list's own context.
void ChatMessageInfiniteRxListInstaller::InstallBindings(Container& list) {
  BindStream<InitialStartIndexPositionStream>(list);
  BindStream<MinElementSizeStream>(list, 70.f);
  BindStream<MustPushWhenItemAddedStream>(list);
  // At 0.95 a frame, about half of the speed is left after 14 frames.
  BindStream<InertiaValueStream>(list, 0.95f);
  BindController<RefreshChatMessageGraphicalItemController>(list);
  // The second function is the one that blanks views, the same that Refresh calls before each
  // fill.
  list.Bind<lists::PopablePool>(&ChatBubbleMemoryPool::Create,
                                &ChatBubbleMemoryPool::MakeChatbubbleInvisibleAndInactive, kInitialPoolSize);
  BindController<StickyNewsBubbleController>(list);
  BindController<StickyNewsButtonsVisibilityController>(list);
  BindController<StickyNewsSubmitSenderController>(list);
  BindController<StickyNewsDeleteSenderController>(list);
}

}  // namespace zedivi::clubs::chat_section
