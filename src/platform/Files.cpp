/*
 * Answers path questions through Linux calls and keeps the hidden mark as a line in the folder's
 * ".hidden" list, not on the file itself. Setting the mark reads the whole list, appends the name
 * and replaces the list through QSaveFile, so a failed save leaves the old list in place.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace tallow {

bool PathExists(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

QString RunDirectory() {
    const QFileInfo exe(QFile::symLinkTarget("/proc/self/exe"));
    return exe.absolutePath();
}

namespace {

QString HiddenListPath(const QFileInfo& file) {
    return file.absolutePath() + "/.hidden";
}

// False when the list exists but cannot be read: it must not be overwritten then.
bool ReadHiddenList(const QString& listPath, QStringList& lines) {
    QFile list(listPath);
    // A missing list counts as read and empty, so hiding the first file creates it.
    if (!list.exists())
        return true;
    if (!list.open(QIODevice::ReadOnly))
        return false;
    lines = QString::fromUtf8(list.readAll()).split(u'\n');
    return true;
}

} // namespace

bool SetHiddenAttribute(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    const QString listPath = HiddenListPath(file);
    QStringList lines;
    if (!ReadHiddenList(listPath, lines))
        return false;
    // A name already listed succeeds without a write, so repeated calls add no duplicates.
    if (lines.contains(file.fileName()))
        return true;
    // A list "a\n" splits into "a" and ""; without this trim the new name would follow a blank
    // line.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines << file.fileName();
    QSaveFile out(listPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write((lines.join(u'\n') + u'\n').toUtf8());
    // commit() also fails after an earlier write error, so this result covers the write above.
    return out.commit();
}

bool IsHidden(const QString& path) {
    const QFileInfo file(path);
    QStringList lines;
    return ReadHiddenList(HiddenListPath(file), lines) && lines.contains(file.fileName());
}

} // namespace tallow
