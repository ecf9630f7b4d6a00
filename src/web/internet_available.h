#pragma once

#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"

namespace zedivi::web {

/// Whether the device has a network route now. That says nothing of the servers.
struct InternetReachableHelper {
  static bool IsInternetConnected();
  static bool IsWifiConnected();
};

struct IInternetAvailableController {
  virtual ~IInternetAvailableController() = default;

  /// False until the first frame.
  virtual const Property<bool>& InternetAvailable() const = 0;
};

class InternetAvailableController final : public AbstractController, public Implements<IInternetAvailableController> {
 public:
  const Property<bool>& InternetAvailable() const override { return internetAvailable_; }

 private:
  void InitializeController() override;

  Property<bool> internetAvailable_;
};

}  // namespace zedivi::web
