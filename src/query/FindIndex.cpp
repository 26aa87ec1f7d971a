#include "query/AmountItems.h"

namespace tallow {

int FindIntegerIndex(const QList<qint32>& list, qint32 value) {
    const qsizetype i = list.indexOf(value);
    return i < 0 ? -1 : int(i) + 1;
}

int FindTextIndex(const QStringList& list, const QString& text) {
    // A null text and the empty text are equal here, as an absent text is the empty text.
    const qsizetype i = list.indexOf(text);
    return i < 0 ? -1 : int(i) + 1;
}

} // namespace tallow
