#include "analytics/batch/batch.h"

#include "analytics/batch_generated.h"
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

template <class Kind>
auto WriteEvents(Builder& out, const BatchT& batch) {
  std::vector<decltype(Write(out, Kind(), 0))> items;
  for (const auto& [event, ts] : batch.Events) {
    if (const auto* ofKind = std::get_if<Kind>(&event)) items.push_back(Write(out, *ofKind, ts));
  }
  return List(out, items);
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
  return List(out, items);
}

auto WriteChanges(Builder& out, const BatchT& batch) {
  std::vector<flatbuffers::Offset<properties::UserPropertyChange>> items;
  for (const auto& [property, ts] : batch.UserPropertyChanged) {
    items.push_back(properties::CreateUserPropertyChange(out, Write(out, property), ts));
  }
  return List(out, items);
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
  const auto applicationId = Text(out, batch.ApplicationId);
  const auto applicationVersion = Text(out, batch.ApplicationVersion);
  const auto pseudoId = Text(out, batch.DevicePseudoId);
  const auto userProperties = WriteProperties(out, batch);
  const auto changes = WriteChanges(out, batch);
  const auto customEvents = WriteEvents<CustomEventT>(out, batch);
  const auto displays = WriteEvents<AdvertisementDisplayEventT>(out, batch);
  const auto revenues = WriteEvents<AdvertisementRevenueEventT>(out, batch);
  const auto inApps = WriteEvents<InAppEventT>(out, batch);
  const auto logins = WriteEvents<LoginEventT>(out, batch);
  const auto activities = WriteEvents<UserActivityEventT>(out, batch);
  const auto deviceInfo = Write(out, batch.DeviceInfo);
  const auto deviceStatus = Write(out, batch.DeviceStatus);

  data::BatchBuilder table(out);
  table.add_save_ts(batch.SaveTs);
  table.add_creation_ts(batch.CreationTs);
  table.add_batch_index(batch.BatchIndex);
  table.add_device_status(deviceStatus);
  table.add_device_info(deviceInfo);
  table.add_user_activities(activities);
  table.add_logins(logins);
  table.add_in_apps(inApps);
  table.add_advertisement_revenues(revenues);
  table.add_advertisement_displays(displays);
  table.add_custom_events(customEvents);
  table.add_user_property_changed(changes);
  table.add_user_properties(userProperties);
  table.add_device_pseudo_id(pseudoId);
  table.add_application_version(applicationVersion);
  table.add_application_id(applicationId);
  out.Finish(table.Finish());
  return {out.GetBufferPointer(), out.GetBufferPointer() + out.GetSize()};
}

int64_t TimeHelper::GetTs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(UtcNow().time_since_epoch()).count();
}

}  // namespace zedivi::analytics
