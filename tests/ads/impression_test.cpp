/*
 * Pays simulated impressions into a mediation stream and checks what its subscribers receive, then
 * checks the records that the converter builds and the text they print. A payment is queued by the
 * stream's listener and reaches the callbacks on a later frame, so frames must run while the
 * subscriptions still exist. The remaining tests need neither the engine nor the container: they
 * call static conversions or fill a record by hand and compare the result.
 */
#include <gmock/gmock.h>

#include "ads/mediation/converter.h"
#include "ads/mediation/impression_stream.h"
#include "ads/mediation/setting_keys.h"
#include "engine/di/container.h"
#include "foundation/config/config_asset.h"
#include "standin/kits/simulated_ad_network.h"
#include "support/engine_test.h"

namespace zedivi::ads::mediation {
namespace {

using testing::ElementsAre;

class Impressions : public EngineTest {};

TEST_F(Impressions, EachPaidImpressionReachesEverySubscriberOnce) {
  auto& settings = MainConfig();
  for (const char* key : {kBannerAdUnitKey, kInterstitialAdUnitKey, kRewardedAdUnitKey, kIosBannerAdUnitKey,
                          kIosInterstitialAdUnitKey, kIosRewardedAdUnitKey, kSdkKeyKey}) {
    settings.SetString(key, "");
  }
  for (const char* key : {kUseDeviceLimitationsKey, kAgeRestrictedKey, kDoNotSellKey}) settings.SetBool(key, false);
  settings.SetInt(kLogLevelKey, 0);
  standin::SimulatedAdNetwork network;
  Container context;
  // std::ref hands over the test's own settings and network, so the payments made below are the
  // ones the bound stream hears. Both are declared before the container and so outlive it.
  context.Bind<AppLovinConfig>(std::ref(settings), std::ref(network), home.Path());
  context.Bind<AppLovinImpressionStream>();
  context.Start();
  // Counted after the start, because bound objects may listen on their own account; the checks
  // below compare against this number, not against zero.
  const size_t idle = network.ListenerCount();
  auto& stream = context.Resolve<analytics::IAppLovinAdImpressionStream>();
  std::vector<std::string> first, second;
  {
    // The subscriptions last as long as these handles: the end of the block drops both, and the
    // shared network listener goes with the last. The callbacks write to vectors declared outside
    // the block, which outlive them.
    const auto one = stream.Subscribe(
        [&](const analytics::AppLovinRevenueInfo& info) { first.push_back(info.AdFormat() + " " + info.AdUnit); });
    const auto two =
        stream.Subscribe([&](const analytics::AppLovinRevenueInfo& info) { second.push_back(info.AdFormat()); });
    EXPECT_EQ(network.ListenerCount(), idle + 1) << "one listener for every subscriber";
    network.Pay(sdk::NetworkFormat::Banner, "strip", 0.001);
    network.Pay(sdk::NetworkFormat::MRec, "square", 0.001);
    network.Pay(sdk::NetworkFormat::Rewarded, "video", 0.02);
    EXPECT_TRUE(first.empty()) << "the network's thread hands them over to a later frame";
    // One frame delivers all three payments in the order paid. It has to run inside the block,
    // while the handles still keep the subscriptions.
    Frames(1);
  }
  EXPECT_EQ(network.ListenerCount(), idle) << "none once nobody listens";
  EXPECT_THAT(first, ElementsAre("banner strip", "mrec square", "rewarded video"));
  EXPECT_THAT(second, ElementsAre("banner", "mrec", "rewarded"));
  context.Dispose();
}

}  // namespace
}  // namespace zedivi::ads::mediation

