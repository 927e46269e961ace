// What the cloud's REST services have in common: JSON requests, and one shape of error.
#pragma once

#include <string>
#include <vector>

#include "platform/cloud/cloud.h"
#include "platform/http/http.h"

namespace Platform::Rest {

struct Answer {
    CloudResult Result;
    /// Null when the body is not JSON.
    Engine::Json Body;
    HttpResponse Response;
};

using Callback = std::function<void(const Answer&)>;

/// A null `body` sends none.
HttpRequest Request(std::string method, std::string url, const Engine::Json& body = {});

/// Any status outside 2xx is a failure. Its message goes to the log, so `secrets` are struck from it.
void Send(HttpRequest request, std::vector<std::string> secrets, Callback done);

/// For an answer that claims success and lacks what it must hold.
CloudResult Malformed();
/// Whether the service itself answered with that error code.
bool FailedWith(const CloudResult& result, std::string_view code);

}  // namespace Platform::Rest
