#pragma once

#include <string>
#include <string_view>
#include <vector>

// The suite's own command line: --help, --version and the saved entries to open. It is read
// before the application object exists, so an answer, or the refusal of an argument nobody
// understands, needs no display and leaves the lock of a running copy alone. Qt's own options
// (-platform, -style, -session and the rest) are known here too, but only Qt is given them.
namespace commandline {

enum class Request { Start, Help, Version, Refuse };

struct Arguments {
    // Help or Version when one is asked for anywhere (the first one wins), else Refuse when an
    // argument is not understood, else Start.
    Request request = Request::Start;
    // The argument that was not understood, for Refuse.
    std::string refused;
    // True when the refused argument is one of Qt's options that lacks its value.
    bool missingValue = false;
    // The program (argv[0]) followed by Qt's options and their values, in the order given: all
    // that the application object is to see.
    std::vector<const char*> forQt;
    // Every other word: the saved-entry files to open, in the order given. Everything after
    // "--" is a file, whatever it looks like.
    std::vector<std::string> files;
};

// Sorts the command line (argv[0] being the program). A word that follows one of Qt's options
// that take a value is that value, never a request or a file.
Arguments Read(int argc, const char* const argv[]);

std::string HelpText();
std::string VersionText();
// The message for an argument neither the suite nor Qt understands.
std::string UnknownArgumentText(std::string_view argument);
// The message for one of Qt's options given without the value it needs.
std::string MissingValueText(std::string_view option);

// Answers a request other than Start: the help or version text on standard output (status 0,
// or 1 when it could not be written), or the refusal on standard error (status 2).
int Answer(const Arguments& arguments);

} // namespace commandline
