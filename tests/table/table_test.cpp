/*
 * Loads a scene with the table's views and a fake game for the tests that derive from it, and lets
 * them deal, play cards and check message holds. The constructor makes the project's bindings
 * first, then loads the scene through Build, which fills `views`; Deal and Play work through that
 * reference. Holds are counted in the shared messenger, above a fixed base.
 */
#include "table/table_test.h"

#include "engine/canvas/screen.h"
#include "foundation/components/safe_zone.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "game/chat.h"
#include "support/stub_partners.h"
#include "table/bidding/contract_history.h"
#include "table/view_support.h"
#include "users/settings.h"
#include "users/users_installer.h"
#include "web/web_installer.h"

namespace zedivi::table {
namespace {

/// Kept under the views' own holds, so that one release too many shows.
constexpr int kOtherHolds = 100;

}  // namespace

TableTest::TableTest(Function<void(TableViews&)> more) {
  MainConfig().SetBool("OnlineMode", false);
  TheScreen().Resize({1280, 720});
  Scenes().BuildProject([](Node& root) {
    root.Context().BindInstance(MainConfig());
    shell::AssetsInstaller::InstallBindings(root.Context());
    web::WebInstaller::InstallBindings(root.Context());
    root.Context().Bind<StubPartners>().WithoutSelf();
    users::UsersDataInstaller::InstallBindings(root.Context());
  });
  LoadScene([this, more](Node& root) {
    Build(root);
    if (more) more(*views);
  });
  // Set after loading, so that Holds() starts at 0 whatever the loading did. One release too many
  // gives 99, which Holds() reports as -1.
  net::GameMessenger().SetCanDequeue(kOtherHolds);
}

void TableTest::Build(Node& root) {
  root.Context().BindInstance(game);
  BindController<SafeAreaProviderController>(root.Context());
  users::MusicAndSoundInstaller::InstallBindings(root.Context());
  BuildSoundManager(root);
  root.Context().Bind<PersistentData>();
  root.Context().Bind<SubjectStream<bool, game::IAllTrumpNoTrumpModeActivatedStream>>();
  AddBound<game::InGameRoomConfigScript>(root);
  game::InGameChatInstaller::InstallBindings(root.Context());
  root.Context().Bind<SubjectStream<game::DeclarationNotification, game::IDeclarationNotificationStream>>();
  root.Context().Bind<SubjectStream<Unit, game::IDeclarationSettlementFinishedStream>>();
  views = BuildTable(root);
  for (const auto& card : views->pool->CardObjectList) card->GameLogic = game;
  views->contractHistory->gameLogic = game;
}

// A turned card of 0 makes it a Coinche deal. The trick and the hands are emptied first, so that a
// test can deal more than once.
void TableTest::Deal(std::vector<int> cards, int turnedCard) {
  views->trick->Clear();
  for (const auto& hand : views->hands) hand->ResetCards();
  views->dealing->Coinche = turnedCard == 0;
  views->dealing->TrumpCard = turnedCard;
  views->dealing->CardsToDeal->FillCards(std::move(cards));
  views->dealing->StartDeal();
  views->deck->ShowDeck();
}

void TableTest::Play(int seat, int card) {
  views->trick->AddCard(card, seat, false);
  // Only the hand at seat 0 is told which card leaves it; for the other seats the card's id goes
  // to the trick alone.
  seat == 0 ? views->hands[0]->PlayCard(card) : views->hands[seat]->PlayHiddenCard();
}

int TableTest::Holds() { return net::GameMessenger().CanDequeue() - kOtherHolds; }

void TableTest::ExpectHoldsReleased() {
  // Waiting for `<= 0` also ends on a surplus release, and the exact check two seconds later then
  // fails on it.
  EXPECT_TRUE(RunUntil([] { return Holds() <= 0; }, 10s)) << DescribeAnimators();
  RunFor(2s);
  EXPECT_EQ(Holds(), 0);
}

}  // namespace zedivi::table
