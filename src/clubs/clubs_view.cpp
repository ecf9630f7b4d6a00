/*
 * Builds the clubs screen and its launch panel, and links both to controllers that live in the
 * lobby from the start. InstallClubsScreen binds empty Late slots in the host's context and
 * registers two lazy panels; BuildScreen and BuildLaunch fill those slots when their panel is
 * built. Each object the lobby needs is therefore set through a slot, while objects used inside
 * the screen are bound in the screen's own context, some of them in both. BuildScreen makes all
 * views first and installs the screen's controllers afterwards, since those look the views up.
 */
#include "animbind/canvas_club_launch_controller.h"
#include "animbind/chat_club_animator.h"
#include "animbind/members_club_animator.h"
#include "animbind/my_club_animator.h"
#include "animbind/my_club_header_ac.h"
#include "animbind/my_club_journal_controller.h"
#include "clubs/chat_section/chat_view.h"
#include "clubs/clubs_installer.h"
#include "clubs/clubs_screen.h"
#include "clubs/coat_of_arms/creation/club_creation_view.h"
#include "clubs/coat_of_arms/editing/club_editing_view.h"
#include "clubs/config/config_controllers.h"
#include "clubs/discovery/club_information_view.h"
#include "clubs/discovery/join_history_view.h"
#include "clubs/discovery/search_view.h"
#include "clubs/journal/journal_view.h"
#include "clubs/launch/launch.h"
#include "clubs/main_menu/main_menu.h"
#include "clubs/members/members_view.h"
#include "clubs/my_club/notices.h"
#include "clubs/my_club/overview.h"
#include "clubs/requests/requests_view.h"
#include "clubs/shops/boosters_shop.h"
#include "clubs/top/top_view.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/screen_host.h"
#include "ui/theme.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/tabs.h"

namespace zedivi::clubs {
namespace {

using namespace ui;
using namespace animbind;

// The top of the screen is stacked from these heights: the header takes 0 to 96, the tabs 100 to
// 172, the marker's rail 170 to 176, and the sections start at 184. The offsets in BuildTabs and
// BuildScreen are computed from them, so a change here moves all of it together.
constexpr float kHeaderHeight = 96;
constexpr float kTabsHeight = 72;
constexpr float kTabWidth = 200;
/// What a tab keeps when six share a narrow screen; the marker under the chosen one is no wider.
constexpr float kTabLeastWidth = 120;
// Also handed to BuildMembersSection, whose section starts at the top and has to keep clear of
// this header itself.
constexpr float kMyClubHeaderHeight = 56;
/// The header holds only the title and the close button: the title takes the room that a name of the longest length
/// in wide letters needs at the title's size, which still leaves the button its place on a 4:3 screen.
constexpr float kTitleWidth = 720;

/// A tab too narrow for its picture and its word, as on a 4:3 screen, keeps the word alone.
class TabFace final : public LayoutGroup {
 public:
  // Both nodes are children of the tab's face and are only placed by this group, not made by it.
  TabFace(Node& icon, Text& label) : icon_(icon), label_(label) {}

 private:
  // The width from which both fit: a tab of 170 or more shows picture and word, one of 169 the
  // word alone. It lies between the least width of 120 and the preferred 200, so both cases occur.
  static constexpr float kRoomForBoth = 170;
  // Reports the size the face already has, so the group never asks for more room because of what
  // it holds.
  float Measure(int axis) const override { return GetNode().Size()[axis]; }
  void Arrange(int axis) override {
    // Only the width decides between the two faces, and both placements cover the height as well,
    // so the pass for the other axis has nothing to do.
    if (axis != 0) return;
    const bool both = GetNode().Size().x >= kRoomForBoth;
    // Compared first, so that SetActive is called only when the tab crosses the limit and not at
    // each layout pass.
    if (icon_->IsActiveSelf() != both) icon_->SetActive(both);
    // The picture keeps to the tab's edge, so that the longest word of a row ("Discussion") still fits beside it.
    if (both) icon_->SetPlacement(LeftBand(40, 12));
    // Beside the picture the word starts at 56: the picture's band is 40 wide from 12 and so ends
    // at 52, which leaves a gap of 4. Alone, the word gets the whole tab less 8 on each side.
    label_->GetNode().SetPlacement(both ? Stretch({56, 0, 8, 0}) : Stretch({8, 0, 8, 0}));
  }

