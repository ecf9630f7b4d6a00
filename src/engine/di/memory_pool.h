#pragma once

#include <memory>
#include <vector>

#include "engine/di/inject.h"

namespace zedivi::inline engine {

/// Objects made ahead and handed out again: filled to its initial size when its context starts, growing when empty.
/// The pool owns what it made; what is handed out stays valid until the pool ends.
template <class T>
class MemoryPool : public IInitializable {
 public:
  explicit MemoryPool(int initialSize) : initialSize_(initialSize) {}
  ~MemoryPool() override = default;

  void Initialize() override {
    while (static_cast<int>(all_.size()) < initialSize_) Make();
  }

  /// A pooled object, or a new one when none is left.
  T& Spawn() {
    if (inactive_.empty()) Make();
    T* object = inactive_.back();
    inactive_.pop_back();
    return *object;
  }

  /// Takes it back, through the return hook.
  void Despawn(T& object) {
    OnDespawned(object);
    inactive_.push_back(&object);
  }

  int NumInactive() const { return static_cast<int>(inactive_.size()); }
  /// Handed out and not yet taken back.
  int NumActive() const { return static_cast<int>(all_.size() - inactive_.size()); }

 protected:
  virtual std::unique_ptr<T> Create() = 0;
  virtual void OnDespawned(T& object) {}

 private:
  void Make() {
    all_.push_back(Create());
    inactive_.push_back(all_.back().get());
  }

  int initialSize_;
  std::vector<std::unique_ptr<T>> all_;
  std::vector<T*> inactive_;
};

}  // namespace zedivi::inline engine
