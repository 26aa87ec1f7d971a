// The amount box's text as the ledger stores it.
#include "ledger/AmountText.h"

#include <QTest>

using tallow::TextToInt32;

class AmountTextTest : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
};

// The number at the front of the text counts, blanks before it are skipped, and a text without one
// gives 0.
void AmountTextTest::conversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("amount");
    QTest::newRow("plain") << "500" << 500;
    QTest::newRow("negative") << "-20" << -20;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters only") << "abc" << 0;
    QTest::newRow("digits then letters") << "12abc" << 12;
    QTest::newRow("fraction dropped") << "1.5" << 1;
    QTest::newRow("blanks around") << " 7 " << 7;
    QTest::newRow("tab before") << "\t8" << 8;
    QTest::newRow("plus sign") << "+3" << 3;
    QTest::newRow("sign alone") << "-" << 0;
    // The digits must follow the sign directly, so this is 0 and not -5.
    QTest::newRow("blank after sign") << "- 5" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, even with a minus before
    // it.
    QTest::newRow("smallest") << "-2147483648" << qint32(-2147483647 - 1);
    // A value out of range stops at the nearest limit instead of wrapping round to a negative
    // number.
    QTest::newRow("one past the largest") << "2147483648" << 2147483647;
    QTest::newRow("far too large") << "99999999999" << 2147483647;
    QTest::newRow("far too small") << "-99999999999" << qint32(-2147483647 - 1);
    // Sixty nines overflow 64 bits as well, so reading into a wider integer first would not be
    // enough.
    QTest::newRow("very many digits") << QString(60, u'9') << 2147483647;
    // Only the ASCII digits count, although QChar regards these as digits too.
    QTest::newRow("full-width digits") << "５００" << 0;
}

void AmountTextTest::conversion() {
    QFETCH(QString, text);
    QFETCH(qint32, amount);
    QCOMPARE(TextToInt32(text), amount);
}

QTEST_MAIN(AmountTextTest)
#include "tst_amount_text.moc"
