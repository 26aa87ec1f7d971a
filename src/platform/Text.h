#pragma once
// Texts are kept as Unicode and measured and written in GB18030, the superset of code page 936.
#include <QByteArray>
#include <QString>

namespace tallow {

QByteArray ToGb18030(const QString& text);
QString FromGb18030(const QByteArray& bytes);
// The same, but only for bytes that are GB18030 throughout: false, and no text, otherwise.
bool FromGb18030Exactly(const QByteArray& bytes, QString& text);
// Length of the text in bytes of its GB18030 form.
int Gb18030Length(const QString& text);

} // namespace tallow
