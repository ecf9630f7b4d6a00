/*
 * Asks the service for the club's overview after each event that may change it, and derives the
 * role, the counts, the right to edit, the coat of arms and the boosters from the answers. Chat
 * events and other answers correct some of these values between two overviews, and the next
 * overview sets them afresh. Boosters are first narrowed to those that concern the player, then
 * run out on local timers. Who is online does not come from the overview: chat events change one
 * shared set, and the full list is asked for again at an interval.
 */
#include "clubs/my_club/overview.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/text.h"
#include "engine/scene/node.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"

namespace zedivi::clubs {
namespace {

bool Succeeded(const IGetMyClubOverviewAnswer& answer) { return answer.Status == MyClubOverviewAnswer::Success; }

}  // namespace

// Text that is not a number gives 0 too. The id is parsed at each call, so the streams below read
// it once per event, before their loops, and still see a sign-in that came after they were built.
int OwnUserId() { return ParseInt(MainConfig().GetString(PersistentData::UidKey)).value_or(0); }

void GetMyClubOverviewRequestController::InitializeController() {
  // Answers to the player's own requests count only on success, as a refused one changed nothing;
  // the other events count each time. A successful quit or disband also comes through
  // noMoreInClub_, and the second request then cancels the first.
  std::vector<Observable<Unit>> triggers{
      initLobby_->AsUnit(),
      created_->Filter([](CreateClubStatus status) { return status == CreateClubStatus::Success; }).AsUnit(),
      edited_->Filter([](EditClubStatus status) { return status == EditClubStatus::Success; }).AsUnit(),
      disbanded_
          ->Filter([](const MembersActionsAnswerDeleteClub& answer) {
            return answer.Status == MembersActionsDeleteClubStatus::Success;
          })
          .AsUnit(),
      quit_
          ->Filter([](const MembersActionsAnswerQuitClub& answer) {
            return answer.Status == MembersActionsQuitClubStatus::Success;
          })
          .AsUnit(),
      noMoreInClub_->AsObservable(),
      joinAccepted_->AsUnit(),
      boosterPurchased_->AsUnit(),
      boosterCancelledByAdmin_->AsUnit(),
      boosterCancelled_->AsUnit(),
      recruitAccepted_->AsObservable(),
      privacySet_
          ->Filter([](const SetClubPrivateAnswer& answer) {
            return answer.Status == SetClubIsPrivateAnswerStatusCode::Success;
          })
          .AsUnit(),
  };
  rx::Merge(triggers).Subscribe(*this, [this] {
    // The running request holds the old token, so it has to be cancelled before the source is
    // replaced.
    CancelRequest();
    requestToken_.emplace(Token());
    RequestMyClubOverview(requestToken_->Token()).Forget(*this);
  });
}

void GetMyClubOverviewRequestController::CancelRequest() {
  if (!requestToken_) return;
  requestToken_->Cancel();
  requestToken_.reset();
}

Task<> GetMyClubOverviewRequestController::RequestMyClubOverview(CancellationToken token) {
  const Result<IGetMyClubOverviewAnswer> result = (co_await service_->GetMyClubOverview(token)).LogIfException();
  // An answer can arrive although its request has been replaced meanwhile; stopping here keeps an
  // older overview from being published after a newer one.
  if (token.IsCancellationRequested()) co_return;
  IGetMyClubOverviewAnswer answer;
  // A call that failed is logged and publishes nothing, so subscribers keep their last values. An
  // answer that reports an error in its status is published, and the success stream sifts it out.
  if (result.TryUnwrap(answer)) OnNext(answer);
}

Observable<IGetMyClubOverviewAnswer> MyClubOverviewSuccessStream::Describe() { return overviews_->Filter(Succeeded); }

// Takes the role of every answer, whatever its status, while the counts below read successful
// answers only.
Observable<Role> MyClubMyRoleStream::Describe() {
  const auto own = updates_->FlatMap([](const std::vector<ClubMemberUpdate>& updates) {
    std::vector<Role> roles;
    const int me = OwnUserId();
    for (const ClubMemberUpdate& update : updates) {
      // A batch can name many members. The player's own changes are passed on in their order, and
      // a batch without any emits nothing.
      if (update.MemberId == me) roles.push_back(update.NewRole);
    }
    return rx::From(roles);
  });
  return overviews_->Map([](const IGetMyClubOverviewAnswer& answer) { return answer.Role; }).Merge(own);
}

// The source that spoke last decides: an overview with 12 members followed by a list of 11 gives
// 11. An answer without a member list is skipped rather than counted as 0.
Observable<int> MyClubMemberCountStream::Describe() {
  return overviews_->Map([](const IGetMyClubOverviewAnswer& answer) { return answer.MemberCount; })
      .Merge(members_->Filter([](const MembersClubAnswer& answer) { return answer.HasMembers(); })
                 .Map([](const MembersClubAnswer& answer) { return static_cast<int>(answer.Members.value.size()); }));
}

// Each event becomes a step on the running count, so that changes and absolute values fold in one
// sequence, in order of arrival. An overview of 5, a purchase of 3 and a cancellation of 2 give 5,
// 8 and 6; leaving the club then gives 0.
Observable<int> MyClubLicenceCountStream::Describe() {
  using Step = Function<int(int)>;
  const auto add = [](int licences) { return Step([licences](int count) { return count + licences; }); };
  const auto set = [](int licences) { return Step([licences](int) { return licences; }); };
  return rx::Merge(
             purchased_->Map([add](const chat::ClubLicencePurchased& message) { return add(message.LicenceCount); }),
             cancelled_->Map([add](const chat::ClubLicenceCancelled& message) { return add(-message.LicenceCount); }),
             cancelledByAdmin_->Map(
                 [add](const chat::ClubLicenceCancelledByAdmin& message) { return add(-message.LicenceCount); }),
             noMoreInClub_->Map([set](Unit) { return set(0); }),
             overviews_->Map([set](const IGetMyClubOverviewAnswer& answer) { return set(answer.LicenceCount); }))
      .Scan(0, [](int count, const Step& step) { return step(count); });
}

Observable<bool> MyClubOverviewCanEditDescriptionStream::Describe() {
  return rx::Merge(
      overviews_->Map([](const IGetMyClubOverviewAnswer& answer) { return answer.CanEditDescription; }),
      edits_->Filter([](EditClubStatus status) { return status == EditClubStatus::ErrorDescriptionDesactivated; })
          .MapTo(false));
}

// Emits nothing until both the role and the right to edit have had a first value.
Observable<bool> CanEditClubStream::Describe() {
  return role_
      ->CombineLatest(*canEditDescription_,
                      [](Role role, bool editable) { return role == Role::President && editable; })
      .Share();
}

Observable<CoatOfArmPtr> MyClubCoatOfArmStream::Describe() {
  // The known list grows with every club that a ranking shows: the latest copy of it is not kept, only that it changed,
  // and the club is found by its id.
  ICoatOfArmAllCoatOfArmStream& known = *known_;
  // A coat that is not known yet comes back as null and is dropped; the next change of the known
  // list looks for it again.
  return overviews_
      ->CombineLatest(known.Map([](const KnownCoatOfArmListPtr&) { return true; }),
                      [&known](const IGetMyClubOverviewAnswer& answer, bool) { return known.FirstOf(answer.Id); })
      .Filter([](const CoatOfArmPtr& coat) { return coat != nullptr; });
}

void MyClubCoatOfArmController::InitializeController() {
  overviews_->Subscribe(*this, [this](const IGetMyClubOverviewAnswer& answer) {
    // Known at once, so that it is never fetched.
    receive_->SetCoatOfArm({MakeCoatOfArm(answer.Id, answer.CoatOfArm)});
    if (Image* image = image_->Get()) return Follow(*image, answer.Id);
    // Before the screen is built the image shows nothing: there is nothing to release.
    previousId_ = answer.Id;
  });
  image_->Use(*this, [this](Image& image) {
    // With -1 no overview has come yet, and the first answer starts the watch through Follow
    // instead.
    if (previousId_ != -1) Watch(image, previousId_);
  });
}

void MyClubCoatOfArmController::Follow(Image& image, int64_t id) {
  // Releases only what is in use: if the image is hidden, its watch already released the club when
  // it was disabled. With club 7 showing, an answer for club 9 releases 7 here, and the new watch
  // requests 9.
  if (previousId_ != -1 && previousId_ != id && image.IsActiveAndEnabled()) release_->SetDecreaseId(previousId_);
  previousId_ = id;
  Watch(image, id);
}

void MyClubCoatOfArmController::Watch(Image& image, int64_t id) {
  // A fresh watch of the image for each answer; the one it replaces releases nothing.
  watchLife_ = std::make_unique<Lifetime>();
  // An image that already shows will not report being enabled, so the watch starts with true
  // itself. A hidden one starts with nothing, since false would release a club that this watch
  // never requested.
  const Observable<bool> now = image.IsActiveAndEnabled() ? rx::Return(true) : rx::Empty<bool>();
  now.Concat(image.BecameEnabled().MapTo(true).Merge(image.BecameDisabled().MapTo(false)))
      .DistinctUntilChanged()
      .Subscribe(*watchLife_, [this, &image, id](bool shown) {
        if (shown) return request_->SetImageRequest({image, id});
        release_->SetDecreaseId(id);
      });
}

Observable<std::vector<BoosterPtr>> MyClubFilteredBoosterListStream::Describe() {
  return overviews_->Map([](const IGetMyClubOverviewAnswer& answer) {
    std::vector<BoosterPtr> kept;
    const int me = OwnUserId();
    for (const auto& booster : answer.Boosters) {
      // A collective booster concerns every member, any other only its owner.
      if (booster.Type() == Booster::Collective || booster.Uid() == me) {
        // The copy made here is shared by the streams below, and its pointer serves as the
        // booster's identity when an ended one is erased.
        kept.push_back(std::make_shared<IGetMyClubOverviewAnswer::Booster>(booster));
      }
    }
    return kept;
  });
}

// Counts the boosters of the latest overview; one that runs out stays counted until the next list.
Observable<int> MyClubBoosterCountStream::Describe() {
  return boosters_->Map([](const std::vector<BoosterPtr>& boosters) { return static_cast<int>(boosters.size()); });
}

Observable<float> MyClubBoosterCumulativeMultiplierStream::Describe() {
  // A new list drops the timers of the old one. Bonuses of 10 for 60 seconds and 20 for 120
  // seconds give a total of 30, then 20, then 0, each turned into a multiplier.
  return boosters_->SwitchMap([](const std::vector<BoosterPtr>& boosters) {
    int total = 0;
    std::vector<Observable<int>> endings;
    for (const BoosterPtr& booster : boosters) {
      total += booster->BonusPercentage();
      const int bonus = booster->BonusPercentage();
      // A remaining time below 0 is raised to 0, so that such a booster, though part of the first
      // total, is taken off by a timer that ends at once.
      endings.push_back(rx::Timer(Seconds(std::max(0, booster->RemainingSeconds()))).MapTo(bonus));
    }
    return rx::Merge(endings)
        .Scan(total, [](int left, int ended) { return left - ended; })
        .StartWith(total)
        .Map(BoosterHelper::MultiplierFromBonusPercentage);
  });
}

Observable<std::vector<BoosterPtr>> MyClubOverviewActiveBoostersStream::Describe() {
  return boosters_->SwitchMap([](const std::vector<BoosterPtr>& boosters) {
    std::vector<BoosterPtr> active;
    std::vector<Observable<BoosterPtr>> endings;
    const float now = static_cast<float>(RealTime().count());
    for (const BoosterPtr& booster : boosters) {
      if (!booster->IsActive()) continue;
      active.push_back(booster);
      // The remaining time was true at reception, so the time passed since is taken off: received
      // at 100 with 60 seconds left and read at 130, it has 100 - 130 + 60 = 30 left.
      const float left = booster->TimeReceived() - now + static_cast<float>(booster->RemainingSeconds());
      endings.push_back(rx::Timer(Seconds(std::max(0.f, left))).MapTo(booster));
    }
    // Each ending emits the list without that booster, down to an empty list after the last.
    // StartWith gives the full list first, which is the one emission when nothing is active.
    return rx::Merge(endings)
        .Scan(active,
              [](std::vector<BoosterPtr> left, const BoosterPtr& ended) {
                std::erase(left, ended);
                return left;
              })
        .StartWith(active);
  });
}

Observable<BoosterPtr> MyClubOverviewBoosterShortestTimeLeftStream::Describe() {
  return active_->Map([](const std::vector<BoosterPtr>& boosters) {
    // Stays null when no booster is active, and that null is emitted, so subscribers have to test
    // for it.
    BoosterPtr first;
    const int me = OwnUserId();
    for (const BoosterPtr& booster : boosters) {
      if (booster->Type() != Booster::Collective && booster->Uid() != me) continue;
      const auto key = [](const BoosterPtr& each) {
        return static_cast<float>(each->RemainingSeconds()) - each->TimeReceived();
      };
      if (!first || key(booster) < key(first)) first = booster;
    }
    return first;
  });
}

void BoosterCumulativeMultiplierVisibilityController::InitializeController() {
  // The two conditions are merged, not combined: the latest to speak decides. That lets the
  // multiplier hide the label when it falls to 0 or 1 as boosters run out, although the count has
  // not changed.
  count_->Map([](int count) { return count > 0; })
      .Merge(multiplier_->Map([](float multiplier) { return multiplier != 0 && multiplier != 1; }))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool shown) { label_->GetNode().SetActive(shown); });
}

