// These stand before the C library's functions for the whole test program, its shared libraries included.
#include "connections.h"

#include <atomic>

#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>

namespace {

std::atomic<int> attempts = 0;

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

int NetworkAttempts() {
    return attempts;
}

// Also a datagram, which needs no connection.
extern "C" int socket(int domain, int type, int protocol) {
    if (domain == AF_INET || domain == AF_INET6) ++attempts;
    return Next<int(int, int, int)>("socket")(domain, type, protocol);
}

extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    if (address->sa_family == AF_INET || address->sa_family == AF_INET6) ++attempts;
    return Next<int(int, const sockaddr*, socklen_t)>("connect")(socket, address, length);
}

extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** found) {
    ++attempts;
    return Next<int(const char*, const char*, const addrinfo*, addrinfo**)>("getaddrinfo")(host, service,
                                                                                           hints, found);
}
