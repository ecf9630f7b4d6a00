/*
 * Keeps the journal's entries newest first and fills the list's recycled views from them on
 * request. Messages of the journal's kinds are merged into one stream, arrive in batches and go to
 * the front of messages_, after which the list is told to redraw and asks for its views through
 * wantToRefresh_. Refresh then visits the entry at the view's index and copies the result into the
 * view. One visitor is shared by the drawing and the later name and avatar updates, so its fields
 * have to be read before the next visit.
 */
#include "clubs/journal/journal_list.h"

#include "clubs/chat/batches.h"
#include "engine/core/log.h"
#include "foundation/streams/bindings.h"
#include "ui/kit.h"
#include "ui/theme.h"
#include "users/profile_requests.h"

namespace zedivi::clubs::journal {
namespace {

using namespace ui;

// Used for the view's band, the cleared view and the list's minimum element size alike, so a
// change here reaches all three.
constexpr float kMinHeight = 70;
constexpr float kPicture = 64;
constexpr float kPadding = 12;
constexpr float kTitleHeight = 28;
constexpr Color kDateColor{0.5f, 0.5f, 0.5f, 1};
// Zero alpha is also a mark: the name updates skip a view whose message text has it, which is how
// a cleared view is told from a filled one.
constexpr Color kHidden{0, 0, 0, 0};

}  // namespace

bool DiaryBubbleExposer::AvatarInteractable() const { return AvatarButton->Get<Button>()->IsInteractable(); }

void DiaryBubbleExposer::SetAvatarInteractable(bool interactable) {
  AvatarButton->Get<Button>()->SetInteractable(interactable);
}

void DiaryBubbleExposer::MyInitialize() {
  AvatarButton->Get<Button>()->onClick.Connect(*this, [this] { OnAvatarClicked(); });
}

void DiaryBubbleExposer::OnAvatarClicked() {
  // Refresh copies the first user here on each filling, so the profile opened is that of the entry
  // now drawn; an entry without users leaves it empty and the click does nothing.
  if (!Uid.empty()) profile_->Show(Uid);
}

lists::IPopable& BuildDiaryBubble(Node& container) {
  Node& node = container.AddChild("DiaryBubble", BottomBand(kMinHeight));
  // Each view has a context of its own, so the same ids can be bound again for every bubble
  // without mixing their parts.
  Container& parts = node.AddContext();
  Node& avatar =
      Decoration(node, "AvatarButton", {kFullyRound, theme::kGoldFill}, TopLeft({0, kPadding}, {kPicture, kPicture}))
          .GetNode();
  parts.BindInstance(BuildUserAvatar(avatar, Stretch(3))).WithId(kDiaryAvatarImage);
  avatar.Add<HitArea>();
  avatar.Add<Button>();
  parts.BindInstance(avatar).WithId(kDiaryAvatarButton);
  // The picture takes the same square as the avatar; Refresh shows one and hides the other.
  parts
      .BindInstance(node.AddChild("ClassicImage", TopLeft({0, kPadding}, {kPicture, kPicture}))
                        .Add<Image>(Sprite(), ImageFit::Contain))
      .WithId(kDiaryClassicImage);
  // Texts start at 64 + 12 = 76, clear of the picture. The title ends 200 before the right edge,
  // which is the date's width, so the two do not overlap.
  const float left = kPicture + kPadding;
  Text& title = Label(node, "TitleText", "", theme::kName.In(kWhite), Region({0, 1}, {1, 1}), TextAlign::Left);
  title.GetNode().SetOffsets({{left, -kPadding / 2 - kTitleHeight}, {-200, -kPadding / 2}});
  Text& date =
      Label(node, "DateText", "", theme::kCaption, TopRight({0, kPadding / 2}, {200, kTitleHeight}), TextAlign::Right);
  // The top inset is 28 + 6 = 34, exactly where the title's band ends.
  Text& message = Label(node, "MessageText", "", theme::kBody,
                        Stretch({left, kTitleHeight + kPadding / 2, 0, kPadding}), TextAlign::Left);
  // Players' names show as they are typed.
  for (Text* text : {&title, &date, &message}) text->SetRich(false);
  parts.BindInstance(title).WithId(kDiaryTitleText);
  parts.BindInstance(date).WithId(kDiaryDateText);
  parts.BindInstance(message).WithId(kDiaryMessageText);
  parts.BindInstance(Decoration(node, "SeparatorImage", {1, theme::kMist}, BottomBand(1, 0, left / 2)).GetNode())
      .WithId(kDiarySeparatorImage);
  // Added last, once the parts that its injected fields look for by id are all bound.
  auto& bubble = node.Add<DiaryBubbleExposer>();
  bubble.RectTransform = node;
  return bubble;
}

// The texts are hidden by colour while the other parts are deactivated. The extra size goes back
// to the minimum so that a tall entry's height does not stay with the reused view. Index is not
// touched here, so the live updates test the text's alpha or the avatar's activity as well as the
// index.
void DiaryBubbleMemoryPool::MakeChatbubbleInvisibleAndInactive(lists::IPopable& item) {
  auto* bubble = dynamic_cast<DiaryBubbleExposer*>(&item);
  if (!bubble) return;
  for (Text* text : {&*bubble->MessageText, &*bubble->Date, &*bubble->TitleText}) text->SetColor(kHidden);
  bubble->AvatarButton->SetActive(false);
  bubble->ClassicImage->GetNode().SetActive(false);
  bubble->IsLast = bubble->IsFirst = false;
  bubble->SeparatorImage->SetActive(false);
  bubble->RectTransform->SetExtraSize({0, kMinHeight});
}

Observable<Entry> JournalEntryStream::Describe() {
  std::vector<Observable<Entry>> sources;
  std::apply(
      [&sources](auto&... streams) {
        (sources.push_back((*streams)
                               .Filter([](const auto& entry) { return IsJournalEntry(entry); })
                               .Map([](const auto& entry) -> Entry {
                                 // The entry is copied to the heap as its own kind: it outlives
                                 // the emission, and Accept still reaches the visitor's overload
                                 // for that kind.
                                 return std::make_shared<std::decay_t<decltype(entry)>>(entry);
                               })),
         ...);
      },
      kinds_);
  return rx::Merge(sources);
}

void RefreshDiaryMessageGraphicalItemController::InitializeController() {
  // A batch costs one translation and one redraw, however many entries it holds. The push flag is
  // read as the batch comes out, and it must have had a value by then, as WithLatestFrom drops
  // what comes earlier.
  chat::BatchesFrom(*entries_, Seconds(0.2))
      .WithLatestFrom(*mustPush_, [](const std::vector<Entry>& batch, bool push) { return std::pair{batch, push}; })
      .Subscribe(*this,
                 [this](const std::pair<std::vector<Entry>, bool>& batch) { AddElement(batch.first, batch.second); });

  // The first president found ends the search. A null list, or one without a president, leaves the
  // previous id in the visitor; the latter is also logged.
  members_->Subscribe(*this, [this](const ClubMembersDicoPtr& dico) {
    if (!dico) return;
    for (const ClubMember& member : dico->members) {
      if (member.Role == Role::President) {
        diaryMessageVisitor_->PresidentId = member.Uid;
        return;
      }
    }
    LogError("No president found in club in RefreshDiaryMessageGraphicalItemController");
  });

  wantToRefresh_->Subscribe(*this, [this](const Ref<lists::IPopable>& item) {
    if (item) Refresh(*item);
  });
  WaitForFirstItem();

  users_->Subscribe(*this, [this](const users::UserInformationPtr& user) {
    if (!user || !user->InfoReceive) return;
    for (DiaryBubbleExposer* bubble : seenDiaryBubbleExposers_) {
      // Shown comes first because the index is used on messages_ just below.
      if (!Shown(*bubble) || bubble->MessageText->GetColor().a <= 0) continue;
      // Names has just visited this entry again, so Message is this entry's text with the newly
      // arrived name. Another visit between the two calls would put a different entry's text in
      // the bubble.
      if (Names(messages_[bubble->Index], user->UId)) bubble->MessageText->SetText(diaryMessageVisitor_->Message);
    }
  });
  avatars_->Subscribe(*this, [this](const users::UserAvatarReceived& avatar) {
    for (DiaryBubbleExposer* bubble : seenDiaryBubbleExposers_) {
      // Views showing a fixed picture have their avatar button inactive and need no update.
      if (!Shown(*bubble) || !bubble->AvatarButton->IsActiveSelf()) continue;
      if (!Names(messages_[bubble->Index], avatar.first)) continue;
      // Always the entry's first user, whichever of the two this was.
      const IDiaryMessageVisitor& visit = *diaryMessageVisitor_;
      bubble->AvatarButton->SetActive(visit.IsUserAvatar);
      bubble->ClassicImage->GetNode().SetActive(!visit.IsUserAvatar);
      if (visit.IsUserAvatar && visit.Avatar) {
        bubble->AvatarImage->SetAvatarInfo(*visit.Avatar);
      } else {
        bubble->ClassicImage->SetSprite(visit.Sprite);
      }
    }
  });

  left_->Subscribe(*this, [this](Unit) { WaitForFirstItem(); });
  // The entries go a frame after the departure, as the times and JournalEmptiedStream do. They are
  // cleared before the reset, so a view asked for during it finds no entry and Refresh returns
  // early.
  left_->DelayFrames(1).Subscribe(*this, [this](Unit) {
    messages_.clear();
    empty_->SetActive(true);
    reset_->ResetList();
  });
}

void RefreshDiaryMessageGraphicalItemController::WaitForFirstItem() {
  // Replacing the lifetime ends the wait armed before, so at most one is pending.
  firstItem_ = std::make_unique<Lifetime>();
  wantToRefresh_->Take(1).Subscribe(*firstItem_, [this](const Ref<lists::IPopable>&) {
    // The largest int lies past every entry's index, so the signal points at no entry.
    if (!messages_.empty()) refreshFromIndexSubject_.OnNext(std::numeric_limits<int>::max());
  });
}

std::vector<Entry> RefreshDiaryMessageGraphicalItemController::AddElement(const std::vector<Entry>& list,
                                                                          bool mustPush) {
  if (list.empty()) return list;
  // With {x} kept, the batch {a, b} gives {b, a, x}: index 0 is the newest, and each older entry
  // moves up by the batch's size.
  for (const Entry& entry : list) messages_.insert(messages_.begin(), entry);
  empty_->SetActive(false);
  // Scrolled away from the newest, the entries in sight stay where they are.
  if (!mustPush) translation_->SetTranslation(static_cast<int>(list.size()));
  // Sent after the translation, so that the list redraws with the shifted indices; it starts from
  // 0 because every entry has moved.
  refreshFromIndexSubject_.OnNext(0);
  return list;
}

// Guards each use of Index on messages_: with three entries 0 to 2 pass, and with none nothing
// does.
bool RefreshDiaryMessageGraphicalItemController::Shown(const DiaryBubbleExposer& bubble) const {
  return bubble.Index >= 0 && bubble.Index < std::ssize(messages_);
}

// More than a test: it overwrites the shared visitor's result, which both callers then read. The
// uid should not be empty, since an entry naming fewer than two users has an empty Uid2 that would
// match.
bool RefreshDiaryMessageGraphicalItemController::Names(const Entry& entry, const std::string& uid) {
  entry->Accept(*diaryMessageVisitor_);
  return diaryMessageVisitor_->Uid == uid || diaryMessageVisitor_->Uid2 == uid;
}

void RefreshDiaryMessageGraphicalItemController::Refresh(lists::IPopable& item) {
  auto* bubble = dynamic_cast<DiaryBubbleExposer*>(&item);
  if (!bubble || !Shown(*bubble)) return;
  // The insertion succeeds only the first time, so a view is announced once although it is filled
  // many times.
  if (seenDiaryBubbleExposers_.insert(bubble).second) bubbles_->SetNewBubbleExposer(*bubble);
  bubble->MessageText->SetColor(kWhite);
  bubble->TitleText->SetColor(kWhite);
  bubble->Date->SetColor(kDateColor);

  messages_[bubble->Index]->Accept(*diaryMessageVisitor_);
  const IDiaryMessageVisitor& visit = *diaryMessageVisitor_;
  bubble->Uid = visit.Uid;
  bubble->AvatarButton->SetActive(visit.IsUserAvatar);
  bubble->ClassicImage->GetNode().SetActive(!visit.IsUserAvatar);
  bubble->SetAvatarInteractable(visit.AvatarInteractable);
  bubble->MessageText->SetText(visit.Message);
  bubble->TitleText->SetText(visit.Title);
  if (visit.IsUserAvatar) {
    if (visit.Avatar) bubble->AvatarImage->SetAvatarInfo(*visit.Avatar);
  } else {
    bubble->ClassicImage->SetSprite(visit.Sprite);
  }
  bubble->Date->SetText(visit.Date);
  // A lone entry is both first and last.
  bubble->IsFirst = bubble->Index == 0;
  bubble->IsLast = bubble->Index + 1 == std::ssize(messages_);
  bubble->SeparatorImage->SetActive(true);

  // The description's height, known at once, sets the bubble's.
  Node& node = *bubble->RectTransform;
  // A view without a parent is measured as if 800 wide, which leaves 800 - 64 - 12 = 724 for the
  // text.
  const float width = node.Parent() ? node.Parent()->LocalRect().Width() : 800;
  const float text = bubble->MessageText->PreferredSize(width - kPicture - kPadding).y;
  // The text was set above, as its preferred height depends on it. A height of 60 gives 60 + 28 +
  // 24 = 112; one of 40 gives 92, which the floor of 70 + 24 raises to 94.
  node.SetExtraSize({0, std::max(kMinHeight + 2 * kPadding, text + kTitleHeight + 2 * kPadding)});
}

void DiaryInfiniteRxListInstaller::InstallBindings(Container& list) {
  // Resolved first, because the pool's factory below copies it. The factory holds its own copies
  // of the container and the template, so it does not need this installer to live on.
  containerTransform = list.Resolve<Node>(lists::kContainerId);
  // These four ids are the ones by which DiaryMessageVisitor injects its pictures.
  list.Bind<Sprite>(boosterDiarySprite).WithId(kSpriteClubBooster);
  list.Bind<Sprite>(licenceDiarySprite).WithId(kSpriteClubLicence);
  list.Bind<Sprite>(clubChangeDiarySprite).WithId(kSpriteClubChange);
  list.Bind<Sprite>(clubPeriodDiarySprite).WithId(kSpriteClubPeriod);
  BindStream<chat_section::InitialStartIndexPositionStream>(list);
  BindStream<chat_section::MinElementSizeStream>(list, kMinHeight);
  BindStream<chat_section::MustPushWhenItemAddedStream>(list);
  BindStream<chat_section::InertiaValueStream>(list, 0.95f);
  BindController<RefreshDiaryMessageGraphicalItemController>(list);
  BindStream<DiaryMessageVisitor>(list);
  list.Bind<DiaryBubbleMemoryPool>(
      [make = itemTemplate, container = containerTransform](Node&) -> lists::IPopable& { return make(*container); },
      chat_section::kInitialPoolSize);
}

}  // namespace zedivi::clubs::journal
