#pragma once

#include <map>
#include <string>
#include <vector>

#include "clubs/club_services.h"
#include "clubs/config/config_streams.h"
#include "clubs/main_menu/sections.h"
#include "clubs/records/discovery.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "foundation/streams/controller.h"
#include "lists/item_async_list.h"
#include "ui/widgets/input_field.h"

// The search section of the clubs screen: the kinds of search, the name field and the clubs found.

namespace zedivi::clubs::discovery {

inline constexpr char kSearchSection[] = "Clubs/SearchClub";

/// A club name cut to `maxLength` characters, never inside a character's bytes.
std::string CutName(const std::string& name, int maxLength);

/// What a search result row shows besides the club.
struct SearchRowConfig {
  int maxMembers = 0;
  bool showFriends = false;
};

/// One club found: its name, its members against the maximum, its points and, for the friends' search, its friends.
class SearchClubResultExposer final : public Component {
 public:
  void Show(const SearchClubInformationResult& club, const SearchRowConfig& config);

  Ref<Text> name, members, points, friends;
  Ref<Node> friendsGroup;
};

class SearchClubResultList final : public lists::ItemAsyncList<SearchClubResultExposer, SearchClubInformationResult,
                                                               lists::NoConfig, SearchRowConfig> {
 public:
  SearchRowConfig rowConfig;

 private:
  void PrepareRepopulateListConfig(const lists::NoConfig&, const std::vector<SearchClubInformationResult>&) override {}
  void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
    StartUpdate(view.ItemIndex, *view.Exposer, rowConfig, token);
  }
};

/// The section's behaviour: the default search at its first showing, then the kind chosen, or a confirmed name.
class SearchClubSectionScript final : public Component {
 public:
  /// Whether the screen shows this section: the first showing, once the section is in sight, asks the default search.
  void SetShownAsSection(bool shown);
  void SearchByFriends();
  void SearchByCreationDate();
  void SearchByName(const std::string& typed);

  Ref<SearchClubResultList> list;
  Ref<ui::InputFieldManager> nameField;
  /// The kind menu's marks, one for each kind shown.
  Ref<Node> friendsMark, recentMark;
  /// From the clubs' configuration.
  int maxNameLength = 20;
  int maxMembers = 0;
  /// Seconds of game time within which a second search of the friends' or the new clubs asks nothing.
  int coolDown = 0;

 private:
  void OnEnabled() override { SearchAtFirstShowing(); }
  void SearchAtFirstShowing();
  Task<> Search(SearchResultType kind, std::string name);
  void ShowResult(const SearchClubResult& result);

  /// A search of that kind may be sent again.
  bool CooledDown(SearchResultType kind);

  std::map<SearchResultType, Seconds> lastSent_;
  bool searchedOnce_ = false;
  bool shownAsSection_ = false;
  bool searching_ = false;
  SearchResultType shown_ = SearchResultType::None;
  Inject<IGetDefaultSearchClubsService> defaultSearch_;
  Inject<ISearchClubByFriend> byFriend_;
  Inject<ISearchClubByCreationDate> byDate_;
  Inject<ISearchClubByName> byName_;
};

/// Gives the section the clubs' limits as the configuration brings them, also while the section is hidden, and tells it
/// when the screen turns to it.
class SearchClubConfigController final : public AbstractController {
  void InitializeController() override;
  Inject<SearchClubSectionScript> section_{kSearchSection};
  Inject<IMaxMemberCountStream> maxMembers_;
  Inject<IMaxClubNameLengthCountStream> maxNameLength_;
  Inject<IClubsSearchCoolDownStream> coolDown_;
  Inject<main_menu::ISectionChangeStream> sections_;
};

}  // namespace zedivi::clubs::discovery
