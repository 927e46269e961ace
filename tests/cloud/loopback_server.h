// A web server on a free loopback port, for as long as this object lives. It answers on threads of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"

class LoopbackServer {
public:
    struct Request {
        std::string Method;
        /// As it was sent, with the query.
        std::string Target;
        std::map<std::string, std::string> Headers;
        std::string Body;
    };

    struct Reply {
        enum class Manner { Whole, HalfABody, Never };

        std::string Body;
        int Status = 200;
        Manner Delivery = Manner::Whole;
        std::string ETag;
    };

    enum class Transport { Plain, SelfSignedTls };

    explicit LoopbackServer(Transport transport = Transport::Plain);
    ~LoopbackServer();

    std::string Url() const;
    /// With TLS: the certificate's RSA key, as DER in upper-case hexadecimal.
    const std::string& PublicKey() const;

    /// For every target that holds `part`; the latest that fits counts. With none the status is 404.
    void On(const std::string& part, Reply reply);
    /// Those so far whose target holds `part`.
    std::vector<Request> Received(const std::string& part = {}) const;

    /// Plays Installations and Remote Config, with these entries.
    void ServeConfig(const Engine::Json::Members& entries = {});

private:
    struct State;
    std::unique_ptr<State> state_;
};
