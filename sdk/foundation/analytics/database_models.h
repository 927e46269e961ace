// The records of the local event store, and of a service that would send its events on.
#pragma once

#include <string>
#include <vector>

#include "sdk/prelude.h"

namespace TalwickSdk {

/// One row. The version, the country and the system are the running application's, also in a row read back.
struct DatabaseEventModel {
    std::string EventId;
    std::string SessionId;
    std::string UserId;
    /// "yyyy-MM-dd HH:mm:ss" on the server clock, as the local one below is in the device's zone.
    std::string EventDateTime;
    std::string EventName;
    std::string EventData;
    std::string EventLocalDateTime;
    std::string GameVersion;
    std::string CountryCode;
    std::string OperatingSystem;
    std::string VariantId;

    /// An event that happens now.
    DatabaseEventModel(std::string sessionId, std::string userId, std::string eventName,
                       std::string eventString, std::string variantId);
    DatabaseEventModel(std::string eventId, std::string sessionId, std::string userId, std::string eventTime,
                       std::string eventName, std::string eventString, std::string eventLocalTime,
                       std::string variantId);

    bool operator==(const DatabaseEventModel&) const = default;
};

struct SerializedEventModel {
    std::string Data;

    void Describe(Fields& fields);
};

/// A batch for a streaming-ingestion service.
struct KinesisDataModel {
    std::string DeliveryStreamName;
    std::vector<SerializedEventModel> Records;

    void Describe(Fields& fields);
};

struct VariantModel {
    std::string Id;
    std::string Table;
    std::string VariantId;

    void Describe(Fields& fields);
};

}  // namespace TalwickSdk
