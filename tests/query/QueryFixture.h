#pragma once
// The ledger the query tests share, and the user's ways of setting the query row.
#include "support/TestEnvironment.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tallow {
class ComboBox;
class MainWindow;
} // namespace tallow

namespace tallow::test {

// Eleven records, each differing from the first in one field where it matters:
//  1 婚礼 张三 100 朋友帮 必来      7 "婚礼 " 周九 100 朋友帮 必来 (a trailing blank)
//  2 婚礼 李四   0 朋友帮 必来      8 丧礼 吴十   0 父亲帮 或许会来
//  3 丧礼 王五 100 朋友帮 必来      9 生日 郑一 -20 同学帮 一呼必应
//  4 婚礼 赵六 100 父亲帮 必来     10 婚礼 张三  50 朋友帮 必来 (the same name again)
//  5 婚礼 钱七 100 朋友帮 或许会来 11 婚礼 冯二 100 "朋友帮 " 必来 (a trailing blank)
//  6 婚礼 孙八 200 朋友帮 必来
QList<QList<FieldValue>> QueryLedger();

QList<FieldValue> Guest(const QString& occasion, const QString& name, qint32 amount,
                        const QString& relation, const QString& likelihood);

// The query box named "礼由", "关系", "热度" or "金额".
ComboBox* QueryBox(MainWindow& window, const QString& which);
// Opens the list by keyboard (as F4 does), moves to the item with this text and presses Enter:
// the box raises "activated" for it, also when it is already the current item.
void Pick(ComboBox* box, const QString& text);
// Runs "礼由:婚礼"-like steps in order.
void PickAll(MainWindow& window, const QStringList& steps);
// Selects the edit box's text and types over it key by key ("" only deletes).
void TypeOver(QWidget* box, const QString& text);

// "序号 姓名 金额" of every row.
QStringList ListedRows(const MainWindow& window);
// The rows the given records (numbered from 1 in `records`) make, numbered as listed.
QStringList RowsOf(const QList<QList<FieldValue>>& records, const QList<int>& numbers);
// What the screen shows: rows, "总人数/总金额", the four query box texts, the view name.
struct Screen {
    QStringList rows;
    QString totals;
    QStringList boxes;
    QString view;
};
Screen Look(const MainWindow& window);
// Totals of the given records as "count/sum".
QString TotalsOf(const QList<QList<FieldValue>>& records, const QList<int>& numbers);
// "1 2 4" as record numbers.
QList<int> Numbers(const QString& list);

// One row of a table: what the screen should show after an action. "=" keeps what it showed
// before the action; `list` holds record numbers of `ledger`; totals "rows" are the count and
// sum of the listed records; `boxes` empty means the four query boxes as before.
struct Expected {
    QString list;
    QString totals;
    QStringList boxes;
    QString view;
};
void CheckAfter(MainWindow& window, const QList<QList<FieldValue>>& ledger,
                const std::function<void()>& action, const Expected& expected);

} // namespace tallow::test
