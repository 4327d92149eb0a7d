/*
 * Keeps registries in function-local statics, so they exist on first use whichever start-up code
 * registers first. One registry holds the programs by kind, one the names of other windows, and
 * two the File-menu callbacks for main and program windows. Lookups search the programs linearly
 * and answer with an empty value for a kind never registered.
 */
#include "shell/ProgramWindows.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {
// The entry's place in the vector is its first-registration order, which ClosingOrder follows.
struct Registered {
    ProgramKind kind;
    ProgramWindows windows;
};

std::vector<Registered>& programs() {
    static std::vector<Registered> registered;
    return registered;
}

// The pointer is into the vector, so a later push_back can invalidate it; each caller uses it at
// once.
Registered* find(ProgramKind kind) {
    auto& all = programs();
    const auto found = std::find_if(all.begin(), all.end(), [kind](const Registered& r) { return r.kind == kind; });
    return found == all.end() ? nullptr : &*found;
}

QStringList& otherWindows() {
    static QStringList names;
    return names;
}
} // namespace

void RegisterProgram(ProgramKind kind, ProgramWindows windows) {
    // Replacing keeps the entry's place, so the closing order stays that of first registration.
    if (Registered* known = find(kind))
        known->windows = std::move(windows);
    else
        programs().push_back({kind, std::move(windows)});
}

void RegisterFirstWindow(ProgramKind kind, FirstWindowFactory factory) {
    // With an entry already there, an empty factory clears only firstWindow and keeps the rest.
    // With none, an empty factory adds nothing.
    if (Registered* known = find(kind))
        known->windows.firstWindow = std::move(factory);
    else if (factory) {
        ProgramWindows windows;
        windows.firstWindow = std::move(factory);
        programs().push_back({kind, std::move(windows)});
    }
}

ChildForm* CreateFirstWindow(ProgramKind kind) {
    const Registered* known = find(kind);
    return known && known->windows.firstWindow ? known->windows.firstWindow() : nullptr;
}

bool SitsBesideReadingPanel(ProgramKind kind) {
    const Registered* known = find(kind);
    return known && known->windows.besideReadingPanel;
}

QString RegisteredTitle(ProgramKind kind) {
    const Registered* known = find(kind);
    return known ? known->windows.title : QString();
}

QPixmap RegisteredIcon(ProgramKind kind) {
    const Registered* known = find(kind);
    return known && known->windows.icon ? known->windows.icon() : QPixmap();
}

void RegisterOtherWindow(const QString& name) {
    // A repeated name is ignored, so each name closes once, at its first place.
    if (!otherWindows().contains(name)) otherWindows().append(name);
}

// Tarot registered with [A, B], then Reading with [C], and other window J give A, B, C, J.
QStringList ClosingOrder() {
    QStringList names;
    for (const Registered& program : programs())
        names += program.windows.windowNames;
    names += otherWindows();
    return names;
}

namespace {
std::vector<FileMenuCommands>& fileMenuCommands() {
    static std::vector<FileMenuCommands> registered;
    return registered;
}
} // namespace

void RegisterFileMenuCommands(FileMenuCommands commands) {
    // Empty callbacks are dropped, so menu builders can call each entry unchecked.
    if (commands) fileMenuCommands().push_back(std::move(commands));
}

const std::vector<FileMenuCommands>& RegisteredFileMenuCommands() {
    return fileMenuCommands();
}

QAction* AddWindowCommand(frmMDI& window, QMenu* menu, QAction* before, const QString& text, const QString& name,
                          const QKeySequence& keys, std::function<void()> run) {
    auto* command = new QAction(text, menu);
    command->setObjectName(name);
    menu->insertAction(before, command);
    if (!keys.isEmpty()) {
        command->setShortcut(keys);
        // Added to the window as well, so the shortcut still works while a program window's menus
        // replace the main window's.
        window.addAction(command);
    }
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(command, &QAction::triggered, &window, std::move(run));
    return command;
}

namespace {
std::vector<ProgramFileMenuCommands>& programFileMenuCommands() {
    static std::vector<ProgramFileMenuCommands> registered;
    return registered;
}
} // namespace

void RegisterProgramFileMenuCommands(ProgramFileMenuCommands commands) {
    // Empty callbacks are dropped here too.
    if (commands) programFileMenuCommands().push_back(std::move(commands));
}

const std::vector<ProgramFileMenuCommands>& RegisteredProgramFileMenuCommands() {
    return programFileMenuCommands();
}
