// The skin engine library: attaching a skin restyles the whole running program, the windows
// opened later included, until the next attach puts another skin in its place.
#include "skins/engine/SkinDesign.h"
#include "skins/engine/SkinStyle.h"

#include <QApplication>
#include <QStyle>
#include <QThread>

namespace {

enum AttachResult : int { Attached = 0, NoApplication = 1, NotASkin = 2, WrongThread = 3 };

void UsePaletteStyle(QApplication& app) {
    // The palette and the style sheet are honoured in full by the Fusion style.
    if (app.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
}

} // namespace

// The text and the three numbers are not used by this engine; callers pass null and zeros.
extern "C" __attribute__((visibility("default"))) int
SkinH_AttachRes(const unsigned char* bytes, int count, const char*, int, int, int) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return NoApplication;
    if (QThread::currentThread() != app->thread())
        return WrongThread;
    if (!bytes || count <= 0)
        return NotASkin;
    tallow::skinfile::Design design;
    // Checked whole before anything changes: a refused skin leaves the look as it was.
    if (!tallow::skinfile::ReadSkin(bytes, std::size_t(count), design))
        return NotASkin;
    UsePaletteStyle(*app);
    QApplication::setPalette(tallow::skinengine::BuildPalette(design));
    QApplication::setPalette(tallow::skinengine::BuildCheckBoxPalette(design), "QCheckBox");
    app->setStyleSheet(tallow::skinengine::BuildStyleSheet(design));
    return Attached;
}
