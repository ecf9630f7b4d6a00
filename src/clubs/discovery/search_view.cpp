#include "clubs/discovery/search_view.h"

#include "clubs/discovery/search.h"
#include "foundation/localization/localize.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/theme.h"

namespace zedivi::clubs::discovery {
namespace {

using namespace ui;

constexpr float kBarHeight = 72;
constexpr float kRowHeight = 88;
constexpr float kKindWidth = 220;

Node& BuildResultRow(Node& parent) {
  Node& row = Plate(parent, "Club", theme::kRowShape, TopBand(kRowHeight - 8)).GetNode();
  auto& exposer = row.Add<SearchClubResultExposer>();
  Decoration(row, "CoatOfArms", {theme::kPlateRadius, theme::kPanelFill, theme::kGoldEdge},
             MiddleLeft({12, 0}, {56, 64}));
  exposer.name = Label(row, "Name", "", theme::kName, Stretch({84, 8, 520, kRowHeight / 2}), TextAlign::Left);
  exposer.name->SetRich(false);
  exposer.points =
      Label(row, "Points", "", theme::kCaption, Stretch({84, kRowHeight / 2 - 4, 520, 8}), TextAlign::Left);
  Node& friends = Row(row, "Friends", MiddleRight({250, 0}, {170, 40}), theme::kSpaceSmall);
  Icon(friends, icons::kFriends, Centered({28, 28}), theme::kGold);
  exposer.friends = Label(friends, "Count", "", theme::kCaption, Centered({130, 36}), TextAlign::Left);
  exposer.friendsGroup = friends;
  Node& members = Row(row, "Members", MiddleRight({16, 0}, {220, 40}), theme::kSpaceSmall);
  Icon(members, icons::kPerson, Centered({28, 28}), theme::kMist);
  exposer.members = Label(members, "Count", "", theme::kSmallName, Centered({170, 36}), TextAlign::Left);
  return row;
}

lists::UpdateItemViewFromItemModelAsyncFunc<SearchClubResultExposer, SearchClubInformationResult, SearchRowConfig>
FillResultRow() {
  return [](int, Ref<SearchClubResultExposer> row, SearchClubInformationResult club, SearchRowConfig config,
            CancellationToken) -> Task<> {
    row->Show(club, config);
    co_return;
  };
}

}  // namespace

void BuildSearchSection(Node& section) {
  auto& script = section.Add<SearchClubSectionScript>();
  section.Context().BindInstance(script).WithId(kSearchSection);
  Node& bar = section.AddChild("Bar", TopBand(kBarHeight, 0, theme::kScreenMargin));
  script.nameField = BuildInputField(bar, "NameField", Localize("CLUB_SEARCH_NAME_PLACEHOLDER"),
                                     Stretch({0, 4, 2 * (kKindWidth + theme::kSpaceSmall), 4}), icons::kSearch);
  script.nameField->InputField().onSubmit.Connect(script, &SearchClubSectionScript::SearchByName);

  struct Kind {
    const char* name;
    const char* glyph;
    const char* key;
    float right;
    void (SearchClubSectionScript::*search)();
    Ref<Node> SearchClubSectionScript::* mark;
  };
  const Kind kKinds[] = {
      {"FriendsButton", icons::kFriends, "CLUB_SEARCH_KIND_FRIENDS", kKindWidth + theme::kSpaceSmall,
       &SearchClubSectionScript::SearchByFriends, &SearchClubSectionScript::friendsMark},
      {"NewClubsButton", icons::kAdd, "CLUB_SEARCH_KIND_NEW", 0, &SearchClubSectionScript::SearchByCreationDate,
       &SearchClubSectionScript::recentMark},
  };
  for (const Kind& kind : kKinds) {
    auto& button = TextButton(bar, kind.name, Localize(kind.key), ButtonLook::Secondary,
                              MiddleRight({kind.right, 0}, {kKindWidth, kBarHeight - 8}));
    AddLeadingIcon(button, kind.glyph);
    button.Clicked().Connect(script, kind.search);
    Node& mark = Decoration(button.GetNode(), "Mark", {3, theme::kGoldFill}, BottomBand(6)).GetNode();
    mark.SetActive(false);
    script.*kind.mark = mark;
  }

  Node& results = section.AddChild("Results", Stretch({theme::kScreenMargin, kBarHeight + theme::kSpaceSmall,
                                                       theme::kScreenMargin, theme::kScreenMargin}));
  lists::BindRows<SearchClubResultList>(results.AddContext(), FillResultRow(), BuildResultRow);
  auto& list = lists::AddListWindow(results, "List", Stretch()).Add<SearchClubResultList>();
  list.rowHeight = kRowHeight;
  list.emptyState = Label(results, "NoResult", Localize("Clubs/SearchClub/NoResult"), theme::kBody).GetNode();
  script.list = list;
}

}  // namespace zedivi::clubs::discovery
