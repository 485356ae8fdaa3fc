// The resolver hook's own check: asks for one name (argv[1]) and says what it got. Under the
// hook the run must end with status 86 before it prints anything.
#include <netdb.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    addrinfo* found = nullptr;
    const int status = getaddrinfo(argv[1], "443", nullptr, &found);
    if (found) freeaddrinfo(found);
    std::printf("the resolver answered %d\n", status);
    return 0;
}
