/*
 * Runs DatabaseHandler against a real SQLite file in a temporary folder and checks that events
 * stay stored until they are deleted as sent. The fixture mounts the folder before a handler
 * exists; a second connection then locks or damages the same file behind the handler's back.
 */
#include <SQLiteCpp/Database.h>

#include "platform/device/device.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/storage.h"
#include "sdk/foundation/analytics/database_handler.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

using namespace TalwickSdk;
using namespace testing;

namespace {

class EventStoreTest : public EngineTest {
protected:
    EventStoreTest() { Platform::Storage::Mount(std::make_shared<Platform::DataFolder>(folder_ / "data")); }

    SQLite::Database OtherConnection() const { return {folder_ / "data/talwick.db", SQLite::OPEN_READWRITE}; }
    static DatabaseEventModel NewEvent(const std::string& name) {
        return {"session", "user", name, R"({"a": "it's"})", "b"};
    }

    TemporaryFolder folder_;
};

TEST_F(EventStoreTest, EventsComeBackUnchangedUntilTheyAreSent) {
    Platform::Device::Simulated().UtcOffset = 3600;
    const auto first = NewEvent("x'); DROP TABLE Events; --");
    const auto second = NewEvent("second");
    EXPECT_EQ(first.EventDateTime, "2027-01-15 08:00:00");
    EXPECT_EQ(first.EventLocalDateTime, "2027-01-15 09:00:00");
    // This handler is gone before the next one opens, so the first event must come back from the
    // file.
    EXPECT_TRUE(DatabaseHandler().AddEventData(first));

    DatabaseHandler store;
    EXPECT_TRUE(store.AddEventData(second));
    EXPECT_THAT(store.GetNewEvents(), ElementsAre(first, second));
    EXPECT_EQ(store.GetDataFor("Events", "EventName", "second").at(0).at("CountryCode"), "US");
    // SQL cannot bind a table or column name as a parameter, so unknown names have to be refused.
    EXPECT_THROW(store.DeleteFromTable("Events", "1 OR EventId", ""), std::runtime_error);
    EXPECT_THROW(store.GetDataFromTable("sqlite_master"), std::runtime_error);

    store.DeleteSentEvents({first});
    EXPECT_THAT(store.GetNewEvents(), ElementsAre(second));
}

TEST_F(EventStoreTest, AFailedInsertKeepsTheStoredEvents) {
    DatabaseHandler store;
    const auto kept = NewEvent("kept");
    store.AddEventData(kept);
    {
        // The write lock ends with this connection, whose open transaction is rolled back as it
        // closes.
        SQLite::Database other = OtherConnection();
        other.exec("BEGIN IMMEDIATE");
        EXPECT_FALSE(store.AddEventData(NewEvent("locked out")));
    }
    // The table keeps its shape here, so remaking it would be the wrong answer and would lose the
    // kept event.
    OtherConnection().exec(
        "CREATE TRIGGER full BEFORE INSERT ON Events BEGIN SELECT RAISE(FAIL, 'full'); END");
    EXPECT_FALSE(store.AddEventData(NewEvent("refused")));
    EXPECT_THAT(store.GetNewEvents(), ElementsAre(kept));
}

TEST_F(EventStoreTest, AMissingOrMisshapenTableIsMadeAgain) {
    DatabaseHandler store;
    for (const char* damage : {"DROP TABLE Events", "ALTER TABLE Events DROP COLUMN UserId"}) {
        OtherConnection().exec(damage);
        const auto event = NewEvent(damage);
        EXPECT_TRUE(store.AddEventData(event));
        // The remade table starts empty, so just this round's event is in it.
        EXPECT_THAT(store.GetNewEvents(), ElementsAre(event));
    }
}

}  // namespace
