#include "ui/FitText.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tallow {

int TextWidth(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QFont WithPixelSize(const QFont& font, int pixels) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    return sized;
}

int OwnPixelSize(const QFont& font) {
    // A font given in points (a style sheet may do that) counts with its size on the screen.
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

int FittingPixelSize(const QFont& font, const QString& text, int width, int smallest) {
    const int own = OwnPixelSize(font);
    for (int pixels = own; pixels > smallest; --pixels) {
        if (TextWidth(WithPixelSize(font, pixels), text) <= width)
            return pixels;
    }
    return std::min(own, smallest);
}

} // namespace tallow
