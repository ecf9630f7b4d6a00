/*
 * Decides when the clubs screen opens and closes, which section it shows, and what its tabs and
 * top menu display. Wishes to change section pass through while a section is fully open, then
 * merge with the club overview answers into one section stream that drives the animator and the
 * tabs. Since the screen is built late, controllers reach its widgets through Late holders, whose
 * uses wait for the build. The root node is activated before the opening animation and deactivated
 * after the closing one.
 */
#include "clubs/main_menu/main_menu.h"

#include "clubs/launch/launch.h"
#include "foundation/localization/localize.h"
#include "foundation/result/exception.h"
#include "foundation/streams/panel_streams.h"
#include "ui/icons.h"

namespace zedivi::clubs::main_menu {
namespace {

// Any status other than Success counts as having no club, failures included.
bool InAClub(const IGetMyClubOverviewAnswer& answer) { return answer.Status == MyClubOverviewAnswer::Success; }

}  // namespace

Observable<ClubsMainSection> WantToOpenMyClubStream::Describe() {
  return rx::Merge(chat_->MapTo(ClubsMainSection::Chat), editClub_->MapTo(ClubsMainSection::EditClub),
                   members_->MapTo(ClubsMainSection::Members), actions_->MapTo(ClubsMainSection::Actions));
}

Observable<bool> CanChangeSectionStream::Describe() {
  return LateStream<bool>(
      *this,
      [](animbind::ClubsMainAnimatorDispatcher& sections) {
        // True on entering a section's opened state and false on leaving it, so changes are
        // refused during transitions. Until the first of these events there is no value, and the
        // streams that switch on this one pass nothing.
        return rx::Merge(sections.OnSectionsLeaderboardOpenedEnter.Observe().MapTo(true),
                         sections.OnSectionsMyClubOpenedEnter.Observe().MapTo(true),
                         sections.OnSectionsSearchClubOpenedEnter.Observe().MapTo(true),
                         sections.OnSectionsLeaderboardOpenedExit.Observe().MapTo(false),
                         sections.OnSectionsMyClubOpenedExit.Observe().MapTo(false),
                         sections.OnSectionsSearchClubOpenedExit.Observe().MapTo(false));
      },
      *dispatcher_);
}

Observable<ClubsMainSection> SectionChangeStream::Describe() {
  // An overview answer is a section change of its own: Chat for a member, Search otherwise.
  // DistinctUntilChanged drops repeats, so a member's new answer while Chat is current reaches
  // nobody.
  return rx::Merge(myClub_->AsObservable(), overviews_->Map([](const IGetMyClubOverviewAnswer& answer) {
           return InAClub(answer) ? ClubsMainSection::Chat : ClubsMainSection::Search;
         }),
                   search_->MapTo(ClubsMainSection::Search), leaderboard_->MapTo(ClubsMainSection::Top))
      .DistinctUntilChanged();
}

Observable<std::pair<ClubsMainSection, bool>> SectionChangeAndInAClubClubStream::Describe() {
  // The starting Chat lets a pair out at the first overview, even if no section change has been
  // heard yet.
  return sections_->StartWith(ClubsMainSection::Chat)
      .CombineLatest(overviews_->Map(InAClub),
                     [](ClubsMainSection section, bool inAClub) { return std::pair{section, inAClub}; });
}

void MainSectionsController::InitializeController() {
  const Observable<Unit> enabled = LateStream<Unit>(
      *this, [](animbind::ClubsMainAnimatorReceiver& receiver) { return receiver.BecameEnabled(); }, *receiver_);
  // Combining with the enabling holds the section until the receiver is first enabled, then writes
  // the latest one again at each enabling. It also means that the holder is set when Get() is
  // called below.
  sections_->CombineLatest(enabled, [](ClubsMainSection section, Unit) { return section; })
      .Subscribe(*this, [this](ClubsMainSection section) {
        animbind::ClubsMainAnimatorReceiver& receiver = *receiver_->Get();
        // The animator knows three items where the enum has six sections: the four of the player's
        // own club share item 0.
        switch (section) {
          case ClubsMainSection::Chat:
          case ClubsMainSection::EditClub:
          case ClubsMainSection::Members:
          case ClubsMainSection::Actions: return receiver.MenuItemSet(0);
          case ClubsMainSection::Search: return receiver.MenuItemSet(1);
          case ClubsMainSection::Top: return receiver.MenuItemSet(2);
        }
        throw ArgumentOutOfRangeException("section");
      });
}

void SectionTabs::Select(ClubsMainSection section) {
  for (int index = 0; index < std::ssize(tabs); ++index) {
    // The enum's value is the tab's index, so the tabs must be stored in the order of
    // ClubsMainSection.
    const bool selected = index == static_cast<int>(section);
    tabs[index].button->SetSelected(selected);
    // Taken from the label after SetSelected, so that the icon follows the colour the label has in
    // its new state.
    tabs[index].icon->SetColor(tabs[index].button->label->GetColor());
  }
}

void ArrowMenuController::InitializeController() {
  sections_->Subscribe(*this, [this](ClubsMainSection section) {
    // The marker goes by the section's own index, one position per tab, unlike the three items of
    // the animator.
    marker_->Use(*this, [section](ui::TriangleManager& marker) { marker.GoToPos(static_cast<int>(section)); });
    tabs_->Use(*this, [section](SectionTabs& tabs) { tabs.Select(section); });
  });
  overviews_->Subscribe(*this, [this](const IGetMyClubOverviewAnswer& answer) {
    const bool member = InAClub(answer);
    // The edit tab is left out because it stays useful without a club; only its word and icon
    // change below.
    for (Late<ui::IBaseButton>* button : {&*chat_, &*members_, &*actions_}) {
      button->Use(*this, [member](ui::IBaseButton& built) { built.SetActive(member); });
    }
    // Without a club, the edit tab creates one.
    tabs_->Use(*this, [member](SectionTabs& tabs) {
      const SectionTabs::Tab& edit = tabs.tabs.at(static_cast<size_t>(ClubsMainSection::EditClub));
      edit.button->label->SetText(Localize(member ? "CLUB_MYCLUB_TAB_EDIT" : "CLUB_TAB_CREATE"));
      edit.icon->SetText(member ? ui::icons::kEdit : ui::icons::kAdd);
    });
  });
}

void TopMenuTitleAndIconController::InitializeController() {
  overviews_->Subscribe(*this, [this](const IGetMyClubOverviewAnswer& answer) {
    const bool member = InAClub(answer);
    noClub_->Use(*this, [member](Node& noClub) { noClub.SetActive(!member); });
    blasonAndName_->Use(*this, [member](Node& blasonAndName) { blasonAndName.SetActive(member); });
    // Without a club, the name and score keep their last text.
    if (!member) return;
    // Name and score are captured by value: the use may run when the screen is built, after the
    // answer's reference has ended.
    title_->Use(*this, [name = answer.Name](Text& title) { title.SetText(name); });
    score_->Use(*this, [score = answer.Score](Text& text) {
      text.SetText(Localize("CLUB_MYCLUB_OVERVIEW_SCORE", {{"%SCORE%", LocalizeNumber(static_cast<double>(score))}}));
    });
  });
}

Observable<Unit> WantToOpenClubsCanvasStream::Describe() {
  // The panel's own node carries its full-size panel script, which tells each time it is put away.
  const Observable<Unit> launchDisabled = LateStream<Unit>(
      *this, [](Node& panel) { return panel.Get<ui::FullscreenPopupScript>()->BecameDisabled(); }, *launchPanel_);
  // While locked, nothing passes. On unlocking, wishes pass, along with the next time the launch
  // panel is put away; First() keeps its later closings from opening the clubs again.
  return unlocked_
      ->SwitchMap([this, launchDisabled](bool unlocked) {
        if (!unlocked) return rx::Empty<Unit>();
        return goToClubs_->AsObservable().Merge(launchDisabled.First());
      })
      .Do([this](Unit) { screen_->panel.Built(); });
}

Observable<Unit> WantToCloseClubsCanvasStream::Describe() {
  return rx::Merge(std::vector<Observable<Unit>>{
      LateStream<Unit>(
          *this,
          [](ui::IBaseButton& close, ui::FullscreenPopupScript& fullscreen) {
            // Both views are needed before either can be heard, so these two ways of closing start
            // once the screen is built.
            return close.OnClickAsObservable().Merge(fullscreen.onCloseFullscreenPopup.Observe());
          },
          *close_, *fullscreen_),
      buyBoosterChips_
          ->Filter([](const BuyBoosterAnswer& answer) { return answer.Status == BuyBoosterEnum::NotEnoughChips; })
          .AsUnit(),
      buyLicencePack_
          ->Filter(
              [](const BuyLicencePackAnswer& answer) { return answer.Status == BuyLicencePackEnum::NotEnoughChips; })
          .AsUnit(),
      createClub_->Filter([](CreateClubStatus status) { return status == CreateClubStatus::ErrorNotEnoughChips; })
          .AsUnit()});
}

void ClubsRootObjectController::InitializeController() {
  // The wish to open builds the screen before it reaches anyone: its views are there by then.
  open_->Filter([this](Unit) { return root_->IsSet() && !root_->Get()->IsActiveInHierarchy(); })
      .Subscribe(*this, [this] {
        root_->Get()->SetActive(true);
        receiver_->Get()->OpenedSet(true);
      });
  // OpenedSet(false) only starts the closing. The flag then blocks a second close while the
  // animation runs, and the root stays active until both exits below.
  close_->Filter([this](Unit) { return receiver_->IsSet() && receiver_->Get()->OpenedGet(); }).Subscribe(*this, [this] {
    receiver_->Get()->OpenedSet(false);
  });
  LateStream<Unit>(
      *this,
      [](animbind::ClubsMainAnimatorDispatcher& closing) {
        // Zip waits for one exit of each, in either order: if the top menu finishes first, its
        // exit is held until the sections are hidden. The exits must come in pairs, as a surplus
        // one would be matched with the next closing.
        return closing.OnTopMenuMenuTopClosingExit.Observe().Zip(closing.OnSectionsAllHiddenTransitionExit.Observe(),
                                                                 [](Unit, Unit) { return Unit(); });
      },
      *dispatcher_)
      .Subscribe(*this, [this] { root_->Get()->SetActive(false); });
}

}  // namespace zedivi::clubs::main_menu
