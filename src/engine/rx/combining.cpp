// Operators on several sources, which they subscribe from left to right.
#include <deque>

#include "engine/rx/source.h"

namespace zedivi::inline engine::rx_detail {
namespace {

Sink::OnNext Forward(const SinkPtr& down) {
  return [down](Value value) { down->Next(value); };
}

/// Completes `down` when called for the last of `*running` sources.
Action CountDown(const SinkPtr& down, const std::shared_ptr<size_t>& running) {
  // The copies of this action share one counter, which has to start at the number of calls
  // expected.
  return [down, running] {
    if (--*running == 0) down->Complete();
  };
}

// A null box stands for a source that has not emitted yet.
bool AllSet(const std::vector<Box>& boxes) { return std::ranges::find(boxes, nullptr) == boxes.end(); }

// Feeds one source and goes on to the next from its completion, so a source is not subscribed
// before the one ahead of it has completed. The callback keeps its own copy of the list, and an
// empty list completes at once.
void ConcatFrom(const Sources& sources, size_t index, const SinkPtr& down) {
  if (index == sources.size()) return down->Complete();
  Feed(sources[index], down, Forward(down), [sources, index, down] { ConcatFrom(sources, index + 1, down); });
}

}  // namespace

Source Merge(Sources sources) {
  return [sources](const SinkPtr& down) {
    // The extra one stands for the subscribing itself. Two sources that complete at once take the
    // count from 3 to 1, and the call after the loop takes it to 0; without it `down` could
    // complete before every source was subscribed. No sources at all complete at once.
    const Action finished = CountDown(down, std::make_shared<size_t>(sources.size() + 1));
    // One forwarding callback, which the sources' sinks share.
    const Sink::OnNext forward = Forward(down);
    for (const auto& source : sources) Feed(source, down, forward, finished);
    finished();
  };
}

Source Concat(Sources sources) {
  return [sources](const SinkPtr& down) { ConcatFrom(sources, 0, down); };
}

Source Race(Sources sources) {
  return [sources](const SinkPtr& down) {
    struct State {
      std::optional<size_t> winner;
      // Weak, because the sinks' callbacks hold this state; strong pointers would make a cycle.
      std::vector<std::weak_ptr<Sink>> runners;
    };
    const auto state = std::make_shared<State>();
    // Stops as soon as a source has emitted during its subscription, so those after it are never
    // subscribed.
    for (size_t i = 0; i < sources.size() && !state->winner; ++i) {
      state->runners.push_back(Feed(sources[i], down, [state, down, i](Value value) {
        // The exchange returns the old winner, which is empty only for the first item, so the
        // losers are closed once.
        if (!std::exchange(state->winner, i)) {
          for (size_t other = 0; other < state->runners.size(); ++other) {
            if (const auto loser = state->runners[other].lock(); loser && other != i) loser->Close();
          }
        }
        down->Next(value);
      }));
    }
  };
}

Source FlatMap(Source source, Function<Source(Value)> inner) {
  return [source, inner](const SinkPtr& down) {
    // Starts at 1 for the outer source. An item adds its inner stream before feeding it, so one
    // that completes at once goes from 2 back to 1 and does not complete `down` early.
    const auto running = std::make_shared<size_t>(1);
    const Action finished = CountDown(down, running);
    const auto next = [=](Value value) {
      ++*running;
      Feed(Defer([&] { return inner(value); }), down, Forward(down), finished);
    };
    Feed(source, down, next, finished);
  };
}

Source SwitchMap(Source source, Function<Source(Value)> inner) {
  return [source, inner](const SinkPtr& down) {
    struct State {
      std::weak_ptr<Sink> current;
      bool outerDone = false;
      bool innerRunning = false;
    };
    const auto state = std::make_shared<State>();
    const auto next = [=](Value value) {
      if (const auto old = state->current.lock()) old->Close();
      // Set before the feeding, since an inner stream that completes at once clears it again.
      state->innerRunning = true;
      // Noted before it runs: the inner stream may cause the next outer item.
      const Source noted = [&](const SinkPtr& sink) {
        state->current = sink;
        Defer([&] { return inner(value); })(sink);
      };
      Feed(noted, down, Forward(down), [state, down] {
        state->innerRunning = false;
        if (state->outerDone) down->Complete();
      });
    };
    Feed(source, down, next, [state, down] {
      state->outerDone = true;
      // An inner stream that still runs completes `down` itself when it is done, as `outerDone` is
      // set by then.
      if (!state->innerRunning) down->Complete();
    });
  };
}

Source CombineLatest(Sources sources, std::vector<Boxer> boxers) {
  return [sources, boxers](const SinkPtr& down) {
    const auto latest = std::make_shared<std::vector<Box>>(sources.size());
    const Action finished = CountDown(down, std::make_shared<size_t>(sources.size()));
    for (size_t i = 0; i < sources.size(); ++i) {
      const auto next = [down, latest, i, boxer = boxers[i]](Value value) {
        (*latest)[i] = boxer(value);
        // The row is a copy that lives until `Next` returns, so an item arriving meanwhile cannot
        // change it. With two sources, 1 from the first gives nothing, x from the second gives (1,
        // x), and then 2 gives (2, x).
        if (AllSet(*latest)) down->Next(std::vector(*latest).data());
      };
      Feed(sources[i], down, next, finished);
    }
  };
}

Source WithLatestFrom(Sources sources, std::vector<Boxer> boxers) {
  return [sources, boxers](const SinkPtr& down) {
    const auto latest = std::make_shared<std::vector<Box>>(sources.size());
    // The others come first, so that an item given at subscription already finds them.
    for (size_t i = 1; i < sources.size(); ++i) {
      // These only update their box: they emit no row, and their completion is ignored.
      Feed(sources[i], down, [latest, i, boxer = boxers[i]](Value value) { (*latest)[i] = boxer(value); }, [] {});
    }
    Feed(sources[0], down, [down, latest, boxer = boxers[0]](Value value) {
      (*latest)[0] = boxer(value);
      // Items of the first source are dropped until each of the others has emitted.
      if (AllSet(*latest)) down->Next(std::vector(*latest).data());
    });
  };
}

Source Zip(Sources sources, std::vector<Boxer> boxers) {
  return [sources, boxers](const SinkPtr& down) {
    struct Side {
      std::deque<Box> waiting;
      bool done = false;
    };
    const auto sides = std::make_shared<std::vector<Side>>(sources.size());
    const auto advance = [down, sides] {
      // Runs after each arrival, so one row at most becomes ready at a time. Its boxes leave the
      // queues before `Next`, so that a nested arrival finds them already advanced.
      if (std::ranges::none_of(*sides, [](const Side& side) { return side.waiting.empty(); })) {
        std::vector<Box> row;
        for (auto& side : *sides) {
          row.push_back(std::move(side.waiting.front()));
          side.waiting.pop_front();
        }
        down->Next(row.data());
      }
      // A side that is done and has nothing waiting allows no further row. If one side gave 1 and
      // 2 and completed, and the other gave only x, the 2 still waits and the stream goes on.
      if (std::ranges::any_of(*sides, [](const Side& side) { return side.done && side.waiting.empty(); })) {
        down->Complete();
      }
    };
    for (size_t i = 0; i < sources.size(); ++i) {
      const auto next = [sides, advance, i, boxer = boxers[i]](Value value) {
        (*sides)[i].waiting.push_back(boxer(value));
        advance();
      };
      Feed(sources[i], down, next, [sides, advance, i] {
        (*sides)[i].done = true;
        advance();
      });
    }
  };
}

}  // namespace zedivi::inline engine::rx_detail
