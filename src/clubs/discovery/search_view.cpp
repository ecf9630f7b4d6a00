/*
 * Builds the club search section in code: the bar with the name field and the two kind buttons,
 * the list of results, the label for an empty result, the recruit button and the animators.
 * Nothing here sends a search. Each view is put into a Late slot of the context, under the id by
 * which streams such as WantToSearchByNameStream look for it, so a view left unset keeps its
 * stream silent. The bar and the other views are set while building, and the list alone waits for
 * the panel's start.
 */
#include "clubs/discovery/search_view.h"

#include <memory>

#include "animbind/clubs_top_search_menu_animator.h"
#include "animbind/search_club_animator.h"
#include "clubs/discovery/search.h"
#include "clubs/requests/requests_view.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/panel_streams.h"
#include "lists/list_view.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/theme.h"
#include "ui/widgets/tabs.h"

namespace zedivi::clubs::discovery {
namespace {

using namespace ui;

// Gives both the bar's height and, with a small space, the top inset of the results, so the list
// follows when the bar grows.
constexpr float kBarHeight = 72;
// The distance from one row to the next. The list takes it as an int, so a fraction would be cut
// off.
constexpr float kRowHeight = 88;
constexpr float kKindWidth = 240;

// Lays out one club's row in the slot and wires its exposer to the nodes. The texts start empty,
// and the exposer is what later code fills, so every reference has to be set before the row is
// handed on.
ClubsSearchExposer& BuildResultRow(Node& slot) {
  // The plate stops 8 short of the slot's lower edge, which leaves the gap between rows: 80 of the
  // 88 are painted.
  Shape& back = Plate(slot, "Club", theme::kRowShape, Stretch({0, 0, 0, 8}));
  Node& row = back.GetNode();
  auto& exposer = slot.Add<ClubsSearchExposer>();
  exposer.ExposedTransform = slot;
  exposer.imageBackground = back;
  exposer.colorNormal = theme::kPanelFill;
  exposer.colorSelected = theme::kRaisedFill;
  row.Add<HitArea>();
  row.Add<Button>().onClick.Connect(exposer, &ClubsSearchExposer::ClickedHandler);
  Node& shield = Decoration(row, "CoatOfArms", {theme::kPlateRadius, theme::kNight, theme::kGoldEdge},
                            MiddleLeft({12, 0}, {56, 64}))
                     .GetNode();
  exposer.imageCoatOfArm = shield.AddChild("Drawing", Stretch(3)).Add<Image>();
  exposer.textName = Label(row, "Name", "", theme::kName, Stretch({84, 8, 520, kRowHeight / 2}), TextAlign::Left);
  // The name is a club's own text, so markup in it is shown as plain characters.
  exposer.textName->SetRich(false);
  // In a plate 80 high the name spans 8 to 36 and the points 40 to 72, so the two lines never
  // touch.
  exposer.textPoints =
      Label(row, "Points", "", theme::kCaption, Stretch({84, kRowHeight / 2 - 4, 520, 8}), TextAlign::Left);
  // Placed from the right edge: the members take 16 to 236 and the friends 250 to 420, both within
  // the 520 that the name and points leave free.
  Node& friends = Row(row, "Friends", MiddleRight({250, 0}, {170, 40}), theme::kSpaceSmall);
  Icon(friends, icons::kFriends, Centered({28, 28}), theme::kGold);
  exposer.textFriends = Label(friends, "Count", "", theme::kCaption, Centered({130, 36}), TextAlign::Left);
  // The exposer gets the whole line, icon included, and not just the count.
  exposer.friendsLine = friends;
  Node& members = Row(row, "Members", MiddleRight({16, 0}, {220, 40}), theme::kSpaceSmall);
  Icon(members, icons::kPerson, Centered({28, 28}), theme::kMist);
  exposer.textMembers = Label(members, "Count", "", theme::kSmallName, Centered({170, 36}), TextAlign::Left);
  return exposer;
}

void BuildBar(Node& section) {
  Container& context = section.Context();
  Node& bar = section.AddChild("Bar", TopBand(kBarHeight, 0, theme::kScreenMargin));
  // The right inset is twice a button's width plus its space, which keeps the field clear of both
  // kind buttons. A third kind would need a larger factor.
  auto& field = BuildInputField(bar, "ClubNameInput", Localize("CLUB_SEARCH_NAME_PLACEHOLDER"),
                                Stretch({0, 4, 2 * (kKindWidth + theme::kSpaceSmall), 4}), icons::kSearch);
  // One field fills three slots: the manager that confirms names, the text field inside it and
  // that field's placeholder.
  context.Resolve<Late<InputFieldManager>>(kClubNameInputFieldManager).Set(field);
  context.Resolve<Late<TextField>>(kClubNameInput).Set(field.InputField());
  context.Resolve<Late<Text>>(kClubNameInputPlaceholder).Set(field.InputField().Placeholder());

  // What differs between the two buttons: `id` is the key of the Late slot, `key` the localized
  // text, and `right` the distance from the bar's right edge.
  struct Kind {
    const char* name;
    const char* id;
    const char* glyph;
    const char* key;
    float right;
  };
  const Kind kKinds[] = {
      {"FriendsClubButton", kFriendsClubButton, icons::kFriends, "CLUB_SEARCH_KIND_FRIENDS",
       kKindWidth + theme::kSpaceSmall},
      {"NewClubsButton", kNewClubsButton, icons::kAdd, "CLUB_SEARCH_KIND_NEW", 0},
  };
  // The two kinds read as a pair: one size for both words, the picture close to the edge to leave them room.
  auto& labelSize = bar.Add<SharedTextSize>();
  for (const Kind& kind : kKinds) {
    auto& button = TextButton(bar, kind.name, Localize(kind.key), ButtonLook::Secondary,
                              MiddleRight({kind.right, 0}, {kKindWidth, kBarHeight - 8}));
    AddLeadingIcon(button, kind.glyph).GetNode().SetPlacement(LeftBand(40, 12));
    button.label->GetNode().SetPlacement(Stretch({56, 0, 12, 0}));
    labelSize.Add(*button.label);
    // The id has to be the one its SearchButtonStream was declared with, since that is how clicks
    // reach the search streams.
    context.Resolve<Late<IBaseButton>>(kind.id).Set(button);
    // Built hidden, so neither kind looks chosen at first.
    Decoration(button.GetNode(), "Mark", {3, theme::kGoldFill}, BottomBand(6)).GetNode().SetActive(false);
  }
  auto menu = animbind::AddAnimator<animbind::ClubsTopSearchMenuAnimator>(bar);
  context.Resolve<Late<animbind::ClubsTopSearchMenuAnimatorReceiver>>().Set(*menu.receiver);
}

/// While the invitations button shows over the results' lower corner, the results end above it, so that it hides no
/// row's counts.
class RoomForTheRecruitButton final : public Component {
 public:
  // This component sits on the button's node but moves another one, the results, so the button's
  // own enabling and disabling drive the list's size.
  RoomForTheRecruitButton(Node& results, float room) : results_(results), room_(room) {}

