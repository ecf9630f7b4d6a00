/*
 * Checks how declaration records are built from a server message, and how the streams count down
 * to the end of a settlement. The fixture pushes notifications into its feeds by hand; the bound
 * streams turn them into countdown values and finish signals, which it gathers in shown and
 * finished.
 */
#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"
#include "game/declarations/factories.h"
#include "game/declarations/settlement_streams.h"
#include "game/game_streams.h"
#include "support/engine_test.h"
#include "ui/kit.h"

namespace zedivi::game {
namespace {

using testing::ElementsAre;

TEST(DeclarationFactories, ADrawMarksBothBestWhateverTheirPoints) {
  protocol::DeclarationSettlementDrawNotification draw;
  draw.BestDeclaration1 = {0, 1, 8, 16, 20};
  draw.BestDeclaration2 = {1, 1, 8, 32, 20};
  // The first entry has 50 where the best one has 20 and is still marked, so the last number does
  // not count in the match. The second entry differs from that best one in its first number alone,
  // and is not marked.
  draw.DeclarationSettlements = {{0, 1, 8, 16, 50}, {2, 1, 8, 16, 20}, draw.BestDeclaration2};
  const auto record = DeclarationSettlementDrawNotificationFactory().Create(draw);
  std::vector<bool> best;
  for (const auto& item : record.DeclarationSettlements()) best.push_back(item.IsBest());
  EXPECT_THAT(best, ElementsAre(true, false, true));
  EXPECT_EQ(record.BestSettlementItemTeam2().Suit(), protocol::CardColor::ColorHeart);
}

// Gives a test the sending end of a stream interface: OnNext here reaches whoever resolved that
// interface.
template <class Stream>
using Feed = SubjectStream<typename Stream::Item, Stream>;

class Settlement : public EngineTest {
 protected:
  void SetUp() override {
    Node& root = LoadScene([&](Node& root) {
      Container& context = root.Context();
      context.BindInstance(rooms);
      context.BindInstance(validated);
      context.BindInstance(nothing);
      context.BindInstance(played);
      context.Bind<Feed<IDeclarationSettlementDrawNotificationStream>>();
      context.Bind<Feed<IDeclarationSettlementCancelledNotificationStream>>();
      // The request streams look their buttons up by id, so both are bound under one interface and
      // told apart by it.
      for (const char* id : {kDeclareButton, kDeclareSkipButton}) {
        context.BindInstance(ui::TextButton(root, id, "", {}, Stretch())).As<ui::IBaseButton>().WithId(id);
      }
      BindStream<DeclarationSettlementStartedStream>(context);
      BindStream<DeclarationSettlementFinishedStream>(context);
      BindStream<DeclarationSettlementCountdownStartValueStream>(context);
      BindStream<DeclarationSettlementCountDownStream>(context);
      BindStream<DeclareRequestStream>(context);
      BindStream<DeclareSkipRequestStream>(context);
      root.Add<InGameRoomConfigScript>().DeclarationSettlementTimeout = 3;
    });
    // The room is announced after the scene has loaded, when its settings with the timeout of 3 s
    // exist, and before a settlement starts.
    rooms.OnNext(root.Get<InGameRoomConfigScript>());
    root.Context().Resolve<IDeclarationSettlementCountDownStream>().Subscribe(owner,
                                                                              [&](int n) { shown.push_back(n); });
    root.Context().Resolve<IDeclarationSettlementFinishedStream>().Subscribe(owner, [&] { ++finished; });
  }

  Feed<IInGameRoomConfigStream> rooms;
  Feed<IDeclarationSettlementNotificationStream> validated;
  Feed<IDeclarationSettlementNoDeclarationNotificationStream> nothing;
  Feed<IPlayedCardNotificationStream> played;
  std::vector<int> shown;
  int finished = 0;
};

TEST_F(Settlement, ANewerOneRestartsTheCountdownAndEndsOnce) {
  // A card played while nothing is being settled must not count as an end.
  played.OnNext(17);
  validated.OnNext({});
  RunFor(1.5s);
  // The second notification comes at 1.5 s, after 3 and 2 have been shown, and the count starts
  // again from 3. At 4 s nothing has finished, although the first countdown would have ended at 3
  // s; the new one ends at 4.5 s.
  validated.OnNext({});
  RunFor(2.5s);
  EXPECT_EQ(finished, 0);
  RunFor(5s);
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(shown, ElementsAre(3, 2, 3, 2, 1, 0));
}

TEST_F(Settlement, ACardOrNothingToSettleEndsItAtOnce) {
  validated.OnNext({});
  played.OnNext(17);
  EXPECT_EQ(finished, 1);
  // The settlement is already over, so neither another card nor the rest of the old countdown may
  // end it again. A notification that there is nothing to settle ends one by itself, without a
  // start.
  played.OnNext(18);
  RunFor(5s);
  EXPECT_EQ(finished, 1);
  nothing.OnNext();
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace zedivi::game
