/*
 * Turns a batch of recorded analytics into one FlatBuffers byte array. `BatchWriter::Pack` clears
 * its reused builder, lets a `Packer` write the batch from the leaves up, finishes the buffer and
 * copies the bytes out. Inside the packer, overload resolution picks the `Pack` for a text,
 * optional object, list or record, and what comes back is the offset that the enclosing table
 * stores. The format fixes the order: a table's texts, lists and sub-tables must be complete
 * before that table is started. The builder is shared, so a writer serves one batch at a time.
 */
#include "analytics/batch/batch.h"

#include "analytics/batch/batch_table.h"
#include "analytics/batch/event_tables.h"
#include "engine/core/time.h"

// The generated object classes cannot tell a null text or list from an empty one, hence a writer of its own.

namespace zedivi::analytics {
namespace {

namespace data = ::Tavelo::Analytics::Data;
namespace events = data::Events;
namespace properties = data::UserProperties;
using Builder = flatbuffers::FlatBufferBuilder;
// A position counted from the end of the buffer, so it stays valid when the builder grows and
// moves its bytes. Zero stands for "nothing written", and a table leaves such a field out.
template <class T>
using Offset = flatbuffers::Offset<T>;

// The packer converts these enums by number, with a plain cast, so both sides must number their
// values alike. The checks compare the highest value: a value appended on one side stops the
// build, but two values swapped in the middle would pass and be sent under the wrong meaning.
static_assert(static_cast<int>(data::NetworkReachability::MAX) ==
              static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork));
static_assert(static_cast<int>(data::ValueType::MAX) == static_cast<int>(ValueType::ByteValue));
static_assert(static_cast<int>(data::AttResponseType::MAX) == static_cast<int>(AttResponseType::unavailable));
static_assert(static_cast<int>(data::GdprAcceptedType::MAX) == static_cast<int>(GdprAcceptedType::Close));
static_assert(static_cast<int>(events::AdType::MAX) == static_cast<int>(AdType::banner));
// A new kind of user property needs its number in both enums, and its own sub-table in `Pack(const
// UserPropertyT&)` if it carries a value of a new shape.
static_assert(static_cast<int>(properties::UserPropertyType::MAX) == static_cast<int>(UserPropertyType::Gdpr));
static_assert(static_cast<int>(properties::StopPubType::MAX) == static_cast<int>(StopPubType::Gift));

/// Writes an object and all that it holds, each table after its texts, vectors and sub-tables, which go in the order
/// of their slots. A null text, list or object writes nothing and leaves its field out.
class Packer {
 public:
  explicit Packer(Builder& out) : out_(out) {}

  Offset<data::Batch> Pack(const BatchT& o);

 private:
  // Null gives offset 0 and no bytes, while an empty text is written as a string of length 0, so a
  // reader can tell the two apart. Equal texts are not pooled: a name used by ten events is
  // written ten times.
  Offset<flatbuffers::String> Pack(const Text& text) { return text ? out_.CreateString(*text) : 0; }

  template <class Object>
  auto Pack(const std::optional<Object>& object) {
    // Both branches need one type, hence the default-constructed offset of whatever the matching
    // `Pack` returns; its value is 0.
    return object ? Pack(*object) : decltype(Pack(*object))();
  }

  /// Its elements, then the vector of their offsets through `createVector`, in the list's order.
  template <class Object, class CreateVector>
  auto Pack(const List<Object>& list, CreateVector createVector) {
    using Element = decltype(Pack(std::declval<const Object&>()));
    using Vector = decltype(createVector(out_, std::span<const Element>()));
    // A null list leaves the field out. A list that is present but empty goes on to `createVector`
    // with no offsets, which keeps it distinct from null.
    if (!list) return Vector();
    // The elements' offsets are gathered here first because FlatBuffers cannot write a table while
    // a vector is open. For three events, three complete tables go into the buffer, then one
    // vector with three offsets.
    std::vector<Element> offsets;
    offsets.reserve(list->size());
    for (const Object& item : *list) offsets.push_back(Pack(item));
    return createVector(out_, offsets);
  }

