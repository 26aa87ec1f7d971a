#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tallow {

QString RunDirectory() {
    const QFileInfo exe(QFile::symLinkTarget("/proc/self/exe"));
    return exe.absolutePath();
}

namespace {

QString HiddenListPath(const QFileInfo& file) { return file.absolutePath() + "/.hidden"; }

QStringList ReadHiddenList(const QString& listPath) {
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(list.readAll()).split(u'\n');
}

} // namespace

bool SetHiddenAttribute(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    const QString listPath = HiddenListPath(file);
    QStringList lines = ReadHiddenList(listPath);
    if (lines.contains(file.fileName()))
        return true;
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines << file.fileName();
    QSaveFile out(listPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write((lines.join(u'\n') + u'\n').toUtf8());
    return out.commit();
}

bool IsHidden(const QString& path) {
    const QFileInfo file(path);
    return ReadHiddenList(HiddenListPath(file)).contains(file.fileName());
}

} // namespace tallow
