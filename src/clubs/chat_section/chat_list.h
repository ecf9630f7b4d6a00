#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "clubs/chat/chat_streams.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/my_club/contracts.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "foundation/streams/controller.h"
#include "lists/reactive/reactive_list.h"
#include "users/users_information_service.h"

// The chat's list: its lines as bubbles, newest at the bottom, a mark above each day's first line and one above the
// first line that was unread when the chat opened.

namespace zedivi::clubs::chat_section {

// The settings of the club's two lists.

/// A list that is filled again starts at its newest item.
class InitialStartIndexPositionStream final : public AbstractBasicStream<int, lists::IInitialStartIndexPositionStream> {
  Observable<int> Describe() override { return Observable<int>().StartWith(0); }
};
class MinElementSizeStream final : public AbstractBasicStream<float, lists::IMinElementSizeStream> {
 public:
  explicit MinElementSizeStream(float size) : size_(size) {}

 private:
  Observable<float> Describe() override { return Observable<float>().StartWith(size_); }
  float size_;
};
class InertiaValueStream final : public AbstractBasicStream<float, lists::IInertiaValueStream> {
 public:
  explicit InertiaValueStream(float inertia) : inertia_(inertia) {}

 private:
  Observable<float> Describe() override { return Observable<float>().StartWith(inertia_); }
  float inertia_;
};

/// Whether new items should push the shown ones: at first, after each refill, and while the newest lies at the list's
/// start; not once the player has scrolled away from it.
struct IMustPushWhenItemAddedStream : virtual IObservable<bool> {};
class MustPushWhenItemAddedStream final : public AbstractBasicStream<bool, IMustPushWhenItemAddedStream> {
  Observable<bool> Describe() override {
    return firstElementIsAtLimit_->Merge(populated_->MapTo(true)).StartWith(true);
  }
  Inject<lists::IFirstElementIsAtLimitStream> firstElementIsAtLimit_;
  Inject<lists::IElementsPopulatedAndRefilledStream> populated_;
};

/// One row of the list, in the order shown from the bottom up.
struct ChatRow {
  enum class Kind { Message, Day, NewMessages };
  Kind kind = Kind::Message;
  chat::ChatMessage message;
};

/// The rows for these lines, in arrival order, the newest first; the new-messages mark sits above the oldest line after
/// `separator`, and a day mark above the first line of each local day.
std::vector<ChatRow> ChatRows(const std::vector<chat::ChatMessage>& lines, std::optional<int64_t> separator);

/// A row's view: a bubble, or a mark across the list.
struct ChatBubble final : Component, lists::IPopable {
  Ref<Shape> bubble;
  Ref<Text> name, content, date, mark;
  Ref<Node> lineLeft, lineRight;
};

lists::IPopable& BuildChatBubble(Node& container);

/// Fills the bubbles from the chat's lines, and empties the list when the player leaves the club.
class ChatListController final : public AbstractController,
                                 public Subject<int>,
                                 public Implements<lists::IRefreshFromIndexStream> {
  void InitializeController() override;
  void Rebuild();
  void Fill(ChatBubble& row);

  std::vector<chat::ChatMessage> lines_;
  std::vector<ChatRow> rows_;
  std::optional<int64_t> separator_;
  std::string me_;
  std::set<std::string> waiting_;
  bool pending_ = false, atBottom_ = true;
  Inject<chat::IChatMessageStream> messages_;
  Inject<IInsertNewMessagesSeparatorStream> separators_;
  Inject<chat::IAuthenticationResponseStream> authentication_;
  Inject<INoMoreInClubNotificationStream> left_;
  Inject<users::IUsersInformationService> users_;
  Inject<users::ISingleUserUpdatedStream> updated_;
  Inject<IChatBubbleUserInfoRequestSetter> requests_;
  Inject<lists::IWantToRefreshGraphicalItemStream> wantToRefresh_;
  Inject<lists::IPoppedFirstStream> poppedFirst_;
  Inject<lists::IDepoppedFirstStream> depoppedFirst_;
  Inject<lists::IIndexTranslationSetter> translation_;
  Inject<lists::IResetListSetter> reset_;
};

/// The list's own bindings, in its context.
void InstallChatList(Container& list);

}  // namespace zedivi::clubs::chat_section
