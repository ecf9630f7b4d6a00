#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "clubs/chat/chat_streams.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/members/role_icons.h"
#include "clubs/my_club/contracts.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "foundation/streams/controller.h"
#include "lists/reactive/reactive_list.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/lobby_user_informations.h"
#include "users/users_information_service.h"

// The chat's list: its lines as bubbles, newest at the bottom, a mark above each day's first line and one above the
// first line that was unread when the chat opened. The journal's list takes the same settings.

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
/// The speed kept each frame after a release; it never changes.
class InertiaValueStream final : public AbstractBasicStream<float, lists::IInertiaValueStream> {
 public:
  explicit InertiaValueStream(float inertia) : inertia_(inertia) {}

 private:
  Observable<float> Describe() override { return rx::Return(inertia_); }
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

/// One item of the list: a line's bubble, or a mark across the list.
struct ChatBubbleViewInformations {
  enum class Type { ChatBubble = 0, DaySeparator = 1, NewMessageSeparator = 2 };
  /// None for the marks.
  std::optional<chat::ChatMessage> ChatMessage;
  Type BubbleType = Type::ChatBubble;
  /// A bubble's line's time; a day mark's, that of the line that opens the day; the new-messages mark's, the chat's
  /// last-seen time.
  int64_t BubbleTimeStamp = 0;
};
using ChatItems = std::vector<ChatBubbleViewInformations>;

/// Puts each line of the batch at index 0, the bottom, with a day mark above it when its local day differs from the
/// line below it; gives how many items went in.
int AddChatMessages(ChatItems& items, const std::vector<chat::ChatMessage>& batch);
/// Moves the new-messages mark above the oldest item newer than `seen`, or takes it away; gives the lowest index that
/// changed, if any.
std::optional<int> PlaceNewMessageSeparator(ChatItems& items, int64_t seen);

// The parts of a view, in the view's own context.
inline constexpr char kBubbleBackgroundImage[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/BackgroundImage";
inline constexpr char kBubbleAvatarImage[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/AvatarImage";
inline constexpr char kBubbleMessageText[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/MessageText";
inline constexpr char kBubbleNameText[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/NameText";
inline constexpr char kBubbleDateText[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/DateText";
inline constexpr char kBubbleRoleImage[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/RoleImage";
inline constexpr char kBubbleLeftArrow[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/LeftArrow";
inline constexpr char kBubbleRightArrow[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/RightArrow";
inline constexpr char kBubbleOnlineImage[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/OnlineImage";
inline constexpr char kBubbleOnlineTransform[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/OnlineTransform";
inline constexpr char kBubbleSeparatorRoot[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/SeparatorRoot";
inline constexpr char kBubbleSeparatorText[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/SeparatorText";
inline constexpr char kBubbleSeparatorLeft[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/SeparatorLeft";
inline constexpr char kBubbleSeparatorRight[] = "Lobby/Clubs/MyClub/Chat/ChatBubble/SeparatorRight";

/// An item's view: the bubble's parts, or the mark's.
class ChatBubbleExposer final : public Component, public lists::IPopable {
 public:
  /// The presence dot's holder is active.
  bool IsOnline() const { return onlineTransform->IsActiveSelf(); }
  void SetIsOnline(bool online) { onlineTransform->SetActive(online); }
  /// The avatar with its ring and presence dot: shown only on another member's bubble.
  Node& AvatarRoot() const { return *AvatarImage->GetNode().Parent(); }

  Inject<Shape> Background{kBubbleBackgroundImage};
  Inject<ui::UserAvatarExposer> AvatarImage{kBubbleAvatarImage};
  Inject<Text> MessageText{kBubbleMessageText}, NameText{kBubbleNameText}, DateText{kBubbleDateText};
  Inject<Image> RoleImage{kBubbleRoleImage};
  Inject<Node> LeftArrow{kBubbleLeftArrow}, RightArrow{kBubbleRightArrow};
  Inject<Node> SeparatorRoot{kBubbleSeparatorRoot};
  Inject<Text> SeparatorText{kBubbleSeparatorText};
  Inject<Node> SeparatorLeft{kBubbleSeparatorLeft}, SeparatorRight{kBubbleSeparatorRight};
  Inject<Node> online{kBubbleOnlineImage}, onlineTransform{kBubbleOnlineTransform};
};

/// The views that each of the club's two lists makes as it starts: enough to fill its window.
inline constexpr int kInitialPoolSize = 9;

/// Makes the chat's views, and clears each as it is made and given back.
struct ChatBubbleMemoryPool {
  static lists::IPopable& Create(Node& container);
  static void MakeChatbubbleInvisibleAndInactive(lists::IPopable& item);
};

/// Keeps the chat's items, fills the views that the list asks for, and keeps the shown bubbles in step with the
/// club: roles, presence, names and avatars. Leaving the club empties it.
class RefreshChatMessageGraphicalItemController final : public AbstractController,
                                                        public Subject<int>,
                                                        public Implements<lists::IRefreshFromIndexStream> {
 public:
  /// Puts the batch in; gives the batch back.
  std::vector<chat::ChatMessage> AddElement(const std::vector<chat::ChatMessage>& list, bool mustPush);
  void Refresh(lists::IPopable& item);

 private:
  void InitializeController() override;
  void WaitForFirstItem();
  /// The seen views that show a bubble now.
  std::vector<ChatBubbleExposer*> ShownBubbles() const;
  void ShowRole(ChatBubbleExposer& bubble, std::optional<Role> role);

  ChatItems items_;
  std::map<int64_t, ClubMemberUpdate> members_;
  std::set<ChatBubbleExposer*> seen_;
  std::shared_ptr<const std::set<std::string>> online_ = std::make_shared<std::set<std::string>>();
  std::unique_ptr<Lifetime> firstItem_;
  Inject<chat::IChatMessageStream> messages_;
  Inject<IInsertNewMessagesSeparatorStream> separators_;
  Inject<IChatBubbleUserInfoRequestSetter> requests_;
  Inject<IClubsMembersDicoStream> dico_;
  Inject<IClubsMembersRoleUpdatedStream> roles_;
  Inject<IRoleIconResolver> roleIcons_;
  Inject<IOnlineGroupMembersSetStream> onlineMembers_;
  Inject<INoMoreInClubNotificationStream> left_;
  Inject<users::IUsersInformationService> users_;
  Inject<users::IUsersAvatarService> avatars_;
  Inject<users::IUserInformationsReceivedLobbyStream> received_;
  Inject<users::IUserAvatarReceivedLobbyStream> avatarsReceived_;
  Inject<lists::IWantToRefreshGraphicalItemStream> wantToRefresh_;
  Inject<lists::IIndexTranslationSetter> translation_;
  Inject<lists::IResetListSetter> reset_;
  Inject<IMustPushWhenItemAddedStream> mustPush_;
};

/// The list's own bindings, in its context.
struct ChatMessageInfiniteRxListInstaller {
  static void InstallBindings(Container& list);
};

}  // namespace zedivi::clubs::chat_section
