// Finding the skin engine library at start, binding it for each call, the copy into the
// system directory, and the fallback when no engine applies a skin.
#include "SkinFixture.h"

#include "skins/SkinCatalogue.h"
#include "skins/SkinEngine.h"
#include "skins/SkinEngineCopy.h"
#include "skins/SkinFiles.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <dlfcn.h>
#include <memory>

using namespace tallow;
using namespace tallow::test;

namespace {
const QString kAllRecords = QStringLiteral("全部记录");

// A file that cannot be opened reads as empty, just like an empty one, so absence is checked with
// QFileInfo::exists instead.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed QVERIFY returns from this helper alone; the calling test goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// init runs before each test function and data row and puts no engine in place, so a test lays out
// the libraries it wants before starting the module, which searches for one then.
class SkinBindingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() {
        ClearLook();
        env = std::make_unique<TestEnvironment>();
    }
    void cleanup() { EndSkinTest(env); }

    void systemDirectoryEndsWithOneSlash_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("unset: the platform's folder") << ""
                                                      << "/usr/local/lib/";
        QTest::newRow("without slash") << "/opt/lib"
                                       << "/opt/lib/";
        QTest::newRow("with slash") << "/opt/lib/"
                                    << "/opt/lib/";
    }
    void systemDirectoryEndsWithOneSlash() {
        QFETCH(QString, given);
        QFETCH(QString, resolved);
        env->services.systemDirectory = given;
        QCOMPARE(ResolveSystemDirectory(env->services), resolved);
    }

    void libraryAbsent() {
        MainWindow* w = StartWithSkins(*env);
        QVERIFY(w);
        QCOMPARE(SkinEngineLocation(), QString());
        // No skin, the fallback's view name, and nothing shown.
        QCOMPARE(w->标签反馈->text(), kAllRecords);
        QCOMPARE(CurrentLook(), Look{});
        QVERIFY(env->dialogs.shown.isEmpty());
        QVERIFY(!ApplySkin(DefaultSkin()));
    }

    void onlyInTheRunDirectory() {
        const QString path = PutEngine(*env, BuiltEngine(), Place::RunDirectory);
        MainWindow* w = StartWithSkins(*env);
        QCOMPARE(SkinEngineLocation(), path);
        // A new ledger stores no skin: DefaultSkin is applied, with the view name.
        QCOMPARE(CurrentLook(), LookOf(DefaultSkin()));
        QCOMPARE(w->标签反馈->text(), kAllRecords);
        // Applying another skin later replaces the whole look, palette and style sheet, with
        // nothing left of DefaultSkin.
        QVERIFY(ApplySkin(BuiltInSkinFile(5)));
        QCOMPARE(CurrentLook(), LookOf(BuiltInSkinFile(5)));
    }

    void theSystemDirectoryCopyWins() {
        // The run directory's file cannot attach; the system directory's one can.
        PutEngine(*env, BuiltNoAttachLibrary(), Place::RunDirectory);
        const QString system = PutEngine(*env, BuiltEngine(), Place::SystemDirectory);
        StartWithSkins(*env);
        QCOMPARE(SkinEngineLocation(), system);
        QCOMPARE(CurrentLook(), LookOf(DefaultSkin()));
    }

    void theSystemDirectoryCopyWinsEvenWhenItFails() {
        PutEngine(*env, BuiltEngine(), Place::RunDirectory);
        const QString system = PutEngine(*env, BuiltNoAttachLibrary(), Place::SystemDirectory);
        MainWindow* w = StartWithSkins(*env);
        // The choice is made by the file being there, not by whether it works: the usable engine
        // in the run directory is not tried, so no skin is in effect.
        QCOMPARE(SkinEngineLocation(), system);
        QCOMPARE(CurrentLook(), Look{});
        QCOMPARE(w->标签反馈->text(), kAllRecords);
    }

    void unusableLibrary_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("a text file") << 0;
        QTest::newRow("an empty file") << 1;
        QTest::newRow("a library without the function") << 2;
    }
    void unusableLibrary() {
        QFETCH(int, kind);
        const QString path = EnginePath(*env, Place::RunDirectory);
        if (kind == 2)
            PutEngine(*env, BuiltNoAttachLibrary(), Place::RunDirectory);
        else
            WriteFile(path, kind == 0 ? QByteArray("not a library\n") : QByteArray());
        MainWindow* w = StartWithSkins(*env);
        // Locating accepts a file by its name, even an empty one; whether it can be used shows
        // only when the routine is bound.
        QCOMPARE(SkinEngineLocation(), path);
        SkinRoutineBinding binding;
        QVERIFY(!BindSkinRoutine("SkinH_AttachRes", binding));
        QVERIFY(!binding.routine());
        QCOMPARE(w->标签反馈->text(), kAllRecords);
        QCOMPARE(CurrentLook(), Look{});
    }

    void anExistingCandidateWins() {
        // This copy serves twice: it must lose to the candidate, and then be found when the
        // candidate is missing.
        PutEngine(*env, BuiltEngine(), Place::SystemDirectory);
        const QString candidate = env->runDirectory() + "/elsewhere/engine.so";
        QDir().mkpath(env->runDirectory() + "/elsewhere");
        QVERIFY(QFile::copy(BuiltEngine(), candidate));
        // The blanks around the candidate are dropped, and the bare path is what gets stored. Its
        // file name need not be SkinH_EL.dll.
        LocateSkinEngine("  " + candidate + " ", env->services);
        QCOMPARE(SkinEngineLocation(), candidate);
        // A candidate that names nothing gives way to the found library.
        LocateSkinEngine(env->runDirectory() + "/nothing.so", env->services);
        // The candidate accepted before is not kept, although its file still exists.
        QCOMPARE(SkinEngineLocation(), EnginePath(*env, Place::SystemDirectory));
    }

    void droppingTheBindingKeepsTheLibraryAndTheSkin() {
        const QString path = PutEngine(*env, BuiltEngine(), Place::RunDirectory);
        InitSkinEngineModule(env->services);
        {
            // The inner scope ends this binding before a skin is applied, so ApplySkin has to bind
            // for itself.
            SkinRoutineBinding binding;
            QVERIFY(BindSkinRoutine("SkinH_AttachRes", binding));
            QVERIFY(binding.routine());
        }
        QVERIFY(ApplySkin(BuiltInSkinFile(3)));
        // RTLD_NOLOAD finds the library only if it is still in memory, so looking for it does not
        // load it again. The dlclose below gives back the reference taken here.
        void* stillLoaded = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
        QVERIFY(stillLoaded);
        dlclose(stillLoaded);
        // A widget made after the skin was applied must get its colours too; handling the events
        // lets showing it finish before the colour is read.
        QWidget later;
        later.show();
        QCoreApplication::processEvents();
        QCOMPARE(CurrentLook(), LookOf(BuiltInSkinFile(3)));
        QCOMPARE(later.palette().color(QPalette::Window),
                 LookOf(BuiltInSkinFile(3)).palette.color(QPalette::Window));
    }

    void theCallGetsTheBytesTheirCountANullTextAndZeros() {
        const QString path = PutEngine(*env, BuiltRecordingEngine(), Place::RunDirectory);
        // Told before the module starts, and on the same path, so that the program and the test
        // share one loaded library. Zero counts as success, 5 as a refusal.
        SetRecordingAnswer(path, 0);
        InitSkinEngineModule(env->services);
        QVERIFY(ApplySkin(BuiltInSkinFile(7)));
        // An empty QByteArray still has a non-null constData(), so the null pointer recorded for
        // this call has to be passed on purpose.
        QVERIFY(ApplySkin(QByteArray()));
        SetRecordingAnswer(path, 5);
        QVERIFY(!ApplySkin(BuiltInSkinFile(8)));
        const QList<EngineCall> calls = RecordedCalls(path);
        // Three calls for three skins: the refused one is not tried again.
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[0].bytes, BuiltInSkinFile(7));
        QCOMPARE(calls[0].count, BuiltInSkinFile(7).size());
        QVERIFY(calls[1].nullBytes);
        QCOMPARE(calls[1].count, 0);
        QCOMPARE(calls[2].bytes, BuiltInSkinFile(8));
        for (const EngineCall& c : calls) {
            QVERIFY(c.nullText);
            QCOMPARE(c.numbers[0], 0);
            QCOMPARE(c.numbers[1], 0);
            QCOMPARE(c.numbers[2], 0);
        }
    }

    void anEmptyLedgerFallsBackToDefaultSkin() {
        const QString path = PutEngine(*env, BuiltRecordingEngine(), Place::RunDirectory);
        // With 1 for an answer the engine refuses both skins, so the fallback runs to its end: the
        // stored skin, then DefaultSkin, and no third call.
        SetRecordingAnswer(path, 1);
        MainWindow* w = StartWithSkins(*env);
        // The empty stored skin first, then DefaultSkin, whose refusal passes quietly.
        const QList<EngineCall> calls = RecordedCalls(path);
        QCOMPARE(calls.size(), 2);
        QVERIFY(calls[0].nullBytes);
        QCOMPARE(calls[0].count, 0);
        QCOMPARE(calls[1].bytes, DefaultSkin());
        QCOMPARE(w->标签反馈->text(), kAllRecords);
        QVERIFY(env->dialogs.shown.isEmpty());
    }

    void releaseForgetsThePath() {
        PutEngine(*env, BuiltEngine(), Place::RunDirectory);
        InitSkinEngineModule(env->services);
        QVERIFY(!SkinEngineLocation().isEmpty());
        ReleaseSkinEngineModule();
        QCOMPARE(SkinEngineLocation(), QString());
        // This fails although the file still lies in the run directory: applying a skin does not
        // search for the library again.
        QVERIFY(!ApplySkin(DefaultSkin()));
    }

    void theDataFolderCopyIsFoundFromTheNextStartOn() {
        // The folder must exist beforehand, since the copy does not create it;
        // copyFailuresPassSilently relies on the same rule.
        QDir().mkpath(env->services.systemDirectory);
        PutEngine(*env, BuiltEngine(), Place::DataFolder);
        MainWindow* first = StartWithSkins(*env);
        QCOMPARE(first->标签反馈->text(), kAllRecords);
        // The Data folder is not searched, and its copy reaches the system directory too late for
        // this start, so the first run has no skin.
        QCOMPARE(CurrentLook(), Look{});
        const QString copy = EnginePath(*env, Place::SystemDirectory);
        QCOMPARE(ReadFile(copy), ReadFile(BuiltEngine()));
        QVERIFY(QFileInfo(copy).isReadable());
        // The next start: the library is found in the system directory.
        delete first;
        // With the window gone, closing the database and releasing the module complete the end of
        // the first run; the release also forgets what the first search found.
        env->database.close();
        ReleaseSkinEngineModule();
        MainWindow* next = StartWithSkins(*env);
        QVERIFY(next);
        QCOMPARE(SkinEngineLocation(), copy);
        QCOMPARE(CurrentLook(), LookOf(DefaultSkin()));
    }

    void anExistingSystemCopyIsNeverReplaced() {
        // The library without the function differs in content from the engine, so a replaced file
        // would show in the comparison.
        PutEngine(*env, BuiltNoAttachLibrary(), Place::SystemDirectory);
        PutEngine(*env, BuiltEngine(), Place::DataFolder);
        StartWithSkins(*env);
        QCOMPARE(ReadFile(EnginePath(*env, Place::SystemDirectory)),
                 ReadFile(BuiltNoAttachLibrary()));
    }

    void copyFailuresPassSilently() {
        // No system directory to copy into, and no source at all: nothing happens.
        PutEngine(*env, BuiltEngine(), Place::DataFolder);
        MainWindow* w = StartWithSkins(*env);
        QVERIFY(w);
        QVERIFY(!QFileInfo::exists(EnginePath(*env, Place::SystemDirectory)));
        // The second case swaps the conditions: now the folder exists and the source is gone.
        QFile::remove(EnginePath(*env, Place::DataFolder));
        QDir().mkpath(env->services.systemDirectory);
        EnsureSkinEngineCopy(env->services);
        QVERIFY(QDir(env->services.systemDirectory).isEmpty());
    }

    void copyOneFileNeverOverwritesWhenAsked() {
        const QString source = env->runDirectory() + "/a";
        const QString destination = env->runDirectory() + "/b";
        WriteFile(source, "new");
        WriteFile(destination, "old");
        // The third argument makes the copy give way to an existing destination: with true "old"
        // stays, with false it becomes "new".
        CopyOneFile(source, destination, true);
        QCOMPARE(ReadFile(destination), QByteArray("old"));
        CopyOneFile(source, destination, false);
        QCOMPARE(ReadFile(destination), QByteArray("new"));
        // Readable by every user, like any installed library.
        QVERIFY(QFileInfo(destination).permissions() & QFileDevice::ReadOther);
        // A missing source must not leave an empty destination behind.
        CopyOneFile(env->runDirectory() + "/missing", env->runDirectory() + "/c", true);
        QVERIFY(!QFileInfo::exists(env->runDirectory() + "/c"));
        // No half-written or temporary file is left behind, hidden ones included.
        QCOMPARE(QDir(env->runDirectory())
                     .entryList(QDir::Files | QDir::Hidden)
                     .filter(QRegularExpression("^\\.?b\\.")),
                 QStringList());
    }
};

QTEST_MAIN(SkinBindingTest)
#include "tst_skin_binding.moc"
