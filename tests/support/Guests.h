#pragma once
// Seeded records for the tests, values in field order.
#include "ledger/database/RecordDatabase.h"

namespace tallow::test {

// One seeded record, values in field order (the skin included).
QList<FieldValue> Guest(const QString& name, qint32 amount, const QString& occasion = "婚礼",
                        const QString& relation = "朋友帮", const QString& likelihood = "必来",
                        const QString& date = "2026年1月2日", const QString& note = QString(),
                        const QByteArray& skin = QByteArray());

// Every field spelled out, in field order.
QList<FieldValue> Record(const QString& occasion, const QString& name, qint32 amount,
                         const QString& relation, const QString& likelihood, const QString& phone,
                         const QString& date, const QString& recorder, const QString& note,
                         const QByteArray& skin = QByteArray());

} // namespace tallow::test
