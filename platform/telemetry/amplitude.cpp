/*
 * Turns game events into JSON, stores them in an EventBacklog and posts them batch by batch. The
 * logging calls all go through Log, which appends to the open batch; Update, at each frame end,
 * closes that batch when its time is up and has SendOldestBatch try the oldest closed one.
 * Answered removes events, shrinks the request or sets a delay according to the status, then calls
 * SendOldestBatch again, so a queue drains without waiting for frames. sending_ keeps a second
 * request from starting, and backlog_ doubles as the on switch: it is empty until Init succeeds.
 */
#include "platform/telemetry/amplitude.h"

#include <random>

#include <fmt/chrono.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/run_state.h"
#include "engine/scene/runtime.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"

namespace Platform {
namespace {

using Engine::Json;
namespace Time = Engine::Time;

constexpr double FirstRetrySeconds = 2;
constexpr double LongestRetrySeconds = 120;
constexpr int BadRequest = 400;
constexpr int PayloadTooLarge = 413;

// Not from the engine's generator: reporting must not change the game's dice, nor one seed repeat an id.
std::string NewInsertId() {
    // The literal 4, and 0x8000 over 14 random bits, which gives 8000 to bfff, set the version and
    // variant digits of a random UUID.
    std::random_device entropy;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", entropy(), entropy() & 0xFFFF,
                       entropy() & 0xFFF, 0x8000 | (entropy() & 0x3FFF), entropy() & 0xFFFF, entropy());
}

std::int64_t UnixMilliseconds() {
    return Engine::Truncate<std::int64_t>(Time::Utc() * 1000);
}

std::string IsoTime() {
    // One reading serves both parts, so the fraction belongs to its second: 5250 ms gives 5 s and
    // .250.
    const std::int64_t now = UnixMilliseconds();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(static_cast<std::time_t>(now / 1000)),
                       now % 1000);
}

std::set<std::int64_t> FirstPositions(std::size_t count) {
    std::set<std::int64_t> positions;
    for (std::int64_t position = 0; position < static_cast<std::int64_t>(count); ++position)
        positions.insert(position);
    return positions;
}

/// The positions of the events that a refusal blames; none when it blames the request as a whole.
std::set<std::int64_t> BlamedEvents(const std::string& body) {
    std::set<std::int64_t> blamed;
    const auto addAll = [&](const Json& positions) {
        for (const Json& position : positions.AsArray()) blamed.insert(position.AsInteger());
    };
    try {
        const Json refusal = Json::Parse(body);
        for (const char* fault :
             {"events_with_invalid_fields", "events_with_missing_fields", "events_with_invalid_id_lengths"}) {
            if (!refusal[fault].IsObject()) continue;
            // Each fault maps field names to positions, so an event with two bad fields is named
            // twice; the set keeps it once.
            for (const auto& [field, positions] : refusal[fault].AsObject()) addAll(positions);
        }
        if (refusal["silenced_events"].IsArray()) addAll(refusal["silenced_events"]);
    } catch (const Engine::JsonError&) {
        // Positions collected before the error are dropped too, and Answered then treats the
        // request as refused as a whole.
        return {};
    }
    return blamed;
}

}  // namespace

Amplitude& Amplitude::Instance() {
    return Engine::RunState<Amplitude>();
}

void Amplitude::Init(const std::string& apiKey) {
    // Once the client is on, another Init changes nothing; after a refused one, a later Init can
    // still succeed.
    if (backlog_) return;
    apiKey_ = apiKey;
    url_ = Settings::Text("Telemetry.AmplitudeUrl");
    if (apiKey_.empty() || url_.empty()) {
        return Engine::Log::Warning("Amplitude stays off: it needs a key and Telemetry.AmplitudeUrl");
    }
    // Every request carries the key.
    if (!url_.starts_with("https://") && !Http::IsLoopback(url_)) {
        return Engine::Log::Warning("Amplitude stays off: Telemetry.AmplitudeUrl is neither https nor local");
    }
    backlog_.emplace("telemetry/amplitude");
    closeBatchAt_ = Time::Real() + SecondsBetweenUploads;
    // Update uses backlog_ without a check, so the subscription must come after the emplace.
    Engine::Runtime::OnFrameEnd.Subscribe(this, &Amplitude::Update);
}

void Amplitude::SetTrackingOptions(const TrackingOptions& options) {
    sharesAddress_ = !Engine::ValueOr(options, "disableIPAddress") &&
                     !Engine::ValueOr(options, "disableCity") && !Engine::ValueOr(options, "disableCountry");
}

void Amplitude::ClearUserProperties() {
    Log("$identify", "user_properties", Json::MakeObject({{"$clearAll", "-"}}));
}

void Amplitude::SetUserProperties(const Properties& properties) {
    Json::Members values;
    std::ranges::copy_if(properties, std::back_inserter(values),
                         [](const auto& property) { return !property.second.IsNull(); });
    // When all values are null, or there are none, no event is logged.
    if (!values.empty()) Log("$identify", "user_properties", Json::MakeObject({{"$set", std::move(values)}}));
}

