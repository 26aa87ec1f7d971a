#pragma once
// Small helpers for driving the record form and reading the ledger back.
#include "DatabaseFixture.h"
#include "support/Guests.h"
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace tallow {
class ComboBox;
class EditBox;
class RecordListView;
} // namespace tallow

namespace tallow::test {

// What a user puts into the record form; an empty combo text leaves that box unpicked.
struct Form {
    QString occasion = "婚礼";
    QString relation = "朋友帮";
    QString likelihood = "必来";
    QString recorder = "李四";
    QString date = "2026年12月1日";
    QString name = "赵六";
    QString amount = "500";
    QString phone = "13800000000";
    QString note = "随礼";
};

// Picks the item with this text by keyboard (Home, then Down), as a user does, so that the
// box raises "activated".
void PickByKeyboard(ComboBox* box, const QString& text);
// Types the text key by key, Chinese characters included.
void TypeText(QWidget* widget, const QString& text);
// Empties the box by keyboard and types the text.
void TypeInto(EditBox* box, const QString& text);
// Picks the three combos, then types the six boxes (the date after the likelihood's stamp).
void FillForm(MainWindow& window, const Form& form);
// The form's nine texts in field order (the amount as its text).
QStringList FormTexts(const MainWindow& window);

// Makes a row current the way a user does.
void ClickRow(RecordListView* view, int row);
void KeyToRow(RecordListView* view, int row);
// Lists only these records (numbered from 1), as a query or filter does.
void NarrowList(TestEnvironment& env, MainWindow& window, std::initializer_list<int> numbers);
QStringList RowCells(const MainWindow& window, int row);

// Closes the program's ledger and reads the file afresh from disk. Call it last in a test.
Records ReadLedgerFile(TestEnvironment& env);

} // namespace tallow::test
