#pragma once

#include <map>
#include <string>

#include "engine/di/container.h"

namespace zedivi::analytics {

struct IRemoteConfigDefaultValuesService {
  virtual ~IRemoteConfigDefaultValuesService() = default;
  /// Each value as its text: "12", "0.5", "true".
  virtual std::map<std::string, std::string> DefaultsValues() const = 0;
};

struct WantToInitializeFirebaseRemoteConfigInfo {};
struct FirebaseRemoteConfigInitializedInfo {};

/// The remote values if they are meant for this version of the game, else the defaults. A value, once read as a type,
/// stays the same for the run. A key that the remote lacks is read from the defaults; one that neither holds, or a text
/// of the wrong kind, throws.
struct IConfigValuesService {
  virtual ~IConfigValuesService() = default;

  virtual std::string GetStringValue(const std::string& key) = 0;
  virtual int64_t GetLongValue(const std::string& key) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual bool HasIntValue(const std::string& key) = 0;
  virtual int32_t GetIntValue(const std::string& key) = 0;
  virtual double GetDoubleValue(const std::string& key) = 0;
  virtual bool GetBoolValue(const std::string& key) = 0;
  virtual int32_t GetHashCode(const std::string& key) = 0;
};

/// Needs the defaults and an `IObservable<WantToInitializeFirebaseRemoteConfigInfo>`; binds the values and a replaying
/// `IObservable<FirebaseRemoteConfigInitializedInfo>`.
struct FirebaseRemoteConfigInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::analytics
