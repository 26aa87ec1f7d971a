/*
 * Finds drawn text by comparing pixels, either with a ground colour or with a second picture, and
 * grows a rectangle around those that differ. InkOf draws a text by itself and measures it through
 * InkIn, which gives a size to hold against ink found in a widget.
 */
#include "support/Ink.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace tallow::test {

namespace {
bool Differs(QRgb a, QRgb b) {
    // Faint anti-aliased edges count as ground.
    const int threshold = 64;
    // One channel is enough, and the limit is exclusive: a difference of 64 is still ground, 65 is
    // ink.
    return std::abs(qRed(a) - qRed(b)) > threshold || std::abs(qGreen(a) - qGreen(b)) > threshold ||
           std::abs(qBlue(a) - qBlue(b)) > threshold;
}
} // namespace

QRect InkIn(const QImage& picture, const QRect& area) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return {};
    // This pixel must be bare ground; were it covered by ink, the ground around would be counted
    // instead.
    const QRgb ground = image.pixel(inside.topLeft());
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (Differs(image.pixel(x, y), ground))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QRect InkBetween(const QImage& before, const QImage& after) {
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    QRect ink;
    // Only the part both pictures share is compared, which keeps pixel() within range.
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (Differs(a.pixel(x, y), b.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QSize InkOf(const QFont& font, const QString& text, const QColor& pen, const QColor& ground) {
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 40, metrics.height() + 20);
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(pen);
    // Leaves 20 pixels at the sides and 10 above and below, so the corner InkIn samples stays
    // ground.
    painter.drawText(QRect(QPoint(20, 10), size - QSize(40, 20)), Qt::AlignLeft | Qt::AlignVCenter,
                     text);
    painter.end();
    return InkIn(image, image.rect()).size();
}

bool SameInk(const QSize& a, const QSize& b) {
    return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

} // namespace tallow::test
