/*
 * Builds the journal section, a boosters strip above a reactive list of entries, and separately
 * the badge of the journal's tab. The widgets get their behaviour from controllers, which receive
 * them through the node's container, as bound instances, through Late holders, or both. One id can
 * serve several widgets because the holders also differ by type.
 */
#include "clubs/journal/journal_view.h"

#include "clubs/journal/journal_feed.h"
#include "clubs/journal/journal_list.h"
#include "clubs/shops/boosters_shop.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "lists/reactive/reactive_list.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/theme.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/timer.h"

namespace zedivi::clubs::journal {

using namespace ui;

void BuildJournalSection(Node& journal) {
  Container& context = journal.Context();
  Node& boosters =
      Plate(journal, "Boosters", {theme::kPlateRadius, theme::kPanelFill, theme::kGoldEdge}, TopBand(64, 0)).GetNode();
  Icon(boosters, icons::kTimer, MiddleLeft({theme::kSpace, 0}, {32, 32}), theme::kGold);
  Text& infos = Label(boosters, "Infos", "", theme::kName, Stretch({56, 4, 380, 4}), TextAlign::Left);
  // Bound for direct injection, and also set in the Late holder for those that wait for the
  // section to be built.
  context.BindInstance(infos).WithId(kBoostersInfos);
  context.Resolve<Late<Text>>(kBoostersInfos).Set(infos);
  // The running boosters' information, and the boosters shop.
  auto& current = IconButton(boosters, "BoosterCurrent", icons::kInfo, MiddleRight({76, 0}, kKnobSize));
  context.BindInstance(current).As<IBaseButton>().WithId(shops::kJournalCurrentBooster);
  context.Resolve<Late<IBaseButton>>(shops::kJournalCurrentBooster).Set(current);
  auto& shop = IconButton(boosters, "BuyButton", icons::kShop, MiddleRight({4, 0}, kKnobSize));
  context.Resolve<Late<IBaseButton>>(shops::kMyClubBoostersButton).Set(shop);
  // Under the label, which it shares its id with, though it shows right of the label's end.
  Node& countdown = infos.GetNode().AddChild("Countdown", MiddleRight({148 - 380, 0}, {220, 44}));
  // The label ends 380 from the plate's right edge, so the offset 148 - 380 = -232 puts the
  // countdown's right edge 148 from the plate's. Being 220 wide, it starts 12 past the label's
  // end.
  auto& timer = BuildTimer<TimerScript>(countdown, "Timer", Stretch(), {theme::kName.text, theme::kGold});
  // Hidden before it is handed over, so that a waiting user that shows it at once is not undone
  // here.
  countdown.SetActive(false);
  context.Resolve<Late<TimerScript>>(kBoostersInfos).Set(timer);
  context.Resolve<Late<Node>>(kBoostersInfos).Set(countdown);
  // The entries under it, the newest at the top.
  DiaryInfiniteRxListInstaller list{.boosterDiarySprite = LoadSprite("clubs/journal_booster"),
                                    .licenceDiarySprite = LoadSprite("clubs/journal_licence"),
                                    .clubChangeDiarySprite = LoadSprite("clubs/journal_change"),
                                    .clubPeriodDiarySprite = LoadSprite("clubs/journal_period")};
  list.InstallBindings(lists::BuildReactiveList(journal, "Diary", Stretch({0, 64 + theme::kSpaceSmall, 0, 0}),
                                                lists::ListDirection::TopDown));
  // Needs the "Diary" node that the list's build has just made. The binding is limited to one
  // controller, so other injections of a Node do not receive this message.
  context
      .BindInstance(Label(*journal.Find("Diary"), "Empty", Localize("CLUB_JOURNAL_EMPTY"),
                          {theme::kBody.text, theme::kMist}, Stretch(theme::kSpace))
                        .GetNode())
      .For<RefreshDiaryMessageGraphicalItemController>();
}

void BuildJournalTabBadge(Node& tab) {
  BadgeScript& badge = BuildBadge(tab);
  Container& context = tab.Context();
  context.Resolve<Late<Node>>(kDiaryNotificationsRoot).Set(badge.GetNode());
  context.Resolve<Late<Text>>(kDiaryNotificationsCount).Set(*badge.label);
}

}  // namespace zedivi::clubs::journal