  Ref<Node> icon_;
  Ref<Text> label_;
};

// Puts the graph on the node and binds its two ends without an id, so one context can tell graphs
// apart only by their controller type. The binding is returned because the callers still have to
// fill the Late slots for the lobby.
template <class Controller>
AnimatorBinding<Controller> AddBoundAnimator(Node& node) {
  auto binding = AddAnimator<Controller>(node);
  node.Context().BindInstance(*binding.receiver);
  node.Context().BindInstance(*binding.events);
  return binding;
}

/// Gives a view to what the scene's controllers wait for of it.
template <class View>
void SetLate(Node& node, View& view) {
  // Works only for a type whose Late slot was bound without an id before the panel is built; the
  // slots with an id are filled by hand at each place.
  node.Context().Resolve<Late<View>>().Set(view);
}

// Bound under the interface, so that it must be looked up as IBaseButton with this id, as
// BuildTabs does in its last loop.
void BindButton(KitButton& button, std::string id) {
  button.GetNode().Context().BindInstance(button).As<IBaseButton>().WithId(std::move(id));
}

/// The club's coat of arms, its name and its score; or, without a club, the way to find one.
void BuildTitle(Node& header) {
  Container& context = header.Context();
  // Shares its exact place with NoClub below; the two are alternatives, and the lobby switches
  // between them through their slots.
  Node& named =
      header.AddChild("BlasonAndName", MiddleLeft({theme::kScreenMargin, 0}, {kTitleWidth, kHeaderHeight - 16}));
  context.BindInstance(named).WithId(main_menu::kBlasonAndName);
  // Set in the slot in addition to the binding above: the binding serves the screen's own context,
  // the slot the controllers that were created before this node.
  context.Resolve<Late<Node>>(main_menu::kBlasonAndName).Set(named);
  Node& shield = Decoration(named, "CoatOfArms", {theme::kPlateRadius, theme::kPanelFill, theme::kGoldEdge},
                            MiddleLeft({0, 0}, {64, 72}))
                     .GetNode();
  Image& coatOfArms = shield.AddChild("Drawing", Stretch(4)).Add<Image>();
  context.Resolve<Late<Image>>(kMyClubCoatOfArmsImage).Set(coatOfArms);
  // A tap on it opens the coat-of-arms editor.
  shield.Add<HitArea>().minHitSize = kKnobSize;
  // The button sits on the shield, not on the drawing, so the hit area just added counts for it.
  // The image and the button share one id and are told apart by their type.
  Button& opener = shield.Add<Button>();
  context.BindInstance(opener).WithId(kMyClubCoatOfArmsImage);
  context.Resolve<Late<Button>>(kMyClubCoatOfArmsImage).Set(opener);
  // The box is 80 high, so these insets give the title a line of 36, from 4 to 40, and the score
  // below one of 30, from 44 to 74. Both start at 80, which is the shield's width of 64 and a gap
  // of 16.
  Text& title = Label(named, "TopTitle", "", theme::kTitle, Stretch({80, 4, 0, 40}), TextAlign::Left);
  // A club's name is free text: with rich text off, signs that look like markup are shown as they
  // were typed.
  title.SetRich(false);
  context.BindInstance(title).WithId(main_menu::kTopTitle);
  context.Resolve<Late<Text>>(main_menu::kTopTitle).Set(title);
  Text& score = Label(named, "TopScore", "", theme::kSmallName, Stretch({80, 44, 0, 6}), TextAlign::Left);
  context.BindInstance(score).WithId(main_menu::kTopScore);
  context.Resolve<Late<Text>>(main_menu::kTopScore).Set(score);

  Node& none = header.AddChild("NoClub", MiddleLeft({theme::kScreenMargin, 0}, {kTitleWidth, kHeaderHeight - 16}));
  context.BindInstance(none).WithId(main_menu::kNoClub);
  Icon(none, icons::kClub, MiddleLeft({0, 0}, {56, 56}), theme::kMist);
  Label(none, "Text", Localize("CLUB_MYCLUB_NO_CLUB"), theme::kName, Stretch({72, 0, 0, 0}), TextAlign::Left);
  // Hidden at first, so that the two alternatives never show together before the lobby has chosen.
  none.SetActive(false);
  context.Resolve<Late<Node>>(main_menu::kNoClub).Set(none);
}

/// The tabs, one for each section: the chosen one is gold, and the marker glides under it.
void BuildTabs(Node& root) {
  Container& context = root.Context();
  Node& tabs = Row(root, "Tabs", TopBand(kTabsHeight, kHeaderHeight + 4, theme::kScreenMargin), theme::kSpaceSmall);
  struct Tab {
    const char* id;
    const char* name;
    const char* glyph;
    const char* key;
  };
  // The order of this table is the order of the row, and also the index in selection.tabs and in
  // triangle.pos, which are filled in the same loop. A new tab also needs its id in the list in
  // InstallClubsScreen, or the last loop here finds no slot for it.
  const Tab kTabs[] = {
      {main_menu::kChatButton, "ChatButton", icons::kChat, "CLUB_MYCLUB_TAB_CHAT"},
      {main_menu::kEditClubsButton, "EditClubsButton", icons::kEdit, "CLUB_MYCLUB_TAB_EDIT"},
      {main_menu::kMembersButton, "MembersButton", icons::kFriends, "CLUB_MYCLUB_TAB_MEMBERS"},
      {main_menu::kActionsButton, "ActionsButton", icons::kHistory, "CLUB_MYCLUB_TAB_JOURNAL"},
      {main_menu::kSearchButton, "SearchButton", icons::kSearch, "CLUB_TAB_SEARCH"},
      {main_menu::kLeaderboardButton, "LeaderboardButton", icons::kRanking, "CLUB_TAB_TOP"},
  };
  Node& rail = root.AddChild("Rail", TopBand(6, kHeaderHeight + kTabsHeight + 2));
  // 112 wide, the least tab width less 8, so that even under the narrowest tab it does not reach
  // past the edges.
  Node& marker = Decoration(rail, "Marker", {3, theme::kGoldFill}, Centered({kTabLeastWidth - 8, 6})).GetNode();
  auto& triangle = marker.Add<TriangleManager>();
  triangle.thisTransform = marker;
  triangle.timeTravel = theme::kPageTurn.duration;
  context.BindInstance(triangle).WithId(main_menu::kTriangleManager);
  auto& selection = tabs.Add<main_menu::SectionTabs>();
  context.BindInstance(selection);
  // Every tab's label joins this one object, so the six words can be kept at a common size when
  // the tabs get narrow.
  auto& labelSize = tabs.Add<SharedTextSize>();
  for (const Tab& tab : kTabs) {
    auto& button =
        TextButton(tabs, tab.name, Localize(tab.key), ButtonLook::Secondary, Centered({kTabWidth, kTabsHeight - 10}));
    // Six tabs outgrow a narrow screen: they share what room there is.
    button.GetNode().Add<LayoutElement>(LayoutWish{.preferred = kTabWidth, .min = kTabLeastWidth});
    Text& icon = AddLeadingIcon(button, tab.glyph);
    // Added to the face, where the icon and the label are, so TabFace measures the width that is
    // really left inside the button.
    button.face->GetNode().Add<TabFace>(icon.GetNode(), *button.label);
    labelSize.Add(*button.label);
    BindButton(button, tab.id);
    // The ids are C strings: == on two of them would compare addresses, while a string_view on one
    // side makes it compare the characters. Four of the six tabs get a badge this way; the editing
    // tab and the leaderboard have none.
    if (std::string_view(tab.id) == main_menu::kChatButton) chat_section::BuildChatTabBadge(button.GetNode());
    if (std::string_view(tab.id) == main_menu::kActionsButton) journal::BuildJournalTabBadge(button.GetNode());
    if (std::string_view(tab.id) == main_menu::kMembersButton) BuildJoinRequestsTabBadge(button.GetNode());
    if (std::string_view(tab.id) == main_menu::kSearchButton) BuildRecruitTabBadge(button.GetNode());
    selection.tabs.push_back({button, icon});
    triangle.pos.emplace_back(button.GetNode());
  }
  // A second loop, so that a controller waiting for one tab is not woken while its neighbours are
  // still missing. BindButton has put each button in the context under its id, and here it is
  // fetched back for the slot.
  for (const Tab& tab : kTabs) {
    context.Resolve<Late<IBaseButton>>(tab.id).Set(context.Resolve<IBaseButton>(tab.id));
  }
  // Handed over only now, with all six positions in place; the selection on the next line likewise
  // waits for its full list.
  context.Resolve<Late<TriangleManager>>(main_menu::kTriangleManager).Set(triangle);
  SetLate(root, selection);
}

void BuildMyClub(Node& sections) {
  Node& myClub = sections.AddChild("MyClub", Stretch());
  // Both ends of this graph go to the lobby. For the four graphs added below, only the receiver
  // does.
  const auto animator = AddBoundAnimator<MyClubAnimator>(myClub);
  SetLate(myClub, *animator.events);
  SetLate(myClub, *animator.receiver);
  Container& context = myClub.Context();

  Node& header =
      Plate(myClub, "Header", theme::kPlateShape, TopBand(kMyClubHeaderHeight, 0, theme::kScreenMargin)).GetNode();
  SetLate(header, *AddBoundAnimator<MyClubHeaderAC>(header).receiver);
  Node& online = Row(header, "Online", MiddleLeft({theme::kSpace, 0}, {360, 40}), theme::kSpaceSmall);
  Icon(online, icons::kOnline, Centered({30, 30}), theme::kMint);
  Text& count = Label(online, "OnlineCount", "0", theme::kName, Centered({60, 36}));
  // The width follows the digits, so the label next to it in the row moves along when the count
  // goes from 9 to 10.
  count.GetNode().Add<SizeToContent>(ContentFit::Width);
  context.Resolve<Late<Text>>(kOnlineMembersCount).Set(count);
  Label(online, "Label", Localize("CLUB_MYCLUB_ONLINE_MEMBERS"), theme::kCaption, Centered({240, 36}), TextAlign::Left);
  // The boosters: their multiplier, and a mark that the shop sells them.
  // Narrow, for the members' buttons that stand beside it.
  Node& booster = header.AddChild("ElementBooster", MiddleRight({theme::kSpace, 0}, {164, 40}));
  context.Resolve<Late<Node>>(shops::kHeaderElementBooster).Set(booster);
  Text& multiplier = Label(booster, "BoosterMultiplier", "", {theme::kName.text, theme::kGold}, Stretch({0, 0, 44, 0}),
                           TextAlign::Right);
  // Starts hidden. The two booster controllers installed at the end of BuildScreen are bound after
  // this label and can find it by its id.
  multiplier.GetNode().SetActive(false);
  context.BindInstance(multiplier).WithId(kBoosterMultiplierLabel);
  Node& buy = Icon(booster, icons::kShop, MiddleRight({0, 0}, {36, 36}), theme::kGold).GetNode();
  buy.SetName("ElementBuy");
  context.Resolve<Late<Node>>(shops::kHeaderElementBuy).Set(buy);

  // For the sections that start under the club's header: chat, editing and journal. Creation and
  // members take the full height instead, with a top inset of 0.
  const Insets below{theme::kScreenMargin, kMyClubHeaderHeight + theme::kSpaceSmall, theme::kScreenMargin,
                     theme::kScreenMargin};
  Node& chat = myClub.AddChild("Chat", Stretch(below));
  SetLate(chat, *AddBoundAnimator<ChatClubAnimator>(chat).receiver);
  chat_section::BuildChatSection(chat);
  Node& edit = myClub.AddChild("EditClub", Stretch(below));
  edit.SetActive(false);
  editing::BuildEditClubSection(edit);
  // Its own graph hides it at once.
  Node& create =
      myClub.AddChild("CreateClub", Stretch({theme::kScreenMargin, 0, theme::kScreenMargin, theme::kScreenMargin}));
  creation::BuildCreateClubSection(create);
  Node& members =
      myClub.AddChild("Members", Stretch({theme::kScreenMargin, 0, theme::kScreenMargin, theme::kScreenMargin}));
  SetLate(members, *AddBoundAnimator<MembersClubAnimator>(members).receiver);
  BuildMembersSection(members, kMyClubHeaderHeight);
  Node& journal = myClub.AddChild("Journal", Stretch(below));
  SetLate(journal, *AddBoundAnimator<MyClubJournalController>(journal).receiver);
  journal::BuildJournalSection(journal);
}

/// The player's chips, beside the close button, as the shop shows them.
Text& BuildBalance(Node& header) {
  // Its distance from the right edge is the close button's margin and width and one more space, so
  // the two stand side by side without overlapping.
  Node& balance = Decoration(header, "Balance", theme::kCounterShape,
                             MiddleRight({theme::kScreenMargin + kKnobSize.x + theme::kSpace, 0}, {170, 54}))
                      .GetNode();
  // The width follows the amount, and with the pivot on the right edge the plate grows to the
  // left. A longer number thus moves away from the close button instead of under it.
  balance.SetPivot({1, 0.5f});
  balance.Add<RowLayout>(LineStyle{.spacing = theme::kSpaceSnug, .padding = {.left = 9, .right = 22}});
  balance.Add<SizeToContent>(ContentFit::Width);
  Picture(balance, "Chip", "chips/chip", Centered({38, 38}));
  auto& amount = Label(balance, "Amount", "", {{.font = Font::Black, .size = 26}, theme::kIvory}, Centered({80, 40}));
  amount.GetNode().Add<SizeToContent>(ContentFit::Width);
  return amount;
}

// Runs when the lazy panel is built, not when the lobby starts. The slots it fills are looked up
// in the context, so InstallClubsScreen must have bound them by then.
void BuildScreen(FullscreenPopupScript& fullscreen, const std::function<void(Text&)>& showBalance) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  context.BindInstance(root).WithId(main_menu::kRootTransform);
  context.Resolve<Late<Node>>(main_menu::kRootTransform).Set(root);
  context.BindInstance(fullscreen).WithId(main_menu::kRootFullScreenPopup);
  context.Resolve<Late<FullscreenPopupScript>>(main_menu::kRootFullScreenPopup).Set(fullscreen);
  Plate(root, "Backdrop", {.fill = theme::kFelt}, Stretch());

