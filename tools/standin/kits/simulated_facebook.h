/*
 * Plays the Facebook kit, with dialogs that end as `outcome` says and Graph requests answered from
 * memory. Log-in and both share dialogs go through `Dialog`, which tells the game when it is
 * covered and shown again. A successful log-in opens the session and adds to the permissions that
 * `/me/permissions` later reports.
 */
#pragma once

#include <set>

#include "sdk/facebook.h"
#include "standin/kits/simulated_sign_in.h"

namespace zedivi::standin {

struct SimulatedFacebook final : sdk::IFacebook {
  struct GraphCall {
    std::string path;
    Method method;
    Form form;
  };

  bool initialises = true;
  DialogOutcome outcome = DialogOutcome::Succeeds;
  Session account{"f-100", "facebook-player"};
  /// The permissions that the player turns down.
  std::set<std::string> declines;
  /// By path; the permissions are answered unless they are listed here.
  std::map<std::string, std::optional<Outcome>> graphAnswers{{"/me/friends", Outcome{.text = R"({"data":[]})"}}};

  bool loggedIn = false;
  std::vector<std::pair<Access, std::vector<std::string>>> logIns;
  int logOuts = 0;
  int activations = 0;
  std::vector<GraphCall> graphCalls;
  std::vector<AppRequest> appRequests;
  std::vector<FeedPost> feedPosts;

  bool IsAvailable() const override { return true; }
  std::string ClientToken() const override { return "simulated"; }
  std::string GraphApiVersion() const override { return "v1.0"; }
  Task<> Initialize(Options options) override {
    // `IsInitialized` keeps its earlier value until this wait is over, and until then dialogs have
    // no callback from these options to notify.
    co_await NextFrame();
    initialised_ = initialises;
    onGameShown_ = options.onGameShown;
  }
  bool IsInitialized() const override { return initialised_; }
  std::optional<Session> CurrentSession() const override { return loggedIn ? std::optional(account) : std::nullopt; }

  Answer LogIn(Access access, std::vector<std::string> permissions) override {
    logIns.emplace_back(access, permissions);
    const auto end = co_await Dialog("{}");
    if (outcome == DialogOutcome::Succeeds) {
      loggedIn = true;
      // Permissions add up over successive log-ins, and `LogOut` does not clear them.
      asked_.insert(permissions.begin(), permissions.end());
    }
    co_return end;
  }
  void LogOut() override {
    ++logOuts;
    loggedIn = false;
  }
  Answer Graph(std::string path, Method method, Form form) override {
    graphCalls.push_back({path, method, form});
    co_await NextFrame();
    // Checked after the wait, so a log-out in the meantime fails the request, which is already in
    // `graphCalls`.
    if (!loggedIn) co_return Outcome{.error = "An active access token must be used"};
    if (graphAnswers.contains(path)) co_return graphAnswers[path];
    if (path != "/me/permissions") co_return Outcome{.text = R"({"id":"1"})"};
    Json data = Json::Array();
    for (const auto& name : asked_) {
      // Declining does not fail the log-in; it shows only here. With "email" asked for and in
      // `declines`, the answer lists email as declined and public_profile as granted.
      data.Append(Json::Object({{"permission", name}, {"status", declines.contains(name) ? "declined" : "granted"}}));
    }
    co_return Outcome{.text = Json::Object({{"data", data}}).Dump()};
  }
  Answer ShowAppRequest(AppRequest request) override {
    appRequests.push_back(request);
    // Only the first recipient is echoed back, or an empty text when there is none.
    return Dialog(Json::Object({{"request", "1"}, {"to", request.to.empty() ? "" : request.to.front()}}).Dump());
  }
  Answer ShowFeedShare(FeedPost post) override {
    feedPosts.push_back(post);
    return Dialog("{}");
  }
  Answer GetAppLink() override { co_return Outcome{.text = "{}"}; }
  void ActivateApp() override { ++activations; }

 private:
  Answer Dialog(std::string text) {
    if (onGameShown_) onGameShown_(false);
    co_await NextFrame();
    // A stalled dialog waits here, with the game still hidden, until a test changes `outcome`; the
    // new value then decides the answer.
    co_await WaitUntil([this] { return outcome != DialogOutcome::Stalls; });
    if (onGameShown_) onGameShown_(true);
    if (outcome == DialogOutcome::Fails) co_return Outcome{.error = "The dialog failed"};
    co_return outcome == DialogOutcome::Succeeds ? Outcome{.text = text} : Outcome{.cancelled = true};
  }

  bool initialised_ = false;
  Function<void(bool)> onGameShown_;
  std::set<std::string> asked_{"public_profile"};
};

}  // namespace zedivi::standin
