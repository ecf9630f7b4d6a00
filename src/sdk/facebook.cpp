/*
 * Supplies the Facebook kit for a device without Facebook: queries answer false, empty or none,
 * and each operation that returns an Answer ends in the same refusal.
 */
#include "sdk/facebook.h"

namespace zedivi::sdk {

std::shared_ptr<IFacebook> IFacebook::Desktop() {
  struct Absent final : IFacebook {
    // The optional is filled and cancelled stays false, so callers see an error, neither a missing
    // outcome nor a player's cancelling.
    static Answer Refusal() { co_return Outcome{.error = "Facebook is not available on this device"}; }

    bool IsAvailable() const override { return false; }
    std::string ClientToken() const override { return {}; }
    std::string GraphApiVersion() const override { return {}; }
    // Ends normally though IsInitialized stays false, so callers must ask that after waiting.
    Task<> Initialize(Options) override { co_return; }
    bool IsInitialized() const override { return false; }
    std::optional<Session> CurrentSession() const override { return std::nullopt; }
    Answer LogIn(Access, std::vector<std::string>) override { return Refusal(); }
    void LogOut() override {}
    Answer Graph(std::string, Method, Form) override { return Refusal(); }
    Answer ShowAppRequest(AppRequest) override { return Refusal(); }
    Answer ShowFeedShare(FeedPost) override { return Refusal(); }
    Answer GetAppLink() override { return Refusal(); }
    void ActivateApp() override {}
  };
  return std::make_shared<Absent>();
}

}  // namespace zedivi::sdk