 private:
  void OnEnabled() override { SetBottom(theme::kScreenMargin + room_); }
  void OnDisabled() override { SetBottom(theme::kScreenMargin); }
  void SetBottom(float bottom) {
    // Only the lower offset is replaced. The other three edges keep what the section's layout gave
    // them.
    Rect offsets = results_->Offsets();
    offsets.min.y = bottom;
    results_->SetOffsets(offsets);
  }

  Ref<Node> results_;
  float room_;
};

}  // namespace

void BuildSearchSection(Node& section) {
  Container& context = section.Context();
  BuildBar(section);
  Node& results = section.AddChild("Results", Stretch({theme::kScreenMargin, kBarHeight + theme::kSpaceSmall,
                                                       theme::kScreenMargin, theme::kScreenMargin}));
  // The views are made as the window needs them, and each is told to those that listen to the rows.
  auto made = std::make_shared<ClubsSearchListScroll*>(nullptr);
  // The callback needs the views that this same call returns, so it reaches them through a shared
  // pointer filled just afterwards. No row may be built before that, as the pointer is still null.
  // Sharing it keeps the pointer alive in the callback once this function has returned.
  const auto list = lists::AssembleList<ClubsSearchListScroll, ClubsSearchListManager>(
      results, "List", Stretch(), {.pitch = static_cast<int>(kRowHeight), .fitted = true},
      [made](Node& slot) -> ClubsSearchExposer& {
        // The row is complete before it is announced, so listeners find all its references set.
        ClubsSearchExposer& row = BuildResultRow(slot);
        (*made)->Made(row);
        return row;
      });
  *made = &list.views;
  Node& noResult = Label(results, "NoResult", Localize(kNoResult), theme::kBody).GetNode();
  noResult.SetActive(false);
  context.Resolve<Late<Node>>(kNoResult).Set(noResult);
  // The list is used once the screen's objects are all awake.
  auto& lateList = context.Resolve<Late<ClubsSearchListManager>>();
  auto& lateRows = context.Resolve<Late<IClubsSearchRows>>(kClubsSearchList);
  // The Late slots are resolved now and only filled at the start, so whoever waits on them begins
  // with the list no earlier than that.
  context.Resolve<PanelStart>().Then([&lateList, &lateRows, &models = list.models, &views = list.views] {
    lateList.Set(models);
    lateRows.Set(views);
  });
  BuildRecruitButton(
      section, BottomRight({theme::kScreenMargin + theme::kSpace, theme::kScreenMargin + theme::kSpace}, {300, 64}));
  // Found by node name, so the recruit button has to be built first. The room is the button's
  // height of 64, its extra space from the margin, and a small gap: the results then end just
  // above the button's top edge.
  section.Find("RecuitClubButton")->Add<RoomForTheRecruitButton>(results, 64 + theme::kSpace + theme::kSpaceSmall);

  auto animator = animbind::AddAnimator<animbind::SearchClubAnimator>(section);
  context.Resolve<Late<animbind::SearchClubAnimatorReceiver>>().Set(*animator.receiver);
  // WantToSearchDefaultStream listens to this dispatcher: the first time the animator leaves its
  // closed state, the default search is wished for.
  context.Resolve<Late<animbind::SearchClubAnimatorDispatcher>>().Set(*animator.events);
}

}  // namespace zedivi::clubs::discovery
