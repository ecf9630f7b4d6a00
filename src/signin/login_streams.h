#pragma once

#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/streams.h"
#include "shop/iap/purchase_start.h"

// What the sign-in tells the lobby's features. None of these replays.

namespace zedivi::signin {

using zedivi::ILoginOverStream;

struct ILoginOverSetter {
  virtual ~ILoginOverSetter() = default;
  virtual void SetLoginOver() = 0;
};

/// The sign-in has ended, online or offline.
class LoginOverStream final
    : public SubjectStream<Unit, ILoginOverStream, ILoginOverSetter, shop::ILobbyLoginOverStream> {
 public:
  void SetLoginOver() override { OnNext(); }
};

struct IWebServiceLoginSucceededStream : virtual IObservable<Unit> {};

struct IWebServicesLoginSucceededSetter {
  virtual ~IWebServicesLoginSucceededSetter() = default;
  virtual void SetWebServicesLoginSucceeded() = 0;
};

class WebServiceLoginSucceededStream final
    : public SubjectStream<Unit, IWebServiceLoginSucceededStream, IWebServicesLoginSucceededSetter> {
 public:
  void SetWebServicesLoginSucceeded() override { OnNext(); }
};

struct IIsInstallStream : virtual IObservable<bool> {};

struct IIsInstallSetter {
  virtual ~IIsInstallSetter() = default;
  virtual void Set(bool isInstall) = 0;
};

/// Whether this is the first sign-in of the account, or of one of its partners on this device.
class IsInstallStream final : public SubjectStream<bool, IIsInstallStream, IIsInstallSetter> {
 public:
  void Set(bool isInstall) override { OnNext(isInstall); }
};

}  // namespace zedivi::signin
