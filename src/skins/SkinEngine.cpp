/*
 * Locates the skin library, keeps its path in a module-level variable and calls a routine from it
 * to apply a skin. LocateSkinEngine has to set the path before ApplySkin can succeed. Each
 * application opens the library again, and the binding closes that handle when it goes out of
 * scope.
 */
#include "skins/SkinEngine.h"

#include "ui/Services.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace tallow {

namespace {

// The one module-level variable: the library path chosen at start.
QString SkinEnginePath;

const QString kDefaultSystemDirectory = QStringLiteral("/usr/local/lib/");

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

} // namespace

int InitSkinEngineModule(const Services& services) {
    LocateSkinEngine(QString(), services);
    return 0;
}

void LocateSkinEngine(const QString& candidate, const Services& services) {
    SkinEnginePath = candidate.trimmed();
    // An existing candidate ends the search. Otherwise both directories are tried and the later
    // assignment wins, so the system directory takes precedence over the run directory. If neither
    // has the file, the candidate's path stays and binding fails.
    if (FileExists(SkinEnginePath))
        return;
    const QString inRunDirectory = services.runDirectory + "/" + kSkinEngineFileName;
    if (FileExists(inRunDirectory))
        SkinEnginePath = inRunDirectory;
    const QString inSystemDirectory = ResolveSystemDirectory(services) + kSkinEngineFileName;
    if (FileExists(inSystemDirectory))
        SkinEnginePath = inSystemDirectory;
}

QString ResolveSystemDirectory(const Services& services) {
    QString directory =
        services.systemDirectory.isEmpty() ? kDefaultSystemDirectory : services.systemDirectory;
    // The file name is appended directly, so the directory must end in a slash.
    if (!directory.endsWith('/'))
        directory += '/';
    return directory;
}

void ReleaseSkinEngineModule() {
    SkinEnginePath.clear();
    SkinEnginePath.squeeze();
}

const QString& SkinEngineLocation() {
    return SkinEnginePath;
}

SkinRoutineBinding::~SkinRoutineBinding() {
    // The library was opened never to be unloaded: this only drops our handle.
    if (library_)
        dlclose(library_);
}

bool BindSkinRoutine(const QString& routineName, SkinRoutineBinding& binding) {
    if (!FileExists(SkinEnginePath))
        return false;
    // RTLD_NOW makes unresolved symbols fail here rather than during the call; RTLD_NODELETE keeps
    // the library mapped after dlclose.
    void* library = dlopen(QFile::encodeName(SkinEnginePath).constData(),
                           RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library)
        return false;
    void* routine = dlsym(library, routineName.toLatin1().constData());
    if (!routine) {
        // The binding does not own the handle yet, so it is closed here.
        dlclose(library);
        return false;
    }
    binding.library_ = library;
    binding.routine_ = reinterpret_cast<SkinAttachRoutine>(routine);
    return true;
}

bool ApplySkin(const QByteArray& skin) {
    SkinRoutineBinding binding;
    if (!BindSkinRoutine(QStringLiteral("SkinH_AttachRes"), binding))
        return false;
    // The pointer borrows the skin's buffer, which must outlive the call; an empty skin is passed
    // as null with length 0.
    const auto* bytes =
        skin.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(skin.constData());
    const int result = binding.routine()(bytes, int(skin.size()), nullptr, 0, 0, 0);
    return result == 0;
}

} // namespace tallow