void BoosterCumulativeMultiplierTextController::InitializeController() {
  multiplier_->Subscribe(*this, [this](float multiplier) {
    const std::string number = LocalizationManager::Instance().GetNumberStringFormat(multiplier, 1, true);
    label_->SetText(
        Localize("CLUB_MYCLUB_OVERVIEW_BOOSTER_CUMULATIVE_MULTIPLIER", {{"%CUMULATIVE_MULTIPLIER%", number}}));
  });
}

// Waits for both a history and the configuration, then asks at once and again after each interval.
// A new history or configuration restarts the timer; a cool-down of 0 gives an interval of 900
// seconds.
Observable<Unit> ClientGetOnlineGroupMembersStream::Describe() {
  return histories_
      ->CombineLatest(*config_,
                      [](const chat::GroupMessageHistory&, const ClubsConfig& config) {
                        // An interval that is not above 0 would ask without end.
                        return config.OnlineGroupMembersCoolDown > 0 ? config.OnlineGroupMembersCoolDown : 900;
                      })
      .SwitchMap([](int seconds) { return rx::Timer(Seconds(0), Seconds(seconds)).AsUnit(); })
      .Share();
}

Observable<std::vector<std::string>> ClientGetPrefencesStream::Describe() {
  return histories_
      ->Map([](const chat::GroupMessageHistory&) {
        return std::vector<std::string>{chat::kLastReadChatMessageTimestamp, chat::kLastDiaryChatMessageTimestamp};
      })
      .Share();
}

