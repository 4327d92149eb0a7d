#include "journal/KeptPrograms.h"

#include <map>

namespace journal {

namespace {
std::map<JournalProgram, KeptProgram>& registered() {
    static std::map<JournalProgram, KeptProgram> programs;
    return programs;
}
} // namespace

void RegisterKeptProgram(JournalProgram program, KeptProgram kept) {
    registered()[program] = std::move(kept);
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
