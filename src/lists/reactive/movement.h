#pragma once

#include "foundation/streams/controller.h"
#include "lists/reactive/state_streams.h"

// The chain that turns the pointer into the container's position. Each link reshapes the positions of the one before.

namespace zedivi::lists {

class PositionLink : public AbstractBasicStream<Vec2, IContainerPositionStream> {
 protected:
  virtual Observable<Vec2> Positions() = 0;

  Inject<Node> container_{kContainerId}, mask_{kMaskId};

 private:
  Observable<Vec2> Describe() final { return Positions().Share(); }
};

class FollowingLink : public PositionLink {
 protected:
  Inject<IContainerPositionStream> previous_;
};

/// Carries a released drag on, slower each frame.
class ContainerPositionWithInertiaStream final : public PositionLink {
  Observable<Vec2> Positions() override;
  std::optional<Vec2> Step();

  float factor_ = 0, speed_ = 0;
  std::optional<float> lastY_;
  Inject<IInertiaValueStream> inertiaValueStream_;
  Inject<IFirstElementIsAtLimitStream> firstElementIsAtLimitStream_;
};

/// Adds the positions of a drag that began inside the mask.
class ContainerPositionStream final : public FollowingLink {
  Observable<Vec2> Positions() override;

  Inject<IContainerPositionCorrectionStream> containerPositionCorrectionStream_;
};

class DoNotAllowHorizontalScrollContainerPositionStream final : public FollowingLink {
  Observable<Vec2> Positions() override;
};

class DoNotAllowVerticalScrollContainerPositionStream final : public FollowingLink {
  Observable<Vec2> Positions() override;
};

/// Keeps each step within the smallest row, since only one row is added in a frame.
class ClampContainerPositionMovementWithMinElementSizeStream final : public FollowingLink {
  Observable<Vec2> Positions() override;

  Inject<IMinElementSizeStream> minElementSizeStream_;
};

/// Refuses a position that would take the container wholly out of the mask.
class MaskBoundedContainerPositionStream final : public FollowingLink {
  Observable<Vec2> Positions() override;
  /// Where the container stays when the wished position would leave the mask.
  Vec2 RepositionContainerAlongMaskBounds() const { return container_->WorldPosition(); }
};

/// Keeps the first and the last row from leaving their edges of the mask. An elastic one lets a drag overshoot, brings
/// it back, and holds still a list that is all in sight.
template <ListDirection Direction, bool Elastic>
class LimitContainerBetweenFirstAndLastItems final : public FollowingLink {
  Observable<Vec2> Positions() override;
  /// How far a move would take an end row past its limit; nothing when the list must not move.
  std::optional<float> Excess(float move) const;
  std::optional<Vec2> ClampContainerPositionAlongFirstAndLastItems(Vec2 wished) const;
  std::optional<Vec2> ReturnWithElasticity() const;

  static constexpr bool topDown_ = Direction == ListDirection::TopDown, elastic_ = Elastic;
  Ref<IPopable> first_, last_;
  Inject<IPoppedFirstStream> poppedFirstStream_;
  Inject<IPoppedLastStream> poppedLastStream_;
  Inject<IDepoppedFirstStream> depoppedFirstStream_;
  Inject<IDepoppedLastStream> depoppedLastStream_;
};
/// The hard limits, oriented as a bottom-up list; no list takes them.
using LimitContainerBetweenFirstAndLastItemVerticallyStream =
    LimitContainerBetweenFirstAndLastItems<ListDirection::BottomUp, false>;
using LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityTopDownStream =
    LimitContainerBetweenFirstAndLastItems<ListDirection::TopDown, true>;
using LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityBottomUpStream =
    LimitContainerBetweenFirstAndLastItems<ListDirection::BottomUp, true>;

/// Moves the container once the list has data, and puts it back at a reset.
class ContainerPositionController final : public AbstractController {
  void InitializeController() override;

  Inject<Node> containerTransform_{kContainerId};
  Inject<IContainerPositionStream> containerPositionStream_;
  Inject<IResetListStream> resetListStream_;
  Inject<IRefreshFromIndexStream> refreshFromIndexStream_;
};

}  // namespace zedivi::lists
