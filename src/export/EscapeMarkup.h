#pragma once
// A text as the content of a table cell: "&", "<" and ">" become entities, so that a note
// such as "a<b" shows as typed instead of opening an element.
#include <QString>
#include <QStringView>

namespace tallow {

void AppendEscapedMarkup(QString& out, QStringView text);

} // namespace tallow
