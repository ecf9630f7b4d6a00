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
  EXPECT_EQ(name.Value(), 0);
  std::vector<int> names;
  Lifetime owner;
  name.Subscribe(owner, [&](int length) { names.push_back(length); });

  ClubsConfig config;
  config.MaximumClubNameLength = 20;
  config.MaximumStickyNewsLength = 140;
  config.MinimumStickyNewsLength = 3;
  configs.OnNext(config);
  configs.OnNext(config);
  EXPECT_THAT(names, ElementsAre(0, 20, 20));
  EXPECT_EQ(longest.Value(), 140);
  EXPECT_EQ(shortest.Value(), 3);
}

}  // namespace
}  // namespace zedivi::clubs
