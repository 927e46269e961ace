/*
 * Fills in the rows of recorded events and gives each record's fields the names they are described
 * by. The shorter constructor makes a new id and two time stamps, then delegates to the longer
 * one. That one stores what it is given and asks the device for the version, region and platform
 * name.
 */
#include "sdk/foundation/analytics/database_models.h"

#include "engine/core/fields.h"
#include "platform/device/device.h"
#include "sdk/foundation/helpers/guid.h"
#include "sdk/foundation/helpers/time_helper.h"

namespace TalwickSdk {
namespace {

std::string Stamp(DateTime time) {
    return TimeHelper::FormatDate(time, "yyyy-MM-dd HH:mm:ss");
}

}  // namespace

// Both stamps start from the server's clock. The local one is that time passed through ToLocal,
// not a reading of the device's own clock.
DatabaseEventModel::DatabaseEventModel(std::string sessionId, std::string userId, std::string eventName,
                                       std::string eventString, std::string variantId)
    : DatabaseEventModel(
          NewGuid(), std::move(sessionId), std::move(userId), Stamp(TimeHelper::GetTimeInServerDateTime()),
          std::move(eventName), std::move(eventString),
          Stamp(TimeHelper::ToLocal(TimeHelper::GetTimeInServerDateTime())), std::move(variantId)) {}

// All eight parameters are strings, so the compiler accepts two swapped ones. The event's name and
// data stand between its two times.
DatabaseEventModel::DatabaseEventModel(std::string eventId, std::string sessionId, std::string userId,
                                       std::string eventTime, std::string eventName, std::string eventString,
                                       std::string eventLocalTime, std::string variantId)
    : EventId(std::move(eventId)),
      SessionId(std::move(sessionId)),
      UserId(std::move(userId)),
      EventDateTime(std::move(eventTime)),
      EventName(std::move(eventName)),
      EventData(std::move(eventString)),
      EventLocalDateTime(std::move(eventLocalTime)),
      GameVersion(Platform::Device::Version()),
      CountryCode(Platform::Device::Region()),
      OperatingSystem(Platform::Device::PlatformName()),
      VariantId(std::move(variantId)) {}

void SerializedEventModel::Describe(Fields& fields) {
    fields("Data", Data);
}

void KinesisDataModel::Describe(Fields& fields) {
    fields("DeliveryStreamName", DeliveryStreamName);
    fields("Records", Records);
}

void VariantModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Table", Table);
    fields("VariantId", VariantId);
}

}  // namespace TalwickSdk
