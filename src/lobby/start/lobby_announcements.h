#pragma once

#include <tuple>

#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/streams.h"
#include "lobby/start/lobby_logic_script.h"

namespace zedivi::lobby {

/// The start's announcements, as its graph enters the state that waits on each.
class LobbyAnnouncementStream final : public AbstractBasicStream<LobbyAnnouncement, ILobbyAnnouncementStream> {
  Observable<LobbyAnnouncement> Describe() override {
    const auto as = [](LobbyAnnouncement announcement) { return [announcement](Unit) { return announcement; }; };
    return logic_->OnEventResult.Observe()
        .Map(as(LobbyAnnouncement::EventResult))
        .Merge(logic_->RequestLeagueResultEvent.Observe().Map(
            [](users::LeagueId) { return LobbyAnnouncement::LeagueResult; }))
        .Merge(logic_->OnGrandSlamResult.Observe().Map(
            [](const std::tuple<int, int>&) { return LobbyAnnouncement::GrandSlamResult; }))
        .Share();
  }

  Inject<LobbyLogicScript> logic_;
};

/// The start's requests to the features, as its logic comes to each.
class LobbyStartRequestStream final : public AbstractBasicStream<LobbyStartRequest, ILobbyStartRequestStream> {
  Observable<LobbyStartRequest> Describe() override {
    const auto as = [](LobbyStartRequest request) { return [request](Unit) { return request; }; };
    return logic_->RequestReceivedGiftEvent.Observe()
        .Map(as(LobbyStartRequest::ReceivedGifts))
        .Merge(logic_->RequestGiftUser.Observe().Map(as(LobbyStartRequest::GiftUsers)))
        .Share();
  }

  Inject<LobbyLogicScript> logic_;
};

/// What the notification that launched the game opens, fed by the lobby's checks of it.
class PushOpeningStream final : public SubjectStream<PushOpening, IPushOpeningStream> {};

}  // namespace zedivi::lobby
