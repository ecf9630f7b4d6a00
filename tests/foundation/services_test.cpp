#include "engine/io/text.h"
#include "foundation/diagnostics/log_upload.h"
#include "foundation/helpers/remote_asset_loader.h"
#include "standin/bundle_writer.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "support/engine_test.h"
#include "support/stub_users.h"
#include "users/share_wrapper_script.h"
#include "users/users_information_service.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Services : EngineTest {
  standin::StandIn server{host, {.withAreas = false}};
};

TEST_F(Services, ARemoteAssetsOutcomeIsKeptUntilRelease) {
  RemoteAssetLoader<TextAsset> loader;
  EXPECT_TRUE(Await(loader.LoadRemoteAsset("note")).IsErr());
  standin::PublishWithCatalog(server, "/catalog.json",
                              {{"notes.bundle", standin::BundleWriter().AddText("note", "hello")}});
  Await(TheRemoteAssets().LoadCatalog(server.UrlOf("/catalog.json")));
  // The catalog is there now, but the loader still gives its first failure; Release makes it
  // forget.
  EXPECT_TRUE(Await(loader.LoadRemoteAsset("note")).IsErr());

  loader.Release();
  auto abandoned = loader.LoadRemoteAsset("note");
  // Releasing while the load is under way cancels it, and taking the result then throws.
  loader.Release();
  EXPECT_THROW(abandoned.TakeResult(), OperationCanceled);
  auto first = loader.LoadRemoteAsset("note");
  EXPECT_EQ(Await(loader.LoadRemoteAsset("note")).Value().text, "hello");
  EXPECT_EQ(Await(std::move(first)).Value().text, "hello");
}

TEST_F(Services, LogsAreUploadedOnlyWhenSentByHand) {
  Ref<LogglyUploadService> upload;
  LoadScene([&](Node& root) {
    upload = root.Add<LogglyUploadService>();
    root.Context().BindInstance(*upload);
    root.Context().BindInstance(MainConfig());
    LoggingInstaller::InstallBindings(root.Context());
  });
  EXPECT_THAT(upload->DefaultTags(), ElementsAre("", "ANDROID"));
  std::vector<std::string> received;
  server.OnPath("/inputs", [&](const standin::Call& call) {
    received.push_back(FindHeader(call.headers, "content-type").value_or("") + " " + ToText(call.body));
    // The 503 makes the upload end in a logged error, while received still holds what was sent.
    return standin::Reply::OfStatus(503);
  });
  upload->logglyUploadEndpoint = server.UrlOf("/inputs/{0}/tag/{1}");
  // The endpoint is already set, so an upload started by this call would show up in received.
  upload->Error("ignored", ContentType::PlainText);
  Await(upload->SendLog(server.UrlOf("/inputs/x"), "{}", ContentType::Json));
  EXPECT_THAT(received, ElementsAre("application/json {}"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error while uploading logs: ")));
}

/// Names each user after their id.
struct NamedUsers final : StubUsers {
  // The name is made from the id, so uid 77 must appear as Player 77 in the subject.
  User Record(const std::string& uid) override {
    auto user = users::MakeUserInformation(uid);
    user->Name = "Player " + uid;
    return user;
  }

  User GetUserInformation(int) override { return {}; }
};

TEST_F(Services, AnInvitationNamesItsSender) {
  Ref<users::ShareWrapperScript> share;
  LoadScene([&](Node& root) {
    root.Context().Bind<NamedUsers>();
    share = root.Add<users::ShareWrapperScript>();
  });
  MainConfig().SetString("uid", "77");
  EXPECT_FALSE(share->Share()) << "a desktop has no share sheet";
  // Installed after the first Share, which has to return false without them.
  const standin::SimulatedKits kits;
  kits.Install();
  // Stops the test on failure, since at(0) below needs an entry.
  ASSERT_TRUE(share->Share());
  const auto& shared = kits.sharing->shared.at(0);
  EXPECT_THAT(shared.subject, HasSubstr("Player 77"));
  EXPECT_THAT(shared.text, testing::AllOf(HasSubstr("77"), HasSubstr(MainConfig().GetString("BundleID"))));
}

}  // namespace
}  // namespace zedivi
