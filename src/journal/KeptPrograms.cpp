#include "journal/KeptPrograms.h"

#include <atomic>
#include <map>

namespace journal {

namespace {
std::map<JournalProgram, KeptProgram>& registered() {
    static std::map<JournalProgram, KeptProgram> programs;
    return programs;
}
// Set once the journal's thread may read the list. Only the assertion reads it, possibly on
// another thread than the one that set it.
std::atomic<bool> fixed{false};
} // namespace

void RegisterKeptProgram(JournalProgram program, KeptProgram kept) {
    // The journal's thread reads the list unguarded: a program that registered now would change
    // it under that thread's feet.
    Q_ASSERT_X(!fixed.load(), "RegisterKeptProgram", "every program registers before the journal starts");
    registered()[program] = std::move(kept);
}

void FixKeptPrograms() {
    fixed.store(true);
}

const KeptProgram* FindKeptProgram(JournalProgram program) {
    const auto found = registered().find(program);
    return found == registered().end() ? nullptr : &found->second;
}

QStringList EntryDetails(const JournalEntry& entry) {
    const KeptProgram* kept = FindKeptProgram(entry.program);
    if (kept && kept->details) return kept->details(entry);
    return {entry.Summary()};
}

} // namespace journal
