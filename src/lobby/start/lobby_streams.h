#pragma once

#include "ads/wrapper/wrapper_contracts.h"
#include "engine/async/task.h"
#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/streams.h"
#include "lobby/game_records.h"
#include "lobby/start/init_lobby.h"

// What the lobby's start tells the lobby's features.

namespace zedivi::lobby {

struct IInitLobbyAnswerStream : virtual IObservable<lobby::InitLobby> {};
struct IInitLobbyAnswerSetter {
  virtual ~IInitLobbyAnswerSetter() = default;
  virtual void SetInitLobbyAnswer(const lobby::InitLobby& answer) = 0;
};
class InitLobbyAnswerStream final
    : public SubjectStream<lobby::InitLobby, IInitLobbyAnswerStream, IInitLobbyAnswerSetter> {
  void SetInitLobbyAnswer(const lobby::InitLobby& answer) override { OnNext(answer); }
};

/// Each answer in its JSON form, for the features that read their own keys of it.
class LobbyStartAnswerStream final : public AbstractBasicStream<LobbyStartAnswer, ILobbyStartAnswerStream> {
  Observable<LobbyStartAnswer> Describe() override;
  Inject<IInitLobbyAnswerStream> answers_;
};

using ads::IUserRoomInfoStream;
using ads::UserRoomInfoStream;
using ads::wrapper::IWantToInitializeAdsStream;
using ads::wrapper::WantToInitializeAdInfo;

/// One signal, a frame after the lobby opens, which late subscribers get too.
class WantToInitializeAdsStream final
    : public AbstractReplayLastStream<WantToInitializeAdInfo, IWantToInitializeAdsStream> {
  Observable<WantToInitializeAdInfo> Describe() override { return rx::Return(WantToInitializeAdInfo()).DelayFrames(1); }
};

using ads::IInterstitialConfigStream;

}  // namespace zedivi::lobby
