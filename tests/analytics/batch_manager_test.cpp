/*
 * Checks three rules of the batch code without a running logger: a lock owned by one thread at a
 * time, a new batch that carries over nothing but what it is given, and a conversion that refuses
 * unknown values. The lock test uses real threads and the real clock, so two promises fix the
 * order in which the threads act.
 */
#include "analytics/batch/batch_manager.h"

#include <future>

#include "analytics/batch_generated.h"
#include "standin/kits/simulated_kits.h"
#include "support/engine_test.h"

namespace zedivi::analytics {
namespace {

namespace data = ::Tavelo::Analytics::Data;
using namespace std::chrono_literals;

struct Batches : EngineTest {
  Batches() { kits.Install(); }

  standin::SimulatedKits kits;
};

// A thread that holds the batch keeps the others out, and the save step gives up after two seconds rather than wait.
TEST_F(Batches, TheLockKeepsOtherThreadsOutAndTheSaveStepGivesUpAfterTwoSeconds) {
  BatchManager manager({});
  manager.AddEvent(CustomEventT{"one"});
  std::promise<void> locked;
  std::promise<void> release;
  std::thread holder([&] {
    manager.PrepareAdd("holder");
    locked.set_value();
    release.get_future().wait();
    manager.UnlockBatch();
  });
  locked.get_future().wait();

  // The main thread gets here after the holder has reported the lock taken, so this call and the
  // save step below fail because of the lock and not by chance of timing.
  EXPECT_FALSE(manager.LockBatch(10ms, "test"));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(manager.PrepareBatchToWrite(true, 3072));
  EXPECT_GE(std::chrono::steady_clock::now() - started, 2000ms);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("[Quillo] - BatchManager - Locked mutex"));
  // Only the holder may let it go.
  manager.UnlockBatch();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("[Quillo] - BatchManager - Cannot release mutex"));

  release.set_value();
  holder.join();
  ASSERT_TRUE(manager.LockBatch(10ms, "test"));
  // The thread that holds it may take it again.
  manager.AddEvent(CustomEventT{"two"});
  manager.UnlockBatch();
  const auto prepared = manager.PrepareBatchToWrite(true, 3072);
  ASSERT_TRUE(prepared);
  EXPECT_EQ(data::GetBatch(prepared->bytes.data())->custom_events()->size(), 2u);
}

TEST_F(Batches, ABatchStartsOverWithExactlyItsPropertiesAtTheIndexGiven) {
  BatchManager manager({});
  manager.AddUserId("u1");
  UserPropertyT coins{.Type = UserPropertyType::StockCoins};
  coins.StockCoins = StockCoinsPropertyT{12};
  // The user id added above belongs to the batch that this call replaces, so neither it nor its
  // change may turn up: one property, the coins, is left, and no list of changes.
  manager.CreateBatch({coins}, 7);
  EXPECT_FALSE(manager.HasEvents());
  manager.AddEvent(CustomEventT{"one"});

  const auto bytes = manager.GetBatch();
  ASSERT_TRUE(bytes);
  const data::Batch& batch = *data::GetBatch(bytes->data());
  EXPECT_EQ(batch.batch_index(), 7u);
  EXPECT_EQ(batch.user_property_changed(), nullptr);
  ASSERT_EQ(batch.user_properties()->size(), 1u);
  EXPECT_EQ(batch.user_properties()->Get(0)->stock_coins()->value(), 12);
  EXPECT_EQ(batch.application_version()->str(), manager.ApplicationVersion());
  EXPECT_EQ(batch.device_pseudo_id()->str(), manager.PseudoId());
}

TEST_F(Batches, AReachabilityOutsideTheFormatsWordsIsAnError) {
  EXPECT_EQ(DeviceHelper::Convert(sdk::NetworkReachability::LocalAreaNetwork),
            NetworkReachability::ReachableViaLocalAreaNetwork);
  try {
    // The cast makes a value that the conversion has no counterpart for; it must throw rather than
    // pass the number on into the format.
    DeviceHelper::Convert(static_cast<sdk::NetworkReachability>(3));
    ADD_FAILURE() << "No error";
  } catch (const std::out_of_range& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("reachability"));
  }
}

}  // namespace
}  // namespace zedivi::analytics
