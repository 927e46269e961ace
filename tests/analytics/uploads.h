// Reads what was sent to Amplitude, and what the stand-ins of the other services wrote down.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "platform/http/http.h"

struct SentEvent {
    std::string Name;
    Engine::Json Data;
    /// What the "$identify" entries before it had made of the user's properties.
    Engine::Json User;
};

/// The entries of these request bodies, in order.
Engine::Json::Array EntriesOf(const std::vector<std::string>& bodies);
/// As the service would store them: an insert_id counts once.
std::vector<SentEvent> EventsOf(const std::vector<std::string>& bodies);
std::vector<std::string> NamesOf(const std::vector<SentEvent>& events);
/// The lines of a call log, without their times.
std::vector<std::string> CallsTo(const std::string& service);

/// Answers every request in the next frame.
class FakeNetwork : public Platform::HttpClient {
public:
    std::vector<Platform::HttpRequest> Requests;
    Platform::HttpResponse Answer{.Status = 200};
    /// In place of Answer, when it is set.
    std::function<Platform::HttpResponse(const Platform::HttpRequest&)> Respond;

    void Send(Platform::HttpRequest request, Platform::HttpCallback done) override;
    /// Of the POST requests.
    std::vector<std::string> Bodies() const;
    /// Has Amplitude upload, and gives all that it has sent so far.
    std::vector<SentEvent> Upload() const;
};

/// The game's settings, with Amplitude switched on and `overrides` over them.
void ApplyAnalyticsSettings(const std::string& overrides = "{}");
