// The run's client of Amplitude's HTTP V2 API, at the setting "Telemetry.AmplitudeUrl". It does nothing
// before Init. An event is on disk by the end of its frame, and is sent under the same insert_id until the
// server takes it, in this run or a later one; one request is under way at a time, so the order holds.
// A request that is too large for the server is sent again in halves, for the rest of the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/http/http.h"
#include "platform/telemetry/event_backlog.h"
#include "platform/telemetry/properties.h"

namespace Platform {

class Amplitude : public Engine::Object {
public:
    using TrackingOptions = Engine::OrderedMap<std::string, bool>;

    static constexpr double SecondsBetweenUploads = 30;

    static Amplitude& Instance();

    void SetLogging(bool logging) { logging_ = logging; }
    /// Without a key, or an address that is https or on this machine, it warns and stays off.
    void Init(const std::string& apiKey);
    void SetUserId(const std::string& userId) { userId_ = userId; }
    /// The server finds the city and the country from the address, so "disableIPAddress", "disableCity" and
    /// "disableCountry" each withhold it. The other options name what a desktop does not have.
    void SetTrackingOptions(const TrackingOptions& options);

    void ClearUserProperties();
    /// A null value is left out.
    void SetUserProperties(const Properties& properties);
    void LogEvent(const std::string& name, const Properties& properties);
    void LogRevenue(const std::string& productId, int quantity, double price);
    /// Sends all that is logged so far, without waiting for the next upload or retry.
    void UploadEvents();

private:
    void Log(const std::string& eventType, std::string_view member, Engine::Json value);
    void Update();
    void SendOldestBatch();
    void Answered(EventBacklog::BatchId batch, std::size_t sent, const HttpResponse& response);

    std::string apiKey_;
    std::string url_;
    std::string userId_;
    bool logging_ = false;
    bool sharesAddress_ = true;
    /// Orders the events of one frame, which share their time.
    std::int64_t nextEventId_ = 0;
    std::optional<EventBacklog> backlog_;
    bool sending_ = false;
    /// The most events in one request: the first of the oldest batch.
    std::size_t mostInRequest_ = EventBacklog::BatchSize;
    // In real seconds.
    double closeBatchAt_ = 0;
    double retryAt_ = 0;
    double retryDelay_ = 0;
};

}  // namespace Platform
