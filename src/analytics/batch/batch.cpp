#include "analytics/batch/batch.h"

#include "analytics/batch/batch_table.h"
#include "engine/core/time.h"

// The generated object classes cannot tell an absent text or list from an empty one, hence the direct building.

namespace zedivi::analytics {
namespace {

namespace data = ::Tavelo::Analytics::Data;
namespace events = data::Events;
namespace properties = data::UserProperties;
using Builder = flatbuffers::FlatBufferBuilder;

flatbuffers::Offset<flatbuffers::String> Text(Builder& out, const std::optional<std::string>& text) {
  return text ? out.CreateString(*text) : 0;
}

/// Absent when there is no item.
template <class Table>
auto List(Builder& out, const std::vector<flatbuffers::Offset<Table>>& items) {
  return items.empty() ? 0 : out.CreateVector(items);
}

auto ConvertEventParameters(Builder& out, const Parameters& parameters) {
  using enum data::ValueType;
  std::vector<flatbuffers::Offset<events::EventParameter>> items;
  if (!parameters) return List(out, items);
  for (const auto& parameter : *parameters) {
    const auto name = out.CreateString(parameter.Name);
    if (parameter.DoubleValue || parameter.FloatValue) {
      const double value = parameter.DoubleValue ? *parameter.DoubleValue : *parameter.FloatValue;
      items.push_back(events::CreateEventParameter(out, name, DoubleType, 0, value));
    } else if (parameter.LongValue) {
      items.push_back(events::CreateEventParameter(out, name, LongType, 0, 0, *parameter.LongValue));
    } else if (parameter.BoolValue) {
      items.push_back(events::CreateEventParameter(out, name, ByteValue, 0, 0, 0, *parameter.BoolValue));
    } else {
      items.push_back(events::CreateEventParameter(out, name, StringType, Text(out, parameter.StringValue)));
    }
  }
  return out.CreateVector(items);
}

auto Write(Builder& out, const CustomEventT& event, int64_t ts) {
  return events::CreateCustomEvent(out, Text(out, event.Name), ConvertEventParameters(out, event.Parameters),
                                   event.RealActivity, ts);
}

auto Write(Builder& out, const AdvertisementDisplayEventT& event, int64_t ts) {
  return events::CreateAdvertisementDisplayEvent(out, static_cast<events::AdType>(event.AdType),
                                                 Text(out, event.Location),
                                                 ConvertEventParameters(out, event.Parameters), false, ts);
}

auto Write(Builder& out, const AdvertisementRevenueEventT& event, int64_t ts) {
  return events::CreateAdvertisementRevenueEvent(
      out, Text(out, event.AdunitId), Text(out, event.AdunitFormat), Text(out, event.CreativeId),
      Text(out, event.NetworkName), Text(out, event.NetworkPlacement), Text(out, event.Placement),
      event.PublisherRevenue, Text(out, event.Precision), ConvertEventParameters(out, event.Parameters), false, ts);
}

auto Write(Builder& out, const InAppEventT& event, int64_t ts) {
  return events::CreateInAppEvent(out, event.LocalizedPriceAmountMicros, Text(out, event.IsoCurrencyCode),
                                  Text(out, event.TransactionId), event.Quantity, Text(out, event.ProductId),
                                  event.Validated, false, ts);
}

auto Write(Builder& out, const LoginEventT& event, int64_t ts) {
  return events::CreateLoginEvent(out, Text(out, event.Service), ConvertEventParameters(out, event.Parameters), true,
                                  ts);
}

auto Write(Builder& out, const UserActivityEventT&, int64_t ts) {
  return events::CreateUserActivityEvent(out, true, ts);
}

/// A field's vector, absent when there is no item.
template <class Element, class Create>
auto Listed(Builder& out, const std::vector<flatbuffers::Offset<Element>>& items, Create create) {
  return items.empty() ? decltype(create(out, items))() : create(out, items);
}

template <class Kind>
auto WriteEvents(Builder& out, const BatchT& batch) {
  std::vector<decltype(Write(out, Kind(), 0))> items;
  for (const auto& [event, ts] : batch.Events) {
    if (const auto* ofKind = std::get_if<Kind>(&event)) items.push_back(Write(out, *ofKind, ts));
  }
  return items;
}

auto Write(Builder& out, const UserPropertyT& property) {
  const auto withValue = [&](auto value, auto add) {
    properties::UserPropertyBuilder table(out);
    (table.*add)(value);
    table.add_type(static_cast<properties::UserPropertyType>(property.Type));
    return table.Finish();
  };
  const auto text = [&] { return out.CreateString(std::get<std::string>(property.Value)); };
  using Table = properties::UserPropertyBuilder;
  switch (property.Type) {
    case UserPropertyType::UserId:
      return withValue(properties::CreateUserIdProperty(out, text()), &Table::add_user_id_user_property);
    case UserPropertyType::AdId:
      return withValue(properties::CreateAdidProperty(out, text()), &Table::add_adid_user_property);
    case UserPropertyType::LoginService:
      return withValue(properties::CreateLoginServiceProperty(out, text()), &Table::add_login_service);
    case UserPropertyType::StockCoins:
      return withValue(properties::CreateStockCoinsProperty(out, std::get<int64_t>(property.Value)),
                       &Table::add_stock_coins);
  }
}

auto WriteProperties(Builder& out, const BatchT& batch) {
  std::vector<flatbuffers::Offset<properties::UserProperty>> items;
  for (const auto& property : batch.UserProperties) items.push_back(Write(out, property));
  return items;
}

auto WriteChanges(Builder& out, const BatchT& batch) {
  std::vector<flatbuffers::Offset<properties::UserPropertyChange>> items;
  for (const auto& [property, ts] : batch.UserPropertyChanged) {
    items.push_back(properties::CreateUserPropertyChange(out, Write(out, property), ts));
  }
  return items;
}

auto Write(Builder& out, const DeviceInfoT& info) {
  return data::CreateDeviceInfo(out, Text(out, info.DeviceCode), Text(out, info.Os), Text(out, info.Platform), 0,
                                info.MemorySize, Text(out, info.EmbraceId));
}

auto Write(Builder& out, const DeviceStatusT& status) {
  return data::CreateDeviceStatus(out, status.DeviceAvailableBytes.value_or(0), status.DeviceAvailableBytes.has_value(),
                                  status.DiskErrorReported,
                                  static_cast<data::NetworkReachability>(status.NetworkReachability),
                                  status.LastUnsentBatchIndex, status.CurrentBatchIndex);
}

}  // namespace

struct BatchWriter::Builder : flatbuffers::FlatBufferBuilder {
  Builder() : FlatBufferBuilder(20480) {}
  size_t Capacity() const { return buf_.capacity(); }
};

BatchWriter::BatchWriter() : builder_(std::make_unique<Builder>()) {}
BatchWriter::~BatchWriter() = default;

size_t BatchWriter::Capacity() const { return builder_->Capacity(); }

std::vector<uint8_t> BatchWriter::Pack(const BatchT& batch) {
  flatbuffers::FlatBufferBuilder& out = *builder_;
  out.Clear();
  // Written in the order of the fields, the texts first, then the vectors, then the device's tables.
  const Batch::Fields fields{
      .ApplicationId = Text(out, batch.ApplicationId),
      .ApplicationVersion = Text(out, batch.ApplicationVersion),
      .DevicePseudoId = Text(out, batch.DevicePseudoId),
      .BatchIndex = batch.BatchIndex,
      .UserProperties = Listed(out, WriteProperties(out, batch), &Batch::CreateUserPropertiesVector),
      .UserPropertyChanged = Listed(out, WriteChanges(out, batch), &Batch::CreateUserPropertyChangedVector),
      .CustomEvents = Listed(out, WriteEvents<CustomEventT>(out, batch), &Batch::CreateCustomEventsVector),
      .AdvertisementDisplays =
          Listed(out, WriteEvents<AdvertisementDisplayEventT>(out, batch), &Batch::CreateAdvertisementDisplaysVector),
      .AdvertisementRevenues =
          Listed(out, WriteEvents<AdvertisementRevenueEventT>(out, batch), &Batch::CreateAdvertisementRevenuesVector),
      .InApps = Listed(out, WriteEvents<InAppEventT>(out, batch), &Batch::CreateInAppsVector),
      .Logins = Listed(out, WriteEvents<LoginEventT>(out, batch), &Batch::CreateLoginsVector),
      .UserActivities = Listed(out, WriteEvents<UserActivityEventT>(out, batch), &Batch::CreateUserActivitiesVector),
      .CreationTs = batch.CreationTs,
      .SaveTs = batch.SaveTs,
      .DeviceInfo = Write(out, batch.DeviceInfo),
      .DeviceStatus = Write(out, batch.DeviceStatus)};
  out.Finish(Batch::CreateBatch(out, fields));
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

int64_t TimeHelper::GetTs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(UtcNow().time_since_epoch()).count();
}

}  // namespace zedivi::analytics
