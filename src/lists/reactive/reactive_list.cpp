/*
 * Builds a list's nodes and wires its parts together, and keeps the rows it reuses. The mask
 * carries the context in which the nodes are bound by id, and the installer then adds the streams
 * and controllers that find them there. Rows pass between the pool's free list and the pop
 * controller, hidden while they are free.
 */
#include "lists/reactive/reactive_list.h"

#include "foundation/streams/bindings.h"
#include "lists/reactive/movement.h"
#include "lists/reactive/pop_controller.h"
#include "lists/recycling_list.h"

namespace zedivi::lists {
namespace {

template <class... Streams>
void BindStreams(Container& context) {
  (BindStream<Streams>(context), ...);
}

}  // namespace

IPopable& PopablePool::Make() {
  IPopable& made = Instantiate([this]() -> IPopable& { return itemTemplate_(*container_); });
  OnCreated(made);
  return made;
}

void PopablePool::OnCreated(IPopable& item) {
  if (reset_) reset_(item);
}

void PopablePool::OnDespawned(IPopable& item) {
  if (reset_) reset_(item);
}

void PopablePool::Initialize() {
  for (int made = 0; made < initialSize_; ++made) {
    IPopable& item = Make();
    item.RectTransform->SetActive(false);
    free_.emplace_back(item);
  }
}

IPopable& PopablePool::Spawn() {
  if (free_.empty()) return Make();
  // The last row returned leaves first. A refresh returns its rows from the end, so a refill of
  // equal length gives each index its former row.
  IPopable& item = *free_.back();
  free_.pop_back();
  item.RectTransform->SetActive(true);
  return item;
}

void PopablePool::Despawn(IPopable& item) {
  item.IsFirst = item.IsLast = false;
  item.RectTransform->SetActive(false);
  OnDespawned(item);
  // Nothing checks for duplicates: a row given back twice would later be handed out for two
  // places.
  free_.emplace_back(item);
}

template <ListDirection Direction>
void InfiniteRxScrollListInstaller<Direction>::InstallBindings(Container& context) {
  constexpr bool topDown = Direction == ListDirection::TopDown;
  using Drag = ContainerPositionStream;
  using Lock = DoNotAllowHorizontalScrollContainerPositionStream;
  using Cap = ClampContainerPositionMovementWithMinElementSizeStream;
  using Limit = std::conditional_t<topDown, LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityTopDownStream,
                                   LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityBottomUpStream>;
  using AtLimit = std::conditional_t<topDown, FirstElementIsAtLimitTopDownStream, FirstElementIsAtLimitBottomUpStream>;
  using Pop = std::conditional_t<topDown, TopDownPopController, BottomUpPopController>;
  // All five links offer the same interface, so For names the one consumer of each: inertia, drag,
  // lock, cap, limit, then the controller. The limit comes last and judges the position already
  // capped. A new link needs the binding before it redirected as well.
  BindStream<ContainerPositionWithInertiaStream>(context).For<Drag>();
  BindStream<Drag>(context).For<Lock>();
  BindStream<Lock>(context).For<Cap>();
  BindStream<Cap>(context).For<Limit>();
  BindStream<Limit>(context).template For<ContainerPositionController>();
  BindController<ContainerPositionController>(context);

  BindStreams<WantToDepopBottomStream, WantToDepopTopStream, WantToPopBottomStream, WantToPopTopStream,
              PoppedLastStream, PoppedFirstStream, DepoppedFirstStream, DepoppedLastStream,
              WantToRefreshGraphicalItemStream, IndexTranslationStream, ResetListStream, AtLimit,
              ContainerPositionCorrectionStream, ElementsPopulatedAndRefilledStream>(context);
  // The pool and the streams for minimum size, start index, refresh and inertia are left for the
  // list's user to bind.
  BindController<Pop>(context);
}

template struct InfiniteRxScrollListInstaller<ListDirection::TopDown>;
template struct InfiniteRxScrollListInstaller<ListDirection::BottomUp>;

Container& BuildReactiveList(Node& parent, std::string name, const Placement& placement, ListDirection direction) {
  Node& mask = AddListWindow(parent, std::move(name), placement);
  // The list polls the pointer; this ends the press of a row's button when a drag begins.
  mask.Add<DragEvents>();
  // The pivot sits on the edge where element 0 starts, because the first fill begins at height 0
  // from it.
  Node& container =
      mask.AddChild("Container", Stretch().WithPivot({0.5f, direction == ListDirection::TopDown ? 1.f : 0}));
  Container& context = mask.AddContext();
  context.BindInstance(mask).WithId(kMaskId);
  context.BindInstance(container).WithId(kContainerId);
  for (const char* id : {kPopMinId, kPopMaxId, kDepopMinId, kDepopMaxId}) {
    // As children of the container, the detectors travel with it between two placements by the pop
    // controller.
    context.BindInstance(container.AddChild("Detector", Centered({}))).WithId(id);
  }
  if (direction == ListDirection::TopDown) {
    TopDownInfiniteRxScrollListInstaller::InstallBindings(context);
  } else {
    BottomUpInfiniteRxScrollListInstaller::InstallBindings(context);
  }
  return context;
}

}  // namespace zedivi::lists
