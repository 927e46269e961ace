// The HTTP client on libcurl. It owns one thread, which starts with the first request and runs every
// transfer; destroying the client abandons those that are still under way.
#pragma once

#include <memory>

#include "platform/http/http.h"

namespace Platform {

/// Speaks http and https only, verifies certificates and follows no redirect. Its error texts never hold
/// the address, which may carry a key.
std::shared_ptr<HttpClient> MakeCurlClient();

}  // namespace Platform
