#pragma once

#include "ads/wrapper/wrapper_contracts.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/streams.h"
#include "lobby/game_records.h"
#include "lobby/start/init_lobby.h"

// What the lobby's start tells the lobby's features.

namespace zedivi::lobby {

struct IInitLobbyAnswerSetter {
  virtual ~IInitLobbyAnswerSetter() = default;
  virtual void SetInitLobbyAnswer(const lobby::InitLobby& answer) = 0;
};
/// Each parsed answer, in the JSON form that the features read their own keys of.
class InitLobbyAnswerStream final : public Implements<IInitLobbyAnswerStream, IInitLobbyAnswerSetter> {
 public:
  rx_detail::Source Untyped() const override {
    return stream_detail::Traced(subject_.Untyped(), typeid(InitLobbyAnswerStream));
  }
  void SetInitLobbyAnswer(const lobby::InitLobby& answer) override;

 private:
  Subject<LobbyStartAnswer> subject_;
};

using ads::IUserRoomInfoStream;
using ads::UserRoomInfoStream;
using ads::wrapper::IWantToInitializeAdsStream;
using ads::wrapper::WantToInitializeAdInfo;

/// One signal, a frame after the lobby opens, which late subscribers get too. A lobby left in its first frame sends
/// none.
class WantToInitializeAdsStream final : public Implements<IWantToInitializeAdsStream>,
                                        public IInitializable,
                                        public IDisposable {
 public:
  rx_detail::Source Untyped() const override {
    return stream_detail::Traced(subject_.Untyped(), typeid(WantToInitializeAdsStream));
  }
  void Initialize() override { SendAfterAFrame().Forget(cancellationTokenSource_); }
  void Dispose() override { cancellationTokenSource_.End(); }

 private:
  Task<> SendAfterAFrame() {
    co_await NextFrame(cancellationTokenSource_.Token());
    subject_.OnNext(WantToInitializeAdInfo());
  }

  ReplaySubject<WantToInitializeAdInfo> subject_{1};
  Lifetime cancellationTokenSource_;
};

using ads::IInterstitialConfigStream;

}  // namespace zedivi::lobby
