#pragma once

#include <memory>
#include <set>
#include <vector>

#include "clubs/chat/kind_streams.h"
#include "clubs/chat_section/chat_list.h"
#include "clubs/journal/diary_visitor.h"
#include "clubs/journal/journal_kinds.h"
#include "clubs/my_club/contracts.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/streams/controller.h"
#include "lists/reactive/reactive_list.h"
#include "ui/buttons/base_buttons.h"
#include "ui/widgets/user_avatar.h"
#include "users/lobby_user_informations.h"
#include "users/profile_requests.h"

// The journal's list: the club's events, the newest first, each drawn from its message whenever its view is filled.

namespace zedivi::clubs::journal {

inline constexpr char kDiaryAvatarImage[] = "Lobby/Clubs/MyClub/Diary/DiaryBubble/AvatarImage";
inline constexpr char kDiaryClassicImage[] = "Lobby/Clubs/MyClub/Diary/DiaryBubble/ClassicImage";
inline constexpr char kDiaryAvatarButton[] = "Lobby/Clubs/MyClub/Diary/DiaryBubble/AvatarButton";
inline constexpr char kDiaryMessageText[] = "Lobby/Clubs/MyClub/Diary/DiaryBubble/MessageText";
inline constexpr char kDiaryDateText[] = "Lobby/Clubs/MyClub/Diary/DiaryBubble/DateText";
inline constexpr char kDiaryTitleText[] = "Lobby/Clubs/MyClub/Diary/DiaryBubble/TitleText";
inline constexpr char kDiarySeparatorImage[] = "Lobby/Clubs/MyClub/Diary/DiaryBubble/SeparatorImage";

using Entry = std::shared_ptr<const chat::IInnerGroupMessageVisitable>;

/// Every journal entry, as it arrives.
struct IJournalEntryStream : virtual IObservable<Entry> {};
class JournalEntryStream final : public AbstractHotStream<Entry, IJournalEntryStream> {
  Observable<Entry> Describe() override;
  template <class Kind>
  using KindStream = Inject<chat::IKindStream<Kind>>;
  JournalKinds::Each<KindStream> kinds_;
};

/// The player's leaving the club, a frame later, as the journal empties.
struct IJournalEmptiedStream : virtual IObservable<Unit> {};
class JournalEmptiedStream final : public AbstractBasicStream<Unit, IJournalEmptiedStream> {
  Observable<Unit> Describe() override { return left_->DelayFrames(1); }
  Inject<INoMoreInClubNotificationStream> left_;
};

/// An entry's view; its parts come from its own context.
class DiaryBubbleExposer final : public Component, public lists::IPopable {
 public:
  bool AvatarInteractable() const;
  void SetAvatarInteractable(bool interactable);
  /// Opens the profile of the entry's player, when it names one.
  void OnAvatarClicked();
  /// The player whose profile the avatar opens.
  std::string Uid;

  Inject<Text> MessageText{kDiaryMessageText}, TitleText{kDiaryTitleText}, Date{kDiaryDateText};
  Inject<ui::UserAvatarExposer> AvatarImage{kDiaryAvatarImage};
  /// Holds the avatar: showing it shows the avatar.
  Inject<Node> AvatarButton{kDiaryAvatarButton};
  Inject<Image> ClassicImage{kDiaryClassicImage};
  Inject<Node> SeparatorImage{kDiarySeparatorImage};

 private:
  void MyInitialize() override;
  Inject<users::IWantToShowPlayerProfileSetter> profile_;
};

/// Each view the first time that it is filled.
struct IDiaryBubbleExposerStream : virtual IObservable<Ref<DiaryBubbleExposer>> {};
struct IDiaryBubbleExposerSetter {
  virtual ~IDiaryBubbleExposerSetter() = default;
  virtual void SetNewBubbleExposer(DiaryBubbleExposer& bubble) = 0;
};
class DiaryBubbleExposerStream final
    : public SubjectStream<Ref<DiaryBubbleExposer>, IDiaryBubbleExposerStream, IDiaryBubbleExposerSetter> {
  void SetNewBubbleExposer(DiaryBubbleExposer& bubble) override { OnNext(bubble); }
};

/// A view of the journal's list, made under the list's container.
lists::IPopable& BuildDiaryBubble(Node& container);

/// The journal's views, each cleared as it is made and as it comes back.
class DiaryBubbleMemoryPool final : public lists::PopablePool {
 public:
  DiaryBubbleMemoryPool(Function<lists::IPopable&(Node& container)> itemTemplate, int initialSize)
      : PopablePool(std::move(itemTemplate), {}, initialSize) {}

  static void MakeChatbubbleInvisibleAndInactive(lists::IPopable& item);

 protected:
  void OnCreated(lists::IPopable& item) override { MakeChatbubbleInvisibleAndInactive(item); }
  void OnDespawned(lists::IPopable& item) override { MakeChatbubbleInvisibleAndInactive(item); }
};

/// Keeps the entries, fills the views, redraws them as names and pictures arrive, and empties the journal when the
/// player leaves the club.
class RefreshDiaryMessageGraphicalItemController final : public AbstractController,
                                                         public Implements<lists::IRefreshFromIndexStream> {
 public:
  rx_detail::Source Untyped() const override { return refreshFromIndexSubject_.Untyped(); }

  /// Inserts the batch before the entries, the batch's last first; gives the batch back.
  std::vector<Entry> AddElement(const std::vector<Entry>& list, bool mustPush);
  void Refresh(lists::IPopable& item);

 private:
  void InitializeController() override;
  /// The next view asked for lets the list follow the scroll, when there is something to show.
  void WaitForFirstItem();
  bool Shown(const DiaryBubbleExposer& bubble) const;
  bool Names(const Entry& entry, const std::string& uid);

  /// The index from which the list redraws.
  Subject<int> refreshFromIndexSubject_;
  std::vector<Entry> messages_;
  std::set<DiaryBubbleExposer*> seenDiaryBubbleExposers_;
  std::unique_ptr<Lifetime> firstItem_;
  Inject<IJournalEntryStream> entries_;
  Inject<lists::IWantToRefreshGraphicalItemStream> wantToRefresh_;
  Inject<lists::IIndexTranslationSetter> translation_;
  Inject<lists::IResetListSetter> reset_;
  Inject<chat_section::IMustPushWhenItemAddedStream> mustPush_;
  Inject<IClubsMembersDicoStream> members_;
  Inject<users::IUserInformationsReceivedLobbyStream> users_;
  Inject<users::IUserAvatarReceivedLobbyStream> avatars_;
  Inject<INoMoreInClubNotificationStream> left_;
  Inject<IDiaryMessageVisitor> diaryMessageVisitor_;
  Inject<IDiaryBubbleExposerSetter> bubbles_;
  Inject<Node> empty_;
};

/// The list's own bindings, in its context, with the pictures of the boosters', the licences', the club's changes'
/// and the periods' entries.
struct DiaryInfiniteRxListInstaller {
  Sprite boosterDiarySprite;
  Sprite licenceDiarySprite;
  Sprite clubChangeDiarySprite;
  Sprite clubPeriodDiarySprite;
  /// What each new view is made from.
  Function<lists::IPopable&(Node& container)> itemTemplate = BuildDiaryBubble;
  /// The list's container, under which the views are made; taken from the list's context.
  Ref<Node> containerTransform;

  void InstallBindings(Container& list);
};

}  // namespace zedivi::clubs::journal
