#include "analytics/batch/batch.h"

#include "analytics/batch/batch_table.h"
#include "engine/core/time.h"

// The generated object classes cannot tell a null text or list from an empty one, hence a writer of its own.

namespace zedivi::analytics {
namespace {

namespace data = ::Tavelo::Analytics::Data;
namespace events = data::Events;
namespace properties = data::UserProperties;
using Builder = flatbuffers::FlatBufferBuilder;
template <class T>
using Offset = flatbuffers::Offset<T>;

static_assert(static_cast<int>(data::NetworkReachability::MAX) ==
              static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork));
static_assert(static_cast<int>(data::ValueType::MAX) == static_cast<int>(ValueType::ByteValue));
static_assert(static_cast<int>(data::AttResponseType::MAX) == static_cast<int>(AttResponseType::unavailable));
static_assert(static_cast<int>(data::GdprAcceptedType::MAX) == static_cast<int>(GdprAcceptedType::Close));
static_assert(static_cast<int>(events::AdType::MAX) == static_cast<int>(AdType::banner));
static_assert(static_cast<int>(properties::UserPropertyType::MAX) == static_cast<int>(UserPropertyType::Gdpr));
static_assert(static_cast<int>(properties::StopPubType::MAX) == static_cast<int>(StopPubType::Gift));

/// Writes an object and all that it holds, each table after its texts, vectors and sub-tables, which go in the order
/// of their slots. A null text, list or object writes nothing and leaves its field out.
class Packer {
 public:
  /// `offsets` holds the elements' offsets of the vectors being written, and is left as it was found.
  Packer(Builder& out, std::vector<flatbuffers::uoffset_t>& offsets) : out_(out), offsets_(offsets) {}

  Offset<data::Batch> Pack(const BatchT& o);

 private:
  Offset<flatbuffers::String> Pack(const Text& text) { return text ? out_.CreateString(*text) : 0; }

  template <class Object>
  auto Pack(const std::optional<Object>& object) {
    return object ? Pack(*object) : decltype(Pack(*object))();
  }

  /// Its elements, then the vector of their offsets, in the list's order.
  template <class Object>
  auto Pack(const List<Object>& list) {
    using Element = decltype(Pack(std::declval<const Object&>()));
    using Vector = Offset<flatbuffers::Vector<Element>>;
    if (!list) return Vector();
    const size_t start = offsets_.size();
    for (const Object& item : *list) offsets_.push_back(Pack(item).o);
    const size_t count = offsets_.size() - start;
    // As the builder's own vector of offsets: 4-byte elements, pushed from the last.
    out_.StartVector(count, sizeof(flatbuffers::uoffset_t));
    for (size_t i = offsets_.size(); i > start;) out_.PushElement(Element(offsets_[--i]));
    offsets_.resize(start);
    return Vector(out_.EndVector(count));
  }

  Offset<events::EventParameter> Pack(const EventParameterT& o) {
    const auto name = Pack(o.Name);
    const auto valueString = Pack(o.ValueString);
    return events::CreateEventParameter(out_, name, static_cast<data::ValueType>(o.Type), valueString, o.ValueDouble,
                                        o.ValueLong, o.ValueByte);
  }

  Offset<events::CustomEvent> Pack(const CustomEventT& o) {
    const auto name = Pack(o.Name);
    const auto parameters = Pack(o.Parameters);
    return events::CreateCustomEvent(out_, name, parameters, o.RealActivity, o.Ts);
  }

  Offset<events::AdvertisementDisplayEvent> Pack(const AdvertisementDisplayEventT& o) {
    const auto location = Pack(o.Location);
    const auto parameters = Pack(o.Parameters);
    return events::CreateAdvertisementDisplayEvent(out_, static_cast<events::AdType>(o.AdType), location, parameters,
                                                   o.RealActivity, o.Ts);
  }

