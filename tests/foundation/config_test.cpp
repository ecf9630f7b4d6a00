/*
 * Checks settings held as key and value pairs, where the value in use sits beside the authored one
 * that a reset returns to. The tests build small stores in memory, combine them in a stack and in
 * a switch, and then load the shipped file with overrides on top. They write, reset and read back
 * in sequence, so a step starts from what the one before it left.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "foundation/config/common_config_asset.h"
#include "foundation/config/composite_config_assets.h"
#include "foundation/config/config_loader.h"
#include "foundation/result/exception.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Config = EngineTest;

std::shared_ptr<CommonConfigAsset> Store(std::vector<KeyValueValueUnion> entries) {
  return std::make_shared<CommonConfigAsset>(std::move(entries));
}

// GetString expands names when it reads, while GetStringRaw returns the text as stored. The
// innermost closed pair is the name: {{A}} becomes {x}, and }{A has no pair and stays whole.
TEST_F(Config, ExpandsNamesBetweenBraces) {
  const auto config = Store({{"A", ValueUnion::String("x")}, {"B", ValueUnion::String("{A}y")}});
  for (const auto& [raw, expanded] :
       {std::pair{"{A}-{B}", "x-xy"}, {"{{A}}", "{x}"}, {"{A}{A}", "xx"}, {"}{A", "}{A"}}) {
    config->SetString("C", raw);
    EXPECT_EQ(config->GetString("C"), expanded);
    EXPECT_EQ(config->GetStringRaw("C"), raw);
  }
  config->SetString("C", "{}");
  EXPECT_THROW(config->GetString("C"), KeyNotFoundException);
  // B still holds {A}y, so reading it now leads to A and back to B. The message gives that path
  // from the key that was asked for.
  config->SetString("A", "{B}");
  EXPECT_THAT([&] { config->GetString("B"); }, ThrowsMessage<ConfigCycleException>(HasSubstr("B -> A -> B")));
}

TEST_F(Config, GettersAndResetsUseTheSlotOfTheirOwnKind) {
  const auto config = Store({{"K", {.stringValue = "authored", .intValue = 3}}});
  // Writing one kind empties the others: the text is then absent, which throws, while an absent
  // number reads as 0.
  config->SetInt("K", 5);
  EXPECT_THROW(config->GetString("K"), std::invalid_argument);
  EXPECT_EQ(config->GetFloat("K"), 0);
  config->ResetInt("K");
  EXPECT_EQ(config->GetInt("K"), 3);
  // Brings back the authored text alone, so the int falls to 0 although 3 was authored beside it.
  config->ResetString("K");
  EXPECT_EQ(config->GetString("K"), "authored");
  EXPECT_EQ(config->GetInt("K"), 0);

  EXPECT_EQ(config->GetObject<std::shared_ptr<int>>("K"), nullptr);
  config->SetObject("Added", std::make_shared<int>(1));
  EXPECT_THROW(config->GetObject<std::shared_ptr<float>>("Added"), std::bad_any_cast);
  // This key has no authored value, so its reset is logged and leaves the object in place, as the
  // read after ResetAll shows.
  config->ResetObject("Added");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Trying to reset key : Added but it was not found !")));
  config->ResetAll();
  EXPECT_EQ(config->GetInt("K"), 3);
  EXPECT_EQ(*config->GetObject<std::shared_ptr<int>>("Added"), 1);

  config->ClearUnused();
  config->ResetAll();
  EXPECT_EQ(config->GetInt("K"), 0);
  EXPECT_THROW(Store({{"K", {}}, {"K", {}}}), std::invalid_argument);
}

TEST_F(Config, AUnionUsesTheFirstHolderAndResetsThemAll) {
  const auto first = Store({{"K", ValueUnion::Int(1)}});
  const auto second = Store({{"K", ValueUnion::Int(2)}, {"Own", ValueUnion::Bool(true)}});
  UnionConfigAsset stacked({first, second});
  stacked.SetInt("K", 10);
  EXPECT_EQ(first->GetInt("K"), 10);
  EXPECT_EQ(second->GetInt("K"), 2);
  second->SetInt("K", 20);
  // The reset reaches both holders, 10 back to 1 and 20 back to 2, whereas the write above went to
  // the first alone.
  stacked.ResetInt("K");
  EXPECT_EQ(stacked.GetInt("K"), 1);
  EXPECT_EQ(second->GetInt("K"), 2);
  EXPECT_TRUE(stacked.GetBoolean("Own"));
  // Resetting a key that no member holds passes without an exception; writing one throws.
  stacked.ResetInt("New");
  EXPECT_THAT([&] { stacked.SetString("New", ""); }, ThrowsMessage<KeyNotFoundException>("Key : New not found"));
}

TEST_F(Config, ASwitchFollowsItsBundleId) {
  SwitchBetweenConfigAsset chosen("b", {{"a", Store({})}, {"b", Store({{"K", ValueUnion::Bool(false)}})}});
  chosen.SetBoolToTrue("K");
  EXPECT_TRUE(chosen.GetBoolean("K"));
  // An unknown id is accepted here and shows at the next use: a lookup throws, while ClearUnused
  // logs and drops nothing, so "a" can still be chosen.
  chosen.SetCurrentbundleId("c");
  EXPECT_THROW(chosen.HasKey("K"), KeyNotFoundException);
  chosen.ClearUnused();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No Bundle Id Matches currentbundleId !")));
  chosen.SetCurrentbundleId("a");
  EXPECT_FALSE(chosen.HasKey("K"));
  chosen.ClearUnused();
  EXPECT_EQ(chosen.Subconfigs().size(), 1u);
}

TEST_F(Config, OverridesCountAsAuthoredValues) {
  const auto file = home.Path() / "mine.json";
  WriteTextFile(file, R"({"Host": "example.test", "ServerHost": "{Host}", "ConnectionTimeOut": 2, "ServerPort": 1})");
  // Assignments win over files, so the port is 4000 and not 1. The text is cut at its first equals
  // sign, which leaves a={0} whole. The kind comes from the setting: 77 stays a text for uid.
  UseMainConfig(LoadShippedConfig({{file}, {"ServerPort=4000", "uid=77", "Maintenance=true", "FBPicUrl=a={0}"}}));
  auto& config = MainConfig();
  config.SetInt("ServerPort", 9);
  config.SetString("UserToken", "77.secret");
  config.ResetAll();
  EXPECT_EQ(config.GetString("ServerHost"), "example.test");
  EXPECT_EQ(config.GetFloat("ConnectionTimeOut"), 2);
  EXPECT_EQ(config.GetInt("ServerPort"), 4000);
  EXPECT_EQ(config.GetString("uid"), "77");
  EXPECT_TRUE(config.GetBoolean("Maintenance"));
  EXPECT_EQ(config.GetStringRaw("FBPicUrl"), "a={0}");
  EXPECT_EQ(config.GetString("UserToken"), "1234.0");
}

TEST_F(Config, ABadOverrideIsRefusedWithItsReason) {
  const auto file = [&](const char* name, const char* text) {
    WriteTextFile(home.Path() / name, text);
    return ConfigOverrides{.files = {home.Path() / name}};
  };
  // 3000000000 is a whole number but lies above 2147483647. The uid and UserToken assignments are
  // well formed one by one; their cycle shows when both are applied, and loading already refuses
  // it.
  const std::pair<ConfigOverrides, const char*> cases[] = {
      {{.assignments = {"ServerPort"}}, "KEY=VALUE"},
      {{.assignments = {"ServerPrt=1"}}, "no setting named \"ServerPrt\""},
      {{.assignments = {"ServerPort=1.5"}}, "must be a 32-bit integer"},
      {{.assignments = {"ServerPort=3000000000"}}, "must be a 32-bit integer"},
      {{.assignments = {"OnlineMode=perhaps"}}, "must be true or false"},
      {{.assignments = {"uid={UserToken}", "UserToken={uid}"}}, "refers to itself"},
      {{.files = {home.Path() / "absent.json"}}, "absent.json"},
      {file("cut.json", "{\"uid\": "), "not a configuration"},
      {file("kind.json", "{\"uid\": 5}"), "\"uid\" must be a text"},
  };
  for (const auto& [overrides, reason] : cases) {
    EXPECT_THAT([&] { LoadShippedConfig(overrides); }, ThrowsMessage<ConfigError>(HasSubstr(reason)));
  }
}

TEST_F(Config, TheShippedFileNamesNoServer) {
  EXPECT_THAT(ReadTextFile(host.Settings().assetFolder / "config.json"), testing::Not(HasSubstr("://")));
  for (const char* key : {"BaseWebServiceURL", "AssetsAdress", "ServerHost", "GameServerHost"}) {
    EXPECT_EQ(MainConfig().GetString(key), "") << key;
  }
}

}  // namespace
}  // namespace zedivi
