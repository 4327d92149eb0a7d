// Feeds arbitrary bytes to the saved-entry reader, as if they were the start of an opened file.
#include "astrology/SavedEntryFile.h"

#include <cstdint>
#include <cstdlib>

using namespace SavedEntryFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Entry entry = Parse(QByteArrayView(data, qsizetype(size)));
    for (const QString* value : {&entry.name, &entry.day, &entry.month, &entry.year}) {
        // Every value fits a line, and unscrambling never yields a code the file could not hold.
        if (value->size() > MaxLineBytes) std::abort();
        for (const QChar c : *value)
            if (c.unicode() > 255 - ScrambleShift) std::abort();
    }
    // Whatever the reader accepts and the writer agrees to store must come back unchanged.
    if (CannotStoreReason(entry).isEmpty() && Parse(Format(entry)) != entry) std::abort();
    return 0;
}
