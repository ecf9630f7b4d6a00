/*
 * Keeps views for the rows in sight, and learns a row's true size by binding it. starts_ holds
 * where each row begins, guessed from rowHeight until Bind corrects it, while the scroll offset is
 * read back from the content node. Drags, glides, jumps and the pager end in Arrange, which puts
 * aside the views that left, binds the rows that came in and places the rest. views_ owns the
 * holders, visible_ points at those in use in row order, and an ItemIndex of -1 marks a spare.
 */
#include "lists/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/async/waits.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/core/time.h"

namespace zedivi::lists {

Node& AddListWindow(Node& parent, std::string name, const Placement& placement) {
  Node& window = parent.AddChild(std::move(name), placement);
  window.Add<HitArea>();
  window.Add<RectMask>();
  return window;
}

RecyclingList::RecyclingList() {
  // Only this empty node scrolls; the views are placed from its position.
  content = GetNode().AddChild("Extent", TopBand(0));
  panel_ = GetNode().AddChild("Content");
}

void RecyclingList::ResetRows(int count, bool keepEnd, bool keepVelocity) {
  glide_.Kill();
  // With visible_ emptied, the Arrange inside SetOffset binds each row in sight anew, reusing
  // these holders as spares.
  for (ViewHolder* view : std::exchange(visible_, {})) PutAside(*view);
  // Taken from the old rows, so it must come before starts_ is rebuilt.
  const double toEnd = Length() - Offset();
  lead_ = Lead();
  starts_.resize(count + 1);
  // One entry more than there are rows: at 72 high with gaps of 8 and no lead, two rows give 0, 80
  // and 160.
  for (int row = 0; row <= count; ++row) starts_[row] = lead_ + row * static_cast<double>(rowHeight + spacing);
  SizeExtent();
  if (!keepVelocity) StopMovement();
  // The offset may jump here, but this is a refill, so Moving() has to answer 0 while the rows are
  // bound.
  resetting_ = true;
  SetOffset(keepEnd ? Length() - toEnd : Offset());
  resetting_ = false;
  if (filled_ && emptyState) emptyState->SetActive(count == 0);
}

void RecyclingList::ScrollToRow(int row, float inWindow, float inRow) {
  glide_.Kill();
  StopMovement();
  SetOffset(OffsetFor(row, inWindow, inRow));
  // The rows now in sight have their true heights.
  SetOffset(OffsetFor(row, inWindow, inRow));
}

void RecyclingList::GlideToRow(int row, Seconds duration, float inWindow, float inRow, Function<bool(float)> onProgress,
                               Action onDone, bool replace) {
  if (glide_.IsActive() && !replace) return;
  glide_.Kill();
  StopMovement();
  glide_ = TweenValue(Routines(), 0, 1, duration, [=, this, from = Offset()](float progress) {
    // The target is worked out again at each step, because rows bound on the way change their
    // sizes and so move it.
    SetOffset(from + (OffsetFor(row, inWindow, inRow) - from) * progress);
    if (onProgress && !onProgress(progress)) glide_.Kill();
  });
  if (onDone) glide_.OnComplete(std::move(onDone));
}

ElasticScrollScript& RecyclingList::AddPager() {
  auto& pager = GetNode().Add<ElasticScrollScript>();
  pager.content = content;
  pager.DistanceBetweenObject = rowHeight + spacing;
  // The pager moves the content after the list's late update: the rows follow in the same frame.
  pager.onValueChanged.Connect(*this, [this](Vec2) {
    if (arrangedOffset_ != Offset()) Arrange(true);
  });
  pager_ = pager;
  return pager;
}

// Half the room that one row leaves: a window of 400 and a row of 300 give 50.
double RecyclingList::Lead() const { return pager_ ? std::max(0., (Along(Viewport().Size()) - rowHeight) / 2) : 0; }

void RecyclingList::RebindIfVisible(int row) {
  ViewHolder* view = ViewOf(row);
  if (!view) return;
  PutAside(*view);
  // Once out of visible_, the row counts as newly in sight, so Arrange binds it again.
  std::erase(visible_, view);
  Arrange();
}

ViewHolder* RecyclingList::ViewOf(int row) const {
  const auto found = std::ranges::find(visible_, row, &ViewHolder::ItemIndex);
  return found == visible_.end() ? nullptr : *found;
}

int RecyclingList::SideOf(int row) const {
  // Rows drift by a rounding error as the content moves.
  constexpr double kSlack = 0.1;
  if (starts_.at(row) < Offset() - kSlack) return -1;
  // The next row's start less the gap is where this row itself ends.
  return starts_.at(row + 1) - spacing > Offset() + Along(Viewport().Size()) + kSlack ? 1 : 0;
}

void RecyclingList::DestroyViews() {
  // visible_ points into views_, so it is emptied before the holders go.
  for (ViewHolder* view : std::exchange(visible_, {})) PutAside(*view);
  for (const auto& view : std::exchange(views_, {})) view->root->Destroy();
}

void RecyclingList::OnLateUpdate() {
  // A carousel's content is the pager's to move.
  if (!pager_) ScrollView::OnLateUpdate();
  if (arrangedSize_ != Viewport().Size()) RebuildLayoutDueToScrollViewSizeChange();
  if (arrangedOffset_ != Offset()) Arrange(true);
}

void RecyclingList::RebuildLayoutDueToScrollViewSizeChange() {
  arrangedSize_ = Viewport().Size();
  OnWindowResized();
  // The margins that centre the first and last pages follow the window, and with them where each page rests.
  if (pager_) {
    if (lead_ != Lead()) ResetRows(RowCount(), false, false);
    if (RowCount() > 0) pager_->Init(RowCount(), pager_->CurrentIndex());
  }
  Arrange();
}

void RecyclingList::OnPotentialDrag(const PointerEvent& event) {
  glide_.Kill();
  ScrollView::OnPotentialDrag(event);
}

void RecyclingList::OnBeginDrag(const PointerEvent& event) {
  if (!pager_) ScrollView::OnBeginDrag(event);
}

void RecyclingList::OnWheel(const PointerEvent& event) {
  if (!pager_) ScrollView::OnWheel(event);
}

double RecyclingList::Offset() const {
  // Content moves left in a list across but up in a vertical one, hence the opposite signs. Toward
  // mirrors them.
  return Across() ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

double RecyclingList::Along(Vec2 size) const { return Across() ? size.x : size.y; }

Vec2 RecyclingList::Toward(double distance) const {
  const auto shift = static_cast<float>(distance);
  return Across() ? Vec2{-shift, 0} : Vec2{0, shift};
}

void RecyclingList::SizeExtent() {
  const auto length = static_cast<float>(Length());
  content->SetExtraSize(Across() ? Vec2{length, 0} : Vec2{0, length});
}

void RecyclingList::StartUp() {
  // A list across runs from the left edge.
  if (Across()) content->SetPlacement(LeftBand(0));
  initialized_ = true;
}

void RecyclingList::SetOffset(double offset) {
  // Rows shorter than the window leave an upper bound of 0, so the list stays at its start.
  offset = std::clamp(offset, 0., std::max(0., Length() - Along(Viewport().Size())));
  ShiftContent(Toward(offset - Offset()));
  Arrange();
}

double RecyclingList::OffsetFor(int row, float inWindow, float inRow) const {
  // With both fractions at 0.5 the row is centred: one 72 high that starts at 800, in a window of
  // 400, gives 800 + 36 - 200 = 636.
  return starts_.at(row) + (starts_.at(row + 1) - starts_[row] - spacing) * inRow - Along(Viewport().Size()) * inWindow;
}

int RecyclingList::RowAt(double offset) const {
  // The last row that starts at or before the offset: with starts of 0, 80 and 160, an offset of
  // 100 gives row 1. An offset before the first start gives row 0.
  return std::max<int>(0, std::ranges::upper_bound(starts_, offset) - starts_.begin() - 1);
}

void RecyclingList::Arrange(bool scrolled) {
  const auto inSight = [&](int row) {
    return row < RowCount() && starts_[row + 1] > Offset() && starts_[row] < Offset() + Along(Viewport().Size());
  };
  const auto held = [&](int row) { return scrolled && IgnoreRepositionningTest(row); };
  moving_ = resetting_ ? 0 : (Offset() > arrangedOffset_) - (Offset() < arrangedOffset_);
  // Binding a row may change its height, and with it what is in sight.
  for (bool bound = true; std::exchange(bound, false);) {
    // Rows that left go first, so that TakeView can hand their views to the rows coming in.
    std::erase_if(visible_, [&](ViewHolder* view) {
      if (inSight(view->ItemIndex) || held(view->ItemIndex)) return false;
      PutAside(*view);
      return true;
    });
    for (int row = RowAt(Offset()); inSight(row); ++row) {
      if (ViewOf(row) || held(row)) continue;
      Bind(TakeView(row));
      bound = true;
    }
  }
  // Spares are hidden only now, so a view that was put aside and taken again in this call is not
  // switched off in between.
  for (const auto& view : views_) {
    if (view->ItemIndex < 0) {
      HideView(*view);
    } else {
      Place(*view);
    }
  }
  // Recorded last, since Bind may shift the content itself.
  arrangedOffset_ = Offset();
  moving_ = 0;
}

void RecyclingList::Place(ViewHolder& view) {
  // A row that starts at 160 with the offset at 100 lies 60 below the window's top.
  view.root->SetAnchoredPosition(Toward(Offset() - starts_[view.ItemIndex]));
}

ViewHolder& RecyclingList::TakeView(int row) {
  const auto spare =
      std::ranges::find_if(views_, [&](const auto& view) { return view->ItemIndex < 0 && CanReuse(*view, row); });
  ViewHolder& view = spare != views_.end() ? **spare : *views_.emplace_back(CreateView(row));
  view.ItemIndex = row;
  // Keeps visible_ in row order, which Bind needs when it looks at the last entry.
  visible_.insert(std::ranges::lower_bound(visible_, row, {}, &ViewHolder::ItemIndex), &view);
  return view;
}

void RecyclingList::Bind(ViewHolder& view) {
  view.root->SetPlacement(Across() ? LeftBand(view.root->Size().x) : TopBand(view.root->Size().y));
  view.root->SetActive(true);
  ++binds_;
  BindView(view);
  view.SetMeasuring(true);
  view.SetMeasuring(false);

  const int row = view.ItemIndex;
  // A view of 100 in a slot of 80, with a gap of 8, grows by 28, and each later start moves on by
  // as much.
  const double growth = Along(view.root->Size()) + spacing - (starts_[row + 1] - starts_[row]);
  if (std::abs(growth) < 0.01) return;
  for (size_t later = row + 1; later < starts_.size(); ++later) starts_[later] += growth;
  SizeExtent();
  // A row that comes in at the top grows upwards, so that the others stay put.
  if (starts_[row] < Offset() && visible_.back() != &view) ShiftContent(Toward(growth));
}

void RecyclingList::PutAside(ViewHolder& view) {
  // Released before the index is cleared, so ReleaseView can still read which row the view showed.
  ReleaseView(view);
  view.ItemIndex = -1;
}

}  // namespace zedivi::lists
