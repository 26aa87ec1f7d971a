/*
 * Shows Qt message boxes and a save dialog, each built on the stack and run with exec(), so a call
 * returns only after the user has answered. Both message boxes take the application name as their
 * title, read anew at each call.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace tallow {

namespace {
QString DefaultTitle() { return QApplication::applicationName(); }
} // namespace

Dialogs::Answer WidgetDialogs::askOkCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, DefaultTitle(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Escape or closing the window counts as Cancel too.
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

void WidgetDialogs::inform(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, DefaultTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

QString WidgetDialogs::askSaveFileName(QWidget* parent, const QString& filter,
                                       const QString& defaultExtension) {
    // "excel文件|*.xls" becomes Qt's "excel文件 (*.xls)".
    QString qtFilter = filter;
    const qsizetype bar = filter.indexOf(u'|');
    // A filter without a bar is passed to Qt unchanged.
    if (bar >= 0)
        qtFilter = filter.left(bar) + " (" + filter.mid(bar + 1) + ")";
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(qtFilter);
    QString suffix = defaultExtension;
    // ".xls" becomes "xls"; the dialog adds the dot itself when the typed name has no suffix.
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace tallow
