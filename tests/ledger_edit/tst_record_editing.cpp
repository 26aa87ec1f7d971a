// Adding, modifying and deleting records through the record form and the list.
#include "LedgerFixture.h"

#include "ledger/GiftRecord.h"
#include "ui/MainWindow.h"
#include "ui/RecordListModel.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

// Finds an edit box by its object name. The name of a combo box gives null, since the type does
// not match, and the caller relies on that.
EditBox* BoxByName(MainWindow& w, const QString& name) {
    return w.findChild<EditBox*>(name);
}

} // namespace

// Each test builds its own environment and ledger, works through the window, and reads the file
// last. Comparing whole records also catches a change to a field or a record that should have been
// left alone.
class RecordEditingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestFont(); }

    void addStoresTheForm_data();
    void addStoresTheForm();
    void addWithARequiredBoxEmptyDoesNothing_data();
    void addWithARequiredBoxEmptyDoesNothing();
    void addStoresBlanksAsTheyAre();
    void addAfterANarrowedListShowsEveryRecord();

    void modifyStoresTheFormIntoTheChosenRecord();
    void modifyWithEmptyBoxesStoresEmptyTexts();
    void modifyWithoutAChosenRowDoesNothing_data();
    void modifyWithoutAChosenRowDoesNothing();

    void deleteRemovesTheChosenRecordOnly();
    void deletingTheLastRecordEmptiesTheList();

    void sameNameRowsActOnTheirOwnRecord_data();
    void sameNameRowsActOnTheirOwnRecord();
    void rowOfAGoneRecordDoesNothing_data();
    void rowOfAGoneRecordDoesNothing();
};

void RecordEditingTest::addStoresTheForm_data() {
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("note");
    // Phone and note are the two boxes that may be empty, so adding is tried with both filled and
    // with both empty.
    QTest::newRow("every box") << "13812345678"
                               << "红包";
    QTest::newRow("phone and note empty") << ""
                                          << "";
}

void RecordEditingTest::addStoresTheForm() {
    QFETCH(QString, phone);
    QFETCH(QString, note);
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100)});
    MainWindow& w = *env.loadMainWindow();

    // Most of these texts differ from the form's defaults, so a field that was not taken from the
    // boxes shows up.
    Form form;
    form.occasion = "丧礼";
    form.relation = "同学帮";
    form.likelihood = "或许会来";
    form.recorder = "周八";
    form.name = "孙七";
    form.amount = "-20";
    form.phone = phone;
    form.note = note;
    FillForm(w, form);
    QTest::mouseClick(w.按钮增加, Qt::LeftButton);

    // The new record is the last row; the totals include it.
    QCOMPARE(w.超级列表框记录->rows().count(), 2);
    // The list shows the recorder before the date, while a record holds the date first. The
    // expected record below therefore has the two the other way round.
    QCOMPARE(RowCells(w, 1), (QStringList{"2", "丧礼", "孙七", "-20", "同学帮", "或许会来", phone,
                                          "周八", "2026年12月1日", note}));
    QCOMPARE(w.标签反馈总人数->text(), QString("2"));
    // 100 from the seeded record and -20 from the new one make 80.
    QCOMPARE(w.标签反馈总金额->text(), QString("80"));
    // Name, amount, phone and note are emptied; the other five keep their texts.
    QCOMPARE(FormTexts(w),
             (QStringList{"丧礼", "", "", "同学帮", "或许会来", "", "2026年12月1日", "周八", ""}));
    QVERIFY(env.dialogs.shown.isEmpty());

    const Records expected = {Guest("张三", 100), Record("丧礼", "孙七", -20, "同学帮", "或许会来",
                                                         phone, "2026年12月1日", "周八", note)};
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == expected, qPrintable(Describe(onDisk)));
}

void RecordEditingTest::addWithARequiredBoxEmptyDoesNothing_data() {
    QTest::addColumn<QString>("emptyBox");
    // These are object names, and they also name the test rows. Phone and note are absent because
    // they are not required.
    for (const char* box : {"组合框礼由", "组合框关系", "组合框热度", "编辑框记单人", "编辑框日期",
                            "编辑框姓名", "编辑框金额"})
        QTest::newRow(box) << QString::fromUtf8(box);
}

