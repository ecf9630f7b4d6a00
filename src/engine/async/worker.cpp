/*
 * Runs jobs on one thread and ends their tasks on the main thread. `Add` appends to the queue,
 * `Work` runs the jobs in place and counts them in `finished_`, and `Report` takes that many off
 * the front. Jobs before index `finished_` are therefore done, and the one at it is next or
 * running.
 */
#include "engine/async/worker.h"

#include <deque>

#include "engine/async/background_thread.h"
#include "engine/core/application.h"

namespace zedivi::inline engine {
namespace {

struct Job {
  Function<std::shared_ptr<void>()> work;
  task_detail::CorePtr task;
  std::shared_ptr<void> result;
  std::exception_ptr error;
};

/// The thread only runs jobs: they are made, reported and destroyed on the main thread.
class Worker : public Lifetime {
 public:
  Worker() {
    OnPhase(Phase::Posted, *this, [this] { Report(); });
  }

  void Add(Job job) {
    const std::lock_guard lock(thread_.mutex);
    jobs_.push_back(std::move(job));
    thread_.changed.notify_all();
  }

 private:
  void Work() {
    std::unique_lock lock(thread_.mutex);
    while (true) {
      thread_.changed.wait(lock, [this] { return thread_.stopping || finished_ < jobs_.size(); });
      // Reached with nothing left only when stopping. With three jobs queued and one finished, the
      // other two still run first.
      if (finished_ == jobs_.size()) return;
      // The reference holds while unlocked: appending to a deque moves no element, and `Report`
      // removes only finished jobs.
      Job& job = jobs_[finished_];
      lock.unlock();
      try {
        job.result = job.work();
      } catch (...) {
        job.error = std::current_exception();
      }
      lock.lock();
      ++finished_;
      thread_.changed.notify_all();
      host_.Wake();
    }
  }

  void Report() {
    if (jobs_.empty()) return;
    std::vector<Job> done;
    {
      std::unique_lock lock(thread_.mutex);
      // Virtual time waits for the thread, so that one seed gives one run.
      if (TheHost().IsVirtual()) thread_.changed.wait(lock, [this] { return finished_ == jobs_.size(); });
      for (; finished_ > 0; --finished_, jobs_.pop_front()) done.push_back(std::move(jobs_.front()));
    }
    // Done without the lock, since a resumed waiter may call `Add`, which takes it.
    for (auto& job : done) job.task->Finish(std::move(job.result), job.error);
  }

  Host& host_ = TheHost();
  std::deque<Job> jobs_;
  size_t finished_ = 0;
  BackgroundThread thread_{[this] { Work(); }};
};

}  // namespace

TaskBase task_detail::RunOnWorker(Function<std::shared_ptr<void>()> job) {
  const auto task = std::make_shared<Core>();
  Global<Worker>().Add({std::move(job), task});
  return TaskBase(task);
}

}  // namespace zedivi::inline engine
