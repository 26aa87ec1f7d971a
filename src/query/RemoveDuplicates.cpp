/*
 * Removes repeated values from one of two lists through a shared template, keeping the order of
 * first occurrences.
 */
#include "query/AmountItems.h"

#include <QSet>

namespace tallow {

namespace {

template <typename List> int KeepFirstOccurrences(List& list) {
    using Value = typename List::value_type;
    QSet<Value> seen;
    seen.reserve(list.size());
    List kept;
    kept.reserve(list.size());
    for (const Value& v : list) {
        // The set grows only for a new value, so {5, 3, 5} keeps {5, 3} and answers 2.
        const qsizetype before = seen.size();
        seen.insert(v);
        if (seen.size() != before)
            kept.append(v);
    }
    list = std::move(kept);
    return int(list.size());
}

} // namespace

int RemoveDuplicates(QStringList& texts, bool useTexts, QList<qint32>& integers, bool useIntegers) {
    // With both flags set only the texts are handled.
    if (useTexts)
        return KeepFirstOccurrences(texts);
    if (useIntegers)
        return KeepFirstOccurrences(integers);
    return 0;
}

} // namespace tallow
