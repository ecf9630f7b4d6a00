/*
 * Generates typed writing helpers for the FlatBuffers tables of analytics events and user
 * properties. Each table's field list is a macro that `ZEDIVI_TABLE` expands three times: into the
 * `Fields` struct, into one `Add` function per field, and into the array of adders that `Create`
 * walks. A caller first writes texts, vectors and sub-tables to the builder, puts their offsets
 * into `Fields`, and then calls `Create`, which starts the table, adds the fields through
 * `AddLargestFirst` and ends it. The slot constants and enumerations come from the generated
 * schema header, so lists and schema must change together.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "analytics/batch_generated.h"

// The writing operations of the event and user-property tables, made from the list of each table's fields in slot
// order: `Start` and `End` plus the table's name; `Add` plus each property's name, which writes its field at its slot
// and nothing when the value is the field's default (0, false, an enumeration's first member, or an absent offset);
// `Create` plus the table's name, which adds every field largest first, and within one size from the highest slot to
// the lowest; and `CreateParametersVector` where the table has `parameters`.

namespace zedivi::analytics {

namespace table_detail {

using Builder = flatbuffers::FlatBufferBuilder;
using Text = flatbuffers::Offset<flatbuffers::String>;
using Parameter = flatbuffers::Offset<::Tavelo::Analytics::Data::Events::EventParameter>;
using Parameters = flatbuffers::Offset<flatbuffers::Vector<Parameter>>;

// Tells offsets from plain values at compile time. The specialization below matches every
// `flatbuffers::Offset<T>`, whatever it points to, so texts, vectors and sub-tables are handled
// alike.
template <class T>
inline constexpr bool kIsOffset = false;
template <class T>
inline constexpr bool kIsOffset<flatbuffers::Offset<T>> = true;

/// The room that a field takes in its table: an offset takes 4 bytes.
template <class T>
constexpr size_t FieldSize() {
  if constexpr (kIsOffset<T>) {
    return sizeof(flatbuffers::uoffset_t);
  } else {
    // Gives 1 for bool, 2 for uint16_t, 4 for float and int32_t, 8 for double and int64_t, and the
    // underlying type's size for an enumeration. The result has to be one of 8, 4, 2 or 1, since
    // `AddLargestFirst` looks for no other size.
    return sizeof(T);
  }
}

// Picks the builder call that fits the field's type at compile time. Value and default share the
// type `T`, so the comparison that decides whether to write is made without a conversion between
// them.
template <class T>
void AddField(Builder& builder, flatbuffers::voffset_t slot, T value, T fieldDefault) {
  if constexpr (kIsOffset<T>) {
    // The default plays no part here: a null offset is what counts as absent. The builder stores
    // the distance to the target, so the target must already be written in the same builder.
    builder.AddOffset(slot, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    // Stored as one byte, with both sides turned into 1 or 0 first. For a field whose default is
    // true, true compares as 1 with 1 and is left out, while false is written as 0.
    builder.AddElement<uint8_t>(slot, value ? 1 : 0, fieldDefault ? 1 : 0);
  } else if constexpr (std::is_enum_v<T>) {
    using Byte = std::underlying_type_t<T>;
    // The builder works on plain integers, so value and default are both cast to the enumeration's
    // underlying type, which also sets the stored width.
    builder.AddElement(slot, static_cast<Byte>(value), static_cast<Byte>(fieldDefault));
  } else {
    builder.AddElement(slot, value, fieldDefault);
  }
}

/// How `Create` adds one field: its size, and its `Add`.
template <class Fields>
struct Adder {
  // As `FieldSize` gives it; it decides in which pass of `AddLargestFirst` the field is added.
  size_t size;
  // A plain function pointer, so that fields of different types fit in one constexpr array. It
  // takes the whole `Fields` and picks out its own member.
  void (*add)(Builder& builder, const Fields& fields);
};

/// The 8-byte fields, then the 4-byte ones, then the 2-byte and the 1-byte ones; within one size from the highest slot
/// to the lowest. `adders` are in slot order.
template <class Fields, size_t Count>
void AddLargestFirst(Builder& builder, const Fields& fields, const Adder<Fields> (&adders)[Count]) {
  // One pass per size, so that alignment costs little padding. For `CustomEvent`, whose sizes in
  // slot order are 4, 4, 1 and 8, the order becomes `Ts`, `Parameters`, `Name`, `RealActivity`.
  for (const size_t size : {8, 4, 2, 1}) {
    // Tests before it decrements: the body sees `Count - 1` down to 0, and the unsigned counter is
    // never used after passing zero.
    for (size_t slot = Count; slot-- > 0;) {
      // Each field matches one pass at most, so none is added twice. A size outside the four
      // passes would be left out without any error.
      if (adders[slot].size == size) adders[slot].add(builder, fields);
    }
  }
}

/// The vector of a table's `parameters`: the offsets as 4-byte elements, in their order.
struct WithParameters {
  // Call it before the table's `Start`, because FlatBuffers does not allow a vector to be built
  // inside an open table. An empty span still gives a vector of length 0 with a real offset, so
  // the field is present; to leave it out, keep the offset in `Fields` at its null default.
  static Parameters CreateParametersVector(Builder& builder, std::span<const Parameter> offsets) {
    return builder.CreateVector(offsets.data(), offsets.size());
  }
};

}  // namespace table_detail

// The fields of each table in slot order: X(property, slot, type, default), the default left empty for the type's zero.

#define ZEDIVI_EVENT_PARAMETER_FIELDS(X)                \
  X(Name, NAME, Text, )                                 \
  X(Type, TYPE, ::Tavelo::Analytics::Data::ValueType, ) \
  X(ValueString, VALUE_STRING, Text, )                  \
  X(ValueDouble, VALUE_DOUBLE, double, )                \
  X(ValueLong, VALUE_LONG, int64_t, )                   \
  X(ValueByte, VALUE_BYTE, uint8_t, )

// An entry's position decides the order in which `Create` adds fields, while its second argument
// names the schema constant that decides the slot. Reordering entries would therefore change the
// bytes' layout but not which field a reader finds.
#define ZEDIVI_CUSTOM_EVENT_FIELDS(X)     \
  X(Name, NAME, Text, )                   \
  X(Parameters, PARAMETERS, Parameters, ) \
  X(RealActivity, REAL_ACTIVITY, bool, )  \
  X(Ts, TS, int64_t, )

// `AdType` is left out when its value is 0, so a missing field and the enumeration's zero value
// look the same to a reader.
#define ZEDIVI_ADVERTISEMENT_DISPLAY_EVENT_FIELDS(X)              \
  X(AdType, AD_TYPE, ::Tavelo::Analytics::Data::Events::AdType, ) \
  X(Location, LOCATION, Text, )                                   \
  X(Parameters, PARAMETERS, Parameters, )                         \
  X(RealActivity, REAL_ACTIVITY, bool, )                          \
  X(Ts, TS, int64_t, )

// Two 8-byte fields lead: `Ts`, then `PublisherRevenue`. The offsets follow from `Parameters` down
// to `AdunitId`, and `RealActivity` comes last. `Precision` is a text, not a number, and so goes
// with the offsets.
#define ZEDIVI_ADVERTISEMENT_REVENUE_EVENT_FIELDS(X) \
  X(AdunitId, ADUNIT_ID, Text, )                     \
  X(AdunitFormat, ADUNIT_FORMAT, Text, )             \
  X(CreativeId, CREATIVE_ID, Text, )                 \
  X(NetworkName, NETWORK_NAME, Text, )               \
  X(NetworkPlacement, NETWORK_PLACEMENT, Text, )     \
  X(Placement, PLACEMENT, Text, )                    \
  X(PublisherRevenue, PUBLISHER_REVENUE, double, )   \
  X(Precision, PRECISION, Text, )                    \
  X(Parameters, PARAMETERS, Parameters, )            \
  X(RealActivity, REAL_ACTIVITY, bool, )             \
  X(Ts, TS, int64_t, )

// Field for field the same as the display event's list. The table type named in `ZEDIVI_TABLE`
// tells the two apart, so a schema change to one table touches its list alone.
#define ZEDIVI_ADVERTISEMENT_OPPORTUNITY_MISSED_EVENT_FIELDS(X)   \
  X(AdType, AD_TYPE, ::Tavelo::Analytics::Data::Events::AdType, ) \
  X(Location, LOCATION, Text, )                                   \
  X(Parameters, PARAMETERS, Parameters, )                         \
  X(RealActivity, REAL_ACTIVITY, bool, )                          \
  X(Ts, TS, int64_t, )

// `Len` is a 4-byte number and shares a pass with the offsets. After `Ts` and `Latency`, that pass
// goes through `Parameters`, `Name`, `Len` and `AdunitId` in this order.
#define ZEDIVI_WATERFALL_INFO_EVENT_FIELDS(X)                     \
  X(AdunitId, ADUNIT_ID, Text, )                                  \
  X(AdType, AD_TYPE, ::Tavelo::Analytics::Data::Events::AdType, ) \
  X(Latency, LATENCY, int64_t, )                                  \
  X(Len, LEN, int32_t, )                                          \
  X(Name, NAME, Text, )                                           \
  X(Parameters, PARAMETERS, Parameters, )                         \
  X(RealActivity, REAL_ACTIVITY, bool, )                          \
  X(Ts, TS, int64_t, )

// The default of `RealActivity` is true here, so only false takes room in the buffer. It must
// equal the schema's default, since a reader fills in the schema's value for a field that is
// missing. There is no `Parameters` entry, so the table is declared without `WithParameters`.
#define ZEDIVI_ATT_RESPONSE_EVENT_FIELDS(X)                           \
  X(Response, RESPONSE, ::Tavelo::Analytics::Data::AttResponseType, ) \
  X(RealActivity, REAL_ACTIVITY, bool, true)                          \
  X(Ts, TS, int64_t, )

// A `LevelIndex` of 0 is not written, so the buffer does not tell a first level from an index that
// was never set. `RealActivity` starts as true in `Fields`; a caller has to clear it explicitly.
#define ZEDIVI_GAME_STARTED_EVENT_FIELDS(X)  \
  X(LevelId, LEVEL_ID, Text, )               \
  X(LevelIndex, LEVEL_INDEX, int32_t, )      \
  X(LatticeType, LATTICE_TYPE, Text, )       \
  X(Parameters, PARAMETERS, Parameters, )    \
  X(RealActivity, REAL_ACTIVITY, bool, true) \
  X(Ts, TS, int64_t, )

// `Score` stands between `LevelIndex` and `LatticeType`, so the later entries are one place
// further on than in the list for a started game. Being 8 bytes, it is added right after `Ts`.
#define ZEDIVI_GAME_ENDED_EVENT_FIELDS(X)    \
  X(LevelId, LEVEL_ID, Text, )               \
  X(LevelIndex, LEVEL_INDEX, int32_t, )      \
  X(Score, SCORE, int64_t, )                 \
  X(LatticeType, LATTICE_TYPE, Text, )       \
  X(Parameters, PARAMETERS, Parameters, )    \
  X(RealActivity, REAL_ACTIVITY, bool, true) \
  X(Ts, TS, int64_t, )

// Apart from `Ts` and `RealActivity`, each field takes 4 bytes. The second pass therefore adds
// `Parameters`, `ActionData`, `MoveStatus`, `LatticeType`, `LevelIndex` and `LevelId`.
#define ZEDIVI_USER_PLAY_EVENT_FIELDS(X)     \
  X(LevelId, LEVEL_ID, Text, )               \
  X(LevelIndex, LEVEL_INDEX, int32_t, )      \
  X(LatticeType, LATTICE_TYPE, Text, )       \
  X(MoveStatus, MOVE_STATUS, Text, )         \
  X(ActionData, ACTION_DATA, Text, )         \
  X(Parameters, PARAMETERS, Parameters, )    \
  X(RealActivity, REAL_ACTIVITY, bool, true) \
  X(Ts, TS, int64_t, )

// This list uses all four sizes. `Ts` goes first, then the 4-byte fields from `Parameters` down to
// `LevelId`, then `GridHeight` and `GridWidth`, then `RealActivity`, `LoadedFromSave` and
// `Shuffled`. The grid's sides are 16 bits wide, so neither can exceed 65535. Unlike in the lists
// for started and ended games, `RealActivity` defaults to false.
#define ZEDIVI_GRID_GENERATED_EVENT_FIELDS(X)                       \
  X(LevelId, LEVEL_ID, Text, )                                      \
  X(LevelIndex, LEVEL_INDEX, int32_t, )                             \
  X(LatticeType, LATTICE_TYPE, Text, )                              \
  X(Shuffled, SHUFFLED, bool, )                                     \
  X(LoadedFromSave, LOADED_FROM_SAVE, bool, )                       \
  X(GridWidth, GRID_WIDTH, uint16_t, )                              \
  X(GridHeight, GRID_HEIGHT, uint16_t, )                            \
  X(ColumnStd, COLUMN_STD, float, )                                 \
  X(LetterCountStd, LETTER_COUNT_STD, float, )                      \
  X(ColumnMean, COLUMN_MEAN, float, )                               \
  X(LetterCountMean, LETTER_COUNT_MEAN, float, )                    \
  X(GameZoneRatio, GAME_ZONE_RATIO, float, )                        \
  X(CoinBalanceAtGeneration, COIN_BALANCE_AT_GENERATION, int32_t, ) \
  X(Seed, SEED, int32_t, )                                          \
  X(Parameters, PARAMETERS, Parameters, )                           \
  X(RealActivity, REAL_ACTIVITY, bool, )                            \
  X(Ts, TS, int64_t, )

// The 4-byte pass adds five fields: `Parameters`, `GradeName`, `LatticeType`, `LevelIndex` and
// `LevelId`. `RealActivity` is true unless the caller clears it.
#define ZEDIVI_ACHIEVEMENT_UNLOCK_EVENT_FIELDS(X) \
  X(LevelId, LEVEL_ID, Text, )                    \
  X(LevelIndex, LEVEL_INDEX, int32_t, )           \
  X(LatticeType, LATTICE_TYPE, Text, )            \
  X(GradeName, GRADE_NAME, Text, )                \
  X(Parameters, PARAMETERS, Parameters, )         \
  X(RealActivity, REAL_ACTIVITY, bool, true)      \
  X(Ts, TS, int64_t, )

// Both amounts are signed, so a negative value can be stored. A `TotalAmount` of 0 takes no room,
// just as one that was never set.
#define ZEDIVI_VIRTUAL_CURRENCY_EVENT_FIELDS(X) \
  X(Reason, REASON, Text, )                     \
  X(Currency, CURRENCY, Text, )                 \
  X(ObjectId, OBJECT_ID, Text, )                \
  X(Amount, AMOUNT, int32_t, )                  \
  X(TotalAmount, TOTAL_AMOUNT, int32_t, )       \
  X(LatticeType, LATTICE_TYPE, Text, )          \
  X(LevelIndex, LEVEL_INDEX, int32_t, )         \
  X(Parameters, PARAMETERS, Parameters, )       \
  X(RealActivity, REAL_ACTIVITY, bool, )        \
  X(Ts, TS, int64_t, )

// `Quantity` is the one 2-byte field, added after `ProductId`, `TransactionId` and
// `IsoCurrencyCode` and before `RealActivity` and `Validated`. Both flags default to false, so
// each is stored only when true. The table has no `Parameters`.
#define ZEDIVI_IN_APP_EVENT_FIELDS(X)                                     \
  X(LocalizedPriceAmountMicros, LOCALIZED_PRICE_AMOUNT_MICROS, int64_t, ) \
  X(IsoCurrencyCode, ISO_CURRENCY_CODE, Text, )                           \
  X(TransactionId, TRANSACTION_ID, Text, )                                \
  X(Quantity, QUANTITY, uint16_t, )                                       \
  X(ProductId, PRODUCT_ID, Text, )                                        \
  X(Validated, VALIDATED, bool, )                                         \
  X(RealActivity, REAL_ACTIVITY, bool, )                                  \
  X(Ts, TS, int64_t, )

// With `RealActivity` left at true, a login stores just its service, its parameters and its time,
// each only if set.
#define ZEDIVI_LOGIN_EVENT_FIELDS(X)         \
  X(Service, SERVICE, Text, )                \
  X(Parameters, PARAMETERS, Parameters, )    \
  X(RealActivity, REAL_ACTIVITY, bool, true) \
  X(Ts, TS, int64_t, )

// `Duration` and `Ts` are both 8 bytes; the higher slot goes first, so `Ts` is added before
// `Duration`.
#define ZEDIVI_LOAD_GAME_EVENT_FIELDS(X)  \
  X(Duration, DURATION, int64_t, )        \
  X(Parameters, PARAMETERS, Parameters, ) \
  X(RealActivity, REAL_ACTIVITY, bool, )  \
  X(Ts, TS, int64_t, )

// An empty bin is not stored and costs no room in the table. `Max` is a 4-byte float and shares
// the pass of the bins: `Parameters`, `Max`, then `Bin5` down to `Bin1`.
#define ZEDIVI_FRAME_PACE_EVENT_FIELDS(X) \
  X(Bin1, BIN1, int32_t, )                \
  X(Bin2, BIN2, int32_t, )                \
  X(Bin3, BIN3, int32_t, )                \
  X(Bin4, BIN4, int32_t, )                \
  X(Bin5, BIN5, int32_t, )                \
  X(Max, MAX, float, )                    \
  X(Parameters, PARAMETERS, Parameters, ) \
  X(RealActivity, REAL_ACTIVITY, bool, )  \
  X(Ts, TS, int64_t, )

#define ZEDIVI_LOW_MEMORY_WARNING_EVENT_FIELDS(X) \
  X(Parameters, PARAMETERS, Parameters, )         \
  X(RealActivity, REAL_ACTIVITY, bool, )          \
  X(Ts, TS, int64_t, )

// With `RealActivity` at its default of true, the time is the only field stored.
#define ZEDIVI_USER_ACTIVITY_EVENT_FIELDS(X) \
  X(RealActivity, REAL_ACTIVITY, bool, true) \
  X(Ts, TS, int64_t, )

// Numbers and texts are mixed freely, since all but `Ts` and `RealActivity` take 4 bytes. The
// list's order thus decides their order in the second pass, from `Parameters` back to `Type`.
// `Type` is a text here, not an enumeration as in the parameter tables.
#define ZEDIVI_COLLECTION_UNIT_EVENT_FIELDS(X) \
  X(Type, TYPE, Text, )                        \
  X(Amount, AMOUNT, int32_t, )                 \
  X(Reason, REASON, Text, )                    \
  X(ReasonAmount, REASON_AMOUNT, int32_t, )    \
  X(Rarity, RARITY, Text, )                    \
  X(Theme, THEME, Text, )                      \
  X(ObjectId, OBJECT_ID, Text, )               \
  X(ThemeCount, THEME_COUNT, int32_t, )        \
  X(TotalItems, TOTAL_ITEMS, int32_t, )        \
  X(UnlockedItems, UNLOCKED_ITEMS, int32_t, )  \
  X(Parameters, PARAMETERS, Parameters, )      \
  X(RealActivity, REAL_ACTIVITY, bool, )       \
  X(Ts, TS, int64_t, )

// `ObjectId` is the only text; what else describes the transition has to go into `Parameters`.
#define ZEDIVI_COLLECTION_TRANSITION_EVENT_FIELDS(X) \
  X(ObjectId, OBJECT_ID, Text, )                     \
  X(Parameters, PARAMETERS, Parameters, )            \
  X(RealActivity, REAL_ACTIVITY, bool, )             \
  X(Ts, TS, int64_t, )

// `Amount` and `MaxGauge` are signed 32-bit numbers on either side of the `Currency` text, so the
// second pass adds `Parameters`, `MaxGauge`, `Currency` and `Amount`.
#define ZEDIVI_SOFT_CURRENCY_EVENT_FIELDS(X) \
  X(Amount, AMOUNT, int32_t, )               \
  X(Currency, CURRENCY, Text, )              \
  X(MaxGauge, MAX_GAUGE, int32_t, )          \
  X(Parameters, PARAMETERS, Parameters, )    \
  X(RealActivity, REAL_ACTIVITY, bool, )     \
  X(Ts, TS, int64_t, )

// The same shape as an event parameter, with `Key` in place of `Name`. Nothing here ties `Type` to
// the value fields: whichever of them differ from their defaults are written. A long of 0 leaves
// no value field behind, so `Type` is what tells a reader which zero is meant.
#define ZEDIVI_CUSTOM_USER_PROPERTY_FIELDS(X)           \
  X(Key, KEY, Text, )                                   \
  X(Type, TYPE, ::Tavelo::Analytics::Data::ValueType, ) \
  X(ValueString, VALUE_STRING, Text, )                  \
  X(ValueDouble, VALUE_DOUBLE, double, )                \
  X(ValueLong, VALUE_LONG, int64_t, )                   \
  X(ValueByte, VALUE_BYTE, uint8_t, )

// A table with one text. An empty text that was written to the builder has a real offset and is
// stored; a null offset leaves the table without a value, so the two cases stay distinct.
#define ZEDIVI_USER_ID_PROPERTY_FIELDS(X) X(Value, VALUE, Text, )

#define ZEDIVI_ADID_PROPERTY_FIELDS(X) X(Value, VALUE, Text, )

#define ZEDIVI_GAME_LANGUAGE_PROPERTY_FIELDS(X) X(Value, VALUE, Text, )

#define ZEDIVI_EXPERIMENT_PROPERTY_FIELDS(X) X(Value, VALUE, Text, )

// A value of 0 is not stored, which leaves a table without fields. The table itself still exists,
// so its presence in the enclosing `UserProperty` shows that the property was given.
#define ZEDIVI_DIFFICULTY_MAX_PROPERTY_FIELDS(X) X(Value, VALUE, int32_t, )

// `Value` starts as the enumeration's zero, and that value is left out of the buffer.
#define ZEDIVI_TRACKING_STATUS_PROPERTY_FIELDS(X) X(Value, VALUE, ::Tavelo::Analytics::Data::AttResponseType, )

#define ZEDIVI_LOGIN_SERVICE_PROPERTY_FIELDS(X) X(Value, VALUE, Text, )

// 64 bits wide, unlike the 32-bit amounts in the currency events.
#define ZEDIVI_STOCK_COINS_PROPERTY_FIELDS(X) X(Value, VALUE, int64_t, )

#define ZEDIVI_STOP_PUB_PROPERTY_FIELDS(X) X(Value, VALUE, ::Tavelo::Analytics::Data::UserProperties::StopPubType, )

#define ZEDIVI_GDPR_PROPERTY_FIELDS(X) X(Value, VALUE, ::Tavelo::Analytics::Data::GdprAcceptedType, )

// Holds `Type` and one offset for each kind of property, eleven in all. Offsets left null are not
// written, so a property usually costs a single offset besides its type. These are ordinary fields
// and not a union: nothing checks that `Type` matches the offset that is set. The sub-table must
// be finished before this table is started.
#define ZEDIVI_USER_PROPERTY_FIELDS(X)                                                                             \
  X(Type, TYPE, ::Tavelo::Analytics::Data::UserProperties::UserPropertyType, )                                     \
  X(CustomUserProperty, CUSTOM_USER_PROPERTY,                                                                      \
    flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::CustomUserProperty>, )                          \
  X(UserIdUserProperty, USER_ID_USER_PROPERTY,                                                                     \
    flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::UserIdProperty>, )                              \
  X(AdidUserProperty, ADID_USER_PROPERTY,                                                                          \
    flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::AdidProperty>, )                                \
  X(GameLanguage, GAME_LANGUAGE,                                                                                   \
    flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::GameLanguageProperty>, )                        \
  X(Experiment, EXPERIMENT, flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::ExperimentProperty>, )  \
  X(DifficultyMax, DIFFICULTY_MAX,                                                                                 \
    flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::DifficultyMaxProperty>, )                       \
  X(TrackingStatus, TRACKING_STATUS,                                                                               \
    flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::TrackingStatusProperty>, )                      \
  X(LoginService, LOGIN_SERVICE,                                                                                   \
    flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::LoginServiceProperty>, )                        \
  X(StockCoins, STOCK_COINS, flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::StockCoinsProperty>, ) \
  X(StopPub, STOP_PUB, flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::StopPubProperty>, )          \
  X(Gdpr, GDPR, flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::GdprProperty>, )

// The outermost of three levels, built from the inside out: first the table with the value, then
// the `UserProperty` that points to it, then this one with the time of the change.
#define ZEDIVI_USER_PROPERTY_CHANGE_FIELDS(X)                                                                    \
  X(UserProperty, USER_PROPERTY, flatbuffers::Offset<::Tavelo::Analytics::Data::UserProperties::UserProperty>, ) \
  X(Ts, TS, int64_t, )

// An empty default gives `int64_t Ts{};`, which is zero or a null offset; a given one gives `bool
// RealActivity{true};`. The braces are needed for the empty case to start at a defined value.
#define ZEDIVI_TABLE_FIELD(Property, Slot, Type, Default) Type Property{Default};
// The default is read from a fresh `Fields{}`, so the struct's starting value and the value that
// is skipped when writing cannot drift apart. `X(Ts, TS, int64_t, )` becomes `AddTs`, which writes
// at `Table::VT_TS`.
#define ZEDIVI_TABLE_ADD(Property, Slot, Type, Default)                          \
  static void Add##Property(Builder& builder, Type value) {                      \
    table_detail::AddField(builder, Table::VT_##Slot, value, Fields{}.Property); \
  }
// Makes one element of the `kAdders` array; its trailing comma separates it from the next and is
// allowed after the last. The lambda captures nothing, which is what lets it convert to the
// function pointer in `Adder`.
#define ZEDIVI_TABLE_ADDER(Property, Slot, Type, Default) \
  {table_detail::FieldSize<Type>(),                       \
   [](Builder& builder, const Fields& fields) { Add##Property(builder, fields.Property); }},

/// A table of the schema's namespace `Schema`, with its `Fields` as the builder holds them (texts, vectors and
/// sub-tables written already) and its writing operations.
#define ZEDIVI_TABLE(Schema, Name, FIELDS, ...)                                                   \
  struct Name __VA_OPT__( : __VA_ARGS__) {                                                        \
    using Builder = table_detail::Builder;                                                        \
    using Text = table_detail::Text;                                                              \
    using Parameters = table_detail::Parameters;                                                  \
    using Table = ::Tavelo::Analytics::Data::Schema::Name;                                        \
                                                                                                  \
    struct Fields {                                                                               \
      FIELDS(ZEDIVI_TABLE_FIELD)                                                                  \
    };                                                                                            \
                                                                                                  \
    static flatbuffers::uoffset_t Start##Name(Builder& builder) { return builder.StartTable(); }  \
    FIELDS(ZEDIVI_TABLE_ADD)                                                                      \
    /** Checks no field: none is required. */                                                     \
    static flatbuffers::Offset<Table> End##Name(Builder& builder, flatbuffers::uoffset_t start) { \
      return flatbuffers::Offset<Table>(builder.EndTable(start));                                 \
    }                                                                                             \
    static flatbuffers::Offset<Table> Create##Name(Builder& builder, const Fields& fields) {      \
      static constexpr table_detail::Adder<Fields> kAdders[] = {FIELDS(ZEDIVI_TABLE_ADDER)};      \
      const flatbuffers::uoffset_t start = Start##Name(builder);                                  \
      table_detail::AddLargestFirst(builder, fields, kAdders);                                    \
      return End##Name(builder, start);                                                           \
    }                                                                                             \
  };

