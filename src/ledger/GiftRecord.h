#pragma once
// The ten fields of a ledger record, in field order.
#include "ledger/database/RecordDatabase.h"

namespace tallow {

namespace gift {
enum Field : int {
    Occasion = 0, // "礼由"
    Name,         // "姓名"
    Amount,       // "金额"
    Relation,     // "关系"
    Likelihood,   // "热度"
    Phone,        // "电话"
    Date,         // "日期"
    Recorder,     // "记单人"
    Note,         // "备注"
    Skin,         // "皮肤"
    FieldCount
};
} // namespace gift

// The field list the ledger file is created with.
const QList<FieldSpec>& GiftRecordFields();
const QString& GiftFieldName(gift::Field field);

// The ledger's alias and file name.
inline const QString kLedgerAlias = QStringLiteral("记录");
inline const QString kLedgerFileName = QStringLiteral("Data.edb");

} // namespace tallow
