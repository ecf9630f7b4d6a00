/*
 * Plays declarations at the table from the offer to the settlement and its recap. Each test pushes
 * a message into the subject behind a stream, lets simulated time pass, then reads what a player
 * would see. The fixture first binds the subjects and builds the views, then joins a room, seats
 * the panels and starts a game, since a message can be sent only through a subject that the
 * context holds. The builders below make runs of hearts whose type, points and cards all follow
 * from a length and a rank.
 */
#include "game/declarations/declarations.h"

#include "foundation/localization/localization_manager.h"
#include "table/table_test.h"

namespace zedivi::table {
namespace {

using namespace game;
using testing::HasSubstr;

// The concrete subject behind a stream's interface. Binding and resolving go through this one
// alias, so Send finds by type the very object that was bound.
template <class Stream>
using Feed = SubjectStream<typename Stream::Item, Stream>;

// Names a seat after its number, so that the tests can spell out whole sentences such as "Seat 3:
// Four of a kind".
struct SeatNames : Implements<IPlayerNameFromGlobalSeatIdResolver> {
  std::string Get(int seat) const override { return fmt::format("Seat {}", seat); }
};

template <class... Streams>
void BindFeeds(Container& context) {
  (context.Bind<Feed<Streams>>(), ...);
}

void AddDeclarations(TableViews& views) {
  Container& context = views.GetNode().Context();
  context.Bind<SeatNames>();
  // The table binds the declarations and the settlements' end, which its seats say.
  BindFeeds<IInGameRoomConfigStream, IStartGameStream, ITrickOverStream, IPlayedCardNotificationStream,
            IRoundoverNotificationStream, IDeclarationsAvailableStream, IDeclareSkipRequestStream,
            IDeclarationSettlementNotificationStream, IDeclarationSettlementDrawNotificationStream,
            IDeclarationSettlementCancelledNotificationStream, IDeclarationSettlementNoDeclarationNotificationStream,
            IDeclarationSettlementStartedStream, IDeclarationSettlementCountDownStream>(context);
  // Comes after the bindings, so that whatever it resolves from the context is already there.
  BuildDeclarations(views);
}

/// A run of hearts that ends on that rank.
template <class Record>
Record RunOfHearts(int length, int rank) {
  // Lengths run from 3 to 5, one for each entry. The type is length - 2 and the points are entry
  // length - 3: a run of four is type 2 and worth 50.
  constexpr int kPoints[] = {20, 50, 100};
  Record item;
  item.SetDeclaration(static_cast<DeclarationType>(length - 2));
  item.SetRank(protocol::CardRank::GetRankByCardId(rank));
  item.SetSuit(protocol::CardColor::ColorHeart);
  item.SetPoints(kPoints[length - 3]);
  std::vector<int32_t> cards;
  // A heart's card id is 32 plus its rank, and the run's last rank is included: length 4 and rank
  // 4 give 33 to 36, length 5 and rank 8 give 36 to 40. The rank must be at least the length, or
  // the first id drops out of the hearts.
  for (int i = rank - length + 1; i <= rank; ++i) cards.push_back(32 + i);
  item.SetCards(std::move(cards));
  return item;
}

// Adds what a settlement says of a run: whose it is, whether it counts, and whether it is the best
// one.
DeclarationSettlementItem Hearts(int length, int rank, int seat = 0, bool validated = false, bool best = false) {
  auto item = RunOfHearts<DeclarationSettlementItem>(length, rank);
  item.SetPlayerId(seat);
  item.SetValidated(validated);
  item.SetIsBest(best);
  return item;
}

// Carries neither rank nor cards, so what the table writes for it can name the kind alone.
DeclarationNotification Said(DeclarationType type, int seat) {
  DeclarationNotification said;
  said.SetDeclaration(type);
  said.SetPlayerId(seat);
  return said;
}

// The points are passed in and not summed from the list, so the caller keeps the two in step.
DeclarationSettlementNotification Validated(std::vector<DeclarationSettlementItem> all, int points,
                                            DeclarationSettlementItem best) {
  DeclarationSettlementNotification settlement;
  settlement.SetDeclarationSettlements(std::move(all));
  settlement.SetValidatedDeclarationPoints(points);
  settlement.SetBestSettlementItem(std::move(best));
  return settlement;
}

DeclarationSettlementDrawNotification Draw(std::vector<DeclarationSettlementItem> all, DeclarationSettlementItem first,
                                           DeclarationSettlementItem second) {
  DeclarationSettlementDrawNotification draw;
  draw.SetDeclarationSettlements(std::move(all));
  draw.SetBestSettlementItemTeam1(std::move(first));
  draw.SetBestSettlementItemTeam2(std::move(second));
  return draw;
}

DeclarationSettlementCancelledNotification Cancelled(std::vector<DeclarationSettlementItem> all,
                                                     DeclarationSettlementItem canceller) {
  DeclarationSettlementCancelledNotification cancelled;
  cancelled.SetDeclarationSettlements(std::move(all));
  cancelled.SetCancelledSettlementItem(std::move(canceller));
  return cancelled;
}

struct Declarations : TableTest {
  /// At a table that has joined a room of that game, if any.
  explicit Declarations(const protocol::GameType* room = protocol::GameType::ZediviAllTrumpNoTrumpDeclaration)
      : TableTest(AddDeclarations) {
    // A room with declarations has to be joined before any message is sent, because the join is
    // what builds their views.
    if (room) Join(room);
    for (const auto& panel : views->panels) {
      // Global and local seats get the same number, so seat 3 in a message is Player3 on the
      // table.
      panel->SetSeatId(panel->localSeatId);
      panel->SetName(fmt::format("Seat {}", panel->localSeatId));
      panel->Show();
    }
    Send<IStartGameStream>();
  }
  void TearDown() override {
    // A text without its translation fails whichever test asked for it.
    EXPECT_THAT(LocalizationManager::Instance().MissingKeys(), testing::IsEmpty());
    TableTest::TearDown();
  }