void RecordEditingTest::addWithARequiredBoxEmptyDoesNothing() {
    QFETCH(QString, emptyBox);
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100)});
    MainWindow& w = *env.loadMainWindow();

    Form form;
    // A combo is not emptied by typing. An empty text makes FillForm skip it, so it stays
    // unpicked.
    if (emptyBox == "组合框礼由")
        form.occasion.clear();
    if (emptyBox == "组合框关系")
        form.relation.clear();
    if (emptyBox == "组合框热度")
        form.likelihood.clear();
    FillForm(w, form);
    // For the three combo names the lookup gives null and nothing is typed. An edit box is filled
    // with the others first and then emptied.
    if (EditBox* box = BoxByName(w, emptyBox))
        TypeInto(box, QString());
    // Taken after the one box was emptied. A refused add must leave the other eight texts in
    // place, unlike a successful one.
    const QStringList before = FormTexts(w);
    QTest::mouseClick(w.按钮增加, Qt::LeftButton);

    QCOMPARE(FormTexts(w), before);
    QCOMPARE(w.超级列表框记录->rows().count(), 1);
    QVERIFY(env.dialogs.shown.isEmpty());
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == Records{Guest("张三", 100)}, qPrintable(Describe(onDisk)));
}

// A box holding only blanks counts as filled, so the add goes through and the blanks are stored
// untrimmed. Only the amount is converted, from " 7 " to 7.
void RecordEditingTest::addStoresBlanksAsTheyAre() {
    TestEnvironment env;
    env.seedLedger({});
    MainWindow& w = *env.loadMainWindow();
    // Each text box gets a different number of blanks where it matters, so swapped name, date and
    // note fields would show.
    Form form;
    form.recorder = " ";
    form.date = "  ";
    form.name = "   ";
    form.amount = " 7 ";
    form.phone = " ";
    form.note = "    ";
    FillForm(w, form);
    QTest::mouseClick(w.按钮增加, Qt::LeftButton);

    const Records expected = {Record("婚礼", "   ", 7, "朋友帮", "必来", " ", "  ", " ", "    ")};
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == expected, qPrintable(Describe(onDisk)));
}

void RecordEditingTest::addAfterANarrowedListShowsEveryRecord() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100), Guest("李四", 200, "生日")});
    MainWindow& w = *env.loadMainWindow();
    NarrowList(env, w, {2}); // as a query that matches the second record
    FillForm(w, Form());
    QTest::mouseClick(w.按钮增加, Qt::LeftButton);
    // The two seeded records and the new one: adding lists the whole ledger again, not just the
    // narrowed part.
    QCOMPARE(w.超级列表框记录->rows().count(), 3);
    QCOMPARE(RowCells(w, 0)[2], QString("张三"));
    QCOMPARE(RowCells(w, 2)[2], QString("赵六"));
    // 100 + 200 + 500, with the last from the form's default amount.
    QCOMPARE(w.标签反馈总金额->text(), QString("800"));
}

void RecordEditingTest::modifyStoresTheFormIntoTheChosenRecord() {
    TestEnvironment env;
    // These bytes have no box in the form, so modifying must carry them over from the stored
    // record.
    const QByteArray skin(".SHE skin bytes", 15);
    env.seedLedger({Guest("张三", 100),
                    Guest("李四", 200, "生日", "母亲帮", "必来", "2026年3月4日", "", skin),
                    Guest("王五", 300)});
    MainWindow& w = *env.loadMainWindow();
    QStringList listAtFilter;
    // Keeps the row as the list shows it when the filter is called, so its place in the order of
    // steps can be checked.
    env.services.postModifyFilter = [&listAtFilter](MainWindow& m) {
        listAtFilter = RowCells(m, 1);
    };

    // Choosing the row loads its record into the form. The fields not typed over below, such as
    // the occasion and the phone, are then stored again as they were.
    ClickRow(w.超级列表框记录, 1);
    // A new name in the name box renames the record.
    TypeInto(w.编辑框姓名, "李四四");
    TypeInto(w.编辑框金额, "250");
    TypeInto(w.编辑框备注, "改过");
    QTest::mouseClick(w.按钮修改, Qt::LeftButton);

    QCOMPARE(FormTexts(w),
             (QStringList{"生日", "", "", "母亲帮", "必来", "", "2026年3月4日", "王五", ""}));
    // The filter runs after the refill.
    QCOMPARE(listAtFilter, (QStringList{"2", "生日", "李四四", "250", "母亲帮", "必来",
                                        "13900000000", "王五", "2026年3月4日", "改过"}));
    // The refill drops the chosen row, so a second click on a button has no record to act on until
    // a row is picked again.
    QCOMPARE(w.超级列表框记录->currentRow(), -1);
    // 100 + 250 + 300, with the new amount in place of 200.
    QCOMPARE(w.标签反馈总金额->text(), QString("650"));
    const Records expected = {
        Guest("张三", 100),
        Guest("李四四", 250, "生日", "母亲帮", "必来", "2026年3月4日", "改过", skin),
        Guest("王五", 300)};
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == expected, qPrintable(Describe(onDisk)));
}

