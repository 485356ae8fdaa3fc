/*
 * Turns the command line into an Options value and builds the help text. parseOptions first walks
 * all the arguments, storing options as they come and setting the other words aside, and only then
 * reads those words as a command and its file. Because of these two passes, an option error is
 * thrown before a command error. Bad input leaves by std::invalid_argument, so the caller gets no
 * half-filled Options.
 */
#include "app/driver/Options.h"

#include <stdexcept>

namespace qm::driver {

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    std::vector<std::string> positional;
    // Takes the argument after the option and moves the loop's own index onto it, which is why i
    // comes by reference: the loop's ++i then steps past the value. With {"--data", "d", "play"},
    // i goes from 0 to 1 here, and the next round reads "play". The next argument is taken even if
    // it begins with a dash.
    auto valueOf = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
        return args[++i];
    };
    bool help = false, version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A lone "-" is too short to count as an option and joins the positional words. A repeated
        // option keeps its last value.
        const std::string& a = args[i];
        if (a == "--help" || a == "-h")
            help = true;
        else if (a == "--version")
            version = true;
        else if (a == "--data")
            o.dataDir = valueOf(i);
        else if (a == "--manifest")
            o.manifest = valueOf(i);
        else if (a == "--root")
            o.rootSymbol = valueOf(i);
        else if (a == "--trace")
            o.trace = true;
        else if (a == "--trace-labels")
            o.traceLabels = true;
        else if (a == "--prefer-window")
            o.preferWindow = true;
        else if (a == "--services") {
            o.services = valueOf(i);
            if (o.services != "offline" && o.services != "local")
                throw std::invalid_argument("--services is offline or local, not " + o.services);
        } else if (a.size() > 1 && a[0] == '-')
            throw std::invalid_argument("unknown option " + a);
        else
            positional.push_back(a);
    }
    // Help wins over version, and both win over the command, whose words are then not checked.
    if (help) return o.mode = Options::Mode::Help, o;
    if (version) return o.mode = Options::Mode::Version, o;
    // With no command the mode stays at its default, Help.
    if (positional.empty()) return o;
    if (positional[0] == "play") {
        if (positional.size() != 1) throw std::invalid_argument("play takes no file");
        o.mode = Options::Mode::Play;
    } else if (positional[0] == "window") {
        if (positional.size() != 1) throw std::invalid_argument("window takes no file");
        o.mode = Options::Mode::Window;
    } else if (positional[0] == "run") {
        // Two words: the command itself and the script's file.
        if (positional.size() != 2) throw std::invalid_argument("usage: quellmere run FILE");
        o.mode = Options::Mode::Run;
        o.script = positional[1];
    } else {
        throw std::invalid_argument("unknown command " + positional[0]);
    }
    // True when just one of the pair is given; an empty --root value counts as not given.
    if (o.manifest.has_value() != !o.rootSymbol.empty())
        throw std::invalid_argument("--manifest and --root go together");
    return o;
}

// The adjacent literals join into one before the + applies, so a value put among them needs a + on
// both sides.
std::string helpText(const std::string& version) {
    return "Quellmere " + version +
           "\n"
           "\n"
           "usage: quellmere [options] play\n"
           "       quellmere [options] window\n"
           "       quellmere [options] run FILE\n"
           "\n"
           "  play               play in the terminal, in real time: type commands, see the screen\n"
           "  window             play in a window with the mouse or a touch screen\n"
           "  run FILE           play a script of commands in virtual time and print the screens\n"
           "\n"
           "options (before or after the command):\n"
           "  --data DIR         keep the save files in DIR (default $XDG_DATA_HOME/quellmere,\n"
           "                     else ~/.local/share/quellmere)\n"
           "  --services offline|local\n"
           "                     outside services: none (default) or local stand-ins\n"
           "  --manifest FILE --root SYMBOL\n"
           "                     drive the art of one module instead of the game (the runtime's fixtures)\n"
           "  --prefer-window    with play: a window when there is a display, else the terminal\n"
           "  --size WxH         window size (default 1280x720)\n"
           "  --screenshot FILE [--screenshot-at MS]\n"
           "                     window: save the screen as a PNG at that time, then close\n"
           "  --script FILE      window: play a script at once (as run does) before the window opens\n"
           "  --trace            trace errors of event handlers to stderr\n"
           "  --trace-labels     print each root screen as it is entered: \"= root LABEL (frame N) at MS ms\"\n"
           "  --help, --version\n"
           "\n"
           "commands in play and in scripts:\n"
           "  tap PATH | press PATH | release | tap-at X Y | drag PATH TO-PATH | wait MS\n"
           "  back | deactivate | activate | look | expect PATH PROPERTY VALUE | help | quit\n";
}

}  // namespace qm::driver
