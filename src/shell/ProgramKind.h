#pragma once

#include <array>
#include <cstddef>

// The suite's programs. Everything the main window holds one of per program (its button
// cmdSelectOption_N, its start-panel link, its picture) is indexed in this order, so the order
// stays as it is.
enum class ProgramKind { RunesReading, RunesNumerology, RunicTarot, RunicAstrology };

// One row per program, in the order of ProgramKind. `stored` is the number the reading journal
// keeps for the program's readings: it is in every journal file and export already written, so it
// never changes, whatever becomes of the order above.
struct ProgramIdentity {
    ProgramKind kind;
    int stored;
};

inline constexpr std::array ProgramList = {
    ProgramIdentity{ProgramKind::RunesReading, 0},
    ProgramIdentity{ProgramKind::RunesNumerology, 1},
    ProgramIdentity{ProgramKind::RunicTarot, 3},
    ProgramIdentity{ProgramKind::RunicAstrology, 2},
};

inline constexpr int ProgramCount = int(ProgramList.size());

// The program's place in the list: the index of its button, its start-panel link and its picture.
constexpr int ProgramIndex(ProgramKind kind) {
    return int(kind);
}

// The number the journal stores for the program's readings.
constexpr int StoredProgramNumber(ProgramKind kind) {
    return ProgramList[std::size_t(ProgramIndex(kind))].stored;
}

namespace program_list_checks {
constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < ProgramList.size(); ++i)
        if (ProgramIndex(ProgramList[i].kind) != int(i)) return false;
    return true;
}
// Every stored number from 0 up to one less than the count, each once: the journal lists its
// programs by counting through the numbers, and an import takes no other number.
constexpr bool StoredNumbersFillTheRange() {
    std::array<bool, ProgramList.size()> seen{};
    for (const ProgramIdentity& program : ProgramList) {
        if (program.stored < 0 || program.stored >= ProgramCount || seen[std::size_t(program.stored)]) return false;
        seen[std::size_t(program.stored)] = true;
    }
    return true;
}
} // namespace program_list_checks

static_assert(program_list_checks::InKindOrder(), "ProgramList has one row per ProgramKind, in the order of the kinds");
static_assert(program_list_checks::StoredNumbersFillTheRange(),
              "each program has its own stored number, from 0 up to one less than the count");
// The listed order, which names the controls (cmdSelectOption_2 is Runic Tarot's button).
static_assert(ProgramIndex(ProgramKind::RunesReading) == 0 && ProgramIndex(ProgramKind::RunesNumerology) == 1 &&
                  ProgramIndex(ProgramKind::RunicTarot) == 2 && ProgramIndex(ProgramKind::RunicAstrology) == 3,
              "ProgramKind keeps its order: Reading, Numerology, Tarot, Astrology");
