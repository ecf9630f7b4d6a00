/*
 * Implements the untyped side of `Ref`: references to one lifetime share a flag, made at the first
 * watch, that tells whether it still exists.
 */
#include "engine/core/ref.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace zedivi::inline engine {

std::string TypeName(const std::type_info& type) {
  std::string name = boost::core::demangle(type.name());
  if (name.ends_with('*')) name.pop_back();
  return name;
}

RefBase::RefBase(const void* target, const Lifetime* watched) : target_(const_cast<void*>(target)) {
  if (!watched) return;
  if (!watched->exists_) watched->exists_ = std::make_shared<bool>(true);
  exists_ = watched->exists_;
}

void* RefBase::Checked(const std::type_info& type) const {
  if (void* target = Address()) return target;
  // A kept address that reads as null tells a destroyed target from one never set.
  throw std::logic_error((target_ ? "Use of a destroyed " : "Use of an unset reference to ") + TypeName(type));
}

}  // namespace zedivi::inline engine
