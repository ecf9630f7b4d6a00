#pragma once

#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/streams.h"

// What the sign-in tells the lobby's features. None of these replays.

namespace zedivi::signin {

using zedivi::ILoginOverStream;

struct ILoginOverSetter {
  virtual ~ILoginOverSetter() = default;
  virtual void SetLoginOver() = 0;
};

/// The sign-in has ended, online or offline.
class LoginOverStream final : public Implements<ILoginOverStream, ILoginOverSetter> {
 public:
  rx_detail::Source Untyped() const override {
    return stream_detail::Traced(subject_.Untyped(), typeid(LoginOverStream));
  }
  void SetLoginOver() override { subject_.OnNext(); }

 private:
  Subject<Unit> subject_;
};

struct IWebServiceLoginSucceededStream : virtual IObservable<Unit> {};

struct IWebServicesLoginSucceededSetter {
  virtual ~IWebServicesLoginSucceededSetter() = default;
  virtual void SetWebServicesLoginSucceeded() = 0;
};

class WebServiceLoginSucceededStream final
    : public Implements<IWebServiceLoginSucceededStream, IWebServicesLoginSucceededSetter> {
 public:
  rx_detail::Source Untyped() const override {
    return stream_detail::Traced(subject_.Untyped(), typeid(WebServiceLoginSucceededStream));
  }
  void SetWebServicesLoginSucceeded() override { subject_.OnNext(); }

 private:
  Subject<Unit> subject_;
};

struct IIsInstallStream : virtual IObservable<bool> {};

struct IIsInstallSetter {
  virtual ~IIsInstallSetter() = default;
  virtual void Set(bool isInstall) = 0;
};

/// Whether this is the first sign-in of the account, or of one of its partners on this device.
class IsInstallStream final : public Implements<IIsInstallStream, IIsInstallSetter> {
 public:
  rx_detail::Source Untyped() const override {
    return stream_detail::Traced(subject_.Untyped(), typeid(IsInstallStream));
  }
  void Set(bool isInstall) override { subject_.OnNext(isInstall); }

 private:
  Subject<bool> subject_;
};

}  // namespace zedivi::signin