  Offset<events::AdvertisementRevenueEvent> Pack(const AdvertisementRevenueEventT& o) {
    const auto adunitId = Pack(o.AdunitId);
    const auto adunitFormat = Pack(o.AdunitFormat);
    const auto creativeId = Pack(o.CreativeId);
    const auto networkName = Pack(o.NetworkName);
    const auto networkPlacement = Pack(o.NetworkPlacement);
    const auto placement = Pack(o.Placement);
    const auto precision = Pack(o.Precision);
    const auto parameters = Pack(o.Parameters);
    return events::CreateAdvertisementRevenueEvent(out_, adunitId, adunitFormat, creativeId, networkName,
                                                   networkPlacement, placement, o.PublisherRevenue, precision,
                                                   parameters, o.RealActivity, o.Ts);
  }

  Offset<events::AdvertisementOpportunityMissedEvent> Pack(const AdvertisementOpportunityMissedEventT& o) {
    const auto location = Pack(o.Location);
    const auto parameters = Pack(o.Parameters);
    return events::CreateAdvertisementOpportunityMissedEvent(out_, static_cast<events::AdType>(o.AdType), location,
                                                             parameters, o.RealActivity, o.Ts);
  }

  Offset<events::WaterfallInfoEvent> Pack(const WaterfallInfoEventT& o) {
    const auto adunitId = Pack(o.AdunitId);
    const auto name = Pack(o.Name);
    const auto parameters = Pack(o.Parameters);
    return events::CreateWaterfallInfoEvent(out_, adunitId, static_cast<events::AdType>(o.AdType), o.Latency, o.Len,
                                            name, parameters, o.RealActivity, o.Ts);
  }

  Offset<events::AttResponseEvent> Pack(const AttResponseEventT& o) {
    return events::CreateAttResponseEvent(out_, static_cast<data::AttResponseType>(o.Response), o.RealActivity, o.Ts);
  }

  Offset<events::GameStartedEvent> Pack(const GameStartedEventT& o) {
    const auto levelId = Pack(o.LevelId);
    const auto latticeType = Pack(o.LatticeType);
    const auto parameters = Pack(o.Parameters);
    return events::CreateGameStartedEvent(out_, levelId, o.LevelIndex, latticeType, parameters, o.RealActivity, o.Ts);
  }

  Offset<events::GameEndedEvent> Pack(const GameEndedEventT& o) {
    const auto levelId = Pack(o.LevelId);
    const auto latticeType = Pack(o.LatticeType);
    const auto parameters = Pack(o.Parameters);
    return events::CreateGameEndedEvent(out_, levelId, o.LevelIndex, o.Score, latticeType, parameters, o.RealActivity,
                                        o.Ts);
  }

  Offset<events::UserPlayEvent> Pack(const UserPlayEventT& o) {
    const auto levelId = Pack(o.LevelId);
    const auto latticeType = Pack(o.LatticeType);
    const auto moveStatus = Pack(o.MoveStatus);
    const auto actionData = Pack(o.ActionData);
    const auto parameters = Pack(o.Parameters);
    return events::CreateUserPlayEvent(out_, levelId, o.LevelIndex, latticeType, moveStatus, actionData, parameters,
                                       o.RealActivity, o.Ts);
  }

  Offset<events::GridGeneratedEvent> Pack(const GridGeneratedEventT& o) {
    const auto levelId = Pack(o.LevelId);
    const auto latticeType = Pack(o.LatticeType);
    const auto parameters = Pack(o.Parameters);
    return events::CreateGridGeneratedEvent(out_, levelId, o.LevelIndex, latticeType, o.Shuffled, o.LoadedFromSave,
                                            o.GridWidth, o.GridHeight, o.ColumnStd, o.LetterCountStd, o.ColumnMean,
                                            o.LetterCountMean, o.GameZoneRatio, o.CoinBalanceAtGeneration, o.Seed,
                                            parameters, o.RealActivity, o.Ts);
  }