// Every emission points to the same set, so a subscriber that keeps the pointer sees later
// changes, and comparing two emissions by pointer shows no difference.
Observable<std::shared_ptr<const std::set<std::string>>> OnlineGroupMembersSetStream::Describe() {
  using Ids = std::set<std::string>;
  using Change = UpdateStringHashSetFunc;
  auto set = std::make_shared<Ids>();
  return rx::Merge(noMoreInClub_->Map([](Unit) {
           return Change([](Ids& ids) -> Ids& {
             ids.clear();
             return ids;
           });
         }),
                   online_->Map([](const chat::OnlineGroupMembers& online) {
                     // The full list replaces what the single events built up, which corrects any
                     // that were missed. The step holds its own copy of the ids.
                     return Change([members = online.OnlineMembers](Ids& ids) -> Ids& {
                       ids.clear();
                       ids.insert(members.begin(), members.end());
                       return ids;
                     });
                   }),
                   becameOnline_->Map([](const chat::GroupMemberBecomeOnline& online) {
                     return Change([id = online.MemberId](Ids& ids) -> Ids& {
                       // An id already present is not added twice, and erasing an absent one does
                       // nothing: after a list of two members, a repeated arrival of one still
                       // leaves 2.
                       ids.insert(id);
                       return ids;
                     });
                   }),
                   becameOffline_->Map([](const chat::GroupMemberBecomeOffline& offline) {
                     return Change([id = offline.MemberId](Ids& ids) -> Ids& {
                       ids.erase(id);
                       return ids;
                     });
                   }))
      .Map([set](const Change& change) {
        // The one set, changed in place by each event in turn.
        Ids& changed = change(*set);
        // Shares ownership with the set while pointing at what the step returned, so the set lives
        // as long as a subscriber holds it.
        return std::shared_ptr<const Ids>(set, &changed);
      })
      .Share();
}

Observable<int> OnlineGroupMembersCountStream::Describe() {
  // The size is read at each event, because the set itself goes on changing.
  return members_
      ->Map([](const std::shared_ptr<const std::set<std::string>>& ids) { return static_cast<int>(ids->size()); })
      .StartWith(0)
      .Share();
}

void OnlineMembersCountTextController::InitializeController() {
  count_->DistinctUntilChanged().Subscribe(*this, [this](int count) {
    // A count can come before the label exists; it is kept here and written by the callback below
    // once the label is built.
    latest_ = count;
    if (Text* label = label_->Get()) label->SetText(LocalizeNumber(count));
  });
  label_->Use(*this, [this](Text& label) { label.SetText(LocalizeNumber(latest_)); });
}

}  // namespace zedivi::clubs
