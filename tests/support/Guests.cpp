/*
 * Builds the value lists that tests seed into a ledger, in the order of the record fields. Guest
 * fills in a fixed phone and recorder, while Record takes every value from the caller.
 */
#include "support/Guests.h"

namespace tallow::test {

QList<FieldValue> Guest(const QString& name, qint32 amount, const QString& occasion,
                        const QString& relation, const QString& likelihood, const QString& date,
                        const QString& note, const QByteArray& skin) {
    // The occasion comes before the name here, unlike in the parameter list.
    return {occasion,   name,
            amount,     relation,
            likelihood, QStringLiteral("13900000000"),
            date,       QStringLiteral("王五"),
            note,       skin};
}

QList<FieldValue> Record(const QString& occasion, const QString& name, qint32 amount,
                         const QString& relation, const QString& likelihood, const QString& phone,
                         const QString& date, const QString& recorder, const QString& note,
                         const QByteArray& skin) {
    return {occasion, name, amount, relation, likelihood, phone, date, recorder, note, skin};
}

} // namespace tallow::test
