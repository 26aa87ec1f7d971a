/*
 * Draws a cell in one of two ways: columns outside figureColumns_ go straight to the base class,
 * while a figure cell is measured by layOut and its text painted by hand. cellText and paint both
 * pass an initialised option through layOut, so what cellText reports is what paint draws for the
 * same option.
 */
#include "ui/FigureCellDelegate.h"

#include "ui/FitText.h"

#include <QApplication>
#include <QPainter>

namespace tallow {

namespace {

const QStyle* StyleOf(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

// Disabled is tested first, so a disabled cell takes the disabled colours even in an active
// window.
QPalette::ColorGroup ColourGroup(const QStyle::State state) {
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

FigureCellDelegate::FigureCellDelegate(QList<int> figureColumns, QObject* parent)
    : QStyledItemDelegate(parent), figureColumns_(std::move(figureColumns)) {}

FigureCellDelegate::CellText FigureCellDelegate::cellText(const QStyleOptionViewItem& option,
                                                          const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    return layOut(opt);
}

FigureCellDelegate::CellText FigureCellDelegate::layOut(const QStyleOptionViewItem& opt) const {
    const QStyle* style = StyleOf(opt);
    // The left margin is the style's own, as in every other cell.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    CellText cell;
    // A text rectangle 100 wide with a margin of 3 leaves 96 for the figure.
    cell.area = text.adjusted(margin, 0, -1, 0);
    // From an own size of 21 the sizes 21 down to 10 are measured; failing those, 9 is taken
    // unmeasured, which is why the text may still need eliding below.
    cell.font = WithPixelSize(
        opt.font, FittingPixelSize(opt.font, opt.text, cell.area.width(), kSmallestFigure));
    cell.shown = QFontMetrics(cell.font).elidedText(opt.text, opt.textElideMode, cell.area.width());
    return cell;
}

void FigureCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    if (!isFigureColumn(index.column())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Must come before the text is cleared: size, area and elision are all worked out from
    // opt.text. Clearing it then keeps the style from drawing the figure a second time.
    const CellText cell = layOut(opt);
    // The style draws the cell's ground, selection and focus; the text is drawn here.
    opt.text.clear();
    StyleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    painter->save();
    painter->setFont(cell.font);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(ColourGroup(opt.state),
                                      selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(cell.area, int(opt.displayAlignment) | Qt::TextSingleLine, cell.shown);
    painter->restore();
}

} // namespace tallow