namespace zedivi::ads {
namespace {

// Pixels are height * dpi / 160, rounded up: 50 at 320 gives 100, and 50 at 401 gives 125.3, so
// 126. A density of 0 leaves the height unscaled at 50.
TEST(BannerHeights, ScaleByTheDensityRoundedUpAndZeroWithoutAHeight) {
  struct Case {
    std::optional<int32_t> height;
    float dpi;
    int32_t pixels;
  };
  for (const Case& each :
       {Case{std::nullopt, 320, 0}, Case{0, 320, 0}, Case{50, 0, 50}, Case{50, 320, 100}, Case{50, 401, 126}}) {
    EXPECT_EQ(banner::AdBannerInfo::HeightInPixel(each.height, each.dpi), each.pixels)
        << each.height.value_or(-1) << " at " << each.dpi;
  }
  const banner::AdBannerInfo none("banner", {}, {});
  EXPECT_FALSE(none.HasHeight());
  EXPECT_EQ(none.HeightInDp(), 0);
  EXPECT_EQ(none.HeightInPixel(), 0);
}

// At 480 dpi the factor is 3, so 50, 90 and 250 become 150, 270 and 750. The adaptive size comes
// out as 50 or 90 without that factor. The automatic size turns from 50 to 90 on a tablet.
TEST(Converter, EachBannerSizeHasItsHeightAtTheScreensDensity) {
  struct Case {
    banner::Size size;
    bool tablet;
    int32_t height;
  };
  const sdk::NetworkAd ad{.adUnit = "strip", .networkName = "n"};
  for (const Case& each : {Case{banner::Size::BannerAuto, false, 150}, Case{banner::Size::BannerAuto, true, 270},
                           Case{banner::Size::BannerAdaptive, false, 50}, Case{banner::Size::BannerAdaptive, true, 90},
                           Case{banner::Size::Banner320X50, false, 150}, Case{banner::Size::Banner300X250, false, 750},
                           Case{banner::Size::Banner728X90, true, 270}}) {
    standin::SimulatedAdNetwork network;
    network.tablet = each.tablet;
    const auto info = mediation::AppLovinConverter::CreateAdBannerInfo("asked", ad, each.size, 480, network);
    EXPECT_EQ(info.height, each.height) << static_cast<int>(each.size) << " tablet " << each.tablet;
    EXPECT_EQ(info.AdUnit, "strip") << "the ad's own unit";
  }
  standin::SimulatedAdNetwork network;
  // Without a size there is nothing to derive a height from, so the record has none; a size value
  // that the converter does not know throws instead of falling back to a default.
  EXPECT_FALSE(mediation::AppLovinConverter::CreateAdBannerInfo("asked", ad).HasHeight());
  EXPECT_THROW(mediation::AppLovinConverter::CreateAdBannerInfo("asked", ad, banner::Size(7), 480, network),
               std::out_of_range);
}

// A load failure has no ad yet, so its record carries the unit that was asked for and an ad part
// without a value. A display failure takes unit and placement from the ad itself.
TEST(Converter, ALoadFailureKnowsItsUnitAndADisplayFailureItsAd) {
  using mediation::AppLovinConverter;
  const sdk::NetworkWaterfall waterfall{
      .name = "Default Waterfall",
      .testName = "Control",
      .latencyMillis = 12,
      .responses = {sdk::WaterfallLoadState::Loaded, sdk::WaterfallLoadState::FailedToLoad,
                    sdk::WaterfallLoadState::NotAttempted}};
  const sdk::NetworkError error{
      .message = "No fill", .loadFailureDetails = "none", .code = 204, .waterfall = waterfall};
  const sdk::NetworkAd ad{.adUnit = "video", .networkName = "n", .placement = "Boost"};

  const auto load = AppLovinConverter::CreateRewardedAdError("asked", error);
  EXPECT_EQ(load.AdInfo.AdUnit, "asked");
  EXPECT_FALSE(load.AdInfo.AdInfo.HasValue);
  EXPECT_EQ(load.AdInfo.WaterfallInfo, WaterfallInfo("", "", 12, 2, true));
  EXPECT_EQ(load.CodeString, "NoFill");
  const auto display = AppLovinConverter::CreateInterstitialAdError(ad, {.message = "gone", .code = -23});
  EXPECT_EQ(display.AdInfo.AdUnit, "video");
  EXPECT_EQ(display.AdInfo.AdInfo.Placement, "Boost");
  EXPECT_EQ(display.CodeString, "FullscreenAdAlreadyShowing");
  const auto strip = AppLovinConverter::CreateAdBannerError("strip", {.code = 5});
  EXPECT_EQ(strip.AdInfo.AdUnit, "strip");
  EXPECT_FALSE(strip.AdInfo.HasHeight());
  // Known codes become names, as with 204 and -23 above; an unknown one is kept as its number in
  // text.
  EXPECT_EQ(strip.CodeString, "5");

  EXPECT_THROW(AppLovinConverter::CreateWaterfallInfo(sdk::NetworkWaterfall{.responses = {sdk::WaterfallLoadState(3)}}),
               std::out_of_range);
}

TEST(RevenueRecords, AnImpressionsFormatIsTheWordOfItsTypeAndNoOtherTypeHasOne) {
  analytics::AppLovinRevenueInfo info;
  info.AdType = AdType::MRec;
  EXPECT_EQ(info.AdFormat(), "mrec");
  // A value outside the named types, which must throw rather than yield a word that would pass for
  // a real format.
  info.AdType = static_cast<AdType>(4);
  EXPECT_THROW(info.AdFormat(), std::out_of_range);
}

TEST(RevenueRecords, TheOtherNetworksShapesPrintEachField) {
  // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // commas inside them would split the macro's arguments.
  EXPECT_EQ((impression::AdMobRevenueInfo{"u", "banner", "n", "c", 12, "exact", "USD"}.ToString()),
            "AdUnit: u, AdFormat: banner, NetworkName: n, CreativeIdentifier: c, Revenue: 12, Precision: exact, "
            "CurrencyCode: USD");
  EXPECT_EQ((impression::MopubRevenueImpressionInfo{"u", "{}"}.ToString()), "AdUnit: u, Payload: {}");
}

}  // namespace
}  // namespace zedivi::ads
