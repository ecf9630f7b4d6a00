#pragma once

#include <vector>

#include "ads/rewarded_video_records.h"
#include "foundation/streams/streams.h"
#include "web/web_callback.h"

// What the lobby's start-up and its room information tell the ads.

namespace zedivi::protocol {
enum class GameVariant;
}

namespace zedivi::ads {

/// When the interstitials of each placement may show.
struct InterstitialConfig {
  struct InterstitialSubConfig {
    bool InfoPopup = false;
    bool fdft = false;
    /// One interstitial shows in this many chances plus one.
    int SkipCount = 0;
    int MaxCount = 0;

    void Fields(auto& field) { field("ipop", InfoPopup)("fdft", fdft)("sc", SkipCount)("max", MaxCount); }
  };

  InterstitialSubConfig mcad;  ///< Message center.
  InterstitialSubConfig egad;  ///< End of game.
  InterstitialSubConfig pad;   ///< Pre-roll.
  int CoolDown = 0;

  void Fields(auto& field) { field("mcad", mcad)("egad", egad)("pad", pad)("CoolDown", CoolDown); }
};

struct IInterstitialConfigStream : virtual IObservable<InterstitialConfig> {};

struct UserRoomInfo {
  int GamePlayCount = 0;
  std::vector<EventScore> EventScore;
  std::vector<protocol::GameVariant> TutorialDisplayedVariants;

  void Fields(auto& field) { field("gpc", GamePlayCount)("es", EventScore)("tdv", TutorialDisplayedVariants); }
};

struct IGetUserRoomInfoService {
  virtual ~IGetUserRoomInfoService() = default;
  virtual void GetUserRoomInfo(web::AnswerCallback<UserRoomInfo> callback) = 0;
};

/// The room information of the latest answer, for the boost and the tutorials.
struct IUserRoomInfoStream : virtual IObservable<UserRoomInfo> {
  virtual void SetAnswer(const UserRoomInfo& model) = 0;
};
class UserRoomInfoStream final : public Implements<IUserRoomInfoStream> {
 public:
  rx_detail::Source Untyped() const override {
    return stream_detail::Traced(subject_.Untyped(), typeid(UserRoomInfoStream));
  }
  void SetAnswer(const UserRoomInfo& model) override { subject_.OnNext(model); }

 private:
  Subject<UserRoomInfo> subject_;
};

}  // namespace zedivi::ads
