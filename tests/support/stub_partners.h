#pragma once

#include <set>
#include <string>

#include "engine/di/inject.h"
#include "foundation/streams/sign_in_contracts.h"

namespace zedivi {

/// The sign-in as the services below it see it: the Facebook session that the test sets, and the players that it says
/// signed in with Facebook on this device. It records no other kind of sign-in.
struct StubPartners final : Implements<signin::IFacebookWrapperAPI, signin::IActiveLoginsService> {
  signin::FacebookStatus CurrentFacebookStatus() const override { return session; }
  std::string FreeGift(int, const std::string&, int64_t, int) const override { return {}; }
  std::string EventReward(int, const std::string&, int64_t, int, int) const override { return {}; }
  void FBGraphObject(const std::string&, std::map<std::string, std::string>, Lifetime&, StoryCallback) override {}
  bool HasLoginType(signin::LoginType loginType, const std::string& uid) const override {
    return loginType == signin::LoginType::Facebook && facebookUids.contains(uid);
  }
  void AddLoginType(signin::LoginType, const std::string&) override {}
  signin::LoginType DeleteLoginType(signin::LoginType, const std::string&) override { return {}; }
  void DeleteAllLoginTypes() override {}

  signin::FacebookStatus session;
  std::set<std::string> facebookUids;
};

}  // namespace zedivi
