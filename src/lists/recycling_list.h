#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/async/task.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/scene/node.h"
#include "lists/elastic_scroll.h"

namespace zedivi::lists {

/// Builds one view under a parent, and gives its root.
using ViewTemplate = Function<Node&(Node& parent)>;

struct ViewHolder {
  virtual ~ViewHolder() = default;
  /// Called before and after the view is measured.
  virtual void SetMeasuring(bool measuring) {}

  Ref<Node> root;
  /// -1 while it shows nothing.
  int ItemIndex = -1;
};

/// A masked node that takes drags all over: the window of a list.
Node& AddListWindow(Node& parent, std::string name, const Placement& placement);

/// A list that holds only the views in sight. Each row is as high as its view once bound. A list that scrolls only
/// `horizontal`ly runs across, from the left, each row as wide as its view. Add it to a node made by `AddListWindow`.
class RecyclingList : public ScrollView {
 public:
  RecyclingList();

  bool IsInitialized() const { return initialized_; }
  int RowCount() const { return std::ssize(starts_) - 1; }
  /// Binds every row again. With `keepEnd` the distance to the end is kept, else that to the start.
  virtual void ResetRows(int count, bool keepEnd, bool keepVelocity);
  /// Brings a point of the row to a point of the window, both as fractions from the top, as far as the ends allow.
  void ScrollToRow(int row, float inWindow = 0, float inRow = 0);
  /// `onProgress` stops it by answering false. Without `replace`, it gives way to one that is running.
  void GlideToRow(int row, Seconds duration, float inWindow = 0, float inRow = 0, Function<bool(float)> onProgress = {},
                  Action onDone = {}, bool replace = true);
  void RebindIfVisible(int row);

  const std::vector<ViewHolder*>& VisibleViews() const { return visible_; }
  /// How many times a view was bound to a row so far: what filling and scrolling the list have cost.
  uint64_t Binds() const { return binds_; }
  ViewHolder* ViewOf(int row) const;
  /// Where a row lies against the window: -1 partly or wholly before it (above, or left of it), 1 past it, 0 wholly in
  /// sight.
  int SideOf(int row) const;
  /// The parent of the views. It stays still, and spans the window.
  Node& Panel() const { return *panel_; }

  /// Assumed for the rows that have not been seen yet: their width, in a list across.
  float rowHeight = 72;
  float spacing = 8;
  /// Shown in place of the rows while the list has none. Left alone until the list is first given its models.
  Ref<Node> emptyState;

  /// Makes the list a carousel of rows all of one size, which the pager added beside it turns a page at a time: the
  /// list then only lays out the rows in sight, with margins before the first and after the last so that each page can
  /// rest in the middle. Its owner calls the pager's `Init` each time it gives the list its rows; the list calls it
  /// again as the window changes size.
  ElasticScrollScript& AddPager();
  const Ref<ElasticScrollScript>& Pager() const { return pager_; }

 protected:
  virtual std::unique_ptr<ViewHolder> CreateView(int row) = 0;
  virtual bool CanReuse(const ViewHolder& view, int row) const { return true; }
  virtual void BindView(ViewHolder& view) = 0;
  /// Before a view is put aside or given another row.
  virtual void ReleaseView(ViewHolder& view) {}
  /// Hides a view that shows no row.
  virtual void HideView(ViewHolder& view) { view.root->SetActive(false); }
  /// While true for a row, scrolling neither takes its view away nor binds it: the views in sight stay as they are.
  virtual bool IgnoreRepositionningTest(int row) const { return false; }
  virtual void OnWindowResized() {}
  /// Lays the rows out again for the window's new size. A list that puts it off leaves the size unseen, and is asked
  /// again in the next frames.
  virtual void RebuildLayoutDueToScrollViewSizeChange();

  void StartUp();
  /// While views are bound because the content has moved: 1 towards the last row, -1 towards the first, and 0 for a
  /// refill, a rebind or a new size.
  int Moving() const { return moving_; }
  /// The models are known from now on, even if there are none.
  void MarkFilled() { filled_ = true; }
  bool IsFilled() const { return filled_; }
  void DestroyViews();
  void OnStart() override { StartUp(); }
  void OnLateUpdate() override;
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  bool Across() const { return horizontal && !vertical; }
  /// How far the window's top is below the list's, or its left edge right of the list's.
  double Offset() const;
  /// A size's extent along the list.
  double Along(Vec2 size) const;
  /// The shift of the views' positions by a distance along the list.
  Vec2 Toward(double distance) const;
  void SizeExtent();
  void SetOffset(double offset);
  double OffsetFor(int row, float inWindow, float inRow) const;
  double Length() const { return std::max(0., starts_.back() - spacing) + lead_; }
  /// Before the first row and after the last, so that pages can rest in the middle.
  double Lead() const;
  int RowAt(double offset) const;
  /// `scrolled` when the content has moved by itself since the last time, as by a drag or a fling.
  void Arrange(bool scrolled = false);
  void Place(ViewHolder& view);
  ViewHolder& TakeView(int row);
  void Bind(ViewHolder& view);
  void PutAside(ViewHolder& view);

  Ref<Node> panel_;
  /// The top of each row, then the end of the last one's gap.
  std::vector<double> starts_{0};
  std::vector<std::unique_ptr<ViewHolder>> views_;
  std::vector<ViewHolder*> visible_;
  Vec2 arrangedSize_;
  double arrangedOffset_ = 0;
  Tween glide_;
  uint64_t binds_ = 0;
  double lead_ = 0;
  /// It moves the content of a carousel, in the list's place.
  Ref<ElasticScrollScript> pager_;
  bool initialized_ = false;
  bool filled_ = false;
  bool resetting_ = false;
  int moving_ = 0;
};

}  // namespace zedivi::lists
