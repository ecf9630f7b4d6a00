#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace zedivi::sdk {

/// The outside kits of the running application, each under its interface. An interface declares
/// `static std::shared_ptr<IKit> Desktop();`, the form that it has unless another is installed before the game starts.
class Kits {
 public:
  static Kits& Current();

  template <class Kit>
  Kit& Get() {
    auto& form = forms_[typeid(Kit)];
    if (!form) form = std::shared_ptr<Kit>(Kit::Desktop());
    return *static_cast<Kit*>(form.get());
  }

  /// A form may be shared with its installer, to outlive the application as a real service would.
  template <class Kit>
  void Use(std::shared_ptr<Kit> form) {
    forms_[typeid(Kit)] = std::move(form);
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> forms_;
};

/// `sdk::Kit<sdk::ISharing>().Share(...)`
template <class Interface>
Interface& Kit() {
  return Kits::Current().Get<Interface>();
}

}  // namespace zedivi::sdk
