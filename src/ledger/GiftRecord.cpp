/*
 * Holds the ledger's field list, built on first use and shared by reference afterwards.
 */
#include "ledger/GiftRecord.h"

namespace tallow {

const QList<FieldSpec>& GiftRecordFields() {
    // The order must match gift::Field, whose values index this list.
    static const QList<FieldSpec> fields = {
        {"礼由", FieldText, 20}, {"姓名", FieldText, 20},   {"金额", FieldInt32, 20},
        {"关系", FieldText, 20}, {"热度", FieldText, 40},   {"电话", FieldText, 20},
        {"日期", FieldText, 24}, {"记单人", FieldText, 6}, {"备注", FieldText, 24},
        {"皮肤", FieldBytes, 24},
    };
    return fields;
}

const QString& GiftFieldName(gift::Field field) { return GiftRecordFields()[field].name; }

} // namespace tallow
