#pragma once

#include "engine/canvas/input/pointer.h"

#include "foundation/streams/streams.h"
#include "lists/reactive/contracts.h"

namespace zedivi::lists {

/// Each frame while the list's mask is shown, and none while it is hidden, so that a hidden list leaves the game at
/// rest. The mask's drag component is enabled and disabled as the mask shows and hides.
inline Observable<int64_t> FramesWhileShown(Node& mask) {
  auto* shown = mask.Get<DragEvents>();
  if (!shown) return rx::EveryFrame();
  return shown->BecameEnabled()
      .MapTo(true)
      .Merge(shown->BecameDisabled().MapTo(false))
      .StartWith(mask.IsActiveInHierarchy())
      .SwitchMap([](bool active) { return active ? rx::EveryFrame() : rx::Empty<int64_t>(); });
}

/// What a drag pulls the list past an end stays below this, in world units.
inline constexpr float kMaxOvershoot = 1;
/// Distances and speeds below this count as none: an end row this close to its edge of the mask is at its limit.
inline constexpr float kNegligible = 0.001f;

inline float EdgeY(const Node& node, bool top) {
  return node.ToWorld(top ? node.LocalRect().max : node.LocalRect().min).y;
}

/// A plain channel. Unlike `SubjectStream`, it does not trace each of its many items.
template <class T, class... Interfaces>
class Channel : public Lifetime, public Subject<T>, public Implements<Interfaces...> {};

class ResetListStream final : public Channel<Unit, IResetListStream, IResetListSetter> {
  void ResetList() override { OnNext(); }
};
class ElementsPopulatedAndRefilledStream final
    : public Channel<Unit, IElementsPopulatedAndRefilledStream, IElementsPopulatedAndRefilledSetter> {
  void SetPopulatedAndRefilled() override { OnNext(); }
};
class IndexTranslationStream final : public Channel<int, IIndexTranslationStream, IIndexTranslationSetter> {
  void SetTranslation(int amount) override { OnNext(amount); }
};
class WantToRefreshGraphicalItemStream final
    : public Channel<Ref<IPopable>, IWantToRefreshGraphicalItemStream, IWantRefreshGraphicalItemSetter> {
  void TryRefresh(IPopable& item) override { OnNext(item); }
};
class PoppedFirstStream final : public Channel<Ref<IPopable>, IPoppedFirstStream, IPoppedFirstSetter> {
  void NotifyFirstPopped(IPopable& item) override { OnNext(item); }
};
class PoppedLastStream final : public Channel<Ref<IPopable>, IPoppedLastStream, IPoppedLastSetter> {
  void NotifyLastPopped(IPopable& item) override { OnNext(item); }
};
class DepoppedFirstStream final : public Channel<Ref<IPopable>, IDepoppedFirstStream, IDepoppedFirstSetter> {
  void NotifyFirstDepopped(IPopable& item) override { OnNext(item); }
};
class DepoppedLastStream final : public Channel<Ref<IPopable>, IDepoppedLastStream, IDepoppedLastSetter> {
  void NotifyLastDepopped(IPopable& item) override { OnNext(item); }
};

/// Gives each subscriber zero first.
class ContainerPositionCorrectionStream final
    : public AbstractBasicStream<Vec2, IContainerPositionCorrectionStream, IContainerPositionCorrectionSetter> {
  Observable<Vec2> Describe() override { return containerPositionCorrectionSubject_.StartWith({}); }
  void SetCorrection(Vec2 correction) override { containerPositionCorrectionSubject_.OnNext(correction); }

  Subject<Vec2> containerPositionCorrectionSubject_;
};

/// Signals on each frame in which its detector, seen from the mask, passes the test.
template <class Interface, const char* Id, bool (*Test)(Vec2 point, const Rect& mask)>
class DetectorStream final : public AbstractBasicStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return FramesWhileShown(*maskTransform_)
        .Filter([this] {
          return detector_->IsActiveInHierarchy() &&
                 Test(maskTransform_->ToLocal(detector_->WorldPosition()), maskTransform_->LocalRect());
        })
        .AsUnit()
        .Share();
  }

  /// Its end's lowest or highest detector.
  Inject<Node> detector_{Id}, maskTransform_{kMaskId};
};

inline bool IsInside(Vec2 point, const Rect& mask) {
  return mask.Contains(point) && point.x < mask.max.x && point.y < mask.max.y;
}
inline bool IsBelow(Vec2 point, const Rect& mask) { return point.y < mask.min.y; }
inline bool IsAbove(Vec2 point, const Rect& mask) { return point.y > mask.max.y; }

using WantToPopBottomStream = DetectorStream<IWantToPopBottomStream, kPopMinId, IsInside>;
using WantToPopTopStream = DetectorStream<IWantToPopTopStream, kPopMaxId, IsInside>;
using WantToDepopBottomStream = DetectorStream<IWantToDepopBottomStream, kDepopMinId, IsBelow>;
using WantToDepopTopStream = DetectorStream<IWantToDepopTopStream, kDepopMaxId, IsAbove>;

/// Whether element 0 lies at or inside the edge of the mask where the list starts: the top for a top-down list, the
/// bottom for a bottom-up one.
template <ListDirection Direction>
class FirstElementIsAtLimitStream final : public AbstractBasicStream<bool, IFirstElementIsAtLimitStream> {
  Observable<bool> Describe() override {
    const auto tests = poppedFirstStream_->SwitchMap([this](const Ref<IPopable>& item) {
      return FramesWhileShown(*rectMaskTransform_)
          .Map([this, item] { return item && IsFirstAtLimit(*item); })
          .TakeUntil(*depoppedFirstStream_);
    });
    return depoppedFirstStream_->MapTo(false).Merge(tests).DistinctUntilChanged().Share();
  }

  bool IsFirstAtLimit(const IPopable& item) const {
    const float above = EdgeY(*item.RectTransform, topDown_) - EdgeY(*rectMaskTransform_, topDown_);
    return item.IsFirst && (topDown_ ? above : -above) <= kNegligible;
  }

  static constexpr bool topDown_ = Direction == ListDirection::TopDown;
  Inject<IPoppedFirstStream> poppedFirstStream_;
  Inject<IDepoppedFirstStream> depoppedFirstStream_;
  Inject<Node> rectMaskTransform_{kMaskId};
};
using FirstElementIsAtLimitTopDownStream = FirstElementIsAtLimitStream<ListDirection::TopDown>;
using FirstElementIsAtLimitBottomUpStream = FirstElementIsAtLimitStream<ListDirection::BottomUp>;

}  // namespace zedivi::lists
