/*
 * Passes web requests to the client held in the run's state, or answers with a network error
 * through the dispatcher when there is none. The callbacks of requests worth a wait at quit share
 * one hold, of which the run keeps only a weak pointer, so its expiry means that the last of them
 * is gone. FinishHeldRequests takes turns between waiting for an answer and running posted work,
 * because holds are let go as the callbacks run and are destroyed.
 */
#include "platform/http/http.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/dispatcher.h"
#include "engine/core/run_state.h"

namespace Platform {

std::string HttpResponse::Header(std::string_view lowerCaseName) const {
    for (const auto& [name, value] : Headers) {
        if (name == lowerCaseName) return value;
    }
    return {};
}

}  // namespace Platform

namespace Platform::Http {
namespace {

struct QuitHolds {
    std::weak_ptr<void> Shared;
};

}  // namespace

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

bool AwaitAnswer(double seconds) {
    const auto client = Engine::RunState<std::shared_ptr<HttpClient>>();
    return client && client->AwaitAnswer(seconds);
}

QuitHold HoldQuit() {
    auto& shared = Engine::RunState<QuitHolds>().Shared;
    QuitHold hold = shared.lock();
    if (!hold) shared = hold = std::make_shared<bool>();
    return hold;
}

void FinishHeldRequests(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (!Engine::RunState<QuitHolds>().Shared.expired()) {
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        // Each round waits only for the time left: after 0.5 of 2 seconds, 1.5 remain.
        if (waited.count() >= seconds || !AwaitAnswer(seconds - waited.count())) return;
        Engine::Dispatcher().RunPosted();
    }
}

bool IsLoopback(std::string_view url) {
    // Without "://" find gives npos, which min cuts to the size, as substr would throw; the empty
    // rest matches nothing below.
    const std::string_view host = url.substr(std::min(url.find("://"), url.size()));
    // In "localhost:80@example.com" the part before the @ is a user and a password.
    if (host.find('@') != std::string_view::npos) return false;
    return host.starts_with("://127.0.0.1:") || host.starts_with("://localhost:");
}

std::string Escape(std::string_view text) {
    constexpr std::string_view Unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (Unreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps bytes from 0x80 up from counting as negative: "é" in UTF-8 becomes
            // "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace Platform::Http
