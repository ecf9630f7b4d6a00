#pragma once

#include <span>

#include "analytics/batch_generated.h"

// The writing operations of the batch's root table, one for each of its fields: each writes its field at its slot, and
// nothing when the value is the field's default (0, or an absent offset).

namespace zedivi::analytics {

/// The vector fields of the root table, in slot order: the name of the field, of its slot and of its element table.
#define ZEDIVI_BATCH_VECTORS(X)                                                                                    \
  X(UserProperties, USER_PROPERTIES, UserProperties::UserProperty)                                                 \
  X(UserPropertyChanged, USER_PROPERTY_CHANGED, UserProperties::UserPropertyChange)                                \
  X(CustomEvents, CUSTOM_EVENTS, Events::CustomEvent)                                                              \
  X(AdvertisementDisplays, ADVERTISEMENT_DISPLAYS, Events::AdvertisementDisplayEvent)                              \
  X(AdvertisementRevenues, ADVERTISEMENT_REVENUES, Events::AdvertisementRevenueEvent)                              \
  X(AdvertisementOpportunityMissed, ADVERTISEMENT_OPPORTUNITY_MISSED, Events::AdvertisementOpportunityMissedEvent) \
  X(WaterfallInfos, WATERFALL_INFOS, Events::WaterfallInfoEvent)                                                   \
  X(AttResponses, ATT_RESPONSES, Events::AttResponseEvent)                                                         \
  X(GameStarteds, GAME_STARTEDS, Events::GameStartedEvent)                                                         \
  X(GameEndeds, GAME_ENDEDS, Events::GameEndedEvent)                                                               \
  X(UserPlays, USER_PLAYS, Events::UserPlayEvent)                                                                  \
  X(GridGenerateds, GRID_GENERATEDS, Events::GridGeneratedEvent)                                                   \
  X(AchievementUnlocks, ACHIEVEMENT_UNLOCKS, Events::AchievementUnlockEvent)                                       \
  X(VirtualCurrencies, VIRTUAL_CURRENCIES, Events::VirtualCurrencyEvent)                                           \
  X(InApps, IN_APPS, Events::InAppEvent)                                                                           \
  X(Logins, LOGINS, Events::LoginEvent)                                                                            \
  X(LoadGames, LOAD_GAMES, Events::LoadGameEvent)                                                                  \
  X(FramePaces, FRAME_PACES, Events::FramePaceEvent)                                                               \
  X(LowMemoryWarnings, LOW_MEMORY_WARNINGS, Events::LowMemoryWarningEvent)                                         \
  X(UserActivities, USER_ACTIVITIES, Events::UserActivityEvent)                                                    \
  X(CollectionUnits, COLLECTION_UNITS, Events::CollectionUnitEvent)                                                \
  X(CollectionTransitions, COLLECTION_TRANSITIONS, Events::CollectionTransitionEvent)                              \
  X(SoftCurrencies, SOFT_CURRENCIES, Events::SoftCurrencyEvent)

/// The root table `Batch`.
struct Batch {
  using Builder = flatbuffers::FlatBufferBuilder;
  using Table = ::Tavelo::Analytics::Data::Batch;
  using Text = flatbuffers::Offset<flatbuffers::String>;
  template <class Element>
  using Vector = flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<Element>>>;

  static flatbuffers::uoffset_t StartBatch(Builder& builder) { return builder.StartTable(); }
  /// Checks no field: none is required.
  static flatbuffers::Offset<Table> EndBatch(Builder& builder, flatbuffers::uoffset_t start) {
    return flatbuffers::Offset<Table>(builder.EndTable(start));
  }

  static void AddApplicationId(Builder& builder, Text offset) { builder.AddOffset(Table::VT_APPLICATION_ID, offset); }
  static void AddApplicationVersion(Builder& builder, Text offset) {
    builder.AddOffset(Table::VT_APPLICATION_VERSION, offset);
  }
  static void AddDevicePseudoId(Builder& builder, Text offset) {
    builder.AddOffset(Table::VT_DEVICE_PSEUDO_ID, offset);
  }
  static void AddBatchIndex(Builder& builder, uint64_t value) {
    builder.AddElement<uint64_t>(Table::VT_BATCH_INDEX, value, 0);
  }
  static void AddCreationTs(Builder& builder, int64_t value) {
    builder.AddElement<int64_t>(Table::VT_CREATION_TS, value, 0);
  }
  static void AddSaveTs(Builder& builder, int64_t value) { builder.AddElement<int64_t>(Table::VT_SAVE_TS, value, 0); }
  static void AddDeviceInfo(Builder& builder, flatbuffers::Offset<::Tavelo::Analytics::Data::DeviceInfo> offset) {
    builder.AddOffset(Table::VT_DEVICE_INFO, offset);
  }
  static void AddDeviceStatus(Builder& builder, flatbuffers::Offset<::Tavelo::Analytics::Data::DeviceStatus> offset) {
    builder.AddOffset(Table::VT_DEVICE_STATUS, offset);
  }

  // For each vector field, `Add<Field>` and `Create<Field>Vector`, which writes the offsets as a vector of 4-byte
  // elements in their order.
#define ZEDIVI_BATCH_VECTOR_OPERATIONS(Field, Slot, Element)                                                \
  static void Add##Field(Builder& builder, Vector<::Tavelo::Analytics::Data::Element> offset) {             \
    builder.AddOffset(Table::VT_##Slot, offset);                                                            \
  }                                                                                                         \
  static Vector<::Tavelo::Analytics::Data::Element> Create##Field##Vector(                                  \
      Builder& builder, std::span<const flatbuffers::Offset<::Tavelo::Analytics::Data::Element>> offsets) { \
    return builder.CreateVector(offsets.data(), offsets.size());                                            \
  }
  ZEDIVI_BATCH_VECTORS(ZEDIVI_BATCH_VECTOR_OPERATIONS)
#undef ZEDIVI_BATCH_VECTOR_OPERATIONS

  /// Every field of the table, as the builder holds them: its texts, vectors and tables written already.
  struct Fields {
    Text ApplicationId, ApplicationVersion, DevicePseudoId;
    uint64_t BatchIndex = 0;
#define ZEDIVI_BATCH_VECTOR_FIELD(Field, Slot, Element) Vector<::Tavelo::Analytics::Data::Element> Field;
    ZEDIVI_BATCH_VECTORS(ZEDIVI_BATCH_VECTOR_FIELD)
#undef ZEDIVI_BATCH_VECTOR_FIELD
    int64_t CreationTs = 0, SaveTs = 0;
    flatbuffers::Offset<::Tavelo::Analytics::Data::DeviceInfo> DeviceInfo;
    flatbuffers::Offset<::Tavelo::Analytics::Data::DeviceStatus> DeviceStatus;
  };

  /// The table, its fields added largest first, and within one size from the highest slot to the lowest.
  static flatbuffers::Offset<Table> CreateBatch(Builder& builder, const Fields& fields);
};

}  // namespace zedivi::analytics