void RecordEditingTest::modifyWithEmptyBoxesStoresEmptyTexts() {
    TestEnvironment env;
    // An occasion without an item leaves the combo boxes unpicked when the row is shown.
    env.seedLedger({Guest("张三", 100, "")});
    MainWindow& w = *env.loadMainWindow();
    ClickRow(w.超级列表框记录, 0);
    // Choosing the row has filled these boxes, so each one is emptied again before modifying.
    for (EditBox* box :
         {w.编辑框记单人, w.编辑框日期, w.编辑框姓名, w.编辑框金额, w.编辑框电话, w.编辑框备注})
        TypeInto(box, QString());
    QTest::mouseClick(w.按钮修改, Qt::LeftButton);
    // Modifying has no required boxes, unlike adding. The empty amount is stored as 0 and the
    // unpicked combos as empty texts.
    const Records expected = {Record("", "", 0, "", "", "", "", "", "")};
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == expected, qPrintable(Describe(onDisk)));
}

void RecordEditingTest::modifyWithoutAChosenRowDoesNothing_data() {
    QTest::addColumn<bool>("afterRefill");
    QTest::addColumn<bool>("modify"); // else delete
    // Modify and delete are each tried before a row was ever chosen, and after a refill took the
    // choice away.
    QTest::newRow("修改, no row chosen yet") << false << true;
    QTest::newRow("修改, after a refill") << true << true;
    QTest::newRow("删除, no row chosen yet") << false << false;
    QTest::newRow("删除, after a refill") << true << false;
}

void RecordEditingTest::modifyWithoutAChosenRowDoesNothing() {
    QFETCH(bool, afterRefill);
    QFETCH(bool, modify);
    TestEnvironment env;
    // A record with an empty name: a search by an empty row text would land on it.
    env.seedLedger({Guest("", 100), Guest("张三", 200)});
    MainWindow& w = *env.loadMainWindow();
    if (afterRefill) {
        // Choosing a row and then adding a record makes the list refill, which should leave no
        // current row behind.
        ClickRow(w.超级列表框记录, 1);
        FillForm(w, Form());
        QTest::mouseClick(w.按钮增加, Qt::LeftButton);
        QCOMPARE(w.超级列表框记录->currentRow(), -1);
    }
    // Read after the optional add, so it holds two records or three. Reading the open ledger here
    // leaves it open for the click.
    const Records before = ReadAll(env.database);
    const QStringList formBefore = FormTexts(w);
    QTest::mouseClick(modify ? w.按钮修改 : w.按钮删除, Qt::LeftButton);
    // With no row chosen the form keeps its texts too; a modify that went through would have
    // emptied four of them.
    QCOMPARE(FormTexts(w), formBefore);
    QCOMPARE(w.超级列表框记录->rows().count(), before.size());
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == before, qPrintable(Describe(onDisk)));
}

void RecordEditingTest::deleteRemovesTheChosenRecordOnly() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100), Guest("李四", 200), Guest("王五", 300)});
    MainWindow& w = *env.loadMainWindow();
    // The form is filled before the row is chosen, and the snapshot comes after both, so it holds
    // whatever the user would see when deleting.
    FillForm(w, Form());
    ClickRow(w.超级列表框记录, 1);
    const QStringList formBefore = FormTexts(w);
    QTest::mouseClick(w.按钮删除, Qt::LeftButton);

    QVERIFY(env.dialogs.shown.isEmpty());
    // Deleting leaves the form alone, while adding and modifying empty the name, amount, phone and
    // note.
    QCOMPARE(FormTexts(w), formBefore);
    QCOMPARE(w.超级列表框记录->rows().count(), 2);
    // The rows are numbered afresh: 王五 was number 3 and moves up to 2.
    QCOMPARE(RowCells(w, 1)[0], QString("2"));
    QCOMPARE(RowCells(w, 1)[2], QString("王五"));
    QCOMPARE(w.标签反馈总人数->text(), QString("2"));
    // 100 + 300 remain once the 200 is gone.
    QCOMPARE(w.标签反馈总金额->text(), QString("400"));
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == (Records{Guest("张三", 100), Guest("王五", 300)}),
             qPrintable(Describe(onDisk)));
}

void RecordEditingTest::deletingTheLastRecordEmptiesTheList() {
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100), Guest("李四", 200)});
    MainWindow& w = *env.loadMainWindow();
    ClickRow(w.超级列表框记录, 0);
    QTest::mouseClick(w.按钮删除, Qt::LeftButton);
    // One record left: the list shows it.
    QCOMPARE(w.超级列表框记录->rows().count(), 1);
    QCOMPARE(w.标签反馈总金额->text(), QString("200"));
    // The row has to be chosen again after the first delete. The keyboard is used this time, so
    // both ways of choosing are covered.
    KeyToRow(w.超级列表框记录, 0);
    QTest::mouseClick(w.按钮删除, Qt::LeftButton);
    // None left: the deleted row does not stay, and both totals read 0.
    QCOMPARE(w.超级列表框记录->rows().count(), 0);
    // The view's own model is asked as well, so that a row still on show would be noticed even if
    // the row count said 0.
    QCOMPARE(w.超级列表框记录->model()->rowCount(), 0);
    QCOMPARE(w.标签反馈总人数->text(), QString("0"));
    QCOMPARE(w.标签反馈总金额->text(), QString("0"));
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk.isEmpty(), qPrintable(Describe(onDisk)));
}

