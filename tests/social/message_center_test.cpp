/*
 * Checks the message center from the order of its rows to the way its strip scrolls. The first
 * tests need no scene: they call static functions on hand-made gifts, flags and numbers and
 * compare the results with tables of cases. The last ones load a window with a scroll view, drag
 * and release the strip, and let time run to see where the rows come to rest.
 */
#include <gmock/gmock.h>

#include "social/message_center/message_center.h"
#include "support/engine_test.h"

namespace zedivi::social {
namespace {

using Kind = Gift::GiftEnum;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Makes a gift of the given type with its id set and all else left at its defaults.
template <class T>
std::shared_ptr<T> Sent(std::string id) {
  auto gift = std::make_shared<T>();
  gift->IdGift = std::move(id);
  return gift;
}

// A gift without an id is shown as the number of its kind in angle brackets, so that rows made
// without one can be compared too.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<Gift>>& gifts) {
  std::vector<std::string> ids;
  for (const auto& gift : gifts)
    ids.push_back(gift->IdGift.empty() ? fmt::format("<{}>", int(gift->GiftType)) : gift->IdGift);
  return ids;
}

TEST(OrderGiftsTest, TheRecurringGiftsComeFirstThenEachListInItsOrderThenVideosAndShares) {
  GiftsCollection c;
  c.Daily->IdGift = "daily";
  // The order of these assignments has no bearing on the rows: the wheel is filled last and comes
  // out first. Its row shows as <16>, without the id given here, while its availability is carried
  // over.
  c.Multipass->IdGift = "pass";
  c.WheelOfFortuneFree->IdGift = "wheel";
  c.WheelOfFortuneFree->IsAvailable = true;
  c.Mysterys = {Sent<MysteryGift>("m1"), Sent<MysteryGift>("m2")};
  c.Refunds = {Sent<RefundGift>("r1")};
  c.InviteFriend = {Sent<InviteFriendGift>("i1")};
  c.ReminderGifts = {Sent<ReminderGift>("rem1")};
  // The 12 comes back as the received time of the wheel and of the daily gift. The 1 and the 2 are
  // counts, giving one row of kind 2048 and two of kind 4096.
  const auto gifts = OrderGifts(c, 12, 1, 2);
  EXPECT_THAT(Ids(gifts),
              ElementsAre("<16>", "daily", "pass", "rem1", "m1", "m2", "r1", "i1", "<2048>", "<4096>", "<4096>"));
  EXPECT_EQ(gifts[0]->ReceivedTime, 12);
  EXPECT_TRUE(gifts[0]->IsAvailable);
  EXPECT_EQ(gifts[1]->ReceivedTime, 12);
}

TEST(OrderGiftsTest, ARecordWithNothingInItAddsNoRow) {
  const std::pair<Function<void(GiftsCollection&)>, std::vector<std::string>> cases[] = {
      {[](GiftsCollection&) {}, {}},
      // A daily gift that is waiting has no id but a delay; a multipass needs its id.
      {[](GiftsCollection& c) { c.Daily->NextInSeconds = 60; }, {"<8>"}},
      {[](GiftsCollection& c) { c.Multipass->NextInSeconds = 60; }, {}},
      // The free wheel counts with a delay alone; the premium one needs a product and its rewards.
      {[](GiftsCollection& c) { c.WheelOfFortuneFree->NextInSeconds = 60; }, {"<16>"}},
      {[](GiftsCollection& c) { c.WheelOfFortunePremium->ProductId = 3; }, {}},
      {[](GiftsCollection& c) {
         c.WheelOfFortunePremium->ProductId = 3;
         c.WheelOfFortunePremium->Rewards.resize(1);
       },
       {"<16>"}},
  };
  for (const auto& [fill, ids] : cases) {
    // A new collection for each case keeps one case's records out of the next.
    GiftsCollection c;
    fill(c);
    EXPECT_THAT(Ids(OrderGifts(c, 0, 0, 0)), ElementsAreArray(ids));
  }
}

TEST(GiftRowsTest, RowsAlternateTheirColoursExceptThePartnersOwn) {
  // The colours are compared by address, so ColorsFor must return the shared sets themselves and
  // not copies of them.
  for (const int index : {0, 2, 4})
    EXPECT_EQ(&GiftsExposer::ColorsFor(Kind::DailyGift, index), &GiftsExposer::EvenColors);
  for (const int index : {1, 3})
    EXPECT_EQ(&GiftsExposer::ColorsFor(Kind::MysteryGift, index), &GiftsExposer::OddColors);
  for (const int index : {0, 1, 4}) {
    EXPECT_EQ(&GiftsExposer::ColorsFor(Kind::GoogleConnect, index), &GiftsExposer::GoogleConnectColors);
    EXPECT_EQ(&GiftsExposer::ColorsFor(Kind::AppleConnect, index), &GiftsExposer::AppleConnectColors);
  }
}

TEST(PiggyBankTest, TheBarIsClampedAndEmptyWithoutAQuota) {
  // 5 taken of 20 fill a quarter, 30 of 20 stop at a full bar and -2 at an empty one. A quota of
  // zero or less gives 0 whatever was taken.
  const std::tuple<int, int, float> cases[] = {{0, 20, 0},  {5, 20, 0.25f}, {30, 20, 1},
                                               {-2, 20, 0}, {3, 0, 0},      {3, -1, 0}};
  for (const auto& [taken, quota, fill] : cases) EXPECT_FLOAT_EQ(GiftsPiggyBankDesc::PiggyBankFill(taken, quota), fill);
}

TEST(GiftClaimsTest, ARefusedMultipassNamesItsFirstReason) {
  using enum MultipassGiftAnswer::ClaimStatus;
  // Several flags can be set at once and one key is chosen. A lack of remaining claims is named
  // before a missing multipass, a cancellation before a refund, and ClaimKo gives the unknown
  // error only when no closer reason stands beside it.
  const std::pair<int, std::optional<std::string_view>> cases[] = {
      {ClaimOk | ClaimKo, "MC_MULTIPASS_POPUP_ERROR_UNKNOWN"},
      {NoRemainingClaim | NoMultipass, "MC_MULTIPASS_POPUP_ERROR_NO_REMAINING_CLAIM"},
      {ClaimKo | NoMultipass, "MC_MULTIPASS_POPUP_ERROR_NO_MULTIPASS"},
      {MultipassCancelled | MultipassRefund, "MC_MULTIPASS_POPUP_ERROR_MULTIPASS_CANCELLED"},
      {ClaimKo | MultipassRefund, "MC_MULTIPASS_POPUP_ERROR_MULTIPASS_REFUND"},
      // Waiting for the next claim is said by the row's countdown.
      {ClaimKo | MustWaitClaimDelay, std::nullopt},
  };
  for (const auto& [flags, key] : cases) EXPECT_EQ(GiftsScript::MultipassErrorKey(flags), key) << flags;
  // A success that also carries the delay for the next claim is still a success. The braces turn
  // the first flag into an int, as both items of the list must have one type.
  for (const int ok : {int{ClaimOk}, ClaimOk | MustWaitClaimDelay}) {
    MultipassGiftAnswer answer;
    answer.ClaimResult = static_cast<MultipassGiftAnswer::ClaimStatus>(ok);
    EXPECT_TRUE(answer.Succeeded()) << ok;
  }
}

TEST(GiftClaimsTest, CollectAllTakesTheFriendsGiftsAndAReadyDailyGift) {
  const auto gift = [](Kind kind, bool available) {
    Gift made(kind);
    made.IsAvailable = available;
    return made;
  };
  // Kind, available, collected by "collect all", left when no friend's gift is (the send screen may open).
  const std::tuple<Kind, bool, bool, bool> cases[] = {
      {Kind::DailyGift, true, true, false},         {Kind::DailyGift, false, false, true},
      {Kind::MultipassGift, false, true, true},     {Kind::MultipassGift, true, true, false},
      {Kind::MysteryGift, true, true, false},       {Kind::ReminderGift, true, true, false},
      {Kind::RefundGift, true, true, false},        {Kind::InviteFriendGift, true, true, false},
      {Kind::WheelOfFortune, true, false, true},    {Kind::MovieTicket, true, false, true},
      {Kind::FacebookShareGift, true, false, true},
  };
  // Availability matters differently to the two checks. A multipass that is not available is
  // collected all the same, yet does not hold back the send screen; a daily gift that is not
  // available is neither collected nor in the way.
  for (const auto& [kind, available, collected, sendable] : cases) {
    const Gift made = gift(kind, available);
    EXPECT_EQ(GiftsScript::FuncAcceptAll(made), collected) << int(kind);
    EXPECT_EQ(GiftsScript::PredicateToSendGift(made), sendable) << int(kind);
  }
  for (const Kind kind : {Kind::DailyGift, Kind::WheelOfFortune, Kind::MultipassGift})
    EXPECT_FALSE(GiftsScript::IsKindIn(Gift(kind), GiftsScript::MaskDismiss));
  for (const Kind kind : {Kind::MysteryGift, Kind::RefundGift, Kind::MovieTicket, Kind::FacebookShareGift})
    EXPECT_TRUE(GiftsScript::IsKindIn(Gift(kind), GiftsScript::MaskDismiss));
}

/// A strip of rows 300 wide in a window 1080 wide, with 100 kept free after the last row.
class GiftsStrip : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene([this](Node& scene) {
      Node& window = scene.AddChild("Window", TopLeft({}, {1080, 300}));
      strip = window.Add<GiftsScrollScript>();
      scroll = strip.Get();
      // The content is 3000 wide whatever the number of rows, so the bounds tested here follow
      // from the count given to UpdateNbItems and not from this width.
      scroll->content = window.AddChild("Content", LeftBand(3000));
      scroll->horizontal = true;
      scroll->vertical = false;
      scroll->movement = ScrollMovement::Free;
      strip->ScrollTransform = window;
      strip->ItemTransform = scene.AddChild("Row", TopLeft({}, {300, 300}));
      strip->RightOffset = 100;
    });
    Frames();
  }
  float X() const { return scroll->content->AnchoredPosition().x; }
  void DragStarted() { strip->OnBeginDrag({}); }
  /// Dragged there, and let go at that speed.
  void Release(int rows, float x, Vec2 velocity = {}) {
    // The number of rows comes first because the bounds depend on it. The speed is set after the
    // drag has begun and just before it ends, so that OnEndDrag finds it.
    strip->UpdateNbItems(rows);
    scroll->content->SetAnchoredPosition({x, 0});
    DragStarted();
    scroll->SetVelocity(velocity);
    strip->OnEndDrag({});
  }

  Ref<ScrollView> scroll;
  Ref<GiftsScrollScript> strip;
};