  // The top inset is 96 + 72 + 16 = 184, just below the marker's rail.
  Node& sections = root.AddChild("Sections", Stretch({0, kHeaderHeight + kTabsHeight + 16, 0, 0}));
  BuildMyClub(sections);
  discovery::BuildSearchSection(sections.AddChild("SearchClub", Stretch()));
  BuildClubsTopSection(sections.AddChild("Leaderboard", Stretch()));

  Node& top = root.AddChild("TopMenu", Stretch());
  Node& header =
      Plate(top, "Header", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow}, TopBand(kHeaderHeight))
          .GetNode();
  BuildTitle(header);
  auto& close = IconButton(header, "CloseButton", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));
  BindButton(close, main_menu::kCloseButton);
  context.Resolve<Late<IBaseButton>>(main_menu::kCloseButton).Set(close);
  Text& balance = BuildBalance(header);
  BuildTabs(top);

  // Added after the sections and the top menu, so the nodes are in place when the lobby receives
  // the two ends of the screen's main graph.
  const auto animator = AddBoundAnimator<ClubsMainAnimator>(root);
  SetLate(root, *animator.events);
  SetLate(root, *animator.receiver);
  // Must come after every view above is bound: the screen's controllers get their labels and
  // buttons from this context.
  ClubsScreenPanelInstaller::InstallBindings(context);
  // An empty std::function throws when called, so a host without a chips counter may pass none.
  if (showBalance) showBalance(balance);
}

