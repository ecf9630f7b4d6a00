/*
 * Checks several separate components: waiting for a group of actions, the defaults of a drop-down
 * attribute, scene loading with progress, and the reporting of network requests. The tests share
 * only the engine fixture, and each builds the scene, project bindings or simulated kits it needs.
 */
#include "foundation/components/drop_down_from_type.h"
#include "foundation/components/wait_all.h"
#include "foundation/diagnostics/application_observer.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/scene_loader.h"
#include "standin/kits/simulated_kits.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using Components = EngineTest;

TEST_F(Components, WaitAllEndsWithItsLastActionEvenOneThatFinishesAtOnce) {
  Node& root = LoadScene();
  auto& all = root.Add<WaitAllExtentionScript>();
  auto& slow = root.Add<SynchronizedActionScript>();
  auto& instant = root.Add<SynchronizedActionScript>();
  all.evt.Connect(slow, &SynchronizedActionScript::Invoke);
  all.evt.Connect(instant, &SynchronizedActionScript::Invoke);
  // This action finishes inside its own Invoke, while WaitAll is still raising its event. That
  // must not end the wait, since the slow action is outstanding.
  instant.OnInvoke.Connect(instant, &SynchronizedActionScript::Finish);
  int finished = 0;
  all.OnFinished.Connect(owner, [&] { ++finished; });

  // A finish before WaitAll does not count towards it, so the slow action has to finish again
  // afterwards.
  slow.Finish();
  all.WaitAll();
  EXPECT_EQ(finished, 0);
  slow.Finish();
  EXPECT_EQ(finished, 1);
}

TEST_F(Components, ADropDownOfATypesMembersListsItsPublicStaticOnesUnlessToldOtherwise) {
  // The trailing arguments are left out here, so the flags fall back to 24 and the reference stays
  // empty. The longer call below passes 4 and the root node, and both are kept as given.
  const DropDownFromTypeAttribute shorter(typeid(Components), typeid(int), true, false);
  EXPECT_FALSE(shorter.Methods);
  EXPECT_EQ(shorter.Flags, 24);
  EXPECT_FALSE(shorter.Reference);
  Node& root = LoadScene();
  const DropDownFromTypeAttribute whole(typeid(Components), typeid(int), false, true, true, 4, root);
  EXPECT_EQ(whole.Flags, 4);
  EXPECT_EQ(whole.Reference.Get(), &root);
}

TEST_F(Components, OnlyTheNewestSceneRequestHearsOfItsProgress) {
  for (int index : {1, 2}) Scenes().Register(index, std::to_string(index), [](Node&) {});
  Scenes().BuildProject([](Node& root) {
    BindStream<SceneLoaderStream>(root.Context());
    BindController<SingleSceneLoaderController>(root.Context());
  });
  auto& loader = Scenes().Project().Resolve<ISceneLoaderStream>();
  std::vector<float> first, second;
  loader.LoadScene({1, [&](float progress) { first.push_back(progress); }});
  // Requested before any frame has run, this replaces the first request, whose callback is then
  // never called. Its own progress never falls and reports 1 exactly once.
  loader.LoadScene({2, [&](float progress) { second.push_back(progress); }});
  Frames(10);
  EXPECT_EQ(Scenes().CurrentIndex(), 2);
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(std::ranges::is_sorted(second));
  EXPECT_EQ(std::ranges::count(second, 1), 1);

  // A request without a progress callback must load its scene all the same.
  loader.LoadScene({1});
  Frames(10);
  EXPECT_EQ(Scenes().CurrentIndex(), 1);
}

TEST_F(Components, MonitoringKnowsGetAndPostAndNoOtherMethod) {
  // Asked before the kits are installed, when the device id is an empty text.
  EXPECT_EQ(ApplicationObserver::GetDeviceId(), "");
  const standin::SimulatedKits kits;
  kits.Install();
  using enum sdk::MonitoredMethod;
  for (const auto& [verb, method] : {std::pair{"GET", GET}, {"POST", POST}, {"PUT", OTHER}}) {
    // The numbers all differ, so a mix-up of the arguments would show in the 30 bytes expected
    // below.
    ApplicationObserver::LogNetworkRequest("url", verb, 1, 2, 30, 40, 200, "");
    EXPECT_EQ(kits.monitoring->requests.back().method, method);
    EXPECT_EQ(kits.monitoring->requests.back().bytesReceived, 30);
  }
}

}  // namespace
}  // namespace zedivi
