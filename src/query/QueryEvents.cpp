/*
 * Connects the query widgets' user signals to their handlers. Each handler gets the window through
 * a captured pointer, and the window is also the connection's context, so the connections end with
 * it.
 */
#include "query/QueryEvents.h"

#include "query/AmountItems.h"
#include "query/ComboQueries.h"
#include "query/Filters.h"
#include "query/NameSearch.h"
#include "query/PostModifyFilter.h"
#include "ui/MainWindow.h"

namespace tallow {

// Call once per window: these lambda connections are not merged, so a second call would make each
// handler run twice.
void BindQueryEvents(MainWindow& window) {
    MainWindow* w = &window;
    // activated, textEdited and clicked come only from the user, never from a handler's reset.
    QObject::connect(w->组合框礼由查询, &QComboBox::activated, w, [w] { RunOccasionQuery(*w); });
    QObject::connect(w->组合框关系查询, &QComboBox::activated, w, [w] { RunRelationQuery(*w); });
    QObject::connect(w->组合框热度查询, &QComboBox::activated, w, [w] { RunLikelihoodQuery(*w); });
    QObject::connect(w->组合框金额, &QComboBox::activated, w, [w] { RunAmountQuery(*w); });
    // The rebuild drops the current item before the list opens, so RunAmountQuery later reads a
    // choice made from the fresh items.
    QObject::connect(w->组合框金额, &ComboBox::aboutToDropDown, w, [w] { RebuildAmountItems(*w); });
    QObject::connect(w->编辑框姓名查询, &QLineEdit::textEdited, w, [w] { RunNameSearch(*w); });
    QObject::connect(w->按钮筛选, &QAbstractButton::clicked, w, [w] { RunFilter(*w); });
    QObject::connect(w->按钮反筛, &QAbstractButton::clicked, w, [w] { RunReverseFilter(*w); });
    QObject::connect(w->选择框筛选, &QAbstractButton::clicked, w,
                     [w] { ChoosePostModifyFilter(*w); });
    QObject::connect(w->选择框反筛, &QAbstractButton::clicked, w,
                     [w] { ChoosePostModifyReverseFilter(*w); });
}

} // namespace tallow
