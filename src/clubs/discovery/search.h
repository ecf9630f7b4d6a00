#pragma once

#include <optional>
#include <string>
#include <vector>

#include "animbind/clubs_main_animator.h"
#include "animbind/clubs_top_search_menu_animator.h"
#include "animbind/search_club_animator.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/discovery/club_information_contracts.h"
#include "clubs/discovery/search_requests.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/panel_streams.h"
#include "lists/infinite_scroll.h"
#include "lists/row_events.h"
#include "lists/simple_list.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"

// The search section: the rows of the clubs found, the selection, the notice of no result, the name field, the menu of
// kinds, the section's animator, and the answers to a join request made from a club found here.

namespace zedivi::clubs::discovery {

inline constexpr char kClubsSearchList[] = "Clubs/SearchClub/ClubsSearchExposer";
inline constexpr char kNoResult[] = "Clubs/SearchClub/NoResult";
inline constexpr char kClubNameInput[] = "Clubs/SearchClub/ClubNameInput";
inline constexpr char kClubNameInputPlaceholder[] = "Clubs/SearchClub/ClubNameInputPlaceholder";
inline constexpr char kSendJoinSuccessPopup[] = "SendJoinClubRequestSuccessPopupConfig";
inline constexpr char kSendJoinErrorPopup[] = "SendJoinClubRequestErrorPopupConfig";

/// One club found: its name, members, friends and points, and its coat of arms while the row is in sight.
class ClubsSearchExposer final : public Component, public lists::IExposeTransform {
 public:
  static constexpr char ClubSearchItemMembers[] = "CLUB_SEARCH_ITEM_MEMBERS";
  static constexpr char ClubSearchItemFriends[] = "CLUB_SEARCH_ITEM_FRIENDS";
  static constexpr char ClubSearchItemPoints[] = "CLUB_SEARCH_ITEM_POINTS";

  void SetClubsInfo(const SearchClubInformationResult& info);
  void SetCurrentSelected(int64_t id);
  void SetMaxMemberCount(int max);
  void SetFriendCountEnabled(bool enabled);
  void SetSearchType(SearchResultType kind);
  void ClickedHandler();

  /// Raised with the shown club's id when the row is tapped.
  Event<int64_t> ClubClicked;
  Ref<Image> imageCoatOfArm;
  Ref<Text> textName, textMembers, textFriends, textPoints;
  Ref<Node> friendsLine;
  Ref<Shape> imageBackground;
  Gradient colorNormal, colorSelected;

 private:
  void OnEnabled() override { RequestCoatOfArm(); }
  void OnDisabled() override { ReleaseCoatOfArm(); }
  void OnDestroyed() override { ReleaseCoatOfArm(); }
  void DrawTexts();
  void DrawBackground();
  void RequestCoatOfArm();
  void ReleaseCoatOfArm();

