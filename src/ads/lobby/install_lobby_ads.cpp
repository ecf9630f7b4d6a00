#include "ads/lobby/install_lobby_ads.h"

#include <algorithm>

#include "ads/ad_calls.h"
#include "ads/banner_gate.h"
#include "ads/lobby/capping.h"
#include "ads/lobby/lobby_ads_view.h"
#include "ads/lobby/lobby_contracts.h"
#include "ads/lobby/movie_ticket.h"
#include "ads/lobby/stop_ads.h"
#include "ads/lobby/stop_ads_purchase.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "social/message_center/message_center.h"
#include "ui/back_button.h"
#include "ui/screen_host.h"
#include "web/client.h"
#include "web/transport/server_time.h"

namespace zedivi::ads {
namespace {

/// The movie tickets are gifts of the message center: it offers them, plays them and hears how each ended.
void WireMovieTicket(Container& context) {
  auto& ticket = context.Resolve<CheckCanShowEarnChipsVideoScript>();
  context.Resolve<ILobbyAdsInfo>().EarnChipsVideosInfo().Connect(ticket,
                                                                 &CheckCanShowEarnChipsVideoScript::ReceiveAdsInfo);
  auto& center = context.Resolve<social::MessagesCenterEntryScript>();
  center.showVideoAds.Connect(ticket, &CheckCanShowEarnChipsVideoScript::ShowAds);
  ticket.NbVideoAdsAvailable.Connect(center, &social::MessagesCenterEntryScript::SetNbAvailableAdsVideo);
  ticket.ChipsEarned.Connect(center, &social::MessagesCenterEntryScript::OnMovieTicketChipsEarned);
  ticket.ChipsEarned.Connect(ticket, &CheckCanShowEarnChipsVideoScript::ShowPopupEarnChipsVideoConfirmed);
  ticket.WaitingForWebServiceTimedOut.Connect(center,
                                              &social::MessagesCenterEntryScript::OnMovieTicketValidationFailed);
  for (Event<>* ended : {&ticket.OnRewardedVideoClosed, &ticket.OnRewardedVideoFailedToLoad}) {
    ended->Connect(center, &social::MessagesCenterEntryScript::OnMovieTicketSkippedOrFailedToLoadOnClick);
  }
}

/// The banner of the game-mode screen: open while the start answer has it on, the screen shows, and no panel hides it.
void AddBannerGate(Node& root) {
  Container& context = root.Context();
  auto& gate = root.Add<AdBannerGameModeScript>();
  gate.canvasRect = root;
  context.BindInstance(gate);
  context.Resolve<ILobbyAdsInfo>().BannerGameModeActivated().Connect(
      gate, [&gate, screens = Ref<Node>(context.Resolve<Node>(ui::kScreensArea))](bool activated) {
        gate.SetMaxBannerWidth(static_cast<int>(screens->Size().x));
        gate.ConfigShowHandler(activated);
      });
  context.Resolve<ui::AndroidBackButtonManagerScript>().fullscreenPopupVisible.Connect(
      gate, &AdBannerGameModeScript::FullscreenPopupVisible);
}

}  // namespace

void InstallLobbyAds(ui::ScreenHost& host) {
  Node& root = host.Root();
  Container& context = root.Context();
  // The videos' rewards and offers, which only the lobby's ads ask.
  web::AddCalls<AdCalls>(root);
  AddBannerGate(root);
  BuildLobbyAdViews(root);
  AddStopAdsLobbyInstaller(root).InstallBindings(context);
  WireMovieTicket(context);
}

}  // namespace zedivi::ads
