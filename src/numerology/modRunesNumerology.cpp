#include "numerology/modRunesNumerology.h"

#include <QChar>

#include <climits>
#include <string>

namespace modRunesNumerology {

// The Pythagorean letter chart: A J S = 1, B K T = 2, ... I R = 9.
const std::array<int, 26> LetterValueTable = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, // A..I
    1, 2, 3, 4, 5, 6, 7, 8, 9, // J..R
    1, 2, 3, 4, 5, 6, 7, 8,    // S..Z
};

int NameLetterSum(const QString& name) {
    int sum = 0;
    for (const QChar ch : name) {
        // Only the plain Latin letters carry a value. Upper-casing alone is not enough: a few
        // non-ASCII letters (the dotless i, the long s) upper-case to I and S, and accented
        // letters must add nothing, so the character itself has to be an ASCII letter.
        const char16_t c = ch.unicode();
        const bool asciiLetter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!asciiLetter) continue;
        const char16_t upper = ch.toUpper().unicode();
        const int value = LetterValueTable[static_cast<std::size_t>(upper - u'A')];
        // A name would need hundreds of millions of letters to reach this, but the sum must never
        // wrap into a negative number: it stops at the largest int instead.
        if (sum > INT_MAX - value) return INT_MAX;
        sum += value;
    }
    return sum;
}

int ReduceToDestinyNumber(int sum) {
    // The sum is read as decimal digits without a sign. A negative value cannot come from a name,
    // but if one is passed its absolute value is reduced (widened first so INT_MIN is safe).
    const qint64 magnitude = sum < 0 ? -static_cast<qint64>(sum) : static_cast<qint64>(sum);

    // The digits still to be read, stored last-first so that the next digit is at the back and
    // putting a running total in front of them is a push at the back.
    std::string pending = std::to_string(magnitude);
    std::string reversed(pending.rbegin(), pending.rend());
    pending.swap(reversed);

    int total = 0;
    while (!pending.empty()) {
        total += pending.back() - '0';
        pending.pop_back();
        // A running total of two digits is read again digit by digit, except for the master
        // numbers 11 and 22, which are kept. The total is at most 22 + 9 before this point, and
        // each time it is put back the digit sum of what is left shrinks, so the loop ends.
        if (total >= 10 && total != 11 && total != 22) {
            pending.push_back(static_cast<char>('0' + total % 10));
            pending.push_back(static_cast<char>('0' + total / 10));
            total = 0;
        }
    }
    return total;
}

const DestinyRow* FindDestinyRow(int destinyNumber) {
    for (const DestinyRow& row : DestinyTable) {
        if (row.Number == destinyNumber) return &row;
    }
    return nullptr;
}

} // namespace modRunesNumerology
