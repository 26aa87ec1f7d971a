/*
 * Passes only for a visible window whose own title is empty while its native window's title is
 * blank, such as a single space.
 */
#include "support/TitleBar.h"

#include <QTest>
#include <QWindow>

namespace tallow::test {

void CheckTitleBarShowsNothing(QWidget* window) {
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString());
    QVERIFY(window->windowHandle());
    const QString given = window->windowHandle()->title();
    QVERIFY2(!given.isEmpty(), "an empty title shows the program's name");
    QCOMPARE(given.trimmed(), QString());
}

} // namespace tallow::test
