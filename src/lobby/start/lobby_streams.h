#pragma once

#include "engine/async/task.h"
#include "foundation/streams/streams.h"
#include "web/records/game.h"
#include "web/records/init_lobby.h"

// What the lobby's start tells the lobby's features.

namespace zedivi::lobby {

struct IInitLobbyAnswerStream : virtual IObservable<web::InitLobby> {};
struct IInitLobbyAnswerSetter {
  virtual ~IInitLobbyAnswerSetter() = default;
  virtual void SetInitLobbyAnswer(const web::InitLobby& answer) = 0;
};
class InitLobbyAnswerStream final
    : public SubjectStream<web::InitLobby, IInitLobbyAnswerStream, IInitLobbyAnswerSetter> {
  void SetInitLobbyAnswer(const web::InitLobby& answer) override { OnNext(answer); }
};

struct IUserRoomInfoStream : virtual IObservable<web::UserRoomInfo> {
  virtual void SetAnswer(const web::UserRoomInfo& model) = 0;
};
class UserRoomInfoStream final : public SubjectStream<web::UserRoomInfo, IUserRoomInfoStream> {
  void SetAnswer(const web::UserRoomInfo& model) override { OnNext(model); }
};

struct WantToInitializeAdInfo {};
struct IWantToInitializeAdsStream : virtual IObservable<WantToInitializeAdInfo> {};
/// One signal, a frame after the lobby opens, which late subscribers get too.
class WantToInitializeAdsStream final
    : public AbstractReplayLastStream<WantToInitializeAdInfo, IWantToInitializeAdsStream> {
  Observable<WantToInitializeAdInfo> Describe() override { return rx::Return(WantToInitializeAdInfo()).DelayFrames(1); }
};

struct IInterstitialConfigStream : virtual IObservable<web::InterstitialConfig> {};

}  // namespace zedivi::lobby
