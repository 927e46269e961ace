/*
 * Turns one request into a configured libcurl easy handle, gathers the body while that handle is
 * driven from outside, and makes a response of the outcome. The constructor does all the setup,
 * OnBody is called by libcurl as data arrives, and Finish comes once at the end, since it moves
 * the body out. The handle keeps raw pointers to this object, its request and its header list, so
 * the object must not move while the handle is in use.
 */
#include "platform/http/curl_transfer.h"

#include <algorithm>
#include <cctype>

#include <curl/curl.h>
#include <openssl/ssl.h>

namespace Platform {
namespace {

// Stands in for OpenSSL's own chain check: the server's certificate goes to the request's
// validator in DER form, and 1 lets the handshake continue. i2d_X509 allocates the bytes because
// `der` starts null, so they are freed here once the validator has run. A failed encoding gives a
// size of zero or less and is rejected without asking.
int VerifyCertificate(X509_STORE_CTX* store, void* request) {
    unsigned char* der = nullptr;
    const int size = i2d_X509(X509_STORE_CTX_get0_cert(store), &der);
    const bool accepted = size > 0 && static_cast<HttpRequest*>(request)->ValidateCertificate(
                                          {reinterpret_cast<char*>(der), static_cast<std::size_t>(size)});
    OPENSSL_free(der);
    X509_STORE_CTX_set_error(store, accepted ? X509_V_OK : X509_V_ERR_CERT_REJECTED);
    return accepted ? 1 : 0;
}

CURLcode ReplaceVerification(CURL* /*handle*/, void* context, void* request) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), VerifyCertificate, request);
    return CURLE_OK;
}

HttpHeaders HeadersOf(CURL* handle) {
    HttpHeaders headers;
    curl_header* header = nullptr;
    // -1 picks the last response on the handle. A header that is sent twice yields two entries,
    // and names are lowered so that lookups need not mind their case.
    while ((header = curl_easy_nextheader(handle, CURLH_HEADER, -1, header)) != nullptr) {
        std::string name = header->name;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        headers.emplace_back(std::move(name), header->value);
    }
    return headers;
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request) : request_(std::move(request)), handle_(curl_easy_init()) {
    curl_easy_setopt(handle_, CURLOPT_URL, request_.Url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    // 2.5 seconds become 2500. Anything under a millisecond becomes 0, which libcurl takes as no
    // limit.
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.TimeoutSeconds * 1000));
    // Keeps libcurl from using signals for timeouts, which are not fit for a process with several
    // threads.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a transfer waits for its name lookup.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    if (Http::IsLoopback(request_.Url)) curl_easy_setopt(handle_, CURLOPT_PROXY, "");
    SetMessage();
    // Comes after the general options, as it narrows the protocols set above.
    if (request_.ValidateCertificate) Pin();
}

CurlTransfer::~CurlTransfer() {
    // The handle refers to the header list, so the list is freed after it.
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

void CurlTransfer::SetMessage() {
    curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request_.Method.c_str());
    // A POST without a body still goes through here, so that it announces a length of 0. libcurl
    // does not copy the bytes, and with the size given they may contain zeros.
    if (!request_.Body.empty() || request_.Method == "POST") {
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.Body.size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.Body.data());
    }
    // A name with nothing after the colon removes that header, so a large body does not wait for
    // the server's go-ahead.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request_.Headers) {
        std::string line = name;
        line.append(": ").append(value);
        // A line break in a value would begin a header of its own.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        headers_ = curl_slist_append(headers_, line.c_str());
    }
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

void CurlTransfer::Pin() {
    // Plain http, a kept connection and a resumed session would each get by without showing a certificate.
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle_, CURLOPT_FRESH_CONNECT, 1L);
    // Nor may a later request take over the connection that this validator accepted.
    curl_easy_setopt(handle_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    // The validator alone decides, so the host name is not compared.
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(handle_, CURLOPT_SSL_CTX_FUNCTION, ReplaceVerification);
    curl_easy_setopt(handle_, CURLOPT_SSL_CTX_DATA, &request_);
}

std::size_t CurlTransfer::OnBody(char* bytes, std::size_t /*unit*/, std::size_t size, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    // The limit counts unpacked bytes: with 60 held and 100 allowed, 40 more are taken and 41 are
    // not. Returning less than `size` makes libcurl end the transfer with an error, which Finish
    // words by tooLong_.
    self.tooLong_ = self.body_.size() + size > self.request_.MaxAnswerBytes;
    if (self.tooLong_) return 0;
    self.body_.append(bytes, size);
    if (self.request_.Progress) {
        // Both as sent, which is before the body is unpacked.
        curl_off_t received = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(self.handle_, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(self.handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // libcurl gives -1 for an unknown length, which is passed on as 0.
        self.request_.Progress(received, std::max<curl_off_t>(total, 0));
    }
    return size;
}

HttpResponse CurlTransfer::Finish(int result) {
    HttpResponse response;
    // Only a failed transfer ends here, without status or body; an answer such as 404 is a
    // completed one and goes on below.
    if (result != CURLE_OK) {
        response.NetworkError =
            tooLong_ ? "The answer is too long" : curl_easy_strerror(static_cast<CURLcode>(result));
        return response;
    }
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    response.Headers = HeadersOf(handle_);
    response.Body = std::move(body_);
    return response;
}

}  // namespace Platform