void RecordEditingTest::sameNameRowsActOnTheirOwnRecord_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("modify"); // else delete
    QTest::addColumn<bool>("narrowed");
    // Two rows by two actions make four cases, and the two narrowed ones below bring them to six.
    for (int row : {0, 1})
        for (bool modify : {true, false}) {
            const QString what = QString("%1 on the %2 张伟")
                                     .arg(modify ? "修改" : "删除", row ? "second" : "first");
            QTest::newRow(qPrintable(what)) << row << modify << false;
        }
    QTest::newRow("修改 on the second 张伟, narrowed list") << 1 << true << true;
    QTest::newRow("删除 on the second 张伟, narrowed list") << 1 << false << true;
}

void RecordEditingTest::sameNameRowsActOnTheirOwnRecord() {
    QFETCH(int, row);
    QFETCH(bool, modify);
    QFETCH(bool, narrowed);
    TestEnvironment env;
    // The two 张伟 differ in their other fields and have another record between them. Finding the
    // record by name alone would hit the first one, and row 1 of a narrowed list is not record 2.
    const Records seeded = {Guest("张伟", 100, "婚礼", "父亲帮", "必来", "2026年1月1日"),
                            Guest("王芳", 300),
                            Guest("张伟", 200, "丧礼", "母亲帮", "或许不来", "2026年2月2日")};
    env.seedLedger(seeded);
    MainWindow& w = *env.loadMainWindow();
    // Counted from 0 in the seeded records: the first 张伟 is 0 and the second is 2.
    const int record = row == 0 ? 0 : 2; // the record behind the row
    // In the full list a row stands at the same place as its record, so the second 张伟 is in row 2.
    int listRow = row == 0 ? 0 : 2;
    if (narrowed) {
        // NarrowList counts records from 1, so 1 and 3 are the two 张伟. They take rows 0 and 1, and
        // the second one is clicked in row 1 though its record is at index 2.
        NarrowList(env, w, {1, 3}); // the two 张伟, as a name search lists them
        listRow = row;
    }
    ClickRow(w.超级列表框记录, listRow);
    Records expected = seeded;
    if (modify) {
        TypeInto(w.编辑框金额, "999");
        QTest::mouseClick(w.按钮修改, Qt::LeftButton);
        // Only this amount may differ from the seeded records; the other 张伟 must stay as it was.
        expected[record][gift::Amount] = qint32(999);
    } else {
        QTest::mouseClick(w.按钮删除, Qt::LeftButton);
        // Compared in order, so deleting the wrong 张伟 would not pass even though the name and the
        // count would match.
        expected.removeAt(record);
    }
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == expected, qPrintable(Describe(onDisk)));
}

void RecordEditingTest::rowOfAGoneRecordDoesNothing_data() {
    QTest::addColumn<bool>("modify"); // else delete
    QTest::newRow("修改") << true;
    QTest::newRow("删除") << false;
}

// Covers a row that has outlived its record: the list still shows two rows, but the ledger holds
// only the first record. Neither button may fall back on the record that is left.
void RecordEditingTest::rowOfAGoneRecordDoesNothing() {
    QFETCH(bool, modify);
    TestEnvironment env;
    env.seedLedger({Guest("张三", 100), Guest("李四", 200)});
    MainWindow& w = *env.loadMainWindow();
    ClickRow(w.超级列表框记录, 1);
    // The record goes behind the list's back; its row stays on screen.
    env.database.goTo(2);
    env.database.remove();
    env.database.purge();
    // Holds just 张三 with 100, the state that the click must not change.
    const Records before = ReadAll(env.database);
    TypeInto(w.编辑框金额, "999");
    QTest::mouseClick(modify ? w.按钮修改 : w.按钮删除, Qt::LeftButton);
    // The typed amount is still there, so the click did not go through the emptying that follows a
    // modify.
    QCOMPARE(w.编辑框金额->text(), QString("999"));
    // The list is not refilled either, so the row without a record stays on screen.
    QCOMPARE(w.超级列表框记录->rows().count(), 2);
    const Records onDisk = ReadLedgerFile(env);
    QVERIFY2(onDisk == before, qPrintable(Describe(onDisk)));
}

QTEST_MAIN(RecordEditingTest)
#include "tst_record_editing.moc"
