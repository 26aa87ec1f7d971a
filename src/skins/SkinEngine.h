#pragma once
// Finding the skin engine library once per run, and applying a skin through it.
#include <QByteArray>
#include <QString>

namespace tallow {

struct Services;

// The library's file name, in the run directory and in the system directory.
inline const QString kSkinEngineFileName = QStringLiteral("SkinH_EL.dll");

// Locates the library before any window exists; always 0.
int InitSkinEngineModule(const Services& services);
// Sets SkinEnginePath: the trimmed candidate when a file stands there, else the system
// directory's copy over the run directory's, else the trimmed candidate.
void LocateSkinEngine(const QString& candidate, const Services& services);
// The system library folder, ending with exactly one "/".
QString ResolveSystemDirectory(const Services& services);
// The exit routine: releases SkinEnginePath.
void ReleaseSkinEngineModule();
// The path that LocateSkinEngine chose; empty when none was found.
const QString& SkinEngineLocation();

// The library routine SkinH_AttachRes, bound for one call.
using SkinAttachRoutine = int (*)(const unsigned char* bytes, int count, const char* text,
                                  int first, int second, int third);

// One binding of a library routine. Dropping it leaves the library loaded, so that the skin
// it attached stays in effect.
class SkinRoutineBinding {
public:
    SkinRoutineBinding() = default;
    ~SkinRoutineBinding();
    SkinRoutineBinding(const SkinRoutineBinding&) = delete;
    SkinRoutineBinding& operator=(const SkinRoutineBinding&) = delete;
    SkinAttachRoutine routine() const { return routine_; }

private:
    friend bool BindSkinRoutine(const QString& routineName, SkinRoutineBinding& binding);
    void* library_ = nullptr;
    SkinAttachRoutine routine_ = nullptr;
};

// Binds the routine of that name in the library at SkinEnginePath; false when no file is
// there, it is not a loadable library, or it has no such routine.
bool BindSkinRoutine(const QString& routineName, SkinRoutineBinding& binding);

// Hands the whole skin file to the engine, with a null text and three zeros; true exactly
// when the engine attached it.
bool ApplySkin(const QByteArray& skin);

} // namespace tallow
