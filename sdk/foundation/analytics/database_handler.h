// A local store of analytics events, for a service that sends in batches: one table in "talwick.db" in the
// data folder, or in memory when the run has no folder. It holds the connection for as long as it lives.
// Every operation but AddEventData throws std::runtime_error when it fails.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/foundation/analytics/database_models.h"

namespace SQLite {
class Database;
}

namespace TalwickSdk {

class DatabaseHandler {
public:
    /// From column to value.
    using Row = OrderedMap<std::string, std::string>;

    static constexpr const char* EVENTS_TABLE_NAME = "Events";
    static constexpr const char* KEY_EVENT_ID = "EventId";
    static constexpr const char* KEY_SESSION_ID = "SessionId";
    static constexpr const char* KEY_USER_ID = "UserId";
    static constexpr const char* KEY_TIME_STAMP = "EventDateTime";
    static constexpr const char* KEY_EVENT_NAME = "EventName";
    static constexpr const char* KEY_EVENT_DATA = "EventData";
    static constexpr const char* KEY_LOCAL_TIME_STAMP = "EventLocalDateTime";
    static constexpr const char* KEY_GAME_VERSION = "GameVersion";
    static constexpr const char* KEY_COUNTRY_CODE = "CountryCode";
    static constexpr const char* KEY_OPERATING_SYSTEM = "OperatingSystem";
    static constexpr const char* KEY_VARIANT_NAME = "VariantName";

    DatabaseHandler();
    ~DatabaseHandler();

    /// False, with a warning, when the event was not stored; the stored events stay. Only a table that is
    /// missing or lacks a column is made anew, and then takes the event.
    bool AddEventData(const DatabaseEventModel& aEvent);
    std::vector<DatabaseEventModel> GetNewEvents();
    /// All of them or none.
    void DeleteSentEvents(const std::vector<DatabaseEventModel>& events);

    // A table or column that is none of the constants above is refused.
    void DeleteFromTable(std::string_view tableName, std::string_view keyId, const std::string& keyValue);
    std::vector<Row> GetDataFromTable(std::string_view tableName);
    std::vector<Row> GetDataFor(std::string_view tableName, std::string_view keyId,
                                const std::string& keyValue);

    void CreateTable();
    void DropTable();

private:
    bool HasEveryColumn();
    void Insert(const DatabaseEventModel& event);

    std::unique_ptr<SQLite::Database> connection_;
};

}  // namespace TalwickSdk
