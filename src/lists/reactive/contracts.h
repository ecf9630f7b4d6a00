#pragma once

#include "engine/rx/observable.h"
#include "engine/scene/node.h"

// The reactive list shows rows of any height, without knowing its data: it hands out indexes, and its user fills the
// views and marks the two ends. It serves the club's chat and journal; a new screen takes a list of item_async_list.h.

namespace zedivi::lists {

/// Top-down has index 0 at the top.
enum class ListDirection { TopDown, BottomUp };

/// A row's view. Its pivot lies on its lower edge.
struct IPopable {
  virtual ~IPopable() = default;

  Ref<Node> RectTransform;
  bool IsFirst = false, IsLast = false;
  /// May lie outside the data; the row is then left blank.
  int Index = 0;
};

// The ids of the list's nodes.
inline constexpr char kContainerId[] = "InfiniteRxScrollList/Container";
inline constexpr char kMaskId[] = "InfiniteRxScrollList/Mask";
inline constexpr char kPopMinId[] = "InfiniteRxScrollList/PopDetectors/MinY";
inline constexpr char kPopMaxId[] = "InfiniteRxScrollList/PopDetectors/MaxY";
inline constexpr char kDepopMinId[] = "InfiniteRxScrollList/DepopDetectors/MinY";
inline constexpr char kDepopMaxId[] = "InfiniteRxScrollList/DepopDetectors/MaxY";

// What the list's user binds.

struct IPopablePool {
  virtual ~IPopablePool() = default;
  virtual IPopable& Spawn() = 0;
  virtual void Despawn(IPopable& item) = 0;
};
struct IMinElementSizeStream : virtual IObservable<float> {};
struct IInitialStartIndexPositionStream : virtual IObservable<int> {};
/// The lowest index whose content changed. The list stays still until the first.
struct IRefreshFromIndexStream : virtual IObservable<int> {};
/// The part of a fling's speed that is left after a frame.
struct IInertiaValueStream : virtual IObservable<float> {};

// What the list binds.

/// The user fills the item, and sets its height and flags, before returning.
struct IWantToRefreshGraphicalItemStream : virtual IObservable<Ref<IPopable>> {};
struct IPoppedFirstStream : virtual IObservable<Ref<IPopable>> {};
struct IPoppedLastStream : virtual IObservable<Ref<IPopable>> {};
struct IDepoppedFirstStream : virtual IObservable<Ref<IPopable>> {};
struct IDepoppedLastStream : virtual IObservable<Ref<IPopable>> {};
struct IWantToPopTopStream : virtual IObservable<Unit> {};
struct IWantToPopBottomStream : virtual IObservable<Unit> {};
struct IWantToDepopTopStream : virtual IObservable<Unit> {};
struct IWantToDepopBottomStream : virtual IObservable<Unit> {};
struct IResetListStream : virtual IObservable<Unit> {};
struct IElementsPopulatedAndRefilledStream : virtual IObservable<Unit> {};
struct IIndexTranslationStream : virtual IObservable<int> {};
struct IFirstElementIsAtLimitStream : virtual IObservable<bool> {};
/// Where the container should be, in the world.
struct IContainerPositionStream : virtual IObservable<Vec2> {};
struct IContainerPositionCorrectionStream : virtual IObservable<Vec2> {};

struct IResetListSetter {
  virtual ~IResetListSetter() = default;
  virtual void ResetList() = 0;
};
struct IIndexTranslationSetter {
  virtual ~IIndexTranslationSetter() = default;
  /// That many elements were inserted before those shown.
  virtual void SetTranslation(int amount) = 0;
};
struct IWantRefreshGraphicalItemSetter {
  virtual ~IWantRefreshGraphicalItemSetter() = default;
  virtual void TryRefresh(IPopable& item) = 0;
};
struct IElementsPopulatedAndRefilledSetter {
  virtual ~IElementsPopulatedAndRefilledSetter() = default;
  virtual void SetPopulatedAndRefilled() = 0;
};
struct IContainerPositionCorrectionSetter {
  virtual ~IContainerPositionCorrectionSetter() = default;
  virtual void SetCorrection(Vec2 correction) = 0;
};
struct IPoppedFirstSetter {
  virtual ~IPoppedFirstSetter() = default;
  virtual void NotifyFirstPopped(IPopable& item) = 0;
};
struct IPoppedLastSetter {
  virtual ~IPoppedLastSetter() = default;
  virtual void NotifyLastPopped(IPopable& item) = 0;
};
struct IDepoppedFirstSetter {
  virtual ~IDepoppedFirstSetter() = default;
  virtual void NotifyFirstDepopped(IPopable& item) = 0;
};
struct IDepoppedLastSetter {
  virtual ~IDepoppedLastSetter() = default;
  virtual void NotifyLastDepopped(IPopable& item) = 0;
};

}  // namespace zedivi::lists
