#include "SkinFixture.h"

#include "skins/SkinEngine.h"
#include "skins/engine/SkinStyle.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <dlfcn.h>

namespace tallow::test {

QString BuiltEngine() {
    return QStringLiteral(TALLOW_SKIN_ENGINE);
}
QString BuiltNoAttachLibrary() {
    return QStringLiteral(TALLOW_NO_ATTACH_LIBRARY);
}
QString BuiltRecordingEngine() {
    return QStringLiteral(TALLOW_RECORDING_ENGINE);
}

QString EnginePath(const TestEnvironment& env, Place place) {
    switch (place) {
    case Place::RunDirectory:
        return env.runDirectory() + "/SkinH_EL.dll";
    case Place::SystemDirectory:
        // systemDirectory is joined without a slash and so must already end with one, unlike the
        // run directory.
        return env.services.systemDirectory + "SkinH_EL.dll";
    case Place::DataFolder:
        return env.runDirectory() + "/Data/SkinH_EL.dll";
    }
    return {};
}

QString PutEngine(const TestEnvironment& env, const QString& file, Place place) {
    const QString path = EnginePath(env, place);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QFile::copy refuses to overwrite, so an earlier library at this path has to go first.
    QFile::remove(path);
    if (!QFile::copy(file, path))
        qFatal("cannot copy the library into the test folder");
    return path;
}

MainWindow* StartWithSkins(TestEnvironment& env) {
    // The library has to be located before the window loads, because loading already applies a
    // skin, the stored one or the default.
    InitSkinEngineModule(env.services);
    return env.loadMainWindow();
}

bool Look::operator==(const Look& other) const {
    return styleSheet == other.styleSheet && palette == other.palette;
}

Look CurrentLook() {
    return {qApp->styleSheet(), QApplication::palette()};
}

Look LookOf(const QByteArray& skinFile) {
    // The expected look comes from the engine's own builders, so comparing with it shows which
    // skin is in effect, not whether its colours are well chosen.
    const skinfile::Design d = DesignOf(skinFile);
    return {skinengine::BuildStyleSheet(d), skinengine::BuildPalette(d)};
}

void ClearLook() {
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QPalette());
}

skinfile::Design DesignOf(const QByteArray& skinFile) {
    skinfile::Design d;
    if (!skinfile::ReadSkin(reinterpret_cast<const unsigned char*>(skinFile.constData()),
                            std::size_t(skinFile.size()), d))
        qFatal("not a skin file");
    return d;
}

QByteArray EncodeSkin(const QList<QPair<QByteArray, QByteArray>>& entries) {
    skinfile::SkinFile file;
    for (const auto& [key, value] : entries)
        file.entries.push_back({key.toStdString(), value.toStdString()});
    const std::vector<unsigned char> bytes = skinfile::Encode(file);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QList<QPair<QByteArray, QByteArray>> EntriesOf(const QByteArray& skinFile) {
    skinfile::SkinFile file;
    if (skinfile::Parse(reinterpret_cast<const unsigned char*>(skinFile.constData()),
                        std::size_t(skinFile.size()), file) != skinfile::ParseError::None)
        qFatal("not a skin file");
    QList<QPair<QByteArray, QByteArray>> entries;
    for (const auto& e : file.entries)
        entries.append({QByteArray::fromStdString(e.key), QByteArray::fromStdString(e.value)});
    return entries;
}

namespace {
// Each success adds a reference that the caller gives back with dlclose. A plain dlopen would load
// a fresh library with no calls in it and hide that the program had not loaded it.
void* Recording(const QString& path) {
    // Already loaded by the program; this only finds it.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        qFatal("the recording engine was not loaded");
    return handle;
}
} // namespace

QList<EngineCall> RecordedCalls(const QString& enginePath) {
    void* handle = Recording(enginePath);
    auto count = reinterpret_cast<int (*)()>(dlsym(handle, "RecordingEngineCallCount"));
    auto call = reinterpret_cast<bool (*)(int, const unsigned char**, int*, int*, int*, int*)>(
        dlsym(handle, "RecordingEngineCall"));
    QList<EngineCall> calls;
    for (int i = 0; i < count(); ++i) {
        const unsigned char* bytes = nullptr;
        int size = 0, flags = 0;
        EngineCall c;
        call(i, &bytes, &size, &c.count, &flags, c.numbers);
        // Copied at once: the pointer leads into the library's own storage, and the result must
        // outlive the handle closed below.
        c.bytes = QByteArray(reinterpret_cast<const char*>(bytes), size);
        c.nullBytes = flags & 1;
        c.nullText = flags & 2;
        calls << c;
    }
    dlclose(handle);
    return calls;
}

void SetRecordingAnswer(const QString& enginePath, int answer) {
    // May be called before the program loads the engine. RTLD_NODELETE keeps the library in memory
    // after dlclose; otherwise unloading could lose the answer, and the next load would start at 1
    // again.
    void* handle = dlopen(QFile::encodeName(enginePath).constData(), RTLD_NOW | RTLD_NODELETE);
    reinterpret_cast<void (*)(int)>(dlsym(handle, "RecordingEngineAnswer"))(answer);
    dlclose(handle);
}

void UnlockWithCode(MainWindow& window, const QString& code) {
    QTest::mouseClick(window.按钮皮肤, Qt::LeftButton);
    QTest::keyClicks(window.编辑框切换皮肤, code);
    QTest::keyClick(window.编辑框切换皮肤, Qt::Key_Return);
}

void ClickSkinRow(MainWindow& window, int row) {
    ListBox* list = window.列表框皮肤列表;
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
}

void ScrollSkinListTo(MainWindow& window, int row) {
    ListBox* list = window.列表框皮肤列表;
    list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
}

QPoint SkinRowCentre(MainWindow& window, int row) {
    ListBox* list = window.列表框皮肤列表;
    const QRect rect = list->visualItemRect(list->item(row));
    if (!list->viewport()->rect().contains(rect.center()))
        qFatal("skin row %d is not in view", row);
    return rect.center();
}

void DragOverSkinRows(MainWindow& window, const QList<int>& rows, Qt::MouseButton button) {
    QWidget* viewport = window.列表框皮肤列表->viewport();
    QList<QPoint> points;
    for (int row : rows)
        points << SkinRowCentre(window, row);
    QTest::mousePress(viewport, button, Qt::NoModifier, points.first());
    for (const QPoint& p : points)
        QTest::mouseMove(viewport, p);
    QTest::mouseRelease(viewport, button, Qt::NoModifier, points.last());
}

std::unique_ptr<TestEnvironment> SkinTestEnvironment() {
    ClearLook();
    auto env = std::make_unique<TestEnvironment>();
    env->settings.setAccessCode(kSkinCode);
    PutEngine(*env, BuiltEngine(), Place::RunDirectory);
    return env;
}

void EndSkinTest(std::unique_ptr<TestEnvironment>& env) {
    // The environment goes first, so that its windows are gone when the engine is released, and
    // the look is cleared last.
    env.reset();
    ReleaseSkinEngineModule();
    ClearLook();
}

} // namespace tallow::test
