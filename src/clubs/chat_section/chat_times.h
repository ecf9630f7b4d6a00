#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animbind/clubs_main_animator.h"
#include "animbind/my_club_animator.h"
#include "clubs/chat/chat_streams.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/club_chat/unread_counts.h"
#include "clubs/config/config_streams.h"
#include "engine/canvas/text.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/widgets/input_field.h"
#include "users/lobby_user_requests.h"

// What the club chat knows of its lines below the list: their times, what the player has seen of them, the unread
// count and its badge, the place of the new-messages mark, and the texts that leave the input field.

namespace zedivi::clubs::chat_section {

inline constexpr char kNewChatMessagesRoot[] = "Clubs/MyClub/NewChatMessagesRoot";
inline constexpr char kNewChatMessagesCount[] = "Clubs/MyClub/NewChatMessagesCount";
inline constexpr char kMessageSubmitInputFieldManager[] = "Clubs/MyClub/Chat/MessageSubmitInputFieldManager";
inline constexpr char kStickyNewsSubmitInputFieldManager[] = "Clubs/MyClub/Chat/StickyNewsSubmitInputFieldManager";

/// Every chat line's time, in arrival order, repeats kept; the same growing list after each line.
using TimeList = std::shared_ptr<const std::vector<int64_t>>;

struct IChatAllTimesStream : virtual IObservable<TimeList> {};
/// The newest line's time while the chat section is open.
struct IChatLastTimeSeeStream : virtual IObservable<int64_t> {};
/// At each opening of the chat, the time after which lines were unread.
struct IInsertNewMessagesSeparatorStream : virtual IObservable<int64_t> {};
/// The users whose names and avatars the bubbles and the journal wait for.
using IChatBubbleUserInfoRequestStream = users::IChatBubbleUserInfoRequestStream;
struct IChatBubbleUserInfoRequestSetter {
  virtual ~IChatBubbleUserInfoRequestSetter() = default;
  virtual void SetChatBubbleUserInfoRequestStream(const std::string& uid) = 0;
};

class ChatAllTimesStream final : public AbstractReplayLastStream<TimeList, IChatAllTimesStream> {
  Observable<TimeList> Describe() override;
  Inject<chat::IChatMessageStream> messages_;
  std::shared_ptr<std::vector<int64_t>> times_ = std::make_shared<std::vector<int64_t>>();
};

class ChatLastTimeSeeStream final : public AbstractHotStream<int64_t, IChatLastTimeSeeStream> {
  Observable<int64_t> Describe() override;
  Inject<IChatAllTimesStream> times_;
  Inject<Late<animbind::MyClubAnimatorDispatcher>> panel_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> screen_;
};

/// The latest of the stored marker and the newest seen time, whichever came last.
struct IChatReferenceTimeStream : virtual IObservable<int64_t> {};
class ChatReferenceTimeStream final : public AbstractReplayLastStream<int64_t, IChatReferenceTimeStream> {
  Observable<int64_t> Describe() override { return stored_->AsObservable().Merge(*seen_); }
  Inject<chat::ILastReadChatMessageTimestampStream> stored_;
  Inject<IChatLastTimeSeeStream> seen_;
};

/// The number of lines strictly after the reference; 0 first, to every subscriber.
int UnreadAfter(const std::vector<int64_t>& times, int64_t reference);

class ChatNbUnreadStream final : public AbstractBasicStream<int, IChatNbUnreadStream> {
  Observable<int> Describe() override;
  Inject<IChatAllTimesStream> times_;
  Inject<IChatReferenceTimeStream> reference_;
};

class InsertNewMessagesSeparatorStream final : public AbstractHotStream<int64_t, IInsertNewMessagesSeparatorStream> {
 public:
  /// Listens for the chat's openings once injected, before anything of the scene starts.
  void MyInitialize();

 private:
  Observable<int64_t> Describe() override;
  Inject<IChatReferenceTimeStream> reference_;
  Inject<Late<animbind::MyClubAnimatorDispatcher>> panel_;
  Observable<Unit> openings_;
};

class ChatBubbleUserInfoRequestStream final
    : public SubjectStream<std::string, IChatBubbleUserInfoRequestStream, IChatBubbleUserInfoRequestSetter> {
 public:
  void SetChatBubbleUserInfoRequestStream(const std::string& uid) override { OnNext(uid); }
};

/// The text as sent: its first `maximum` UTF-16 units, one fewer when the last would be half of a pair.
std::string CutToLength(std::string_view text, int maximum);

/// Each validated chat text, cut to the configuration's length; nothing before a length is known.
class ClientGroupMessageToSendStream final
    : public AbstractHotStream<std::string, chat::IClientGroupMessageToSendStream> {
  Observable<std::string> Describe() override;
  Inject<IMaximumChatMessageLengthReplayStream> maximum_;
  Inject<Late<ui::InputFieldManager>> field_{kMessageSubmitInputFieldManager};
};

/// Shows the unread count on the chat tab, and writes the read marker at each opening and while the chat is open.
class ClubsChatBadgeController final : public AbstractController {
  void InitializeController() override;
  Inject<IChatNbUnreadStream> unread_;
  Inject<IInsertNewMessagesSeparatorStream> separator_;
  Inject<IChatLastTimeSeeStream> seen_;
  Inject<chat::IUpdatePreferencesSetter> preferences_;
  Inject<Late<Node>> root_{kNewChatMessagesRoot};
  Inject<Late<Text>> count_{kNewChatMessagesCount};
};

/// Empties the chat and sticky fields after each edit, once every listener has had the edited text.
class ClubChatInputFieldsController final : public AbstractController {
  void InitializeController() override;
  Inject<Late<ui::InputFieldManager>> message_{kMessageSubmitInputFieldManager};
  Inject<Late<ui::InputFieldManager>> sticky_{kStickyNewsSubmitInputFieldManager};
};

/// What the lobby's chat streams and controllers use of the clubs screen, which its build gives them: the tab's badge,
/// the message field and the sticky news' field.
void BindChatLateViews(Container& scene);

}  // namespace zedivi::clubs::chat_section
