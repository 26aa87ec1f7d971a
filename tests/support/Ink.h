#pragma once
// Where text was drawn in a picture, to tell a whole figure from a cut or elided one, or one
// drawn in another size.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace tallow::test {

// The bounding box of the pixels of `area` that differ clearly from the area's ground, the
// colour of its top left pixel. Empty when nothing was drawn.
QRect InkIn(const QImage& picture, const QRect& area);

// The bounding box of the pixels that differ clearly between two pictures of the same size:
// a widget drawn without and with its text gives the text's ink.
QRect InkBetween(const QImage& before, const QImage& after);

// The size of the ink of the text drawn alone in this font and colour on this ground, with
// room to spare on every side.
QSize InkOf(const QFont& font, const QString& text, const QColor& pen, const QColor& ground);

// The two sizes differ by at most a pixel each way.
bool SameInk(const QSize& a, const QSize& b);

} // namespace tallow::test
