/*
 * Tests the Amplitude client and the call log against a fake network and files in memory. Logged
 * events wait in a backlog under telemetry/amplitude until the upload interval passes or
 * UploadEvents is called, and leave it once the server has accepted them or refused them for good.
 * An empty folder at the end of a test therefore shows that nothing is left to send. Start must
 * mount the storage and install the network before Init.
 */
#include "engine/core/clock.h"
#include "platform/device/device.h"
#include "platform/storage/file_system.h"
#include "platform/telemetry/amplitude.h"
#include "platform/telemetry/call_log.h"
#include "tests/support/engine_test.h"
#include "uploads.h"

using namespace Engine;
using namespace Platform;
using namespace testing;

namespace {

class TelemetryTest : public EngineTest {
protected:
    TelemetryTest() { Start(); }

    void Start() {
        Storage::Mount(files_);
        Http::Install(network_);
        ApplyAnalyticsSettings();
        Client().Init("key");
    }

    static Amplitude& Client() { return Amplitude::Instance(); }
    static void LogNumbered(int count) {
        for (int number = 0; number < count; ++number) Client().LogEvent(std::to_string(number), {});
    }

    std::shared_ptr<FileSystem> files_ = std::make_shared<MemoryFileSystem>();
    std::shared_ptr<FakeNetwork> network_ = std::make_shared<FakeNetwork>();
};

TEST_F(TelemetryTest, ARequestHasTheShapeOfTheHttpApi) {
    Client().SetUserId("player-1");
    Client().SetTrackingOptions({{"disableCity", true}});
    Client().ClearUserProperties();
    Client().SetUserProperties({{"session", 1}, {"unknown", nullptr}, {"app", "x"}});
    Client().LogEvent("E", {{"n", 1}});
    Client().LogRevenue("p", 2, 1.5);
    Wait(Amplitude::SecondsBetweenUploads - 1);
    EXPECT_THAT(network_->Requests, IsEmpty());
    Wait(2);

    ASSERT_EQ(network_->Requests.size(), 1U);
    const HttpRequest& request = network_->Requests[0];
    EXPECT_EQ(request.Url, "https://amplitude.test/2/httpapi");
    EXPECT_THAT(request.Headers, ElementsAre(Pair("Content-Type", "application/json")));
    EXPECT_THAT(request.Body, StartsWith(R"({"api_key":"key","events":[)"));
    // The upload time lies some 30 seconds after the events' own time of 08:00:00, which is the
    // 1'800'000'000'000 milliseconds checked below.
    EXPECT_THAT(request.Body, HasSubstr(R"("client_upload_time":"2027-01-15T08:00:30.)"));

    std::vector<std::string> rest;
    for (Json entry : EntriesOf({request.Body})) {
        EXPECT_EQ(entry["device_id"], Device::Id());
        EXPECT_EQ(entry["user_id"], "player-1");
        EXPECT_EQ(entry["time"], 1'800'000'000'000);
        EXPECT_EQ(entry["insert_id"].AsString().size(), 36U);
        for (const char* key : {"device_id", "user_id", "time", "insert_id", "platform", "app_version"})
            entry.Erase(key);
        rest.push_back(entry.Dump());
    }
    // Changes to user properties are events of their own and share the count of event ids. The
    // null property is left out, and setting the user id or the tracking options makes no event.
    EXPECT_THAT(
        rest,
        ElementsAre(
            R"({"event_type":"$identify","event_id":0,"user_properties":{"$clearAll":"-"}})",
            R"({"event_type":"$identify","event_id":1,"user_properties":{"$set":{"session":1,"app":"x"}}})",
            R"({"event_type":"E","event_id":2,"event_properties":{"n":1}})",
            R"({"event_type":"revenue_amount","event_id":3,"event_properties":{"$productId":"p","$quantity":2,"$price":1.5}})"));
}

TEST_F(TelemetryTest, TheKeyIsSentOnlyOverHttpsOrToThisMachine) {
    for (const auto& [url, sends] : {std::pair{"http://amplitude.test/2/httpapi", false},
                                     {"http://127.0.0.1:9/2/httpapi", true},
                                     {"https://amplitude.test/2/httpapi", true}}) {
        // files_ is kept across the cases, so the first one's unsent event must not turn up in the
        // second, where just one is expected.
        Restart();
        Storage::Mount(files_);
        Http::Install(network_ = std::make_shared<FakeNetwork>());
        ApplyAnalyticsSettings(fmt::format(R"({{"Telemetry": {{"AmplitudeUrl": "{}"}}}})", url));
        Client().Init("key");
        Client().LogEvent("E", {});
        EXPECT_EQ(network_->Upload().size(), sends ? 1U : 0U) << url;
    }
}

TEST_F(TelemetryTest, AFailingServerIsTriedEverLessOftenWithTheSameEvents) {
    network_->Answer.Status = 503;
    LogNumbered(2);
    Client().UploadEvents();
    // The waits double: 2, 4, 8 and 16 seconds, and the next of 32 would end at 62 seconds, after
    // this minute.
    Wait(60);
    // At 0, 2, 6, 14 and 30 seconds.
    ASSERT_EQ(network_->Requests.size(), 5U);
    // The entries are equal down to insert_id, by which the server can tell a repeat.
    EXPECT_EQ(EntriesOf({network_->Requests[4].Body}), EntriesOf({network_->Requests[0].Body}));

    network_->Answer.Status = 200;
    Wait(200);
    EXPECT_EQ(network_->Requests.size(), 6U);
    EXPECT_THAT(Storage::ListFiles("telemetry/amplitude"), IsEmpty());
}

TEST_F(TelemetryTest, RefusedEventsDoNotHoldUpTheOthers) {
    // Index 1 names the event to drop; 99 lies beyond the three that were sent and must be
    // ignored.
    network_->Answer = {.Status = 400, .Body = R"({"events_with_invalid_fields": {"time": [1, 99]}})"};
    LogNumbered(3);
    Client().UploadEvents();
    // A refusal that does not say which events are at fault gives up the whole batch; keeping it
    // would hold up later events.
    network_->Answer = {.Status = 400, .Body = "not JSON"};
    Frames(3);
    ASSERT_EQ(network_->Requests.size(), 2U);
    EXPECT_THAT(NamesOf(EventsOf({network_->Requests[1].Body})), ElementsAre("0", "2"));
    EXPECT_THAT(Storage::ListFiles("telemetry/amplitude"), IsEmpty());
}

TEST_F(TelemetryTest, ARequestTooLargeForTheServerIsSentAgainInHalves) {
    // Too large: more than two events, or one named "huge".
    std::vector<std::vector<std::string>> requests;
    network_->Respond = [&requests](const HttpRequest& request) {
        const auto names = NamesOf(EventsOf({request.Body}));
        requests.push_back(names);
        const bool tooLarge = names.size() > 2 || std::ranges::count(names, "huge") != 0;
        return HttpResponse{.Status = tooLarge ? 413 : 200};
    };
    LogNumbered(3);
    Client().LogEvent("huge", {});
    Client().LogEvent("after", {});
    Client().UploadEvents();
    Frames(10);
    using Names = std::vector<std::string>;
    // The batch of five is cut to 5 / 2 = 2 events. 0 and 1 pass; 2 and huge do not and are cut to
    // one each. huge fails alone, cannot be cut further and is dropped, so that after gets its
    // turn.
    EXPECT_THAT(requests, ElementsAre(SizeIs(5), Names{"0", "1"}, Names{"2", "huge"}, Names{"2"},
                                      Names{"huge"}, Names{"after"}));
    EXPECT_THAT(Storage::ListFiles("telemetry/amplitude"), IsEmpty());
}

TEST_F(TelemetryTest, TheBacklogKeepsTheNewestEventsAcrossARestartAndSkipsADamagedFile) {
    network_->Answer.NetworkError = "down";
    constexpr int Logged = EventBacklog::MostEvents + 500;
    LogNumbered(Logged);
    Restart();
    // Broken JSON under the lowest number: it must neither stop the loading nor stay behind.
    files_->Write("telemetry/amplitude/00000000.json", "[{");
    network_ = std::make_shared<FakeNetwork>();
    Start();

    const auto names = NamesOf(network_->Upload());
    // The oldest events go a batch at a time, so the rest may fall short of MostEvents by less
    // than one BatchSize.
    ASSERT_THAT(names.size(),
                AllOf(Le(EventBacklog::MostEvents), Gt(EventBacklog::MostEvents - EventBacklog::BatchSize)));
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(names[i], std::to_string(Logged - names.size() + i));
    EXPECT_THAT(Storage::ListFiles("telemetry/amplitude"), IsEmpty());
}

TEST_F(TelemetryTest, ACallLogKeepsItsNewestWholeLines) {
    CallLog log("trial");
    for (int number = 0; number < 400; ++number)
        log.Add("say", {{"n", number}, {"text", std::string(500, 'x')}});
    Frames();
    // The 400 lines of more than 500 bytes overrun MostBytes, and dropping whole lines leaves a
    // gap of less than 600 bytes, about one line.
    EXPECT_THAT(Storage::ReadFile("telemetry/trial.jsonl")->size(),
                AllOf(Le(CallLog::MostBytes), Gt(CallLog::MostBytes - 600)));
    EXPECT_THAT(CallsTo("trial").back(), StartsWith(R"({"call":"say","n":399,)"));
}

}  // namespace
