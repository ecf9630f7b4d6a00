#include "engine/core/function.h"

namespace zedivi::inline engine::core_detail {

SharedCallable::SharedCallable(const SharedCallable& other) : block_(other.block_) {
  if (block_) block_->references.fetch_add(1, std::memory_order_relaxed);
}

SharedCallable::SharedCallable(SharedCallable&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

SharedCallable& SharedCallable::operator=(SharedCallable other) noexcept {
  std::swap(block_, other.block_);
  return *this;
}

SharedCallable::~SharedCallable() {
  if (block_ && block_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) block_->destroy(block_);
}

SharedCallable::Block& SharedCallable::Checked() const {
  if (!block_) throw std::bad_function_call();
  return *block_;
}

}  // namespace zedivi::inline engine::core_detail
