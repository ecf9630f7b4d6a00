/*
 * Checks that the stream of the all trump, no trump flag replays its past to whoever subscribes
 * late, by announcing rooms before and after the subscription.
 */
#include "game/game_streams.h"
#include "engine/scene/scenes.h"
#include "foundation/streams/streams.h"
#include "game/game_test.h"

namespace zedivi::game {
namespace {

using protocol::GameType;
using RoomJoined = SubjectStream<const InGameRoomConfigScript*, IInGameRoomConfigStream>;
using InGameStreams = GameTest;

// The bidding panel may be made after the room has been joined, and after a second one.
TEST_F(InGameStreams, ALateSubscriberToTheAllTrumpNoTrumpModeGetsEveryRoomsFlag) {
  Ref<InGameRoomConfigScript> allTrump, classic;
  Build([&](Node& root) {
    root.Context().Bind<RoomJoined>();
    root.Context().Bind<AllTrumpNoTrumpModeActivatedStream>();
    allTrump = root.AddChild("AllTrump").Add<InGameRoomConfigScript>();
    classic = root.AddChild("Classic").Add<InGameRoomConfigScript>();
  });
  Container& container = Scenes().Root()->Context();
  // The interface offers only listening, so the cast gets back the subject that can send.
  auto& joined = dynamic_cast<RoomJoined&>(container.Resolve<IInGameRoomConfigStream>());
  auto& mode = container.Resolve<IAllTrumpNoTrumpModeActivatedStream>();

  allTrump->GameType = GameType::ZediviAllTrumpNoTrumpDeclaration;
  classic->GameType = GameType::ZediviCoinche;
  // Two rooms are joined before anyone listens. The subscriber must then get true and false from
  // the past, in that order, and true for the third room as it is joined. A replay of the last
  // value alone would give two flags, not three.
  joined.OnNext(allTrump.Get());
  joined.OnNext(classic.Get());

  std::vector<bool> flags;
  Lifetime owner;
  mode.Subscribe(owner, [&flags](bool activated) { flags.push_back(activated); });
  joined.OnNext(allTrump.Get());
  EXPECT_THAT(flags, testing::ElementsAre(true, false, true));
}

}  // namespace
}  // namespace zedivi::game