namespace Events {

// These structs have the same names as the schema's own tables but live in this namespace; inside
// each, `Table` names the schema's type by its full path. Without a fourth argument the struct has
// no base. Where the list has a `Parameters` entry, `WithParameters` is passed to bring in
// `CreateParametersVector`; the macro does not check that the two agree.
ZEDIVI_TABLE(Events, EventParameter, ZEDIVI_EVENT_PARAMETER_FIELDS)
ZEDIVI_TABLE(Events, CustomEvent, ZEDIVI_CUSTOM_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, AdvertisementDisplayEvent, ZEDIVI_ADVERTISEMENT_DISPLAY_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, AdvertisementRevenueEvent, ZEDIVI_ADVERTISEMENT_REVENUE_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, AdvertisementOpportunityMissedEvent, ZEDIVI_ADVERTISEMENT_OPPORTUNITY_MISSED_EVENT_FIELDS,
             table_detail::WithParameters)
ZEDIVI_TABLE(Events, WaterfallInfoEvent, ZEDIVI_WATERFALL_INFO_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, AttResponseEvent, ZEDIVI_ATT_RESPONSE_EVENT_FIELDS)
ZEDIVI_TABLE(Events, GameStartedEvent, ZEDIVI_GAME_STARTED_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, GameEndedEvent, ZEDIVI_GAME_ENDED_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, UserPlayEvent, ZEDIVI_USER_PLAY_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, GridGeneratedEvent, ZEDIVI_GRID_GENERATED_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, AchievementUnlockEvent, ZEDIVI_ACHIEVEMENT_UNLOCK_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, VirtualCurrencyEvent, ZEDIVI_VIRTUAL_CURRENCY_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, InAppEvent, ZEDIVI_IN_APP_EVENT_FIELDS)
ZEDIVI_TABLE(Events, LoginEvent, ZEDIVI_LOGIN_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, LoadGameEvent, ZEDIVI_LOAD_GAME_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, FramePaceEvent, ZEDIVI_FRAME_PACE_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, LowMemoryWarningEvent, ZEDIVI_LOW_MEMORY_WARNING_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, UserActivityEvent, ZEDIVI_USER_ACTIVITY_EVENT_FIELDS)
ZEDIVI_TABLE(Events, CollectionUnitEvent, ZEDIVI_COLLECTION_UNIT_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, CollectionTransitionEvent, ZEDIVI_COLLECTION_TRANSITION_EVENT_FIELDS, table_detail::WithParameters)
ZEDIVI_TABLE(Events, SoftCurrencyEvent, ZEDIVI_SOFT_CURRENCY_EVENT_FIELDS, table_detail::WithParameters)

}  // namespace Events

