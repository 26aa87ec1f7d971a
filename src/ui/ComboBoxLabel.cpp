// How a combo box draws its current item: the style draws the box and its arrow, and the text
// may run up to the arrow instead of stopping at the style's edit field, which leaves a few
// pixels unused beside the arrow and cuts a three-character relation by a pixel.
#include "ui/Controls.h"
#include "ui/FitText.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <cstdlib>

namespace tallow {

namespace {

bool Differs(QRgb a, QRgb b) {
    const int threshold = 48;
    return std::abs(qRed(a) - qRed(b)) > threshold || std::abs(qGreen(a) - qGreen(b)) > threshold ||
           std::abs(qBlue(a) - qBlue(b)) > threshold;
}

QRect EditField(const QComboBox* box, const QStyleOptionComboBox& option) {
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                        box);
}

} // namespace

int ComboBox::arrowEdge() const {
    if (arrowEdge_ >= 0)
        return arrowEdge_;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken);
    const QRect field = EditField(this, option);
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&picture);
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    }
    // Rows clear of the frame's top and bottom; each row's ground is the field's last column.
    int edge = width();
    const int top = field.top() + field.height() / 4, bottom = field.bottom() - field.height() / 4;
    for (int x = field.right() + 1; x < width() && edge == width(); ++x) {
        for (int y = top; y <= bottom; ++y) {
            if (Differs(picture.pixel(x, y), picture.pixel(field.right(), y))) {
                edge = x;
                break;
            }
        }
    }
    arrowEdge_ = std::max(edge, field.right() + 1);
    return arrowEdge_;
}

QRect ComboBox::labelRoom() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = EditField(this, option);
    // Styles begin the text at the field's left edge or a pixel inside it.
    return QRect(QPoint(field.left() + 1, field.top()), QPoint(arrowEdge() - 2, field.bottom()));
}

QFont ComboBox::labelFont() const {
    return labelFont(labelRoom());
}

QFont ComboBox::labelFont(const QRect& room) const {
    if (!figureItems_)
        return font();
    // The box cannot grow beside its neighbours, so the whole figure wins over the size: only a
    // signed ten-digit amount needs less than the smallest figure elsewhere.
    constexpr int kSmallestItemFigure = 6;
    return WithPixelSize(
        font(), FittingPixelSize(font(), currentText(), room.width(), kSmallestItemFigure));
}

void ComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    // A skin's style sheet or palette reaches the box as one of these.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        arrowEdge_ = -1;
}

void ComboBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    arrowEdge_ = -1;
}

void ComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The style draws the text inside its edit field: the field is stretched to the room by
    // widening the box it is drawn for, which leaves the text's start where the style puts it.
    const QRect field = EditField(this, option);
    const QRect room = labelRoom();
    option.rect.setWidth(option.rect.width() + std::max(0, room.right() + 1 - field.right()));
    painter.setFont(labelFont(room));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace tallow