  int maxMemberCount_ = 0;
  bool friendCountEnabled_ = false;
  SearchResultType currentSearchType_ = SearchResultType::None;
  int64_t currentSelected_ = -1;
  std::optional<SearchClubInformationResult> currentInfo_;
  bool useCoa_ = false;
  Inject<ICoatOfArmImageLowRequestSetter> coatOfArmImageLowRequestSetter_;
  Inject<ICoatOfArmDecreaseClubMaterialLowUseSetter> coatOfArmDecreaseClubMaterialLowUseSetter_;
};

/// The views of the clubs found, which it moves from one end to the other as the list scrolls; the views made so far.
class ClubsSearchListScroll final : public lists::AInfiniteScrollScript<ClubsSearchExposer>,
                                    public lists::MadeRows<ClubsSearchExposer> {
 public:
  void SetIgnoreRepositionning(bool ignore) { ignoreRepositionning = ignore; }

  /// While true, the views stay where they are.
  bool ignoreRepositionning = false;

 protected:
  bool IgnoreRepositionningTest(int) const override { return ignoreRepositionning; }
};

/// The clubs of the result shown, each moved view given the club of its place by `SetClubsInfo`.
class ClubsSearchListManager final
    : public lists::SimpleInfiniteScrollListBase<ClubsSearchExposer, SearchClubInformationResult> {
 public:
  void SetClubsFounds(std::vector<SearchClubInformationResult> clubs) { PopulateData(std::move(clubs)); }

 protected:
  void SetExposerData(ClubsSearchExposer& exposer, const SearchClubInformationResult& club) override {
    exposer.SetClubsInfo(club);
  }
};
/// What the result's list raises on its rows: a row, the rows in sight, a row with its index.
using ClubsSearchExposerEvent = lists::RowEvent<ClubsSearchExposer>;
using ClubsSearchExposersEvent = lists::RowsEvent<ClubsSearchExposer>;
using ClubsSearchExposerIndexEvent = lists::RowIndexEvent<ClubsSearchExposer>;
/// The rows of the clubs found, bound under `kClubsSearchList`.
using IClubsSearchRows = lists::IListRows<ClubsSearchExposer>;

struct IClubSearchClickedStream : virtual IObservable<int64_t> {};
struct ISearchClubResultMyClubStream : virtual IObservable<std::optional<SearchClubInformationResult>> {};
struct ISearchClubsOpennedStream : virtual IObservable<Unit> {};
struct ISearchClubsClosedStream : virtual IObservable<Unit> {};
/// Nothing cancels a search by name yet: it never emits.
struct IWantToCancelSearchByNameStream : virtual IObservable<Unit> {};

/// The taps on every row, of those made and of those to come, merged once; the rows come with the clubs screen.
class ClubSearchClickedStream final : public AbstractBasicStream<int64_t, IClubSearchClickedStream> {
  Observable<int64_t> Describe() override;
  Inject<Late<IClubsSearchRows>> rows_{kClubsSearchList};
};

/// The tapped club in the latest result, if it holds it.
class SearchClubResultMyClubStream final
    : public AbstractBasicStream<std::optional<SearchClubInformationResult>, ISearchClubResultMyClubStream> {
  Observable<std::optional<SearchClubInformationResult>> Describe() override;
  Inject<ISearchClubResultStream> results_;
  Inject<IClubSearchClickedStream> clicks_;
};

class SearchClubsOpennedStream final : public AbstractBasicStream<Unit, ISearchClubsOpennedStream> {
  Observable<Unit> Describe() override {
    return LateStream<Unit>(
               *this,
               [](animbind::ClubsMainAnimatorDispatcher& main) {
                 return rx::Merge(main.OnSectionsSearchClubOpeningEnter.Observe(),
                                  main.OnSectionsSearchClubOpenedEnter.Observe());
               },
               *dispatcher_)
        .Share();
  }
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> dispatcher_;
};

class SearchClubsClosedStream final : public AbstractBasicStream<Unit, ISearchClubsClosedStream> {
  Observable<Unit> Describe() override {
    return LateStream<Unit>(
               *this,
               [](animbind::ClubsMainAnimatorDispatcher& main) {
                 return rx::Merge(main.OnSectionsSearchClubOpenedExit.Observe(),
                                  main.OnTopMenuMenuTopOpenedExit.Observe());
               },
               *dispatcher_)
        .Share();
  }
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> dispatcher_;
};

class WantToCancelSearchByNameStream final : public AbstractHotStream<Unit, IWantToCancelSearchByNameStream> {
  Observable<Unit> Describe() override { return cancels_.AsObservable(); }
  Subject<Unit> cancels_;
  Inject<Late<TextField>> field_{kClubNameInput};
};

class SearchClubAnimatorControllerController final : public AbstractController {
  void InitializeController() override;
  Inject<ISearchClubsOpennedStream> openings_;
  Inject<ISearchClubsClosedStream> closings_;
  Inject<Late<animbind::SearchClubAnimatorReceiver>> receiver_;
};

/// Fills the rows with each result shown; the notice shows when it found nothing. A failed search keeps the rows.
class SearchClubListController final : public AbstractController {
  void InitializeController() override;
  Inject<Late<ClubsSearchListManager>> list_;
  Inject<IShowSearchClubsResultStream> results_;
  Inject<Late<Node>> noResult_{kNoResult};
};

class SearchClubNameCharacterLimitController final : public AbstractController {
  void InitializeController() override;
  Inject<IMaxClubNameLengthCountStream> maxLength_;
  Inject<Late<TextField>> field_{kClubNameInput};
};

/// Marks the kind of the result shown, again each time the menu comes in sight.
class SearchClubMenuTopController final : public AbstractController {
  void InitializeController() override;
  Inject<Late<animbind::ClubsTopSearchMenuAnimatorReceiver>> receiver_;
  Inject<IShowSearchClubsResultStream> results_;
};

/// Empties the name field after each search by name, and takes the focus from it.
class SearchClubNameResetFieldController final : public AbstractController {
 public:
  Property<bool> IsEditing{false};

 private:
  void InitializeController() override;
  void Follow(TextField& field, Node& placeholder);
  Inject<IWantToSearchByNameStream> byName_;
  Inject<IWantToCancelSearchByNameStream> cancels_;
  Inject<Late<TextField>> field_{kClubNameInput};
  Inject<Late<Text>> placeholder_{kClubNameInputPlaceholder};
};

/// Gives the rows, also those made later, the clubs' limits and the kind of the result shown.
class SearchExposerController final : public AbstractController {
  void InitializeController() override;
  Inject<IMaxMemberCountStream> maxMembers_;
  Inject<IClubsConfigFriendCountEnabledStream> friendCountEnabled_;
  Inject<IShowSearchClubsResultStream> results_;
  Inject<Late<IClubsSearchRows>> rows_{kClubsSearchList};
};

/// A tap selects a club, a second tap on it clears the selection; closing the section clears it.
class SearchExposerSelectedController final : public AbstractController {
  void InitializeController() override;
  Inject<Late<IClubsSearchRows>> rows_{kClubsSearchList};
  Inject<IClubSearchClickedStream> clicks_;
  Inject<ISearchClubsClosedStream> closings_;
};

class SearchClubShowClubInformationController final : public AbstractController {
  void InitializeController() override;
  Inject<IClubSearchClickedStream> clicks_;
  Inject<IClubsInformationsRequestSetter> requests_;
};

/// Fetches the overview of each tapped club that the overview cache holds no valid entry for.
class SearchClubOverviewRequestController final : public AbstractController {
  void InitializeController() override;
  Task<> FetchOverview(int64_t clubId, CancellationToken token);
  Inject<IClubSearchClickedStream> clicks_;
  Inject<IClubsListOverviewStream> overviews_;
  Inject<IClubsInfoUpdater> clubsInfoUpdater_;
  Inject<IClubsOverviewSetter> overviewSetter_;
};

/// Each join answer as a popup.
class SearchClubJoinRequestAnswerController final : public AbstractController {
  void InitializeController() override;
  Inject<IClubJoinRequestAnswerStream> answers_;
  Inject<ui::PopupConfig> success_{kSendJoinSuccessPopup};
  Inject<ui::PopupConfig> error_{kSendJoinErrorPopup};
  Inject<ui::IPopupManager> popups_;
};

/// The message of the join error popup for a status.
std::string JoinErrorKey(SendJoinClubEnum status);

/// The search from the lobby's start, in the order in which it starts: its controllers, its requests and results, the
/// joining of a club found, and the section's streams; the section's views reach them once the clubs screen is built.
struct SearchClubInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs::discovery
