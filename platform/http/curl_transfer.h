// One request as a libcurl handle, and the answer as it comes in. Only the client's thread touches it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/http/http.h"

struct curl_slist;

namespace Platform {

class CurlTransfer {
public:
    /// The request's Progress is called on the transfer's thread.
    explicit CurlTransfer(HttpRequest request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    /// The easy handle.
    void* Handle() const { return handle_; }
    /// `result` is the CURLcode that the transfer ended with.
    HttpResponse Finish(int result);

private:
    void SetMessage();
    void Pin();

    static std::size_t OnBody(char* bytes, std::size_t unit, std::size_t size, void* transfer);

    HttpRequest request_;
    std::string body_;
    bool tooLong_ = false;
    void* handle_;
    curl_slist* headers_ = nullptr;
};

}  // namespace Platform
