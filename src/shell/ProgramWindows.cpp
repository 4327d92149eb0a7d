#include "shell/ProgramWindows.h"

#include <map>

namespace {
std::map<ProgramKind, FirstWindowFactory>& factories() {
    static std::map<ProgramKind, FirstWindowFactory> registered;
    return registered;
}
} // namespace

void RegisterFirstWindow(ProgramKind kind, FirstWindowFactory factory) {
    if (factory)
        factories()[kind] = std::move(factory);
    else
        factories().erase(kind);
}

ChildForm* CreateFirstWindow(ProgramKind kind) {
    const auto found = factories().find(kind);
    return found == factories().end() ? nullptr : found->second();
}

namespace {
std::vector<FileMenuCommands>& fileMenuCommands() {
    static std::vector<FileMenuCommands> registered;
    return registered;
}
} // namespace

void RegisterFileMenuCommands(FileMenuCommands commands) {
    if (commands) fileMenuCommands().push_back(std::move(commands));
}

const std::vector<FileMenuCommands>& RegisteredFileMenuCommands() {
    return fileMenuCommands();
}

namespace {
std::vector<ProgramFileMenuCommands>& programFileMenuCommands() {
    static std::vector<ProgramFileMenuCommands> registered;
    return registered;
}
} // namespace

void RegisterProgramFileMenuCommands(ProgramFileMenuCommands commands) {
    if (commands) programFileMenuCommands().push_back(std::move(commands));
}

const std::vector<ProgramFileMenuCommands>& RegisteredProgramFileMenuCommands() {
    return programFileMenuCommands();
}
