/*
 * Simulates the sign-in partners, with `DialogOutcome` choosing how a Google or Apple attempt
 * ends. Google is driven by polling: `Call` starts an operation, then the flags and texts are
 * read. Apple answers through a task, and Game Center simply returns the player it was given, if
 * there is one.
 */
#pragma once

#include "engine/async/waits.h"
#include "sdk/sign_in.h"

namespace zedivi::standin {

/// How a partner's dialog ends.
enum class DialogOutcome { Succeeds, Fails, IsCancelled, Stalls };

/// The stand-in knows an account by its token.
struct SimulatedGoogle final : sdk::IGoogleSignInPlugin {
  DialogOutcome outcome = DialogOutcome::Succeeds;
  std::string token = "google-player";

  int signIns = 0;
  int signOuts = 0;

  bool IsAvailable() const override { return true; }
  void Call(std::string_view, std::string_view, const std::string&, int operation) override {
    // Operation 1 is a sign-in; any other number counts as a sign-out.
    signingIn_ = operation == 1;
    ++(signingIn_ ? signIns : signOuts);
    pollsLeft_ = 5;
  }
  bool ReadFlag(std::string_view field) override {
    // With 5 polls set by `Call`, the first four reads answer false and the fifth true. A stalled
    // operation does not use up polls, because the outcome is tested first.
    if (field == "operationOver") return outcome != DialogOutcome::Stalls && --pollsLeft_ <= 0;
    return outcome == DialogOutcome::Succeeds;
  }
  std::string ReadText(std::string_view field) override {
    // After a sign-out or an unsuccessful outcome, every field reads as empty.
    if (!signingIn_ || outcome != DialogOutcome::Succeeds) return {};
    return field == "idToken" ? token : "g-100";
  }

 private:
  bool signingIn_ = false;
  int pollsLeft_ = 0;
};

struct SimulatedApple final : sdk::IAppleSignIn {
  DialogOutcome outcome = DialogOutcome::Succeeds;
  sdk::AppleUserInfo user{.userId = "a-100", .displayName = "Camille", .idToken = "apple-player"};
  sdk::AppleCredentialState state = sdk::AppleCredentialState::Authorized;

  int sheetsShown = 0;

  bool IsAvailable() const override { return true; }
  Task<sdk::AppleSignInAnswer> SignIn() override {
    ++sheetsShown;
    co_await NextFrame();
    co_await WaitUntil([this] { return outcome != DialogOutcome::Stalls; });
    // Failure and cancellation give the same error here.
    if (outcome != DialogOutcome::Succeeds) co_return {.userInfo = {.error = "The sheet was closed"}};
    co_return {state, user};
  }
  Task<sdk::AppleCredentialState> GetCredentialState(std::string userId) override {
    co_await NextFrame();
    // Only the id of `user` gets the configured state.
    co_return userId == user.userId ? state : sdk::AppleCredentialState::NotFound;
  }
};

struct SimulatedGameCenter final : sdk::IGameCenter {
  std::optional<sdk::GameCenterIdentity> player;

  std::optional<sdk::GameCenterIdentity> LocalPlayer() override { return player; }
};

}  // namespace zedivi::standin
