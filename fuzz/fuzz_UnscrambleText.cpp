// Feeds arbitrary UTF-16 text to the unscrambler and checks it against the scrambler.
#include "astrology/SavedEntryFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(data[2 * i] | data[2 * i + 1] << 8));

    const QString plain = UnscrambleText(text);
    if (plain.size() > text.size()) std::abort();
    // Scrambling brings back every character that both directions keep: codes from the shift
    // up to 255.
    QString kept;
    for (const QChar c : text)
        if (c.unicode() >= ScrambleShift && c.unicode() <= 255) kept.append(c);
    if (ScrambleText(plain) != kept) std::abort();
    return 0;
}
