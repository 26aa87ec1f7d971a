/*
 * Builds the date text from plain integers, so March 5 ends in "3月5日" without padding.
 */
#include "platform/Clock.h"

namespace tallow {

QString DateText(const QDate& date) {
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace tallow
