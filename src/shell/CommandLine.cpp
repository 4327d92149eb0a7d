#include "shell/CommandLine.h"

#include "shell/BuildInfo.h"

#include <array>
#include <cstdio>

namespace commandline {

namespace {

// Qt's options that take the next word as their value (each may also be written with two dashes).
constexpr std::array<std::string_view, 15> QtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry",   "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "style",           "stylesheet", "display",
    "name"};

bool takesValue(std::string_view arg) {
    if (arg.starts_with("--"))
        arg.remove_prefix(2);
    else if (arg.starts_with("-"))
        arg.remove_prefix(1);
    else
        return false;
    for (std::string_view option : QtOptionsWithValue)
        if (arg == option) return true;
    return false;
}

bool writeAll(std::FILE* stream, const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}

} // namespace

Request Read(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return Request::Help;
        if (arg == "--version" || arg == "-v") return Request::Version;
        if (takesValue(arg)) ++i;
    }
    return Request::Start;
}

std::string HelpText() {
    return "Usage: tavren-runes [Qt options]\n"
           "       tavren-runes --help | --version\n"
           "\n"
           "Starts Tavren Runes Suite: rune readings, runes numerology, runic astrology and\n"
           "runic tarot, with a journal of every reading.\n"
           "\n"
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

int Answer(Request request) {
    switch (request) {
    case Request::Help:
        return writeAll(stdout, HelpText()) ? 0 : 1;
    case Request::Version:
        return writeAll(stdout, VersionText()) ? 0 : 1;
    case Request::Start:
        break;
    }
    return 0;
}

int RefuseLeftovers(int argc, const char* const argv[]) {
    if (argc < 2) return -1;
    writeAll(stderr, UnknownArgumentText(argv[1]));
    return 2;
}

} // namespace commandline
