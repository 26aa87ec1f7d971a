#pragma once
// Where an export goes: the export folder in the run directory, one folder per day, and a
// file named after the view and the time to the minute.
#include <QString>

namespace tallow {

class Clock;

inline const QString kExportFolderName = QStringLiteral("导出记录");

struct ExportMoment {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// One clock reading per part, year first: an export at a change of minute, hour or day may
// take its parts from both sides of the change.
ExportMoment ReadExportMoment(const Clock& clock);

// run directory + "/导出记录"
QString ExportFolderPath(const QString& runDirectory);
// The export folder + "/2026年12月21日" (no leading zeros).
QString DayFolderPath(const QString& runDirectory, const ExportMoment& when);
// view name + "_2026年12月21日9点5分.xls". The view name keeps its text, but a "/" in it
// becomes "／" and a NUL "_", so the name stays one file inside the day folder.
QString ExportFileName(const QString& viewName, const ExportMoment& when);

} // namespace tallow
