#pragma once

#include <string>

#include "engine/scene/component.h"
#include "lobby/game_records.h"
#include "web/client.h"

namespace zedivi::lobby {

/// These web calls of the feature, in each scene that makes them. `Webservice` answers with them.
class GameCalls final : public Component {
 public:
  void GetUserRoomInfo(web::AnswerCallback<lobby::UserRoomInfo> callback);
  void ValidateTutorialDisplay(web::AnswerCallback<lobby::ValidateTutorialDisplayAnswer> callback,
                               protocol::GameVariant variant);
  Task<Result<lobby::CanUserRateGameAnswer>> CanUserRateGame(CancellationToken cancellationToken);
  Task<Result<lobby::ValidateGameRatingAnswer>> ValidateGameRating(CancellationToken cancellationToken);

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::lobby
