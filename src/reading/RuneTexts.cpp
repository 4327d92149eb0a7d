#include "reading/modRunesReading.h"

// Provisional texts; the finished prose replaces them.
namespace modRunesReading {

#define TAVREN_25(x) x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x
const std::array<QStringView, RuneCount> RuneMeanings = {TAVREN_25(u"Meaning.")};
const std::array<QStringView, RuneCount> ReversedMeanings = {TAVREN_25(u"Reversed.")};
const std::array<QStringView, RuneCount> MerkstaveMeanings = {TAVREN_25(u"Merkstave.")};
#undef TAVREN_25
const std::array<QStringView, SpreadCount> SpreadDescriptions = {u"Cross.", u"Diamond.", u"Fork.", u"Norn.",
                                                                 u"Single."};

} // namespace modRunesReading
