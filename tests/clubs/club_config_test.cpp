/*
 * Checks two controllers of the club configuration, each alone in a scene: one spreads a
 * configuration's length limits over separate properties, the other fetches a configuration on
 * request and passes it on with its coat of arms version. The tests push values into subjects
 * bound as the controllers' inputs and read what comes out of the properties or the recording
 * setters.
 */
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/config/config_controllers.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"

namespace zedivi::clubs {
namespace {

using testing::ElementsAre;

struct ConfigurationLengths : EngineTest {
  ConfigurationLengths() {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(configs).As<IClubsConfigStream>();
      BindController<ClubsConfigurationController>(context);
    });
  }

  SubjectStream<ClubsConfig, IClubsConfigStream> configs;
};

TEST_F(ConfigurationLengths, EachConfigurationSetsTheThreeLengthsAndNotifiesEvenWhenUnchanged) {
  Container& context = Scenes().Root()->Context();
  const auto& name = context.Resolve<IMaximumClubNameLengthProperty>().MaximumClubNameLength();
  const auto& longest = context.Resolve<IMaximumStickyNewsLengthProperty>().MaximumStickyNewsLength();
  const auto& shortest = context.Resolve<IMinimumStickyNewsLengthProperty>().MinimumStickyNewsLength();
  // Before any configuration the lengths are 0, and a new subscriber is given that value at once,
  // which is the first entry in names.
  EXPECT_EQ(name.Value(), 0);
  std::vector<int> names;
  // Declared after names, so it is destroyed first and no subscription outlives the vector it
  // writes to.
  Lifetime owner;
  name.Subscribe(owner, [&](int length) { names.push_back(length); });

  ClubsConfig config;
  config.MaximumClubNameLength = 20;
  config.MaximumStickyNewsLength = 140;
  config.MinimumStickyNewsLength = 3;
  configs.OnNext(config);
  // The same object again: the properties do not filter equal values, hence 20 twice.
  configs.OnNext(config);
  EXPECT_THAT(names, ElementsAre(0, 20, 20));
  EXPECT_EQ(longest.Value(), 140);
  EXPECT_EQ(shortest.Value(), 3);
}

/// The fetch of each configuration, answered as the test says.
struct ConfigurationFetch : EngineTest, Implements<IClubsConfigUpdater, ICoatOfArmAssetsVersionSetter> {
  ConfigurationFetch() {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(wishes).As<IClubsWantToUpdateConfigStream>();
      context.BindInstance(*this).As<IClubsConfigUpdater, ICoatOfArmAssetsVersionSetter>();
      context.BindInstance(configs).As<IClubsConfigSetter>();
      BindController<ClubsUpdateConfigController>(context);
    });
  }
  // Answers with an already finished task holding the answer as it stands at the call, so a test
  // can change it between two wishes.
  Task<Result<ClubsConfig>> GetClubConfig(CancellationToken) override {
    return TaskFromResult(Result<ClubsConfig>::Ok(answer));
  }
  void SetCoatOfArmAssetsVersion(std::string version) override { versions.push_back(version); }

  struct Configs final : Implements<IClubsConfigSetter> {
    void SetClubsConfig(const ClubsConfig&) override { ++count; }
    int count = 0;
  } configs;
  SubjectStream<Unit, IClubsWantToUpdateConfigStream> wishes;
  ClubsConfig answer;
  std::vector<std::string> versions;
};

TEST_F(ConfigurationFetch, EveryConfigurationGivesItsCoatOfArmsVersionAlsoWhenItHasNone) {
  answer.CoatOfArmsVersion = "3";
  wishes.OnNext(Unit());
  // A configuration without a version still sets one, the empty string, so the version 3 from
  // before does not linger.
  answer.CoatOfArmsVersion.reset();
  wishes.OnNext(Unit());
  RunFor(0.1s);
  EXPECT_EQ(configs.count, 2);
  EXPECT_THAT(versions, ElementsAre("3", ""));
}

}  // namespace
}  // namespace zedivi::clubs
