#pragma once
#include <QDateTime>

namespace tallow {

// The local date and time; tests set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The date part as the program writes it: "2026年12月21日", no leading zeros.
QString DateText(const QDate& date);

} // namespace tallow
