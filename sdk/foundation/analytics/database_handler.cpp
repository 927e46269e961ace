/*
 * Keeps analytics events as rows of text in one SQLite table. AddEventData checks the table,
 * rebuilds it if a column is lacking, and inserts the event; GetNewEvents turns the rows back into
 * models, and DeleteSentEvents removes them by event id. Table creation, the column check and the
 * insert share one column list, and the statements run on the single connection that the object
 * owns.
 */
#include "sdk/foundation/analytics/database_handler.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>

#include "platform/storage/storage.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {
namespace {

using Handler = DatabaseHandler;

// The order matters: Insert binds its values in this order. A new column also needs a placeholder
// and a value there, and a table stored without it is dropped with its rows at the next
// AddEventData.
constexpr std::array<std::string_view, 11> Columns{
    Handler::KEY_EVENT_ID,         Handler::KEY_SESSION_ID,   Handler::KEY_USER_ID,
    Handler::KEY_TIME_STAMP,       Handler::KEY_EVENT_NAME,   Handler::KEY_EVENT_DATA,
    Handler::KEY_LOCAL_TIME_STAMP, Handler::KEY_GAME_VERSION, Handler::KEY_COUNTRY_CODE,
    Handler::KEY_OPERATING_SYSTEM, Handler::KEY_VARIANT_NAME};

std::string DatabasePath() {
    const std::string folder = Platform::Storage::Location();
    return folder.empty() ? ":memory:" : folder + "/talwick.db";
}

// Names cannot be bound, so a statement only ever holds one that has passed here.
std::string_view Table(std::string_view name) {
    if (name != Handler::EVENTS_TABLE_NAME)
        throw std::runtime_error(fmt::format("there is no table '{}'", name));
    return name;
}

// The match is exact, including case, although SQLite itself ignores case in column names.
std::string_view Column(std::string_view name) {
    if (std::ranges::count(Columns, name) == 0)
        throw std::runtime_error(fmt::format("there is no column '{}'", name));
    return name;
}

// Works for any column set: each row is keyed by the names the query returns, and a query without
// results gives an empty list.
std::vector<Handler::Row> ReadRows(SQLite::Statement& query) {
    std::vector<Handler::Row> rows;
    while (query.executeStep()) {
        Handler::Row& row = rows.emplace_back();
        for (int i = 0; i < query.getColumnCount(); ++i)
            row[query.getColumnName(i)] = query.getColumn(i).getString();
    }
    return rows;
}

}  // namespace

DatabaseHandler::DatabaseHandler()
    : connection_(
          std::make_unique<SQLite::Database>(DatabasePath(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    // Leaves an existing table as it is, even one that lacks columns; that is only put right in
    // AddEventData.
    CreateTable();
}

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// complete type to delete it.
DatabaseHandler::~DatabaseHandler() = default;

bool DatabaseHandler::AddEventData(const DatabaseEventModel& aEvent) {
    try {
        // Spans the rebuild as well as the insert. If anything throws before the commit, the
        // destructor rolls back, so a table that was just dropped returns with its rows.
        SQLite::Transaction transaction(*connection_);
        if (!HasEveryColumn()) {
            DropTable();
            CreateTable();
        }
        Insert(aEvent);
        transaction.commit();
        return true;
    } catch (const SQLite::Exception& failure) {
        LogHelper::LogWarning(
            fmt::format("The event {} was not stored: {}", aEvent.EventName, failure.what()));
        return false;
    }
}

// A missing table yields no rows, so the count is 0 and not 11, and it is treated like one that
// lacks a column. Extra columns are not counted and do no harm.
bool DatabaseHandler::HasEveryColumn() {
    SQLite::Statement query(*connection_, "SELECT name FROM pragma_table_info(?)");
    query.bind(1, EVENTS_TABLE_NAME);
    std::size_t found = 0;
    while (query.executeStep()) found += std::ranges::count(Columns, query.getColumn(0).getString());
    return found == Columns.size();
}

void DatabaseHandler::Insert(const DatabaseEventModel& event) {
    SQLite::Statement insert(*connection_,
                             fmt::format("INSERT INTO {} ({}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                         EVENTS_TABLE_NAME, fmt::join(Columns, ", ")));
    // The values must follow the order of Columns, since the placeholders have no names: a swap
    // would store text under the wrong column without an error. VariantId goes into the
    // VariantName column.
    SQLite::bind(insert, event.EventId, event.SessionId, event.UserId, event.EventDateTime, event.EventName,
                 event.EventData, event.EventLocalDateTime, event.GameVersion, event.CountryCode,
                 event.OperatingSystem, event.VariantId);
    insert.exec();
}

// Returns every stored event, since rows carry no mark of having been read; calling it again
// before DeleteSentEvents gives the same events. Game version, country code and operating system
// are stored but not passed to the model here.
std::vector<DatabaseEventModel> DatabaseHandler::GetNewEvents() {
    std::vector<DatabaseEventModel> events;
    for (const Row& row : GetDataFromTable(EVENTS_TABLE_NAME)) {
        const auto text = [&](const char* column) { return ValueOr(row, column); };
        events.emplace_back(text(KEY_EVENT_ID), text(KEY_SESSION_ID), text(KEY_USER_ID), text(KEY_TIME_STAMP),
                            text(KEY_EVENT_NAME), text(KEY_EVENT_DATA), text(KEY_LOCAL_TIME_STAMP),
                            text(KEY_VARIANT_NAME));
    }
    return events;
}

void DatabaseHandler::DeleteSentEvents(const std::vector<DatabaseEventModel>& events) {
    // One transaction for the whole list: if a delete throws, the earlier ones are rolled back. An
    // id that has no row deletes nothing and is no error.
    SQLite::Transaction transaction(*connection_);
    for (const DatabaseEventModel& event : events)
        DeleteFromTable(EVENTS_TABLE_NAME, KEY_EVENT_ID, event.EventId);
    transaction.commit();
}

// The names are checked and put into the statement, while the value is bound and so can hold
// quotes or any other text. Every row with that value goes, not just the first.
void DatabaseHandler::DeleteFromTable(std::string_view tableName, std::string_view keyId,
                                      const std::string& keyValue) {
    SQLite::Statement remove(*connection_,
                             fmt::format("DELETE FROM {} WHERE {} = ?", Table(tableName), Column(keyId)));
    remove.bind(1, keyValue);
    remove.exec();
}

std::vector<Handler::Row> DatabaseHandler::GetDataFromTable(std::string_view tableName) {
    SQLite::Statement query(*connection_, fmt::format("SELECT * FROM {}", Table(tableName)));
    return ReadRows(query);
}

std::vector<Handler::Row> DatabaseHandler::GetDataFor(std::string_view tableName, std::string_view keyId,
                                                      const std::string& keyValue) {
    SQLite::Statement query(*connection_,
                            fmt::format("SELECT * FROM {} WHERE {} = ?", Table(tableName), Column(keyId)));
    query.bind(1, keyValue);
    return ReadRows(query);
}

// The separator supplies the type for each column but the last, which gets it from the format
// string: EventId TEXT, SessionId TEXT, and so on to VariantName TEXT.
void DatabaseHandler::CreateTable() {
    connection_->exec(fmt::format("CREATE TABLE IF NOT EXISTS {} ( {} TEXT )", EVENTS_TABLE_NAME,
                                  fmt::join(Columns, " TEXT, ")));
}

void DatabaseHandler::DropTable() {
    connection_->exec(fmt::format("DROP TABLE IF EXISTS {}", EVENTS_TABLE_NAME));
}

}  // namespace TalwickSdk
