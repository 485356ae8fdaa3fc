// quellmere: starts the platform layer and drives the game from the terminal or a script.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void printHelp() {
    std::printf(
        "Quellmere %s\n"
        "\n"
        "usage: quellmere [--help] [--version] <command> [options]\n"
        "\n"
        "commands:\n"
        "  play         play in the terminal (real time)\n"
        "  run FILE     play a script of commands in virtual time and print the screens\n"
        "\n"
        "options:\n"
        "  --data DIR   keep the save files in DIR\n",
        QM_VERSION);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quellmere %s\n", QM_VERSION);
            return 0;
        }
    }
    printHelp();
    return 0;
}
