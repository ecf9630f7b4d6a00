#pragma once

#include "ads/ad_calls.h"
#include "clubs/club_calls.h"
#include "foundation/config/config_asset.h"
#include "lobby/game_calls.h"
#include "lobby/lobby_calls.h"
#include "progression/competition_calls.h"
#include "progression/events/event_calls.h"
#include "progression/grand_slam/grand_slam_calls.h"
#include "progression/leagues/league_calls.h"
#include "shop/shop_calls.h"
#include "signin/account_calls.h"
#include "signin/partner_credentials.h"
#include "social/gift_calls.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "support/engine_test.h"
#include "users/profile_calls.h"
#include "users/users_information_service.h"
#include "web/collaborators.h"
#include "webservice/webservice.h"

namespace zedivi::web {

/// A scene with the web calls, talking to the stand-in, as the player of token "7.secret".
class WebTest : public EngineTest {
 protected:
  struct Popup final : IWebserviceErrorPopup {
    void Show() override { ++shown; }
    void SetCloseHandler(Lifetime&, Action handler) override { close = handler; }

    int shown = 0;
    Action close;
  };

  struct Partners final : signin::IPartnerCredentials {
    std::string FacebookAccessToken() const override { return "fb"; }
    std::string GoogleToken() const override { return google; }
    signin::AppleAuthenticationData GetAppleAuthData() const override {
      return {"key", "sig", "salt", "now", "me", "app"};
    }

    std::string google = "goo";
  };

  WebTest();

  /// Loads a new scene, with further bindings if any.
  void Open(Function<void(Container&)> bind = {});
  void Command(std::string_view line) { ASSERT_TRUE(server.Command(line)["ok"].AsBool()) << line; }
  /// Runs a call of the callback road to its end.
  template <class T = HttpExchange, class Start>
  T Called(Start start) {
    TaskSource<T> answer;
    start(WebCallback<T>(owner, [answer](const T& value) { answer.TrySetResult(value); }));
    return Await(answer.GetTask(), 200s);
  }

  standin::StandIn server{host};
  standin::SimulatedKits kits;
  Popup popup;
  Partners partners;
  // The scene's client and the features' calls: the leagues', the events', the Grand Slam's and the ads' added as
  // their installers add them.
  Ref<WebClient> client;
  Ref<webservice::Webservice> webservice;
  Ref<clubs::ClubCalls> clubCalls;
  Ref<shop::ShopCalls> shopCalls;
  Ref<lobby::LobbyCalls> lobbyCalls;
  Ref<social::GiftCalls> giftCalls;
  Ref<progression::CompetitionCalls> competitionCalls;
  Ref<progression::LeagueCalls> leagueCalls;
  Ref<progression::GrandSlamCalls> grandSlamCalls;
  Ref<progression::EventCalls> eventCalls;
  Ref<signin::AccountCalls> accountCalls;
  Ref<users::ProfileCalls> profileCalls;
  Ref<lobby::GameCalls> gameCalls;
  Ref<ads::AdCalls> adCalls;
  Ref<Container> context;
};

}  // namespace zedivi::web