// Builds the panel around one script, which holds its texts, bar and buttons and is what the lobby
// talks to. The script's fields are filled before it goes into the slots at the end, so no waiting
// controller meets it half set up.
void BuildLaunch(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Veil(root);
  auto& script = root.Add<CanvasClubLaunchScript>();
  Node& panel = DialogPanel(root, 620);
  Icon(panel, icons::kClub, Centered({72, 72}), theme::kGold);
  script.textTitleNbClubs = Paragraph(panel, "Title", "", theme::kTitle);
  script.textUnlockDesc = Paragraph(panel, "Description", "", theme::kBody);
  Node& progress =
      Plate(panel, "Progress", {kFullyRound, theme::kNight, theme::kGoldEdge}, Centered({420, 36})).GetNode();
  Node& bar = Decoration(progress, "Bar", {kFullyRound, theme::kRaisedFill}, Stretch(3)).GetNode();
  // The pivot on the left edge keeps that edge in place when the bar is resized or scaled, so
  // progress runs from left to right.
  bar.SetPivot({0, 0.5f});
  script.progressBar = bar;
  script.textNbGames = Label(progress, "Count", "", theme::kSmallName, Stretch());
  script.unlockButton =
      TextButton(panel, "Unlock", Localize("CLUB_LAUNCH_UNLOCK"), ButtonLook::Primary, Centered(kButtonSize));
  script.unlockButton->Clicked().Connect(script, &CanvasClubLaunchScript::RequestUnlockClubs);
  script.buttonExit = CloseButton(panel);
  // Closing the panel from outside goes through the script as a request; it does not switch the
  // node off directly.
  fullscreen.onCloseFullscreenPopup.Connect(script, &CanvasClubLaunchScript::RequestExit);

  auto binding = AddAnimator<CanvasClubLaunchController>(root);
  script.animatorReceiver = binding.receiver;
  // The node is switched off only here, on the graph's event. The lambda keeps a reference to
  // root, the node that the animator itself sits on.
  binding.events->OnBaseLayerClubLaunchClosedTransitionExit.Connect(root, [&root] { root.SetActive(false); });
  // One script fills two slots, since the lobby knows it under two interfaces. The first slot
  // shares its id with the one for the node below, which differs by type.
  root.Context().Resolve<Late<IClubsConfigInitialized>>(kClubsRootLaunchTransform).Set(script);
  root.Context().Resolve<Late<IClubsUnlockerStream>>().Set(script);
  root.Context().Resolve<Late<Node>>(kClubsRootLaunchTransform).Set(root);
}

}  // namespace

