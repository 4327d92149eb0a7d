#include "shell/CommandLine.h"

#include "shell/BuildInfo.h"

#include <array>
#include <cstdio>

namespace commandline {

namespace {

enum class Takes {
    Nothing,      // a switch on its own
    Value,        // the next word is its value
    ValueOrEquals // the next word, or what follows "=" in the same word
};

struct QtOption {
    std::string_view name;
    Takes takes;
};

// Every option Qt 6.4 takes out of the command line, with one dash or two. The application
// object takes the first three groups; the X11 platform plugin takes its group only when X11 is
// the platform, and Qt keeps the X11 spellings -geometry, -title and -icon for that case too. All
// of them are known here whatever the platform, so a start under Wayland accepts the same
// command line as one under X11.
constexpr std::array<QtOption, 27> QtOptions = {{
    // The core application.
    {"qmljsdebugger", Takes::ValueOrEquals},
    // The GUI application.
    {"platform", Takes::Value},
    {"platformpluginpath", Takes::Value},
    {"platformtheme", Takes::Value},
    {"plugin", Takes::Value},
    {"qwindowgeometry", Takes::Value},
    {"qwindowtitle", Takes::Value},
    {"qwindowicon", Takes::Value},
    {"geometry", Takes::Value},
    {"title", Takes::Value},
    {"icon", Takes::Value},
    {"session", Takes::Value}, // a session manager restarts the program with it
    {"style", Takes::ValueOrEquals},
    {"reverse", Takes::Nothing},
    {"testability", Takes::Nothing},
    // The widgets application.
    {"stylesheet", Takes::ValueOrEquals},
    {"widgetcount", Takes::Nothing},
    {"qdevel", Takes::Nothing},
    {"qdebug", Takes::Nothing},
    // The X11 platform.
    {"display", Takes::Value},
    {"name", Takes::Value},
    {"visual", Takes::Value},
    {"ncols", Takes::Value},
    {"cmap", Takes::Nothing},
    {"sync", Takes::Nothing},
    {"nograb", Takes::Nothing},
    {"dograb", Takes::Nothing},
}};

enum class Kind { NotQts, Switch, WithValue, WithValueInside };

// What `arg` is to Qt: not one of its options, a switch, an option whose value is the next word,
// or an option written with its value ("-style=fusion").
Kind QtKind(std::string_view arg) {
    if (arg.starts_with("--"))
        arg.remove_prefix(2);
    else if (arg.starts_with("-"))
        arg.remove_prefix(1);
    else
        return Kind::NotQts;
    for (const QtOption& option : QtOptions) {
        if (arg == option.name) return option.takes == Takes::Nothing ? Kind::Switch : Kind::WithValue;
        if (option.takes == Takes::ValueOrEquals && arg.size() > option.name.size() && arg.starts_with(option.name) &&
            arg[option.name.size()] == '=')
            return Kind::WithValueInside;
    }
    return Kind::NotQts;
}

bool writeAll(std::FILE* stream, const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}

} // namespace

Arguments Read(int argc, const char* const argv[]) {
    Arguments result;
    if (argc > 0) result.forQt.push_back(argv[0]);
    bool refused = false;
    bool answered = false;
    const auto refuse = [&](std::string_view arg, bool missingValue) {
        if (refused) return;
        refused = true;
        result.refused = arg;
        result.missingValue = missingValue;
    };
    const auto answer = [&](Request request) {
        if (answered) return;
        answered = true;
        result.request = request;
    };
    bool filesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (filesOnly) {
            if (arg.empty())
                refuse(arg, false);
            else
                result.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            filesOnly = true;
        } else if (arg == "--help" || arg == "-h") {
            answer(Request::Help);
        } else if (arg == "--version" || arg == "-v") {
            answer(Request::Version);
        } else if (const Kind kind = QtKind(arg); kind != Kind::NotQts) {
            result.forQt.push_back(argv[i]);
            if (kind != Kind::WithValue) continue;
            if (i + 1 >= argc) {
                refuse(arg, true);
                continue;
            }
            result.forQt.push_back(argv[++i]);
        } else if (arg.empty() || arg.starts_with("-")) {
            refuse(arg, false);
        } else {
            result.files.emplace_back(arg);
        }
    }
    if (!answered && refused) result.request = Request::Refuse;
    return result;
}

std::string HelpText() {
    return "Usage: tavren-runes [Qt options] [FILE.run | FILE.rut]\n"
           "       tavren-runes --help | --version\n"
           "\n"
           "Starts Tavren Runes Suite: rune readings, runes numerology, runic astrology and\n"
           "runic tarot, with a journal of every reading.\n"
           "\n"
           "  FILE            a saved entry to open: a .run file opens in Runic Astrology,\n"
           "                  a .rut file in Runic Tarot; when the suite already runs, it\n"
           "                  opens there\n"
           "  -h, --help      print this help and exit\n"
           "  -v, --version   print the version and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME or -style NAME, are passed on to Qt.\n"
           "See the manual page tavren-runes(1) for more.\n";
}

std::string VersionText() {
    std::string text = "Tavren Runes Suite ";
    text += buildinfo::Version;
    text += "\nCopyright 2026 The Tavren Runes Suite developers\n"
            "Released under the MIT licence.\n";
    return text;
}

std::string UnknownArgumentText(std::string_view argument) {
    std::string text = "tavren-runes: unknown argument '";
    text += argument;
    text += "'\nTry 'tavren-runes --help' for the options it understands.\n";
    return text;
}

std::string MissingValueText(std::string_view option) {
    std::string text = "tavren-runes: option '";
    text += option;
    text += "' needs a value\nTry 'tavren-runes --help' for the options it understands.\n";
    return text;
}

int Answer(const Arguments& arguments) {
    switch (arguments.request) {
    case Request::Help:
        return writeAll(stdout, HelpText()) ? 0 : 1;
    case Request::Version:
        return writeAll(stdout, VersionText()) ? 0 : 1;
    case Request::Refuse:
        writeAll(stderr,
                 arguments.missingValue ? MissingValueText(arguments.refused) : UnknownArgumentText(arguments.refused));
        return 2;
    case Request::Start:
        break;
    }
    return 0;
}

} // namespace commandline
