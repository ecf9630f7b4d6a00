#pragma once

#include <optional>
#include <string>

#include "animbind/search_club_animator.h"
#include "clubs/club_services.h"
#include "clubs/config/config_streams.h"
#include "clubs/records/discovery.h"
#include "engine/core/time.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/panel_streams.h"
#include "foundation/streams/streams.h"
#include "ui/buttons/base_buttons.h"
#include "ui/widgets/input_field.h"

// The club searches: the player's wishes of each kind, each kind under its own cool-down, the calls, and the results
// that the search section shows.

namespace zedivi::clubs::discovery {

inline constexpr char kNewClubsButton[] = "Clubs/SearchClub/NewClubsButton";
inline constexpr char kFriendsClubButton[] = "Clubs/SearchClub/FriendsClubButton";
inline constexpr char kClubNameInputFieldManager[] = "Clubs/SearchClub/ClubNameInputFieldManager";

/// A club name cut to `maxLength` characters, never inside a character's bytes.
std::string CutName(const std::string& name, int maxLength);

/// Whether a wish passes: the windows of `coolDown` follow one another from `start`, and only the first wish of each
/// passes. A cool-down of zero lets every wish pass.
class CoolDownWindows {
 public:
  CoolDownWindows(Seconds start, Seconds coolDown) : start_(start), coolDown_(coolDown) {}
  bool Pass(Seconds now);

 private:
  Seconds start_, coolDown_;
  std::optional<int64_t> lastWindow_;
};

/// The wishes that pass the windows of the latest cool-down; none before the first.
template <class T>
Observable<T> WithinCoolDown(const Observable<T>& wishes, const Observable<Seconds>& coolDowns) {
  return coolDowns.SwitchMap([wishes](Seconds coolDown) {
    auto windows = std::make_shared<CoolDownWindows>(GameTime(), coolDown);
    return wishes.Filter([windows](const T&) { return windows->Pass(GameTime()); });
  });
}

struct IWantToSearchByDateStream : virtual IObservable<Unit> {};
struct IWantToSearchByFriendStream : virtual IObservable<Unit> {};
struct IWantToSearchByNameStream : virtual IObservable<std::string> {};
struct IWantToSearchDefaultStream : virtual IObservable<Unit> {};
struct ISearchIntervalBetweenRequestStream : virtual IObservable<Seconds> {};
/// Each search sent.
struct ISearchWebRequestSend : virtual IObservable<Unit> {};
struct ISearchWebRequestSendSetter {
  virtual ~ISearchWebRequestSendSetter() = default;
  virtual void SetNewSearchWebRequest() = 0;
};
/// Each answer; none after a failed search.
struct ISearchClubResultStream : virtual IObservable<std::optional<SearchClubResult>> {};
struct ISearchClubResultSetter {
  virtual ~ISearchClubResultSetter() = default;
  virtual void SetSearchClubResult(std::optional<SearchClubResult> result) = 0;
};
/// The answers that the section shows.
struct IShowSearchClubsResultStream : virtual IObservable<std::optional<SearchClubResult>> {};

/// The section's views reach the lobby's streams once the clubs screen is built.
template <class Interface, const char* Id>
class SearchButtonStream final : public AbstractBasicStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return LateStream<Unit>(
               *this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *button_)
        .Share();
  }
  Inject<Late<ui::IBaseButton>> button_{Id};
};
using WantToSearchByDateStream = SearchButtonStream<IWantToSearchByDateStream, kNewClubsButton>;
using WantToSearchByFriendStream = SearchButtonStream<IWantToSearchByFriendStream, kFriendsClubButton>;

/// Each name confirmed in the field, cut to the clubs' longest name; an empty one is dropped.
class WantToSearchByNameStream final : public AbstractHotStream<std::string, IWantToSearchByNameStream> {
  Observable<std::string> Describe() override;
  Inject<Late<ui::InputFieldManager>> field_{kClubNameInputFieldManager};
  Inject<IMaximumClubNameLengthProperty> maximumClubNameLength_;
};

/// The section's first leaving of its closed state, once in the scene.
class WantToSearchDefaultStream final : public AbstractBasicStream<Unit, IWantToSearchDefaultStream> {
  Observable<Unit> Describe() override {
    return LateEvent(*this, *dispatcher_, &animbind::SearchClubAnimatorDispatcher::OnBaseLayerClosedExit)
        .First()
        .Share();
  }
  Inject<Late<animbind::SearchClubAnimatorDispatcher>> dispatcher_;
};

class SearchIntervalBetweenRequestStream final
    : public AbstractBasicStream<Seconds, ISearchIntervalBetweenRequestStream> {
  Observable<Seconds> Describe() override {
    return coolDowns_->Map([](int seconds) { return Seconds(seconds); }).Share();
  }
  Inject<IClubsSearchCoolDownStream> coolDowns_;
};

class SearchWebRequestSend final : public SubjectStream<Unit, ISearchWebRequestSend, ISearchWebRequestSendSetter> {
 public:
  void SetNewSearchWebRequest() override { OnNext(); }
};

class SearchClubResultStream final
    : public SubjectStream<std::optional<SearchClubResult>, ISearchClubResultStream, ISearchClubResultSetter> {
 public:
  void SetSearchClubResult(std::optional<SearchClubResult> result) override { OnNext(result); }
};

/// A result shows once its kind has been asked for; the default search's pair passes every later result.
class ShowSearchClubsResultStream final
    : public AbstractBasicStream<std::optional<SearchClubResult>, IShowSearchClubsResultStream> {
  Observable<std::optional<SearchClubResult>> Describe() override;
  Inject<IWantToSearchByDateStream> byDate_;
  Inject<IWantToSearchByFriendStream> byFriend_;
  Inject<IWantToSearchByNameStream> byName_;
  Inject<IWantToSearchDefaultStream> default_;
  Inject<ISearchClubResultStream> results_;
};

/// Sends the searches that the wishes and their cool-downs let through.
class SearchClubController final : public AbstractController {
 public:
  void ChooseRequestFromType(SearchResultType kind);

 private:
  void InitializeController() override;
  Task<> SearchClubTask(Task<Result<SearchClubResult>> call);

  Inject<IGetDefaultSearchClubsService> defaultSearch_;
  Inject<ISearchClubByFriend> byFriendService_;
  Inject<ISearchClubByCreationDate> byDateService_;
  Inject<ISearchClubByName> byNameService_;
  Inject<ISearchClubResultSetter> results_;
  Inject<IWantToSearchByDateStream> byDate_;
  Inject<IWantToSearchByFriendStream> byFriend_;
  Inject<IWantToSearchByNameStream> byName_;
  Inject<IWantToSearchDefaultStream> default_;
  Inject<ISearchIntervalBetweenRequestStream> intervals_;
  Inject<ISearchWebRequestSendSetter> sent_;
};

}  // namespace zedivi::clubs::discovery
