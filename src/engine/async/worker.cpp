#include "engine/async/worker.h"

#include <condition_variable>
#include <deque>
#include <thread>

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

  ~Worker() override {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void Add(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || finished_ < jobs_.size(); });
      if (finished_ == jobs_.size()) return;
      Job& job = jobs_[finished_];
      lock.unlock();
      try {
        job.result = job.work();
      } catch (...) {
        job.error = std::current_exception();
      }
      lock.lock();
      ++finished_;
      changed_.notify_all();
    }
  }

  void Report() {
    if (jobs_.empty()) return;
    std::vector<Job> done;
    {
      std::unique_lock lock(mutex_);
      // Virtual time waits for the thread, so that one seed gives one run.
      if (TheHost().IsVirtual()) changed_.wait(lock, [this] { return finished_ == jobs_.size(); });
      for (; finished_ > 0; --finished_, jobs_.pop_front()) done.push_back(std::move(jobs_.front()));
    }
    for (auto& job : done) job.task->Finish(std::move(job.result), job.error);
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  size_t finished_ = 0;
  bool stopping_ = false;
  std::thread thread_{[this] { Work(); }};
};

}  // namespace

TaskBase task_detail::RunOnWorker(Function<std::shared_ptr<void>()> job) {
  const auto task = std::make_shared<Core>();
  Global<Worker>().Add({std::move(job), task});
  return TaskBase(task);
}

}  // namespace zedivi::inline engine