  template <class Stream>
  void Send(const typename Stream::Item& item = {}) {
    // The 1.5 seconds after the message let the views settle, so a caller can check the result on
    // its next line.
    views->GetNode().Context().Resolve<Feed<Stream>>().OnNext(item);
    RunFor(1.5s);
  }

  void Join(const protocol::GameType* type) {
    auto& room = views->GetNode().Context().Resolve<InGameRoomConfigScript>();
    // The room is the context's own object, changed in place and sent by pointer, so a later join
    // reuses it.
    room.GameType = type;
    Send<IInGameRoomConfigStream>(&room);
  }

  template <class Stream>
  void Settle(const typename Stream::Item& settlement) {
    // The stages keep their order: start, countdown, result. At 1.5 seconds each, the caller's
    // checks run 4.5 seconds after the start.
    Send<IDeclarationSettlementStartedStream>();
    Send<IDeclarationSettlementCountDownStream>(7);
    Send<Stream>(settlement);
  }
};

struct Unjoined : Declarations {
  Unjoined() : Declarations(nullptr) {}
};

// Only the games of the variant with declarations ever declare: their bubbles and their settlement's popup are built
// at the first join of one, once, and drawn as if built with the table, under the offer.
TEST_F(Unjoined, TheDeclarationsViewsAreBuiltByTheFirstRoomWithDeclarations) {
  const Node& settlement = *views->GetNode().Find("Settlement");
  Node& layer = *views->panelLayer;
  // The order of the rows matters: two games without declarations build nothing, the third builds,
  // the fourth must not build again, and the last keeps what is there.
  for (const auto& [type, built] : {std::pair{protocol::GameType::ZediviClassic, false},
                                    {protocol::GameType::ZediviCoinche, false},
                                    {protocol::GameType::ZediviAllTrumpNoTrumpDeclaration, true},
                                    {protocol::GameType::ZediviAllTrumpNoTrumpDeclaration, true},
                                    {protocol::GameType::ZediviClassic, true}}) {
    SCOPED_TRACE(type->VariantId);
    Join(type);
    EXPECT_EQ(settlement.ChildCount(), built ? 1 : 0);
    EXPECT_EQ(layer.Find("DeclarationHistory") != nullptr, built);
    EXPECT_EQ(layer.Find("DeclarationRecap") != nullptr, built);
  }
  const int offer = layer.Find("DeclarationOffer")->SiblingIndex();
  EXPECT_EQ(layer.Find("DeclarationHistory")->SiblingIndex(), offer - 2);
  EXPECT_EQ(layer.Find("DeclarationRecap")->SiblingIndex(), offer - 1);
}

TEST_F(Declarations, TheOfferStaysUntilASkipACardOrADeclaration) {
  Send<IDeclarationsAvailableStream>({});
  EXPECT_FALSE(player.Sees("DeclareButton"));

  // Each closer gets a fresh offer, so each has to close one by itself.
  const Action closers[] = {[&] { Send<IDeclareSkipRequestStream>(); },
                            [&] { Send<IPlayedCardNotificationStream>(33); },
                            [&] { Send<IDeclarationNotificationStream>(Said(DeclarationType::Tierce, 1)); }};
  for (const Action& close : closers) {
    Send<IDeclarationsAvailableStream>({RunOfHearts<DeclarationItem>(4, 4), RunOfHearts<DeclarationItem>(3, 8)});
    EXPECT_TRUE(player.Sees("Run to the ten\n50 points"));
    EXPECT_EQ(drive::Sight().Find("Offer").size(), 2u);
    player.Tap("DeclareButton");
    RunFor(1s);
    // The tap alone does not close the offer.
    EXPECT_TRUE(player.Sees("DeclareButton"));
    close();
    EXPECT_FALSE(player.Sees("DeclareButton"));
  }
}

TEST_F(Declarations, TheHistoryListsThreeAtATimeUntilTheTrickIsOver) {
  const auto listed = [] { return drive::Sight().Find("Declaration").size(); };
  for (int seat = 0; seat < 3; ++seat) Send<IDeclarationNotificationStream>(Said(DeclarationType::Tierce, seat));
  EXPECT_EQ(listed(), 3u);
  // The fourth finds the three lines taken, so the list starts over with it alone.
  Send<IDeclarationNotificationStream>(Said(DeclarationType::Square, 3));
  EXPECT_EQ(player.Read("Declaration"), "Seat 3: Four of a kind");
  EXPECT_EQ(player.Read("Player3/Body/Bubble"), "Four of a kind");
  EXPECT_EQ(listed(), 1u);
  Send<ITrickOverStream>();
  EXPECT_EQ(listed(), 0u);
  Send<IDeclarationSettlementFinishedStream>();
  EXPECT_FALSE(player.Sees("Four of a kind"));

  Send<IStartGameStream>();
  // A new game has all three lines free again.
  for (int seat = 0; seat < 3; ++seat) Send<IDeclarationNotificationStream>(Said(DeclarationType::Quint, seat));
  EXPECT_EQ(listed(), 3u);
}

TEST_F(Declarations, OnlyAValidatedSettlementScoresAndLeavesARecap) {
  const auto best = Hearts(5, 8, 3, true, true);
  // Seat 3's two validated runs make the total, 20 + 100 = 120; seat 0's run of four is not
  // validated and adds nothing.
  Settle<IDeclarationSettlementNotificationStream>(
      Validated({Hearts(3, 3, 3, true), best, Hearts(4, 6, 0)}, 120, best));
  EXPECT_EQ(player.Read("Description"),
            "Seat 3 has the best declaration, a run of five to the ace, and scores 120 points with Seat 1.");
  // The ace's run is the one found at this path, though the message lists it second.
  EXPECT_EQ(views->GetNode().Find("Settlement/View/Panel/Teams/Team1/Seat3/Item/Body/Name")->Get<Text>()->GetText(),
            "Run to the ace\n100 points");
  EXPECT_TRUE(player.Sees("Team0/Shade"));
  EXPECT_FALSE(player.Sees("Team1/Shade"));
  EXPECT_FALSE(player.Sees("DeclarationRecap"));
  Send<IDeclarationSettlementFinishedStream>();
  EXPECT_FALSE(player.Sees("Description"));
  EXPECT_EQ(player.Read("DeclarationRecap"), "Them: 120 declared");
  Send<IRoundoverNotificationStream>();

  // Equal runs, one for each team, both to rank 5, the jack.
  const auto ours = Hearts(3, 5, 2, false, true), theirs = Hearts(3, 5, 1, false, true);
  Settle<IDeclarationSettlementDrawNotificationStream>(Draw({ours, theirs}, ours, theirs));
  EXPECT_THAT(player.Read("Description"), HasSubstr("Seat 2 and Seat 1 both have a run of three to the jack"));
  EXPECT_TRUE(player.Sees("Team1/Shade"));
  EXPECT_FALSE(player.Sees("Run to the ace\n100 points"));

  // A null rank and the ids 0 and 255, outside the hearts' 33 to 40, must still give a readable
  // sentence.
  auto garbled = theirs;
  garbled.SetRank(nullptr);
  garbled.SetCards({0, 255});
  Settle<IDeclarationSettlementCancelledNotificationStream>(Cancelled({garbled}, garbled));
  EXPECT_THAT(player.Read("Description"), HasSubstr("cancels"));
  Send<IDeclarationSettlementFinishedStream>();
  EXPECT_FALSE(player.Sees("DeclarationRecap"));
}

}  // namespace
}  // namespace zedivi::table
