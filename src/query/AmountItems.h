#pragma once
// The items of 组合框金额: the distinct non-zero amounts of the ledger, and the small list
// routines behind the de-duplication.
#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace tallow {

class MainWindow;

// Replaces the items of 组合框金额 by the distinct non-zero amounts, ascending, as decimal
// texts; runs before its list drops down. The box is left with no current item.
void RebuildAmountItems(MainWindow& window);

// Keeps the first occurrence of each value, in order, in the chosen list and answers its new
// member count: the text list when useTexts, else the integer list when useIntegers, else
// nothing changes and the answer is 0. Hashing keeps it linear.
int RemoveDuplicates(QStringList& texts, bool useTexts, QList<qint32>& integers, bool useIntegers);

// 1-based position of the first member equal to the value, -1 when none is.
int FindIntegerIndex(const QList<qint32>& list, qint32 value);
int FindTextIndex(const QStringList& list, const QString& text);

} // namespace tallow