  // Each table through its `Create`, whose fields are listed in slot order: a braced list is evaluated from left to
  // right, so the texts, vectors and sub-tables are written in the order of their slots, before the table.
  Offset<events::EventParameter> Pack(const EventParameterT& o) {
    // The text and the three numeric values are passed on whatever `Type` says. Nothing here
    // checks that the value matching `Type` is the one filled in; that is up to whoever builds the
    // parameter.
    return Events::EventParameter::CreateEventParameter(out_, {.Name = Pack(o.Name),
                                                               .Type = static_cast<data::ValueType>(o.Type),
                                                               .ValueString = Pack(o.ValueString),
                                                               .ValueDouble = o.ValueDouble,
                                                               .ValueLong = o.ValueLong,
                                                               .ValueByte = o.ValueByte});
  }

  // For an event with two parameters the buffer receives the event's name, then the first
  // parameter's name, text value and table, then the same for the second, then the vector of both
  // offsets, and last the event's table. The initializers must keep the order in which the fields
  // are declared, or the code does not compile.
  Offset<events::CustomEvent> Pack(const CustomEventT& o) {
    return Events::CustomEvent::CreateCustomEvent(
        out_, {.Name = Pack(o.Name),
               .Parameters = Pack(o.Parameters, &Events::CustomEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // `AdType` goes into the table as a number and writes nothing beforehand, so `Location` is the
  // first thing in the buffer, followed by the parameters.
  Offset<events::AdvertisementDisplayEvent> Pack(const AdvertisementDisplayEventT& o) {
    return Events::AdvertisementDisplayEvent::CreateAdvertisementDisplayEvent(
        out_, {.AdType = static_cast<events::AdType>(o.AdType),
               .Location = Pack(o.Location),
               .Parameters = Pack(o.Parameters, &Events::AdvertisementDisplayEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // The ad's format is a text here, not the enum that the display event uses, so this function
  // passes on whatever string it is given. Seven texts come before the parameters, with
  // `Precision` last because its slot follows the revenue.
  Offset<events::AdvertisementRevenueEvent> Pack(const AdvertisementRevenueEventT& o) {
    return Events::AdvertisementRevenueEvent::CreateAdvertisementRevenueEvent(
        out_, {.AdunitId = Pack(o.AdunitId),
               .AdunitFormat = Pack(o.AdunitFormat),
               .CreativeId = Pack(o.CreativeId),
               .NetworkName = Pack(o.NetworkName),
               .NetworkPlacement = Pack(o.NetworkPlacement),
               .Placement = Pack(o.Placement),
               .PublisherRevenue = o.PublisherRevenue,
               .Precision = Pack(o.Precision),
               .Parameters = Pack(o.Parameters, &Events::AdvertisementRevenueEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // Has the same fields as the display event but is a table of its own. The typed offset keeps the
  // two apart: an offset of one kind does not fit the other's vector.
  Offset<events::AdvertisementOpportunityMissedEvent> Pack(const AdvertisementOpportunityMissedEventT& o) {
    return Events::AdvertisementOpportunityMissedEvent::CreateAdvertisementOpportunityMissedEvent(
        out_, {.AdType = static_cast<events::AdType>(o.AdType),
               .Location = Pack(o.Location),
               .Parameters = Pack(o.Parameters, &Events::AdvertisementOpportunityMissedEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // `Name` comes after three numbers in slot order, yet it is still the second text written, since
  // numbers put nothing into the buffer until the table is built.
  Offset<events::WaterfallInfoEvent> Pack(const WaterfallInfoEventT& o) {
    return Events::WaterfallInfoEvent::CreateWaterfallInfoEvent(
        out_, {.AdunitId = Pack(o.AdunitId),
               .AdType = static_cast<events::AdType>(o.AdType),
               .Latency = o.Latency,
               .Len = o.Len,
               .Name = Pack(o.Name),
               .Parameters = Pack(o.Parameters, &Events::WaterfallInfoEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // Has no texts and no parameters, so the table is the whole of what is written.
  Offset<events::AttResponseEvent> Pack(const AttResponseEventT& o) {
    return Events::AttResponseEvent::CreateAttResponseEvent(
        out_, {.Response = static_cast<data::AttResponseType>(o.Response), .RealActivity = o.RealActivity, .Ts = o.Ts});
  }

  // The level is given both by text and by index, and the two are stored independently: a null
  // `LevelId` drops out while `LevelIndex` is still passed on.
  Offset<events::GameStartedEvent> Pack(const GameStartedEventT& o) {
    return Events::GameStartedEvent::CreateGameStartedEvent(
        out_, {.LevelId = Pack(o.LevelId),
               .LevelIndex = o.LevelIndex,
               .LatticeType = Pack(o.LatticeType),
               .Parameters = Pack(o.Parameters, &Events::GameStartedEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // Differs from the started event by `Score`, which sits before `LatticeType`. Being a number, it
  // does not change the order in which the texts are written.
  Offset<events::GameEndedEvent> Pack(const GameEndedEventT& o) {
    return Events::GameEndedEvent::CreateGameEndedEvent(
        out_, {.LevelId = Pack(o.LevelId),
               .LevelIndex = o.LevelIndex,
               .Score = o.Score,
               .LatticeType = Pack(o.LatticeType),
               .Parameters = Pack(o.Parameters, &Events::GameEndedEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // `MoveStatus` and `ActionData` are opaque texts to the packer: they are copied as they are, and
  // a null one is left out without affecting the other.
  Offset<events::UserPlayEvent> Pack(const UserPlayEventT& o) {
    return Events::UserPlayEvent::CreateUserPlayEvent(
        out_, {.LevelId = Pack(o.LevelId),
               .LevelIndex = o.LevelIndex,
               .LatticeType = Pack(o.LatticeType),
               .MoveStatus = Pack(o.MoveStatus),
               .ActionData = Pack(o.ActionData),
               .Parameters = Pack(o.Parameters, &Events::UserPlayEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // Nearly everything here is a number or flag stored in the table itself. Just two texts and the
  // parameters are written ahead of it, so an event without those three amounts to a single table.
  Offset<events::GridGeneratedEvent> Pack(const GridGeneratedEventT& o) {
    return Events::GridGeneratedEvent::CreateGridGeneratedEvent(
        out_, {.LevelId = Pack(o.LevelId),
               .LevelIndex = o.LevelIndex,
               .LatticeType = Pack(o.LatticeType),
               .Shuffled = o.Shuffled,
               .LoadedFromSave = o.LoadedFromSave,
               .GridWidth = o.GridWidth,
               .GridHeight = o.GridHeight,
               .ColumnStd = o.ColumnStd,
               .LetterCountStd = o.LetterCountStd,
               .ColumnMean = o.ColumnMean,
               .LetterCountMean = o.LetterCountMean,
               .GameZoneRatio = o.GameZoneRatio,
               .CoinBalanceAtGeneration = o.CoinBalanceAtGeneration,
               .Seed = o.Seed,
               .Parameters = Pack(o.Parameters, &Events::GridGeneratedEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // `GradeName` is the last text before the parameters. A new text must be placed where its slot
  // is declared, which also decides where its bytes go.
  Offset<events::AchievementUnlockEvent> Pack(const AchievementUnlockEventT& o) {
    return Events::AchievementUnlockEvent::CreateAchievementUnlockEvent(
        out_, {.LevelId = Pack(o.LevelId),
               .LevelIndex = o.LevelIndex,
               .LatticeType = Pack(o.LatticeType),
               .GradeName = Pack(o.GradeName),
               .Parameters = Pack(o.Parameters, &Events::AchievementUnlockEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // The slots run differently from those of the level events: `LatticeType` follows the amounts
  // and `LevelIndex` comes after it. Copying the field order from another event would not compile.
  Offset<events::VirtualCurrencyEvent> Pack(const VirtualCurrencyEventT& o) {
    return Events::VirtualCurrencyEvent::CreateVirtualCurrencyEvent(
        out_, {.Reason = Pack(o.Reason),
               .Currency = Pack(o.Currency),
               .ObjectId = Pack(o.ObjectId),
               .Amount = o.Amount,
               .TotalAmount = o.TotalAmount,
               .LatticeType = Pack(o.LatticeType),
               .LevelIndex = o.LevelIndex,
               .Parameters = Pack(o.Parameters, &Events::VirtualCurrencyEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // Carries no parameter list, unlike its neighbours, so extra data for a purchase has no place
  // here. The three texts are written as currency code, transaction and product, with the quantity
  // between the last two adding no bytes of its own.
  Offset<events::InAppEvent> Pack(const InAppEventT& o) {
    return Events::InAppEvent::CreateInAppEvent(out_, {.LocalizedPriceAmountMicros = o.LocalizedPriceAmountMicros,
                                                       .IsoCurrencyCode = Pack(o.IsoCurrencyCode),
                                                       .TransactionId = Pack(o.TransactionId),
                                                       .Quantity = o.Quantity,
                                                       .ProductId = Pack(o.ProductId),
                                                       .Validated = o.Validated,
                                                       .RealActivity = o.RealActivity,
                                                       .Ts = o.Ts});
  }

  // A null `Service` still yields an event: the table is written without that field and keeps its
  // time and activity flag.
  Offset<events::LoginEvent> Pack(const LoginEventT& o) {
    return Events::LoginEvent::CreateLoginEvent(
        out_, {.Service = Pack(o.Service),
               .Parameters = Pack(o.Parameters, &Events::LoginEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  Offset<events::LoadGameEvent> Pack(const LoadGameEventT& o) {
    return Events::LoadGameEvent::CreateLoadGameEvent(
        out_, {.Duration = o.Duration,
               .Parameters = Pack(o.Parameters, &Events::LoadGameEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // The bins and the maximum are passed on as they were counted; the packer neither sums them nor
  // checks them against each other.
  Offset<events::FramePaceEvent> Pack(const FramePaceEventT& o) {
    return Events::FramePaceEvent::CreateFramePaceEvent(
        out_, {.Bin1 = o.Bin1,
               .Bin2 = o.Bin2,
               .Bin3 = o.Bin3,
               .Bin4 = o.Bin4,
               .Bin5 = o.Bin5,
               .Max = o.Max,
               .Parameters = Pack(o.Parameters, &Events::FramePaceEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // With a null parameter list this comes down to a table of two plain values, but the event
  // itself still counts as an element of its list.
  Offset<events::LowMemoryWarningEvent> Pack(const LowMemoryWarningEventT& o) {
    return Events::LowMemoryWarningEvent::CreateLowMemoryWarningEvent(
        out_, {.Parameters = Pack(o.Parameters, &Events::LowMemoryWarningEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  Offset<events::UserActivityEvent> Pack(const UserActivityEventT& o) {
    return Events::UserActivityEvent::CreateUserActivityEvent(out_, {.RealActivity = o.RealActivity, .Ts = o.Ts});
  }

  // Five texts are written, in the order type, reason, rarity, theme and object, although numbers
  // lie between them in the slots. Each text may be null by itself.
  Offset<events::CollectionUnitEvent> Pack(const CollectionUnitEventT& o) {
    return Events::CollectionUnitEvent::CreateCollectionUnitEvent(
        out_, {.Type = Pack(o.Type),
               .Amount = o.Amount,
               .Reason = Pack(o.Reason),
               .ReasonAmount = o.ReasonAmount,
               .Rarity = Pack(o.Rarity),
               .Theme = Pack(o.Theme),
               .ObjectId = Pack(o.ObjectId),
               .ThemeCount = o.ThemeCount,
               .TotalItems = o.TotalItems,
               .UnlockedItems = o.UnlockedItems,
               .Parameters = Pack(o.Parameters, &Events::CollectionUnitEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  Offset<events::CollectionTransitionEvent> Pack(const CollectionTransitionEventT& o) {
    return Events::CollectionTransitionEvent::CreateCollectionTransitionEvent(
        out_, {.ObjectId = Pack(o.ObjectId),
               .Parameters = Pack(o.Parameters, &Events::CollectionTransitionEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // `Amount` and `MaxGauge` are stored side by side without being compared, so keeping one within
  // the other is a matter for the code that records the event.
  Offset<events::SoftCurrencyEvent> Pack(const SoftCurrencyEventT& o) {
    return Events::SoftCurrencyEvent::CreateSoftCurrencyEvent(
        out_, {.Amount = o.Amount,
               .Currency = Pack(o.Currency),
               .MaxGauge = o.MaxGauge,
               .Parameters = Pack(o.Parameters, &Events::SoftCurrencyEvent::CreateParametersVector),
               .RealActivity = o.RealActivity,
               .Ts = o.Ts});
  }

  // Mirrors the event parameter with `Key` in place of `Name`, and takes the same numbering of
  // value types. A change to the kinds of value has to be made in both functions.
  Offset<properties::CustomUserProperty> Pack(const CustomUserPropertyT& o) {
    return UserProperties::CustomUserProperty::CreateCustomUserProperty(out_,
                                                                        {.Key = Pack(o.Key),
                                                                         .Type = static_cast<data::ValueType>(o.Type),
                                                                         .ValueString = Pack(o.ValueString),
                                                                         .ValueDouble = o.ValueDouble,
                                                                         .ValueLong = o.ValueLong,
                                                                         .ValueByte = o.ValueByte});
  }

  // The value is wrapped in a table of its own. That gives two levels of absence: no property at
  // all leaves out the table, while a property whose `Value` is null writes a table without the
  // field.
  Offset<properties::UserIdProperty> Pack(const UserIdPropertyT& o) {
    return UserProperties::UserIdProperty::CreateUserIdProperty(out_, {.Value = Pack(o.Value)});
  }

  Offset<properties::AdidProperty> Pack(const AdidPropertyT& o) {
    return UserProperties::AdidProperty::CreateAdidProperty(out_, {.Value = Pack(o.Value)});
  }

  Offset<properties::GameLanguageProperty> Pack(const GameLanguagePropertyT& o) {
    return UserProperties::GameLanguageProperty::CreateGameLanguageProperty(out_, {.Value = Pack(o.Value)});
  }

  Offset<properties::ExperimentProperty> Pack(const ExperimentPropertyT& o) {
    return UserProperties::ExperimentProperty::CreateExperimentProperty(out_, {.Value = Pack(o.Value)});
  }

  Offset<properties::DifficultyMaxProperty> Pack(const DifficultyMaxPropertyT& o) {
    return UserProperties::DifficultyMaxProperty::CreateDifficultyMaxProperty(out_, {.Value = o.Value});
  }

  // Uses the same response enum as the event for that response, so the one check on its highest
  // value at the top covers both casts.
  Offset<properties::TrackingStatusProperty> Pack(const TrackingStatusPropertyT& o) {
    return UserProperties::TrackingStatusProperty::CreateTrackingStatusProperty(
        out_, {.Value = static_cast<data::AttResponseType>(o.Value)});
  }

  Offset<properties::LoginServiceProperty> Pack(const LoginServicePropertyT& o) {
    return UserProperties::LoginServiceProperty::CreateLoginServiceProperty(out_, {.Value = Pack(o.Value)});
  }

  Offset<properties::StockCoinsProperty> Pack(const StockCoinsPropertyT& o) {
    return UserProperties::StockCoinsProperty::CreateStockCoinsProperty(out_, {.Value = o.Value});
  }

  // Unlike the enums in the shared data namespace, this one belongs to the user properties'
  // namespace, hence the different prefix in the cast.
  Offset<properties::StopPubProperty> Pack(const StopPubPropertyT& o) {
    return UserProperties::StopPubProperty::CreateStopPubProperty(
        out_, {.Value = static_cast<properties::StopPubType>(o.Value)});
  }

  Offset<properties::GdprProperty> Pack(const GdprPropertyT& o) {
    return UserProperties::GdprProperty::CreateGdprProperty(out_,
                                                            {.Value = static_cast<data::GdprAcceptedType>(o.Value)});
  }

  // `Type` names the kind of property and the eleven sub-tables carry the values; null ones are
  // left out. For a consent property with just `Gdpr` set, one `GdprProperty` table is written,
  // then this table with the type and that one offset. Nothing here makes `Type` agree with the
  // sub-table that is present.
  Offset<properties::UserProperty> Pack(const UserPropertyT& o) {
    return UserProperties::UserProperty::CreateUserProperty(out_,
                                                            {.Type = static_cast<properties::UserPropertyType>(o.Type),
                                                             .CustomUserProperty = Pack(o.CustomUserProperty),
                                                             .UserIdUserProperty = Pack(o.UserIdUserProperty),
                                                             .AdidUserProperty = Pack(o.AdidUserProperty),
                                                             .GameLanguage = Pack(o.GameLanguage),
                                                             .Experiment = Pack(o.Experiment),
                                                             .DifficultyMax = Pack(o.DifficultyMax),
                                                             .TrackingStatus = Pack(o.TrackingStatus),
                                                             .LoginService = Pack(o.LoginService),
                                                             .StockCoins = Pack(o.StockCoins),
                                                             .StopPub = Pack(o.StopPub),
                                                             .Gdpr = Pack(o.Gdpr)});
  }

  // The property is packed first, with whatever sub-tables it holds, and the change then stores
  // its offset next to the time. The same property overload serves here and wherever a property
  // stands alone.
  Offset<properties::UserPropertyChange> Pack(const UserPropertyChangeT& o) {
    return UserProperties::UserPropertyChange::CreateUserPropertyChange(
        out_, {.UserProperty = Pack(o.UserProperty), .Ts = o.Ts});
  }

  Offset<data::DeviceInfo> Pack(const DeviceInfoT& o) {
    // These go into named locals because `CreateDeviceInfo` takes plain arguments, and C++ does
    // not fix the order in which a call's arguments are evaluated. Packing inside the call could
    // write the texts in another order on another compiler.
    const auto deviceCode = Pack(o.DeviceCode);
    const auto os = Pack(o.Os);
    const auto platform = Pack(o.Platform);
    const auto store = Pack(o.Store);
    const auto embraceId = Pack(o.EmbraceId);
    return data::CreateDeviceInfo(out_, deviceCode, os, platform, store, o.MemorySize, embraceId);
  }

  // Plain numbers and flags throughout, so nothing has to be written before the call and the order
  // of evaluation does not matter.
  Offset<data::DeviceStatus> Pack(const DeviceStatusT& o) {
    return data::CreateDeviceStatus(out_, o.DeviceAvailableBytes, o.DeviceAvailableBytesKnown, o.DiskErrorReported,
                                    static_cast<data::NetworkReachability>(o.NetworkReachability),
                                    o.LastUnsentBatchIndex, o.CurrentBatchIndex);
  }

  // Borrowed, not owned: the builder must outlive the packer, and clearing it in between would
  // make the offsets already returned meaningless.
  Builder& out_;
};

// Writes the root's whole content first, list by list, and then the root table. The initializers
// run from top to bottom, so the three identifying texts come first in the buffer and the device
// tables last before the root. A new list needs an initializer here and an `Add` call in
// `CreateBatch`; with the first alone, its events would be written but no table would point to
// them.
Offset<data::Batch> Packer::Pack(const BatchT& o) {
  const Batch::Fields fields{
      .ApplicationId = Pack(o.ApplicationId),
      .ApplicationVersion = Pack(o.ApplicationVersion),
      .DevicePseudoId = Pack(o.DevicePseudoId),
      .BatchIndex = o.BatchIndex,
      .UserProperties = Pack(o.UserProperties, &Batch::CreateUserPropertiesVector),
      .UserPropertyChanged = Pack(o.UserPropertyChanged, &Batch::CreateUserPropertyChangedVector),
      .CustomEvents = Pack(o.CustomEvents, &Batch::CreateCustomEventsVector),
      .AdvertisementDisplays = Pack(o.AdvertisementDisplays, &Batch::CreateAdvertisementDisplaysVector),
      .AdvertisementRevenues = Pack(o.AdvertisementRevenues, &Batch::CreateAdvertisementRevenuesVector),
      .AdvertisementOpportunityMissed =
          Pack(o.AdvertisementOpportunityMissed, &Batch::CreateAdvertisementOpportunityMissedVector),
      .WaterfallInfos = Pack(o.WaterfallInfos, &Batch::CreateWaterfallInfosVector),
      .AttResponses = Pack(o.AttResponses, &Batch::CreateAttResponsesVector),
      .GameStarteds = Pack(o.GameStarteds, &Batch::CreateGameStartedsVector),
      .GameEndeds = Pack(o.GameEndeds, &Batch::CreateGameEndedsVector),
      .UserPlays = Pack(o.UserPlays, &Batch::CreateUserPlaysVector),
      .GridGenerateds = Pack(o.GridGenerateds, &Batch::CreateGridGeneratedsVector),
      .AchievementUnlocks = Pack(o.AchievementUnlocks, &Batch::CreateAchievementUnlocksVector),
      .VirtualCurrencies = Pack(o.VirtualCurrencies, &Batch::CreateVirtualCurrenciesVector),
      .InApps = Pack(o.InApps, &Batch::CreateInAppsVector),
      .Logins = Pack(o.Logins, &Batch::CreateLoginsVector),
      .LoadGames = Pack(o.LoadGames, &Batch::CreateLoadGamesVector),
      .FramePaces = Pack(o.FramePaces, &Batch::CreateFramePacesVector),
      .LowMemoryWarnings = Pack(o.LowMemoryWarnings, &Batch::CreateLowMemoryWarningsVector),
      .UserActivities = Pack(o.UserActivities, &Batch::CreateUserActivitiesVector),
      .CollectionUnits = Pack(o.CollectionUnits, &Batch::CreateCollectionUnitsVector),
      .CollectionTransitions = Pack(o.CollectionTransitions, &Batch::CreateCollectionTransitionsVector),
      .SoftCurrencies = Pack(o.SoftCurrencies, &Batch::CreateSoftCurrenciesVector),
      .CreationTs = o.CreationTs,
      .SaveTs = o.SaveTs,
      .DeviceInfo = Pack(o.DeviceInfo),
      .DeviceStatus = Pack(o.DeviceStatus)};
  // By now `fields` holds finished offsets and plain numbers, so nothing more is written between
  // the start and the end of the table.
  return Batch::CreateBatch(out_, fields);
}

}  // namespace

// Derives from the FlatBuffers builder to reach its protected buffer, which is where the reserved
// size can be read.
struct BatchWriter::Builder : flatbuffers::FlatBufferBuilder {
  // The starting size in bytes. A batch of 30000 bytes makes the buffer grow while it is being
  // written; the larger buffer then stays for the batches that follow.
  Builder() : FlatBufferBuilder(20480) {}
  size_t Capacity() const { return buf_.capacity(); }
};

BatchWriter::BatchWriter() : builder_(std::make_unique<Builder>()) {}
// Defined here, after `Builder` is complete, because the `unique_ptr` needs the full type to
// delete it.
BatchWriter::~BatchWriter() = default;

// The space reserved, not the length of the last batch. Since clearing keeps the memory, a small
// batch after a large one does not lower it.
size_t BatchWriter::Capacity() const { return builder_->Capacity(); }

// The returned bytes are a copy, so they stay valid when the next call overwrites the buffer. Two
// threads must not call this on the same writer at once.
std::vector<uint8_t> BatchWriter::Pack(const BatchT& batch) {
  Builder& out = *builder_;
  // Done at the start rather than the end, so that whatever an earlier run left behind, even one
  // cut short by an exception, cannot reach this batch. The memory is kept for reuse.
  out.Clear();
  // Finishing writes the offset of the root table, without a file identifier or a size prefix. It
  // has to come before the pointer and the size are read below.
  out.Finish(Packer(out).Pack(batch));
  return {out.GetBufferPointer(), out.GetBufferPointer() + out.GetSize()};
}

// Builds the root table from values that are ready. Each `Add` call fills its own slot, so the
// order of the calls shapes the bytes and not the meaning.
flatbuffers::Offset<Batch::Table> Batch::CreateBatch(Builder& builder, const Fields& fields) {
  // Between here and `EndBatch` no text, vector or other table may be created, since FlatBuffers
  // does not allow one object to be built inside another.
  const flatbuffers::uoffset_t start = StartBatch(builder);
  // The plain numbers go in before the offsets, and within each group the last slot comes first.
  // The buffer fills from its end towards its start, so `ApplicationId`, added last, lies nearest
  // the front of the table.
  AddSaveTs(builder, fields.SaveTs);
  AddCreationTs(builder, fields.CreationTs);
  AddBatchIndex(builder, fields.BatchIndex);
  // Zero offsets are skipped from here on: a batch without logins has no entry for them in its
  // table, and a reader sees that list as null.
  AddDeviceStatus(builder, fields.DeviceStatus);
  AddDeviceInfo(builder, fields.DeviceInfo);
  AddSoftCurrencies(builder, fields.SoftCurrencies);
  AddCollectionTransitions(builder, fields.CollectionTransitions);
  AddCollectionUnits(builder, fields.CollectionUnits);
  AddUserActivities(builder, fields.UserActivities);
  AddLowMemoryWarnings(builder, fields.LowMemoryWarnings);
  AddFramePaces(builder, fields.FramePaces);
  AddLoadGames(builder, fields.LoadGames);
  AddLogins(builder, fields.Logins);
  AddInApps(builder, fields.InApps);
  AddVirtualCurrencies(builder, fields.VirtualCurrencies);
  AddAchievementUnlocks(builder, fields.AchievementUnlocks);
  AddGridGenerateds(builder, fields.GridGenerateds);
  AddUserPlays(builder, fields.UserPlays);
  AddGameEndeds(builder, fields.GameEndeds);
  AddGameStarteds(builder, fields.GameStarteds);
  AddAttResponses(builder, fields.AttResponses);
  AddWaterfallInfos(builder, fields.WaterfallInfos);
  AddAdvertisementOpportunityMissed(builder, fields.AdvertisementOpportunityMissed);
  AddAdvertisementRevenues(builder, fields.AdvertisementRevenues);
  AddAdvertisementDisplays(builder, fields.AdvertisementDisplays);
  AddCustomEvents(builder, fields.CustomEvents);
  AddUserPropertyChanged(builder, fields.UserPropertyChanged);
  AddUserProperties(builder, fields.UserProperties);
  AddDevicePseudoId(builder, fields.DevicePseudoId);
  AddApplicationVersion(builder, fields.ApplicationVersion);
  AddApplicationId(builder, fields.ApplicationId);
  // Uses `start` to measure the table and writes the index by which a reader finds the fields that
  // are present.
  return EndBatch(builder, start);
}

// Microseconds since `Epoch`. The cast cuts off the rest instead of rounding: 2.5000009 s becomes
// 2500000.
int64_t TimeHelper::GetTs() { return std::chrono::duration_cast<std::chrono::microseconds>(UtcNow() - Epoch).count(); }

}  // namespace zedivi::analytics
