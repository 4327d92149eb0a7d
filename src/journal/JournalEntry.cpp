/*
 * Looks up each program's registration for its title and list summary, both empty when nothing was
 * registered.
 */
#include "journal/JournalEntry.h"

#include "journal/KeptPrograms.h"

namespace journal {

QString ProgramTitle(JournalProgram program) {
    const KeptProgram* kept = FindKeptProgram(program);
    return kept ? kept->title : QString();
}

QString JournalEntry::Summary() const {
    const KeptProgram* kept = FindKeptProgram(program);
    return kept && kept->summary ? kept->summary(*this) : QString();
}

} // namespace journal
