/*
 * Destroys the shared block with its last reference, after other threads' use of it, and throws on
 * an empty callable.
 */
#include "engine/core/function.h"

namespace zedivi::inline engine::core_detail {

void SharedCallable::Release() noexcept {
  if (block_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) block_->destroy(block_);
}

SharedCallable::Block& SharedCallable::Checked() const {
  if (!block_) throw std::bad_function_call();
  return *block_;
}

}  // namespace zedivi::inline engine::core_detail