TEST_F(GiftsStrip, AReleaseEasesTheRowsBackInsideTheirBounds) {
  // Ten rows take 3000 and 980 of it shows, so the content may go no further left than 980 - 3000
  // = -2020. A release at -2500 returns there, while one at -1000 is within bounds and stays.
  struct Case {
    int rows;
    float releasedAt, restsAt;
  };
  // Three rows fit in the 980 left of the window: they go back to the start, whichever way they were pulled.
  for (const Case& c : {Case{3, -500, 0}, Case{3, 60, 0}, Case{10, -2500, -2020}, Case{10, 50, 0},
                        Case{10, -1000, -1000}, Case{0, -40, 0}}) {
    SCOPED_TRACE(fmt::format("{} rows at {}", c.rows, c.releasedAt));
    Release(c.rows, c.releasedAt);
    // Easing starts only for a release out of bounds; one already at a valid place must not be
    // moved.
    EXPECT_EQ(strip->IsEasing(), c.restsAt != c.releasedAt);
    RunFor(1s);
    EXPECT_EQ(X(), c.restsAt);
    EXPECT_FALSE(strip->IsEasing());
  }
}

TEST_F(GiftsStrip, TheEasingTakesTheFlingAndANewDragStopsItWhereItIs) {
  // Let go past the end and still moving outwards, the content must lose its speed, or the fling
  // would pull against the easing.
  Release(10, -2500, {-400, 0});
  EXPECT_EQ(strip->Target(), -2020);
  Frames(3);
  EXPECT_EQ(scroll->Velocity(), Vec2{});
  const float between = X();
  EXPECT_GT(between, -2500);
  EXPECT_LT(between, -2020);
  DragStarted();
  // A full second is long enough for the easing to have finished, so an unchanged position shows
  // that the new drag ended it.
  RunFor(1s);
  EXPECT_EQ(X(), between);
}

// A fling that dies just past the last row, too near the end for the check made while it runs, is eased back too.
TEST_F(GiftsStrip, AFlingThatDiesPastTheEndIsBroughtBack) {
  // Without the offset the end lies at 1080 - 3000 = -1920. The release at -1900 is still 20
  // inside it, so no easing starts at once, and the remaining speed carries the rows over the end.
  strip->RightOffset = 0;
  Release(10, -1900, {-100, 0});
  EXPECT_FALSE(strip->IsEasing());
  RunFor(3s);
  EXPECT_EQ(X(), -1920);
}

}  // namespace
}  // namespace zedivi::social
