/*
 * Runs an httplib server, plain or with a self-signed certificate, on a thread that lives as long
 * as the object. Each request is recorded and then answered from a list of replies that tests may
 * extend while the server runs. The test's thread and the handlers share that list and the record,
 * so both are used only under one lock. Destruction first releases the handlers that withhold an
 * answer, and only then stops the server and joins its thread.
 */
#include "loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/x509.h>

using Engine::Json;

namespace {

// Makes a fresh key and certificate for each server, so two servers never share a pin. The key's
// hexadecimal form is appended to publicKey, which must come in empty.
std::unique_ptr<httplib::Server> MakeTlsServer(std::string& publicKey) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* certificate = X509_new();
    // Valid from an hour before now to an hour after.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    X509_set_pubkey(certificate, key);
    // The signature covers the fields above, so signing has to come last. Subject and issuer are
    // the same, which makes the certificate self-signed.
    X509_sign(certificate, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(certificate, key);

    unsigned char* der = nullptr;
    // Given a null pointer, OpenSSL allocates the buffer itself, and the caller has to free it.
    const int size = i2d_PublicKey(key, &der);
    for (int i = 0; i < size; ++i) publicKey += fmt::format("{:02X}", der[i]);
    OPENSSL_free(der);
    // The server's TLS context holds references of its own, so these can be dropped.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return server;
}

}  // namespace

// Lock guards Ended, Replies and Requests. The members above it are set by the constructor and
// then left alone.
struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> Server;
    std::string PublicKey;
    int Port = 0;
    std::thread Listener;

    std::mutex Lock;
    std::condition_variable Ending;
    bool Ended = false;
    std::vector<std::pair<std::string, Reply>> Replies;
    std::vector<Request> Requests;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Lock);
        Requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        Reply reply{.Status = 404};
        // Doesn't stop at the first match, so the latest fitting reply wins. It is a copy, which
        // stays valid if On enlarges the list during the wait below.
        for (const auto& [part, candidate] : Replies) {
            if (request.target.find(part) != std::string::npos) reply = candidate;
        }

        // Waiting gives up the lock, so other requests and the test itself can go on meanwhile.
        if (reply.Delivery == Reply::Manner::Never) Ending.wait(lock, [this] { return Ended; });
        response.status = reply.Status;
        if (!reply.ETag.empty()) response.set_header("ETag", reply.ETag);
        if (reply.Delivery != Reply::Manner::HalfABody)
            return response.set_content(reply.Body, "application/json");
        // Promises twice the length, writes the body once and returns false, which breaks the
        // transfer off.
        response.set_content_provider(reply.Body.size() * 2, "application/json",
                                      [body = reply.Body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer(Transport transport) : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.Server =
        transport == Transport::Plain ? std::make_unique<httplib::Server>() : MakeTlsServer(state.PublicKey);
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, &state);
    state.Server->Get(".*", answer).Post(".*", answer).Patch(".*", answer).Delete(".*", answer);
    // One request per connection, so no request can ride on an earlier one's handshake.
    state.Server->set_keep_alive_max_count(1);
    state.Port = state.Server->bind_to_any_port("127.0.0.1");
    if (state.Port <= 0) throw std::runtime_error("there is no free loopback port");
    // The socket is already bound, so the port is known before the thread starts. The constructor
    // returns only once the server runs, so a stop can't come too early.
    state.Listener = std::thread([&state] { state.Server->listen_after_bind(); });
    while (!state.Server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state_->Lock);
        // Set under the lock, or a handler between its check and its wait could miss the
        // notification and keep the join from ending.
        state_->Ended = true;
    }
    state_->Ending.notify_all();
    state_->Server->stop();
    state_->Listener.join();
}

std::string LoopbackServer::Url() const {
    // Only a TLS server has a key, so an empty one means plain http.
    return fmt::format("{}://127.0.0.1:{}", state_->PublicKey.empty() ? "http" : "https", state_->Port);
}

const std::string& LoopbackServer::PublicKey() const {
    return state_->PublicKey;
}

void LoopbackServer::On(const std::string& part, Reply reply) {
    const std::scoped_lock lock(state_->Lock);
    state_->Replies.emplace_back(part, std::move(reply));
}

std::vector<LoopbackServer::Request> LoopbackServer::Received(const std::string& part) const {
    const std::scoped_lock lock(state_->Lock);
    // A copy, as handlers may add requests once the lock is gone. An empty part is found in every
    // target and so keeps them all.
    std::vector<Request> found = state_->Requests;
    std::erase_if(found,
                  [&](const Request& request) { return request.Target.find(part) == std::string::npos; });
    return found;
}

void LoopbackServer::ServeConfig(const Json::Members& entries) {
    On("/installations",
       {R"({"fid": "given-id", "authToken": {"token": "secret-installation", "expiresIn": "604800s"}})"});
    On("firebase:fetch",
       {.Body = Json::MakeObject({{"entries", entries}, {"state", "UPDATE"}}).Dump(), .ETag = "tag-1"});
}
