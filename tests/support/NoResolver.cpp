// The system's resolver, closed to the tests: a run of the tests reaches loopback or no
// address at all, so asking for a name (www.example.invalid of the shipped settings) is a
// fault. On a machine whose resolver times out, each such question costs seconds.
//
// Linked into every test program, these definitions take the place of the C library's for
// the program and for the libraries it loads (libcurl's resolver thread included); the same
// file built as a preload library (qm_no_resolver_preload) does so for `quellmere` runs
// under LD_PRELOAD. A name that is not an address, nor localhost, ends the run at once
// with exit status 86 and a line naming it; a connection to an address off this machine
// does too.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kAskedForAName = 86;

void say(const char* a, const char* b) {
    auto put = [](const char* s) {
        if (s) (void)!write(2, s, std::strlen(s));
    };
    put("quellmere tests: ");
    put(a);
    put(b);
    put("\n");
}

[[noreturn]] void refuse(const char* what, const char* name) {
    say(what, name);
    _exit(kAskedForAName);
}

bool isAddress(const char* name) {
    unsigned char buffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, name, buffer) == 1 || inet_pton(AF_INET6, name, buffer) == 1;
}

bool isLocalhost(const char* name) {
    return std::strcmp(name, "localhost") == 0 || std::strcmp(name, "localhost.") == 0 ||
           std::strcmp(name, "ip6-localhost") == 0;
}

void checkName(const char* name) {
    if (!name || isAddress(name) || isLocalhost(name)) return;
    refuse("the system's resolver was asked for the name ", name);
}

template <class F>
F next(const char* symbol) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, symbol));
}

}  // namespace

extern "C" {

int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res) {
    if (!(hints && (hints->ai_flags & AI_NUMERICHOST))) checkName(node);
    using Real = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const Real real = next<Real>("getaddrinfo");
    return real ? real(node, service, hints, res) : EAI_FAIL;
}

hostent* gethostbyname(const char* name) {
    checkName(name);
    using Real = hostent* (*)(const char*);
    static const Real real = next<Real>("gethostbyname");
    return real ? real(name) : nullptr;
}

hostent* gethostbyname2(const char* name, int af) {
    checkName(name);
    using Real = hostent* (*)(const char*, int);
    static const Real real = next<Real>("gethostbyname2");
    return real ? real(name, af) : nullptr;
}

int gethostbyname_r(const char* name, hostent* ret, char* buf, size_t len, hostent** result, int* err) {
    checkName(name);
    using Real = int (*)(const char*, hostent*, char*, size_t, hostent**, int*);
    static const Real real = next<Real>("gethostbyname_r");
    return real ? real(name, ret, buf, len, result, err) : ENOENT;
}

int gethostbyname2_r(const char* name, int af, hostent* ret, char* buf, size_t len, hostent** result, int* err) {
    checkName(name);
    using Real = int (*)(const char*, int, hostent*, char*, size_t, hostent**, int*);
    static const Real real = next<Real>("gethostbyname2_r");
    return real ? real(name, af, ret, buf, len, result, err) : ENOENT;
}

// Loopback and local sockets only: nothing a test runs leaves this machine.
int connect(int fd, const sockaddr* address, socklen_t length) {
    if (address && address->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(address);
        if ((ntohl(in->sin_addr.s_addr) >> 24) != 127) {
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            refuse("a connection was made to the address off this machine ", text);
        }
    } else if (address && address->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
        const bool loopback = IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr) ||
                              (IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr) && in6->sin6_addr.s6_addr[12] == 127);
        if (!loopback) {
            char text[INET6_ADDRSTRLEN] = {};
            inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
            refuse("a connection was made to the address off this machine ", text);
        }
    }
    using Real = int (*)(int, const sockaddr*, socklen_t);
    static const Real real = next<Real>("connect");
    return real ? real(fd, address, length) : -1;
}

}  // extern "C"
