#pragma once

#include <optional>
#include <vector>

#include "lists/item_async_list.h"
#include "lists/point_scroll.h"
#include "lists/row_events.h"
#include "lobby/rooms/room_page.h"

namespace zedivi::lobby {

/// The carousel of rooms: a page for each room in sight, which its pager brings to rest in the middle; the pages made
/// so far.
class HorizontalRoomListManagerScript final
    : public lists::PlainItemAsyncList<HorizontalRoomExposerScript, protocol::GameRoomConfig5>,
      public lists::MadeRows<HorizontalRoomExposerScript> {
 public:
  void Init(std::vector<protocol::GameRoomConfig5> configs, int start);
  /// Fills a page with its room.
  void Fill(HorizontalRoomExposerScript& page, const protocol::GameRoomConfig5& room, int index) const;
  /// The page must exist.
  void GoToIndex(int index) { Pager()->GoToIndex(index); }
  /// Slides to the grand slam's room, once for each visit.
  void GoToSpecificRoomIfNeeded();
  void ResetPreviousRoom() { forcePositionConsumed_ = false; }
  void ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info) { grandSlamInfo_ = info; }

  Ref<lists::PointScrollBarScript> PointScrollbar;
  Event<> OnInit;

 private:
  void OnStart() override;
  std::optional<int> GrandSlamIndex() const;

  std::optional<progression::GrandSlamInformation> grandSlamInfo_;
  bool forcePositionConsumed_ = false;
};

/// The models and the pages are one list.
using HorizontalRoomInfiniteScrollScript = HorizontalRoomListManagerScript;

}  // namespace zedivi::lobby
