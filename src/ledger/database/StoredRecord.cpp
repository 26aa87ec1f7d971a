/*
 * Decides by type code what a blank value is, which values a field accepts and whether a field
 * list is usable.
 */
#include "ledger/database/StoredRecord.h"

#include <QSet>

namespace tallow {

FieldValue BlankValue(int typeCode) {
    switch (typeCode) {
    case FieldInt32:
        return qint32(0);
    case FieldBytes:
        return QByteArray();
    // An unknown code also yields an empty text here, whereas ValueFits refuses it.
    default:
        return QString();
    }
}

bool ValueFits(const FieldValue& value, int typeCode) {
    switch (typeCode) {
    case FieldInt32:
        return std::holds_alternative<qint32>(value);
    case FieldBytes:
        return std::holds_alternative<QByteArray>(value);
    case FieldText:
        return std::holds_alternative<QString>(value);
    default:
        return false;
    }
}

bool FieldListValid(const QList<FieldSpec>& fields) {
    if (fields.isEmpty() || fields.size() > kMaxFieldCount)
        return false;
    QSet<QString> names;
    for (const FieldSpec& f : fields) {
        // Names compare case-sensitively: "Date" and "date" may stand together, but a second
        // "Date" fails the list.
        if (f.name.isEmpty() || names.contains(f.name) || f.maxLength < 0)
            return false;
        if (f.typeCode != FieldInt32 && f.typeCode != FieldText && f.typeCode != FieldBytes)
            return false;
        names.insert(f.name);
    }
    return true;
}

} // namespace tallow