  Offset<events::AchievementUnlockEvent> Pack(const AchievementUnlockEventT& o) {
    const auto levelId = Pack(o.LevelId);
    const auto latticeType = Pack(o.LatticeType);
    const auto gradeName = Pack(o.GradeName);
    const auto parameters = Pack(o.Parameters);
    return events::CreateAchievementUnlockEvent(out_, levelId, o.LevelIndex, latticeType, gradeName, parameters,
                                                o.RealActivity, o.Ts);
  }

  Offset<events::VirtualCurrencyEvent> Pack(const VirtualCurrencyEventT& o) {
    const auto reason = Pack(o.Reason);
    const auto currency = Pack(o.Currency);
    const auto objectId = Pack(o.ObjectId);
    const auto latticeType = Pack(o.LatticeType);
    const auto parameters = Pack(o.Parameters);
    return events::CreateVirtualCurrencyEvent(out_, reason, currency, objectId, o.Amount, o.TotalAmount, latticeType,
                                              o.LevelIndex, parameters, o.RealActivity, o.Ts);
  }

  Offset<events::InAppEvent> Pack(const InAppEventT& o) {
    const auto isoCurrencyCode = Pack(o.IsoCurrencyCode);
    const auto transactionId = Pack(o.TransactionId);
    const auto productId = Pack(o.ProductId);
    return events::CreateInAppEvent(out_, o.LocalizedPriceAmountMicros, isoCurrencyCode, transactionId, o.Quantity,
                                    productId, o.Validated, o.RealActivity, o.Ts);
  }

  Offset<events::LoginEvent> Pack(const LoginEventT& o) {
    const auto service = Pack(o.Service);
    const auto parameters = Pack(o.Parameters);
    return events::CreateLoginEvent(out_, service, parameters, o.RealActivity, o.Ts);
  }

  Offset<events::LoadGameEvent> Pack(const LoadGameEventT& o) {
    const auto parameters = Pack(o.Parameters);
    return events::CreateLoadGameEvent(out_, o.Duration, parameters, o.RealActivity, o.Ts);
  }

  Offset<events::FramePaceEvent> Pack(const FramePaceEventT& o) {
    const auto parameters = Pack(o.Parameters);
    return events::CreateFramePaceEvent(out_, o.Bin1, o.Bin2, o.Bin3, o.Bin4, o.Bin5, o.Max, parameters, o.RealActivity,
                                        o.Ts);
  }

  Offset<events::LowMemoryWarningEvent> Pack(const LowMemoryWarningEventT& o) {
    const auto parameters = Pack(o.Parameters);
    return events::CreateLowMemoryWarningEvent(out_, parameters, o.RealActivity, o.Ts);
  }

  Offset<events::UserActivityEvent> Pack(const UserActivityEventT& o) {
    return events::CreateUserActivityEvent(out_, o.RealActivity, o.Ts);
  }

  Offset<events::CollectionUnitEvent> Pack(const CollectionUnitEventT& o) {
    const auto type = Pack(o.Type);
    const auto reason = Pack(o.Reason);
    const auto rarity = Pack(o.Rarity);
    const auto theme = Pack(o.Theme);
    const auto objectId = Pack(o.ObjectId);
    const auto parameters = Pack(o.Parameters);
    return events::CreateCollectionUnitEvent(out_, type, o.Amount, reason, o.ReasonAmount, rarity, theme, objectId,
                                             o.ThemeCount, o.TotalItems, o.UnlockedItems, parameters, o.RealActivity,
                                             o.Ts);
  }

  Offset<events::CollectionTransitionEvent> Pack(const CollectionTransitionEventT& o) {
    const auto objectId = Pack(o.ObjectId);
    const auto parameters = Pack(o.Parameters);
    return events::CreateCollectionTransitionEvent(out_, objectId, parameters, o.RealActivity, o.Ts);
  }

  Offset<events::SoftCurrencyEvent> Pack(const SoftCurrencyEventT& o) {
    const auto currency = Pack(o.Currency);
    const auto parameters = Pack(o.Parameters);
    return events::CreateSoftCurrencyEvent(out_, o.Amount, currency, o.MaxGauge, parameters, o.RealActivity, o.Ts);
  }

