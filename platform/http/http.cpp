#include "platform/http/http.h"

#include <fmt/format.h>

#include "engine/core/dispatcher.h"
#include "engine/core/run_state.h"

namespace Platform::Http {

void Install(std::shared_ptr<HttpClient> client) {
    Engine::RunState<std::shared_ptr<HttpClient>>() = std::move(client);
}

void Send(HttpRequest request, HttpCallback done) {
    if (const auto client = Engine::RunState<std::shared_ptr<HttpClient>>()) {
        return client->Send(std::move(request), std::move(done));
    }
    Engine::Dispatcher().Post([done = std::move(done)] {
        HttpResponse response;
        response.NetworkError = "There is no network";
        done(response);
    });
}

std::string Escape(std::string_view text) {
    constexpr std::string_view Unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (Unreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace Platform::Http
