#pragma once

#include <string>
#include <string_view>

// The suite's own command line: --help and --version. They are answered before the application
// object exists, so they need no display and leave the lock of a running copy alone. Every other
// argument is Qt's (-platform, -style and the like), which takes its own out of argv when the
// application object is made; anything left after that is a mistake.
namespace commandline {

enum class Request { Start, Help, Version };

// What the arguments (argv[0] being the program) ask of the suite. The first request found wins.
// The word after one of Qt's options that take a value is that value, never a request.
Request Read(int argc, const char* const argv[]);

std::string HelpText();
std::string VersionText();
// The message for an argument neither the suite nor Qt understood.
std::string UnknownArgumentText(std::string_view argument);

// Prints the answer to a request on standard output. Returns the exit status: 0, or 1 when the
// text could not be written.
int Answer(Request request);
// After Qt has taken its options: the exit status when arguments remain (after saying so on
// standard error), or -1 when none do and the suite may start.
int RefuseLeftovers(int argc, const char* const argv[]);

} // namespace commandline
