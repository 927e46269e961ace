#include "platform/cloud/rest.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace Platform::Rest {
namespace {

using Engine::Json;

constexpr double TimeoutSeconds = 15;
constexpr std::size_t LongestMessage = 300;

Json ParseOrNull(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const Engine::JsonError&) {
        return {};
    }
}

/// "NOT_FOUND" becomes "NotFound".
std::string CodeName(const std::string& status) {
    std::string name;
    for (const std::string& word : Engine::Split(status, '_')) {
        if (!word.empty()) name.append(1, word.front()).append(Engine::ToLower(word.substr(1)));
    }
    return name;
}

std::string Printable(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        if (!secret.empty()) text = Engine::ReplaceAll(text, secret, "***");
    }
    std::erase_if(text, [](unsigned char c) { return c < ' '; });
    return text.substr(0, LongestMessage);
}

CloudResult ResultOf(const HttpResponse& response, const Json& body,
                     const std::vector<std::string>& secrets) {
    if (response.IsSuccess()) return {};
    if (!response.NetworkError.empty()) return CloudResult::Failure("", response.NetworkError);

    const std::string code = CodeName(Printable(body["error"]["status"].ToText(), secrets));
    const std::string message = Printable(body["error"]["message"].ToText(), secrets);
    return CloudResult::Failure(code.empty() ? "Unknown" : code,
                                message.empty() ? fmt::format("HTTP status {}", response.Status) : message);
}

}  // namespace

HttpRequest Request(std::string method, std::string url, const Json& body) {
    HttpRequest request{.Method = std::move(method), .Url = std::move(url), .TimeoutSeconds = TimeoutSeconds};
    if (!body.IsNull()) {
        request.Headers.emplace_back("Content-Type", "application/json");
        request.Body = body.Dump();
    }
    return request;
}

void Send(HttpRequest request, std::vector<std::string> secrets, Callback done) {
    Http::Send(std::move(request),
               [secrets = std::move(secrets), done = std::move(done)](const HttpResponse& response) {
                   Json body = ParseOrNull(response.Body);
                   CloudResult result = ResultOf(response, body, secrets);
                   done({std::move(result), std::move(body), response});
               });
}

CloudResult Malformed() {
    return CloudResult::Failure("Internal", "The answer is malformed");
}

bool FailedWith(const CloudResult& result, std::string_view code) {
    return !result.Errors.empty() && result.Errors.front().Code == code;
}

}  // namespace Platform::Rest
