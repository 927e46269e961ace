// Web requests. The application installs a client for the run; without one every request fails as if
// there were no network. Answers arrive on the main thread, in a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    /// When set, it decides on the server's DER certificate in place of the system's trust store. It may be
    /// called on any thread.
    std::function<bool(std::string_view certificate)> ValidateCertificate;
    /// For the whole exchange, in real seconds.
    double TimeoutSeconds = 30;
    /// A longer answer is a network error.
    std::size_t MaxAnswerBytes = std::size_t{16} << 20;
    /// Called on the main thread as the answer's body comes in. The total is 0 while it is not known.
    std::function<void(std::int64_t received, std::int64_t total)> Progress;
};

struct HttpResponse {
    /// Why no answer came; empty when one did, whatever its status.
    std::string NetworkError;
    int Status = 0;
    std::string Body;
    /// The names are in lower case.
    HttpHeaders Headers;

    bool IsSuccess() const { return NetworkError.empty() && Status >= 200 && Status < 300; }
    /// Empty when the answer has no such header.
    std::string Header(std::string_view lowerCaseName) const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual void Send(HttpRequest request, HttpCallback done) = 0;
    /// Blocks until an answer waits in the dispatcher, for so many real seconds at most. False, at once, when
    /// no request is under way.
    virtual bool AwaitAnswer(double /*seconds*/) { return false; }
};

namespace Http {

void Install(std::shared_ptr<HttpClient> client);
void Send(HttpRequest request, HttpCallback done);

/// For a host whose clock is not the real one; see HttpClient::AwaitAnswer.
bool AwaitAnswer(double seconds);

/// Capture one in the callbacks of a request that is worth a short wait when the application quits.
using QuitHold = std::shared_ptr<void>;
QuitHold HoldQuit();
/// Delivers answers until no hold is left, for so many real seconds at most.
void FinishHeldRequests(double seconds);

/// Whether the address names a port of this machine.
bool IsLoopback(std::string_view url);
/// Percent-escapes all but letters, digits and "-._~", so that the text stays one piece of a URL.
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace Platform