namespace UserProperties {

// None of these lists has `Parameters`, so none takes a base. The order of the lines is free,
// because `UserProperty` refers to its sub-tables by the schema's types. `Create` returns an
// offset to that same type, so its result goes straight into the matching field of the enclosing
// table.
ZEDIVI_TABLE(UserProperties, CustomUserProperty, ZEDIVI_CUSTOM_USER_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, UserIdProperty, ZEDIVI_USER_ID_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, AdidProperty, ZEDIVI_ADID_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, GameLanguageProperty, ZEDIVI_GAME_LANGUAGE_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, ExperimentProperty, ZEDIVI_EXPERIMENT_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, DifficultyMaxProperty, ZEDIVI_DIFFICULTY_MAX_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, TrackingStatusProperty, ZEDIVI_TRACKING_STATUS_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, LoginServiceProperty, ZEDIVI_LOGIN_SERVICE_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, StockCoinsProperty, ZEDIVI_STOCK_COINS_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, StopPubProperty, ZEDIVI_STOP_PUB_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, GdprProperty, ZEDIVI_GDPR_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, UserProperty, ZEDIVI_USER_PROPERTY_FIELDS)
ZEDIVI_TABLE(UserProperties, UserPropertyChange, ZEDIVI_USER_PROPERTY_CHANGE_FIELDS)

}  // namespace UserProperties

#undef ZEDIVI_TABLE
#undef ZEDIVI_TABLE_ADDER
#undef ZEDIVI_TABLE_ADD
#undef ZEDIVI_TABLE_FIELD

}  // namespace zedivi::analytics
