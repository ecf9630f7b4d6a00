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

}  // namespace zedivi::lobby
