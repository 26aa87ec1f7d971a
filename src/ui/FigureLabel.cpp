/*
 * Fits a figure in two stages. fit() sets the label's width when the text or font changes, and
 * drawnFont() works out the pixel size afresh at each paint from the width then in force. The
 * label's own font is never altered, so a shorter figure regains its full size.
 */
#include "ui/FigureLabel.h"

#include "ui/FitText.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tallow {

FigureLabel::FigureLabel(QWidget* parent) : Label(QString(), parent) {
    setTextFormat(Qt::PlainText);
}

void FigureLabel::setText(const QString& text) {
    QLabel::setText(text);
    fit();
}

QFont FigureLabel::drawnFont() const {
    return WithPixelSize(font(),
                         FittingPixelSize(font(), text(), contentsRect().width(), kSmallestFigure));
}

void FigureLabel::changeEvent(QEvent* event) {
    Label::changeEvent(event);
    // A skin may change the font's family, and with it the figure's width.
    if (event->type() == QEvent::FontChange)
        fit();
}

void FigureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(drawnFont());
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          text(), foregroundRole());
}

int FigureLabel::roomToTheRight() const {
    const QWidget* window = parentWidget();
    // With no parent there are no neighbours to measure against, so the present width is all the
    // room there is.
    if (!window)
        return width();
    int right = window->width();
    for (const QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = other->geometry();
        const bool onMyLine = g.top() < y() + height() && g.bottom() >= y();
        // Measured from placeWidth_, not the present width, so a label that has already grown
        // still sees the neighbour it grew towards. isHidden() is false for children of a window
        // not yet shown, so they count as well.
        if (other != this && !other->isHidden() && onMyLine && g.left() >= x() + placeWidth_)
            right = std::min(right, g.left());
    }
    return right - x();
}

void FigureLabel::fit() {
    if (placeWidth_ < 0)
        placeWidth_ = width();
    const int margins = width() - contentsRect().width();
    const int floor = std::min(OwnPixelSize(font()), kLegibleFloor);
    const int needed = TextWidth(WithPixelSize(font(), floor), text()) + margins;
    // With a place of 70 and 90 needed at the floor size, room of 114 gives 90; room of 80 gives
    // 80, and drawnFont() goes below the floor; room of 50 keeps 70.
    const int wanted = needed > placeWidth_
                           ? std::max(placeWidth_, std::min(needed, roomToTheRight()))
                           : placeWidth_;
    if (wanted != width())
        resize(wanted, height());
    update();
}

} // namespace tallow
