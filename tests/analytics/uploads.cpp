/*
 * Turns captured upload bodies into events that a test can compare, and supplies the network and
 * settings behind them. Bodies are flattened into entries, repeated insert_ids are dropped, and
 * $identify entries are folded into a running user object, of which each later event gets a copy.
 * FakeNetwork records requests and posts its answers to the dispatcher, so no callback runs inside
 * Send.
 */
#include "uploads.h"

#include "engine/assets/assets.h"
#include "engine/core/dispatcher.h"
#include "engine/core/strings.h"
#include "platform/device/settings.h"
#include "platform/telemetry/amplitude.h"

using Engine::Json;

Json::Array EntriesOf(const std::vector<std::string>& bodies) {
    Json::Array entries;
    for (const std::string& body : bodies) {
        const Json request = Json::Parse(body);
        std::ranges::copy(request["events"].AsArray(), std::back_inserter(entries));
    }
    return entries;
}

std::vector<SentEvent> EventsOf(const std::vector<std::string>& bodies) {
    std::vector<SentEvent> events;
    std::set<std::string> seen;
    Json user;
    for (const Json& entry : EntriesOf(bodies)) {
        // This covers $identify entries too, so a batch that is sent again cannot put an old
        // property over a newer one.
        if (!seen.insert(entry["insert_id"].AsString()).second) continue;
        const Json& change = entry["user_properties"];
        if (entry["event_type"] != "$identify") {
            events.push_back({entry["event_type"].AsString(), entry["event_properties"], user});
        } else if (change.Find("$clearAll") != nullptr) {
            user = Json();
        } else {
            // Keys that are not named keep their value: {"a": 1} and then {"b": 2} leave both.
            for (const auto& [key, value] : change["$set"].AsObject()) user.Set(key, value);
        }
    }
    return events;
}

std::vector<std::string> NamesOf(const std::vector<SentEvent>& events) {
    std::vector<std::string> names;
    std::ranges::transform(events, std::back_inserter(names), &SentEvent::Name);
    return names;
}

std::vector<std::string> CallsTo(const std::string& service) {
    std::vector<std::string> calls;
    // A log that cannot be read counts as empty and gives no calls.
    const std::string text = Platform::Storage::ReadFile("telemetry/" + service + ".jsonl").value_or("");
    for (const std::string& line : Engine::Split(text, '\n')) {
        if (line.empty()) continue;
        Json call = Json::Parse(line);
        call.Erase("time");
        calls.push_back(call.Dump());
    }
    return calls;
}

void FakeNetwork::Send(Platform::HttpRequest request, Platform::HttpCallback done) {
    // The answer is chosen first, because the next line moves the request away.
    Platform::HttpResponse answer = Respond ? Respond(request) : Answer;
    Requests.push_back(std::move(request));
    Engine::Dispatcher().Post([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

std::vector<std::string> FakeNetwork::Bodies() const {
    std::vector<std::string> bodies;
    for (const Platform::HttpRequest& request : Requests) {
        if (request.Method == "POST") bodies.push_back(request.Body);
    }
    return bodies;
}

std::vector<SentEvent> FakeNetwork::Upload() const {
    Platform::Amplitude::Instance().UploadEvents();
    // An answer may set off another request, so posted work runs until a round adds none.
    for (std::size_t answered = 0; answered != Requests.size();) {
        answered = Requests.size();
        Engine::Dispatcher().RunPosted();
    }
    return EventsOf(Bodies());
}

void ApplyAnalyticsSettings(const std::string& overrides) {
    Platform::Settings::Apply(Engine::Assets::Locate("settings", "common").ReadText());
    Platform::Settings::Apply(R"({"Telemetry": {"AmplitudeUrl": "https://amplitude.test/2/httpapi"},
        "Analytics/Settings": {"enableAmplitudeAndroid": true, "amplitudeApiKey": "key"}})");
    // Applied last, so that a test can replace even the address and key above.
    Platform::Settings::Apply(overrides);
}
