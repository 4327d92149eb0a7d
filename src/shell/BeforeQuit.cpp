/*
 * Quit checks are kept in a static list in registration order. ReadyToQuit runs them in turn and
 * stops at the first false.
 */
#include "shell/BeforeQuit.h"

#include <vector>

namespace {
std::vector<BeforeQuitCheck>& Checks() {
    static std::vector<BeforeQuitCheck> checks;
    return checks;
}
} // namespace

void RegisterBeforeQuit(BeforeQuitCheck check) {
    Checks().push_back(std::move(check));
}

bool ReadyToQuit(QWidget* window) {
    for (const BeforeQuitCheck& check : Checks()) {
        if (!check(window)) return false;
    }
    return true;
}