ClubsScreen InstallClubsScreen(ScreenHost& host, std::function<void(Text&)> showBalance) {
  ClubsScreen screen;
  // The panel is built after this function has returned, so the callback is moved into the lambda;
  // a reference to the parameter would dangle by then.
  const LazyPanel panel =
      host.AddLazyPanel({.name = "Clubs"}, [showBalance = std::move(showBalance)](FullscreenPopupScript& fullscreen) {
        BuildScreen(fullscreen, showBalance);
      });
  host.Root().Context().Bind<main_menu::ClubsScreenPanel>(panel);
  // What the scene's controllers use of the screen, once it is built.
  host.Root().Context().Bind<Late<ClubsMainAnimatorDispatcher>>();
  // One empty slot for each object that the lobby's controllers wait for. All are bound in the
  // host's context, where the controllers can take the slot at once and the screen can find it
  // later to fill it. A slot's type and id must match the lookup in BuildScreen exactly.
  host.Root().Context().Bind<Late<ClubsMainAnimatorReceiver>>();
  host.Root().Context().Bind<Late<Node>>().WithId(main_menu::kRootTransform);
  host.Root().Context().Bind<Late<IBaseButton>>().WithId(main_menu::kCloseButton);
  // The same six ids as in the table of BuildTabs, which looks up one slot for each of its rows.
  for (const char* tab : {main_menu::kChatButton, main_menu::kEditClubsButton, main_menu::kMembersButton,
                          main_menu::kActionsButton, main_menu::kSearchButton, main_menu::kLeaderboardButton}) {
    host.Root().Context().Bind<Late<IBaseButton>>().WithId(tab);
  }
  host.Root().Context().Bind<Late<TriangleManager>>().WithId(main_menu::kTriangleManager);
  host.Root().Context().Bind<Late<main_menu::SectionTabs>>();
  host.Root().Context().Bind<Late<Node>>().WithId(main_menu::kNoClub);
  host.Root().Context().Bind<Late<Node>>().WithId(main_menu::kBlasonAndName);
  host.Root().Context().Bind<Late<Text>>().WithId(main_menu::kTopTitle);
  host.Root().Context().Bind<Late<Text>>().WithId(main_menu::kTopScore);
  host.Root().Context().Bind<Late<Text>>().WithId(kOnlineMembersCount);
  host.Root().Context().Bind<Late<MyClubAnimatorDispatcher>>();
  host.Root().Context().Bind<Late<MyClubAnimatorReceiver>>();
  host.Root().Context().Bind<Late<MyClubHeaderACReceiver>>();
  host.Root().Context().Bind<Late<MyClubJournalControllerReceiver>>();
  host.Root().Context().Bind<Late<ChatClubAnimatorReceiver>>();
  host.Root().Context().Bind<Late<MembersClubAnimatorReceiver>>();
  host.Root().Context().Bind<Late<Image>>().WithId(kMyClubCoatOfArmsImage);
  host.Root().Context().Bind<Late<Node>>().WithId(kClubsRootLaunchTransform);
  host.Root().Context().Bind<Late<IClubsConfigInitialized>>().WithId(kClubsRootLaunchTransform);
  host.Root().Context().Bind<Late<IClubsUnlockerStream>>();
  const LazyPanel launch = host.AddLazyPanel({.name = "ClubsLaunch"}, BuildLaunch);
  // A third binding under this id, after the Late node and the Late config interface: the panel
  // itself, at hand at once, for whoever has to open it before its content exists.
  host.Root().Context().Bind<LazyPanel>(launch).WithId(kClubsRootLaunchTransform);
  screen.launch = launch.GetNode();
  BuildJoinRequestsCanvas(host);
  BuildRecruitRequestsCanvas(host);
  BuildClubsTopPresentation(host);
  discovery::BuildClubInformation(host);
  // Over the join requests, from which it opens.
  discovery::BuildUserClubJoinHistory(host);
  // The menu's row exists from the start, unlike the screen, so its objects are bound directly
  // below and need no Late slots.
  MenuRow row = host.AddMenuRow({ui::kClubsRow, icons::kClub, "BURGER_MENU_CLUB", RowShown::Online, true});
  screen.entry = row.button;
  Container& context = host.Root().Context();
  Node& entry = row.button.GetNode();
  Text& message = Label(entry, "BigText", "", {theme::kCaption.text, theme::kGold},
                        MiddleRight({theme::kSpace, 0}, {200, 30}), TextAlign::Right);
  // Hidden until something has a text to show in it; it is found by its id.
  message.GetNode().SetActive(false);
  context.BindInstance(message).WithId(kClubBadgeBigText);
  // The badge's node and its label share one id, and the type asked for selects between them. Both
  // lines count on the row having been made with a badge.
  context.BindInstance(row.badge->GetNode()).WithId(kClubsBadge);
  context.BindInstance(*row.badge->label).WithId(kClubsBadge);
  return screen;
}

}  // namespace zedivi::clubs