void Amplitude::LogEvent(const std::string& name, const Properties& properties) {
    Log(name, "event_properties", Json::Members(properties.begin(), properties.end()));
}

void Amplitude::LogRevenue(const std::string& productId, int quantity, double price) {
    LogEvent("revenue_amount", {{"$productId", productId}, {"$quantity", quantity}, {"$price", price}});
}

void Amplitude::Log(const std::string& eventType, std::string_view member, Json value) {
    // Events logged before a successful Init are dropped, not queued.
    if (!backlog_) return;
    Json event = Json::MakeObject({{"event_type", eventType},
                                   {"device_id", Device::Id()},
                                   {"time", UnixMilliseconds()},
                                   {"insert_id", NewInsertId()},
                                   {"event_id", nextEventId_++},
                                   {"platform", Device::PlatformName()},
                                   {"app_version", Device::Version()}});
    // The user is stamped at logging time: events already in the backlog keep the id they were
    // logged under.
    if (!userId_.empty()) event.Set("user_id", userId_);
    if (sharesAddress_) event.Set("ip", "$remote");
    event.Set(member, std::move(value));
    backlog_->Add(std::move(event));
    if (logging_) Engine::Log::Info("Amplitude: logged {}", eventType);
}

void Amplitude::UploadEvents() {
    if (!backlog_) return;
    backlog_->CloseBatch();
    // Lifts a pending retry wait. If a request is already out, SendOldestBatch returns at once and
    // Answered carries on from there.
    retryAt_ = 0;
    SendOldestBatch();
}

void Amplitude::Update() {
    if (Time::Real() >= closeBatchAt_) {
        closeBatchAt_ = Time::Real() + SecondsBetweenUploads;
        // While older batches wait, the open one may as well fill up.
        if (!backlog_->HasClosedBatch()) backlog_->CloseBatch();
    }
    // Tried each frame, since a batch may have filled up or a retry come due since the last one.
    SendOldestBatch();
}

void Amplitude::SendOldestBatch() {
    if (sending_ || Time::Real() < retryAt_ || !backlog_->HasClosedBatch()) return;
    sending_ = true;
    const EventBacklog::BatchId batch = backlog_->Oldest();
    const Json::Array& events = backlog_->Events(batch);
    const std::size_t sent = std::min(events.size(), mostInRequest_);
    // The body takes its own copy of the events, and the callback keeps just the batch id and the
    // count, because Add may give the batch up while the request is out.
    const Json body = Json::MakeObject({{"api_key", apiKey_},
                                        {"events", Json::Array(events.begin(), events.begin() + sent)},
                                        {"client_upload_time", IsoTime()}});
    Http::Send({.Method = "POST",
                .Url = url_,
                .Headers = {{"Content-Type", "application/json"}},
                .Body = body.Dump()},
               Guarded([this, batch, sent, hold = Http::HoldQuit()](const HttpResponse& response) {
                   Answered(batch, sent, response);
               }));
}

void Amplitude::Answered(EventBacklog::BatchId batch, std::size_t sent, const HttpResponse& response) {
    // Cleared first, or the SendOldestBatch at the end would return without sending.
    sending_ = false;
    if (logging_)
        Engine::Log::Info("Amplitude: upload answered {} {}", response.Status, response.NetworkError);
    if (response.IsSuccess()) {
        backlog_->RemoveEvents(batch, FirstPositions(sent));
        retryDelay_ = 0;
    } else if (response.Status == PayloadTooLarge && sent > 1) {
        // Nothing is removed, so the same batch goes out again with fewer events: 90, 45, 22 and
        // so on. As sent is at least 2 here, the limit cannot reach 0.
        mostInRequest_ = sent / 2;
    } else if (response.Status == BadRequest || response.Status == PayloadTooLarge) {
        // The same request would be refused for ever, and hold up all that follows it.
        Engine::Log::Warning("Amplitude refused events with status {}", response.Status);
        std::set<std::int64_t> blamed = BlamedEvents(response.Body);
        // Positions count from the start of the request, which is also the start of the batch.
        // With 45 of 90 events sent, a position of 60 would delete one that was not in the
        // request.
        std::erase_if(blamed,
                      [sent](std::int64_t position) { return position >= static_cast<std::int64_t>(sent); });
        // With the blamed events gone, the rest of the batch is sent again; if that removed
        // nothing, all events of the request are given up.
        if (!backlog_->RemoveEvents(batch, blamed)) backlog_->RemoveEvents(batch, FirstPositions(sent));
    } else {
        // From 0 the waits grow as 2, 4, 8, 16, 32, 64 and then 120 seconds; only a success resets
        // them.
        retryDelay_ = std::clamp(retryDelay_ * 2, FirstRetrySeconds, LongestRetrySeconds);
        retryAt_ = Time::Real() + retryDelay_;
    }
    SendOldestBatch();
}

}  // namespace Platform
