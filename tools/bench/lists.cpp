/*
 * Times single frames of a recycling list on a virtual host, with 100 rows and with 100,000. Each
 * timed pass sets the list's velocity, advances the host's clock and then runs the application's
 * frame, while the list binds row numbers to its views.
 */
#include <benchmark/benchmark.h>

#include "engine/canvas/text.h"
#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "lists/recycling_list.h"

namespace zedivi::lists {
namespace {

class NumberList final : public RecyclingList {
  std::unique_ptr<ViewHolder> CreateView(int) override {
    auto view = std::make_unique<ViewHolder>();
    view->root = Panel().AddChild("Row", TopBand(rowHeight));
    view->root->Add<Text>();
    return view;
  }
  // The remainder keeps the text to two digits at most, row 12345 showing 45, so long lists draw
  // no longer texts.
  void BindView(ViewHolder& view) override { view.root->Get<Text>()->SetText(std::to_string(view.ItemIndex % 100)); }
};

/// One frame of a list that is flung up and down about its middle; its cost must not grow with the rows.
void ScrollingFrame(benchmark::State& state) {
  VirtualHost host({.assetFolder = DefaultAssetFolder()});
  Application application(host);
  auto& list = Instantiate([]() -> NumberList& {
    return AddListWindow(Scenes().PersistentRoot(), "List", Centered({600, 600})).Add<NumberList>();
  });
  list.ResetRows(state.range(), false, false);
  list.ScrollToRow(state.range() / 2);
  int frame = 0;
  for (auto _ : state) {
    // Frames 0 to 59 give -2000 and 60 to 119 give 2000, so the list swings back before drifting
    // far.
    list.SetVelocity({0, frame++ / 60 % 2 ? 2000.f : -2000.f});
    host.Advance(VirtualHost::kFrame);
    application.RunFrame();
  }
  state.counters["views"] = list.Panel().ChildCount();
}
BENCHMARK(ScrollingFrame)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zedivi::lists
