/*
 * Turns drags, flings and the list's limits into world positions for the container. Each link
 * takes the wished position of previous_ and passes it on, changed or not, until
 * ContainerPositionController writes its y to the container. The links measure from where the
 * container really is, not from their last wish, so what a later link cut off is taken into
 * account on the next frame.
 */
#include "lists/reactive/movement.h"

#include "engine/canvas/input/input.h"

namespace zedivi::lists {
namespace {

/// In the mask's units, each frame.
constexpr float kReturnStep = 60;
/// What rounding leaves of a return, in world units: less than this is none.
constexpr float kRoundingTrace = 0.01f;

// An empty optional means that there is no move to make; dropping it here keeps the container from
// being written for nothing.
Observable<Vec2> Present(const Observable<std::optional<Vec2>>& positions) {
  return positions.Filter([](const auto& at) { return at.has_value(); }).Map([](const auto& at) { return *at; });
}

}  // namespace

Observable<Vec2> ContainerPositionWithInertiaStream::Positions() {
  inertiaValueStream_->Subscribe(*this, [this](float factor) {
    factor_ = factor;
    speed_ = 0;
  });
  firstElementIsAtLimitStream_->Subscribe(*this, [this](bool atLimit) {
    if (atLimit) speed_ = 0;
  });
  return Present(FramesWhileShown(*mask_).Map([this] { return Step(); }));
}

// A fling starts with the container's own movement over the last step, read on the frame of the
// release. With 20 at the release and a factor of 0.9, the next frames move it by 18, then 16.2,
// until the speed is negligible, the pointer is held or the container goes inactive.
std::optional<Vec2> ContainerPositionWithInertiaStream::Step() {
  const Vec2 at = container_->WorldPosition();
  // Updated on each step, even during a drag, so that a release sees the last step alone. The
  // first step has no earlier y and counts as no movement.
  const float moved = at.y - std::exchange(lastY_, at.y).value_or(at.y);
  if (TheInput().PointerReleased()) {
    speed_ = moved;
    return std::nullopt;
  }
  speed_ *= factor_;
  if (TheInput().PointerHeld() || !container_->IsActiveInHierarchy() || std::abs(speed_) <= kNegligible) speed_ = 0;
  return speed_ == 0 ? std::nullopt : std::optional(at + Vec2{0, speed_});
}

// A drag must start inside the mask but may go on outside it, until the pointer is let go. The
// grip keeps the container from jumping to the pointer: with the container at 100 and the press at
// 40 it is 60, so a pointer at 55 asks for 115.
Observable<Vec2> ContainerPositionStream::Positions() {
  const auto presses = FramesWhileShown(*mask_).Filter([this] {
    return container_->IsActiveInHierarchy() && TheInput().PointerPressed() &&
           mask_->ContainsWorldPoint(TheInput().PointerPosition());
  });
  const auto drags = presses.SwitchMap([this] {
    const Vec2 grip = container_->WorldPosition() - TheInput().PointerPosition();
    // Each correction is one more move of the container, so they add up.
    return rx::EveryFrame()
        .CombineLatest(containerPositionCorrectionStream_->Scan(Vec2{}, std::plus()),
                       [grip](int64_t, Vec2 corrected) { return grip + TheInput().PointerPosition() + corrected; })
        .TakeWhile([] { return TheInput().PointerHeld(); });
  });
  // The inertia link comes first: it must read the container before a drag moves it.
  return previous_->Merge(drags);
}

Observable<Vec2> DoNotAllowHorizontalScrollContainerPositionStream::Positions() {
  return previous_->Map([this](Vec2 wished) { return Vec2{container_->WorldPosition().x, wished.y}; });
}

Observable<Vec2> DoNotAllowVerticalScrollContainerPositionStream::Positions() {
  return previous_->Map([this](Vec2 wished) { return Vec2{wished.x, container_->WorldPosition().y}; });
}

// Lets the container move by no more than one smallest row at a time. The size is turned into
// world units first: 50 at a scale of 0.02 is a step of 1, so from 10 a wish for 14 becomes 11.
// Nothing passes before the first minimum size arrives.
Observable<Vec2> ClampContainerPositionMovementWithMinElementSizeStream::Positions() {
  return minElementSizeStream_->CombineLatest(*previous_, [this](float minSize, Vec2 wished) {
    if (!container_->IsActiveInHierarchy()) return wished;
    const Vec2 at = container_->WorldPosition();
    const float step = std::abs(container_->WorldTransform().Direction({minSize, 0}).x);
    return Vec2{at.x, std::clamp(wished.y, at.y - step, at.y + step)};
  });
}

Observable<Vec2> MaskBoundedContainerPositionStream::Positions() {
  return previous_->Map([this](Vec2 wished) {
    // The test takes the wished position as the centre of the container's bounds.
    const Vec2 half = container_->WorldBounds().Size() / 2;
    return mask_->WorldBounds().Intersect({wished - half, wished + half}).IsEmpty()
               ? RepositionContainerAlongMaskBounds()
               : wished;
  });
}

template <ListDirection Direction, bool Elastic>
Observable<Vec2> LimitContainerBetweenFirstAndLastItems<Direction, Elastic>::Positions() {
  // Keeps `end` on the row that last popped at that end, and empties it when that end depops.
  const auto track = [](const auto& popped, const auto& depopped, Ref<IPopable>& end) {
    return popped.Merge(depopped.MapTo(Ref<IPopable>())).Do([&end](const Ref<IPopable>& item) { end = item; }).AsUnit();
  };
  const auto changes = track(*poppedFirstStream_, *depoppedFirstStream_, first_)
                           .Merge(track(*poppedLastStream_, *depoppedLastStream_, last_));
  // The initial unit lets positions through before any end row has come.
  auto clamped = Present(changes.StartWith({}).CombineLatest(
      *previous_, [this](Unit, Vec2 wished) { return ClampContainerPositionAlongFirstAndLastItems(wished); }));
  if (!elastic_) return clamped;
  // Each frame, and at once when an end row comes or goes.
  const auto returns = FramesWhileShown(*mask_).AsUnit().Merge(changes);
  // The returns join after the clamp, so neither it nor the links before it limit them.
  return clamped.Merge(Present(returns.Map([this] { return ReturnWithElasticity(); })));
}

// Tells how far an end row would stand inside its edge of the mask after the move: signed, 0
// within the limits, and nullopt when the move must be dropped. Top-down, a first row 5 above the
// mask's top and a move of -8 give -3, and the clamp adds the 3 back.
template <ListDirection Direction, bool Elastic>
std::optional<float> LimitContainerBetweenFirstAndLastItems<Direction, Elastic>::Excess(float move) const {
  const auto gap = [&](const IPopable& item, bool top) { return EdgeY(*item.RectTransform, top) - EdgeY(*mask_, top); };
  const float outwards = topDown_ ? 1 : -1;
  const bool hasLast = last_ && last_->IsLast;
  if (first_ && first_->IsFirst) {
    const float now = gap(*first_, topDown_);
    if ((now + move) * outwards < 0) return now + move;
    // With the last row in sight too there is nothing to scroll to, and its limit would pull against the first's.
    if (elastic_ && hasLast && (gap(*last_, !topDown_) - now) * outwards >= 0) {
      // The rows fit in the mask here. At rest the move is dropped; away from rest, the excess
      // leads back to the first row's limit.
      return std::abs(now) < kNegligible ? std::nullopt : std::optional(now + move);
    }
  }
  const float after = hasLast ? gap(*last_, !topDown_) + move : 0;
  return after * outwards > 0 ? after : 0;
}

template <ListDirection Direction, bool Elastic>
std::optional<Vec2>
LimitContainerBetweenFirstAndLastItems<Direction, Elastic>::ClampContainerPositionAlongFirstAndLastItems(
    Vec2 wished) const {
  const auto excess = Excess(wished.y - container_->WorldPosition().y);
  if (!excess) return std::nullopt;
  // A held elastic list may pass its limit, ever more stiffly: an excess of 0.5 shows as 0.46 of
  // kMaxOvershoot, and one of 2 as 0.96. Otherwise the end row stops right at the edge.
  const float overshoot =
      elastic_ && TheInput().PointerHeld() ? static_cast<float>(std::tanh(double{*excess}) * kMaxOvershoot) : 0;
  return wished + Vec2{0, overshoot - *excess};
}

template <ListDirection Direction, bool Elastic>
std::optional<Vec2> LimitContainerBetweenFirstAndLastItems<Direction, Elastic>::ReturnWithElasticity() const {
  const float excess = Excess(0).value_or(0);
  // Rounding leaves a trace, which must not keep the list redrawing.
  if (TheInput().PointerHeld() || std::abs(excess) < kRoundingTrace) return std::nullopt;
  // At a world scale of 1, an excess of 150 is undone in steps of 60, 60 and 30.
  const float step = std::abs(mask_->WorldTransform().Direction({0, kReturnStep}).y);
  return container_->WorldPosition() - Vec2{0, std::clamp(excess, -step, step)};
}

// The template's bodies are in this source file, so a combination used elsewhere must be
// instantiated here to link.
template class LimitContainerBetweenFirstAndLastItems<ListDirection::BottomUp, false>;
template class LimitContainerBetweenFirstAndLastItems<ListDirection::TopDown, true>;
template class LimitContainerBetweenFirstAndLastItems<ListDirection::BottomUp, true>;

void ContainerPositionController::InitializeController() {
  // Each reset shuts the gate again until the next refresh, and positions that arrive meanwhile
  // are not applied.
  const auto gate = resetListStream_->StartWith({}).SwitchMap(
      [this] { return refreshFromIndexStream_->First().MapTo(true).StartWith(false); });
  containerPositionStream_->CombineLatest(gate, [](Vec2 wished, bool open) { return std::pair(wished.y, open); })
      .Subscribe(*this, [this](const std::pair<float, bool>& move) {
        const auto [y, open] = move;
        if (open && containerTransform_->IsActiveInHierarchy())
          containerTransform_->SetWorldPosition({containerTransform_->WorldPosition().x, y});
      });
  // The start is captured when this method runs, so it must run before anything moves the
  // container.
  resetListStream_->Subscribe(*this, [this, start = containerTransform_->AnchoredPosition()] {
    containerTransform_->SetAnchoredPosition(start);
  });
}

}  // namespace zedivi::lists