  Offset<properties::CustomUserProperty> Pack(const CustomUserPropertyT& o) {
    const auto key = Pack(o.Key);
    const auto valueString = Pack(o.ValueString);
    return properties::CreateCustomUserProperty(out_, key, static_cast<data::ValueType>(o.Type), valueString,
                                                o.ValueDouble, o.ValueLong, o.ValueByte);
  }

  Offset<properties::UserIdProperty> Pack(const UserIdPropertyT& o) {
    return properties::CreateUserIdProperty(out_, Pack(o.Value));
  }
  Offset<properties::AdidProperty> Pack(const AdidPropertyT& o) {
    return properties::CreateAdidProperty(out_, Pack(o.Value));
  }
  Offset<properties::GameLanguageProperty> Pack(const GameLanguagePropertyT& o) {
    return properties::CreateGameLanguageProperty(out_, Pack(o.Value));
  }
  Offset<properties::ExperimentProperty> Pack(const ExperimentPropertyT& o) {
    return properties::CreateExperimentProperty(out_, Pack(o.Value));
  }
  Offset<properties::DifficultyMaxProperty> Pack(const DifficultyMaxPropertyT& o) {
    return properties::CreateDifficultyMaxProperty(out_, o.Value);
  }
  Offset<properties::TrackingStatusProperty> Pack(const TrackingStatusPropertyT& o) {
    return properties::CreateTrackingStatusProperty(out_, static_cast<data::AttResponseType>(o.Value));
  }
  Offset<properties::LoginServiceProperty> Pack(const LoginServicePropertyT& o) {
    return properties::CreateLoginServiceProperty(out_, Pack(o.Value));
  }
  Offset<properties::StockCoinsProperty> Pack(const StockCoinsPropertyT& o) {
    return properties::CreateStockCoinsProperty(out_, o.Value);
  }
  Offset<properties::StopPubProperty> Pack(const StopPubPropertyT& o) {
    return properties::CreateStopPubProperty(out_, static_cast<properties::StopPubType>(o.Value));
  }
  Offset<properties::GdprProperty> Pack(const GdprPropertyT& o) {
    return properties::CreateGdprProperty(out_, static_cast<data::GdprAcceptedType>(o.Value));
  }

  Offset<properties::UserProperty> Pack(const UserPropertyT& o) {
    const auto custom = Pack(o.CustomUserProperty);
    const auto userId = Pack(o.UserIdUserProperty);
    const auto adid = Pack(o.AdidUserProperty);
    const auto gameLanguage = Pack(o.GameLanguage);
    const auto experiment = Pack(o.Experiment);
    const auto difficultyMax = Pack(o.DifficultyMax);
    const auto trackingStatus = Pack(o.TrackingStatus);
    const auto loginService = Pack(o.LoginService);
    const auto stockCoins = Pack(o.StockCoins);
    const auto stopPub = Pack(o.StopPub);
    const auto gdpr = Pack(o.Gdpr);
    return properties::CreateUserProperty(out_, static_cast<properties::UserPropertyType>(o.Type), custom, userId, adid,
                                          gameLanguage, experiment, difficultyMax, trackingStatus, loginService,
                                          stockCoins, stopPub, gdpr);
  }

  Offset<properties::UserPropertyChange> Pack(const UserPropertyChangeT& o) {
    const auto property = Pack(o.UserProperty);
    return properties::CreateUserPropertyChange(out_, property, o.Ts);
  }

  Offset<data::DeviceInfo> Pack(const DeviceInfoT& o) {
    const auto deviceCode = Pack(o.DeviceCode);
    const auto os = Pack(o.Os);
    const auto platform = Pack(o.Platform);
    const auto store = Pack(o.Store);
    const auto embraceId = Pack(o.EmbraceId);
    return data::CreateDeviceInfo(out_, deviceCode, os, platform, store, o.MemorySize, embraceId);
  }

