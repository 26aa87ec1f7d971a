#include "ledger/AmountText.h"

#include <limits>

namespace tallow {

namespace {
bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}
} // namespace

qint32 TextToInt32(const QString& text) {
    constexpr qint64 kMax = std::numeric_limits<qint32>::max();
    constexpr qint64 kMin = std::numeric_limits<qint32>::min();
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Only ASCII digits count; a full-width digit ends the number like any other character.
    qint64 magnitude = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (magnitude <= kMax + 1) // stop growing once past every bound
            magnitude = magnitude * 10 + (text[i].unicode() - u'0');
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > kMax)
        return qint32(kMax);
    if (value < kMin)
        return qint32(kMin);
    return qint32(value);
}

} // namespace tallow
