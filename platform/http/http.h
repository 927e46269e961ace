// Web requests. The application installs a client for the run; without one every request fails as if
// there were no network. Answers arrive on the main thread, in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    /// When set, it decides on the server's DER certificate in place of the system's trust store. It may be
    /// called on any thread.
    std::function<bool(std::string_view certificate)> ValidateCertificate;
};

struct HttpResponse {
    /// Why no answer came; empty when one did, whatever its status.
    std::string NetworkError;
    int Status = 0;
    std::string Body;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual void Send(HttpRequest request, HttpCallback done) = 0;
};

namespace Http {

void Install(std::shared_ptr<HttpClient> client);
void Send(HttpRequest request, HttpCallback done);

/// Percent-escapes all but letters, digits and "-._~", so that the text stays one piece of a URL.
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace Platform