  Offset<data::DeviceStatus> Pack(const DeviceStatusT& o) {
    return data::CreateDeviceStatus(out_, o.DeviceAvailableBytes, o.DeviceAvailableBytesKnown, o.DiskErrorReported,
                                    static_cast<data::NetworkReachability>(o.NetworkReachability),
                                    o.LastUnsentBatchIndex, o.CurrentBatchIndex);
  }

  Builder& out_;
  std::vector<flatbuffers::uoffset_t>& offsets_;
};

Offset<data::Batch> Packer::Pack(const BatchT& o) {
  const Batch::Fields fields{.ApplicationId = Pack(o.ApplicationId),
                             .ApplicationVersion = Pack(o.ApplicationVersion),
                             .DevicePseudoId = Pack(o.DevicePseudoId),
                             .BatchIndex = o.BatchIndex,
                             .UserProperties = Pack(o.UserProperties),
                             .UserPropertyChanged = Pack(o.UserPropertyChanged),
                             .CustomEvents = Pack(o.CustomEvents),
                             .AdvertisementDisplays = Pack(o.AdvertisementDisplays),
                             .AdvertisementRevenues = Pack(o.AdvertisementRevenues),
                             .AdvertisementOpportunityMissed = Pack(o.AdvertisementOpportunityMissed),
                             .WaterfallInfos = Pack(o.WaterfallInfos),
                             .AttResponses = Pack(o.AttResponses),
                             .GameStarteds = Pack(o.GameStarteds),
                             .GameEndeds = Pack(o.GameEndeds),
                             .UserPlays = Pack(o.UserPlays),
                             .GridGenerateds = Pack(o.GridGenerateds),
                             .AchievementUnlocks = Pack(o.AchievementUnlocks),
                             .VirtualCurrencies = Pack(o.VirtualCurrencies),
                             .InApps = Pack(o.InApps),
                             .Logins = Pack(o.Logins),
                             .LoadGames = Pack(o.LoadGames),
                             .FramePaces = Pack(o.FramePaces),
                             .LowMemoryWarnings = Pack(o.LowMemoryWarnings),
                             .UserActivities = Pack(o.UserActivities),
                             .CollectionUnits = Pack(o.CollectionUnits),
                             .CollectionTransitions = Pack(o.CollectionTransitions),
                             .SoftCurrencies = Pack(o.SoftCurrencies),
                             .CreationTs = o.CreationTs,
                             .SaveTs = o.SaveTs,
                             .DeviceInfo = Pack(o.DeviceInfo),
                             .DeviceStatus = Pack(o.DeviceStatus)};
  return Batch::CreateBatch(out_, fields);
}

}  // namespace

struct BatchWriter::Builder : flatbuffers::FlatBufferBuilder {
  Builder() : FlatBufferBuilder(20480) {}
  size_t Capacity() const { return buf_.capacity(); }

  /// Kept from batch to batch, as the builder is.
  std::vector<flatbuffers::uoffset_t> offsets;
};

BatchWriter::BatchWriter() : builder_(std::make_unique<Builder>()) {}
BatchWriter::~BatchWriter() = default;

size_t BatchWriter::Capacity() const { return builder_->Capacity(); }

std::vector<uint8_t> BatchWriter::Pack(const BatchT& batch) {
  Builder& out = *builder_;
  out.Clear();
  out.Finish(Packer(out, out.offsets).Pack(batch));
  return {out.GetBufferPointer(), out.GetBufferPointer() + out.GetSize()};
}

flatbuffers::Offset<Batch::Table> Batch::CreateBatch(Builder& builder, const Fields& fields) {
  const flatbuffers::uoffset_t start = StartBatch(builder);
  AddSaveTs(builder, fields.SaveTs);
  AddCreationTs(builder, fields.CreationTs);
  AddBatchIndex(builder, fields.BatchIndex);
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
  return EndBatch(builder, start);
}

int64_t TimeHelper::GetTs() { return std::chrono::duration_cast<std::chrono::microseconds>(UtcNow() - Epoch).count(); }

}  // namespace zedivi::analytics
