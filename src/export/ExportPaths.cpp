#include "export/ExportPaths.h"

#include "platform/Clock.h"

namespace tallow {

ExportMoment ReadExportMoment(const Clock& clock) {
    ExportMoment when;
    when.year = clock.now().date().year();
    when.month = clock.now().date().month();
    when.day = clock.now().date().day();
    when.hour = clock.now().time().hour();
    when.minute = clock.now().time().minute();
    return when;
}

QString ExportFolderPath(const QString& runDirectory) {
    return runDirectory + u'/' + kExportFolderName;
}

namespace {
// The parts of one moment: the year can only differ from the others at New Year, when month
// and day are those of 1 January, so the date is always a real one.
QString DatePart(const ExportMoment& when) {
    return DateText(QDate(when.year, when.month, when.day));
}

// With no "/" the name is one path element, and with the suffix it is never "." or "..".
QString SafeViewName(QString viewName) {
    viewName.replace(u'/', QChar(0xFF0F));
    viewName.replace(QChar(0), u'_');
    return viewName;
}
} // namespace

QString DayFolderPath(const QString& runDirectory, const ExportMoment& when) {
    return ExportFolderPath(runDirectory) + u'/' + DatePart(when);
}

QString ExportFileName(const QString& viewName, const ExportMoment& when) {
    return QStringLiteral("%1_%2%3点%4分.xls")
        .arg(SafeViewName(viewName), DatePart(when), QString::number(when.hour),
             QString::number(when.minute));
}

} // namespace tallow
