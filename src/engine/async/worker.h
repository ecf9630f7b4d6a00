#pragma once

#include <memory>
#include <type_traits>

#include "engine/async/task.h"

namespace zedivi::inline engine {

namespace task_detail {
TaskBase RunOnWorker(Function<std::shared_ptr<void>()> job);
}

/// Runs a job on a worker thread and resumes the waiter on the main thread, on a later frame. Jobs run one at a time
/// and in order; each runs to its end even if its task is dropped or the application ends, so it captures by value.
template <class Job, class R = std::invoke_result_t<Job&>>
Task<R> OnWorker(Job job) {
  Task<R> task;
  static_cast<TaskBase&>(task) = task_detail::RunOnWorker([job = std::move(job)]() mutable -> std::shared_ptr<void> {
    if constexpr (std::is_void_v<R>) {
      job();
      return nullptr;
    } else {
      return std::make_shared<R>(job());
    }
  });
  return task;
}

}  // namespace zedivi::inline engine
