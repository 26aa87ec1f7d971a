#include "query/RecordMatcher.h"

#include "ledger/GiftRecord.h"
#include "query/Filters.h"
#include "query/NameSearch.h"

namespace tallow {

RecordMatcher& RecordMatcher::text(int field, const QString& expected) {
    tests_.push_back({Kind::Text, field, expected, 0});
    return *this;
}

RecordMatcher& RecordMatcher::amountText(const QString& expected) {
    // An amount's decimal text equals the expected text exactly when the text is the canonical
    // decimal form of that amount: parse once instead of formatting every record's amount.
    bool ok = false;
    const qint32 value = expected.toInt(&ok);
    if (ok && QString::number(value) == expected)
        tests_.push_back({Kind::AmountValue, gift::Amount, QString(), value});
    else
        tests_.push_back({Kind::NoAmount, gift::Amount, QString(), 0});
    return *this;
}

RecordMatcher& RecordMatcher::amountSense(AmountSense sense) {
    tests_.push_back(
        {sense == AmountSense::Zero ? Kind::Zero : Kind::NotZero, gift::Amount, QString(), 0});
    return *this;
}

RecordMatcher& RecordMatcher::nameOrInitials(const QString& expected) {
    // A key is all single-byte characters, so a text with any other can only equal the name.
    bool singleByte = true;
    for (QChar c : expected)
        singleByte = singleByte && c.unicode() < 0x80;
    tests_.push_back({singleByte ? Kind::NameOrInitials : Kind::Text, gift::Name, expected, 0});
    return *this;
}

bool RecordMatcher::matches(const RecordDatabase& db) const {
    for (const Test& t : tests_) {
        switch (t.kind) {
        case Kind::Text:
            if (db.readText(t.field) != t.text)
                return false;
            break;
        case Kind::AmountValue:
            if (db.readInt(t.field) != t.amount)
                return false;
            break;
        case Kind::NoAmount:
            return false;
        case Kind::NotZero:
        case Kind::Zero:
            if (IsZeroAmount(db.readInt(t.field)) != (t.kind == Kind::Zero))
                return false;
            break;
        case Kind::NameOrInitials: {
            const QString name = db.readText(t.field);
            if (name != t.text && !InitialsKeyEquals(name, t.text))
                return false;
            break;
        }
        }
    }
    return true;
}

} // namespace tallow
