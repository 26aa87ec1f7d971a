#pragma once
// The tests a scan makes on each record, in order; the first that fails ends the record.
#include <QString>
#include <QtGlobal>

#include <vector>

namespace tallow {

class RecordDatabase;

enum class AmountSense { NotZero, Zero };

class RecordMatcher {
public:
    // The field's text equals the given text, byte for byte.
    RecordMatcher& text(int field, const QString& expected);
    // "金额" as decimal text equals the given text.
    RecordMatcher& amountText(const QString& expected);
    // "金额" is zero or not, as IsZeroAmount says.
    RecordMatcher& amountSense(AmountSense sense);
    // "姓名" or its initials key equals the given text.
    RecordMatcher& nameOrInitials(const QString& expected);

    bool matches(const RecordDatabase& db) const;

private:
    enum class Kind { Text, AmountValue, NoAmount, NotZero, Zero, NameOrInitials };
    struct Test {
        Kind kind;
        int field = 0;
        QString text;
        qint32 amount = 0;
    };
    std::vector<Test> tests_;
};

} // namespace tallow
