#pragma once
// Helpers for the skin tests: where the engine library lies, what the program looks like,
// and building skin files by hand.
#include "support/TestEnvironment.h"

#include "skins/engine/SkinDesign.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPalette>
#include <QPoint>
#include <QString>

#include <memory>

namespace tallow::test {

inline const QString kSkinCode = QStringLiteral("24681357");

// The built libraries, known at build time.
QString BuiltEngine();          // our skin engine
QString BuiltNoAttachLibrary(); // a library without SkinH_AttachRes
QString BuiltRecordingEngine(); // keeps what it is given, answers as told

enum class Place { RunDirectory, SystemDirectory, DataFolder };
// Copies a file there under the name "SkinH_EL.dll"; answers the new path.
QString PutEngine(const TestEnvironment& env, const QString& file, Place place);
QString EnginePath(const TestEnvironment& env, Place place);

// A program run as a skin test begins it: no skin in effect, the test's access code, and our
// engine in the run directory.
std::unique_ptr<TestEnvironment> SkinTestEnvironment();
// Ends it: the program goes, the engine is let go and the look is back to no skin.
void EndSkinTest(std::unique_ptr<TestEnvironment>& env);

// What a start does for the skins: locate the library, then load the main window.
MainWindow* StartWithSkins(TestEnvironment& env);

// The look of the program as a whole: the application palette and style sheet.
struct Look {
    QString styleSheet;
    QPalette palette;
    bool operator==(const Look& other) const;
};
Look CurrentLook();
// The look that attaching this skin file gives.
Look LookOf(const QByteArray& skinFile);
// Back to no skin at all, as at the start of the program.
void ClearLook();

skinfile::Design DesignOf(const QByteArray& skinFile);

// Builds a skin file of our format from entries (the checksum and lengths computed).
QByteArray EncodeSkin(const QList<QPair<QByteArray, QByteArray>>& entries);
// The entries of a skin file, in order.
QList<QPair<QByteArray, QByteArray>> EntriesOf(const QByteArray& skinFile);

// The recording engine's calls, once it has been loaded from this path.
struct EngineCall {
    QByteArray bytes;
    bool nullBytes = false;
    int count = 0;
    bool nullText = false;
    int numbers[3] = {0, 0, 0};
};
QList<EngineCall> RecordedCalls(const QString& enginePath);
void SetRecordingAnswer(const QString& enginePath, int answer);

// The user's way through the lock: press "确定", type the code, press Enter.
void UnlockWithCode(MainWindow& window, const QString& code);
// Makes a row of the skin list current by clicking it, as a user does.
void ClickSkinRow(MainWindow& window, int row);
// Scrolls the skin list so that its first shown row is this one (as far as the list goes).
void ScrollSkinListTo(MainWindow& window, int row);
// The centre of a row of the skin list in its viewport; the row must be in view.
QPoint SkinRowCentre(MainWindow& window, int row);
// Presses a button on the first row, drags through the others and releases on the last,
// without scrolling: every row must be in view.
void DragOverSkinRows(MainWindow& window, const QList<int>& rows,
                      Qt::MouseButton button = Qt::LeftButton);

} // namespace tallow::test
