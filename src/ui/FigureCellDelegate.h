#pragma once
// Draws the cells of the figure columns whole: the text may run to one pixel short of the
// cell's right edge, and a figure that is still too wide is drawn smaller (FitText.h). The other
// columns are drawn as the style draws them.
#include <QFont>
#include <QList>
#include <QRect>
#include <QStyledItemDelegate>

namespace tallow {

class FigureCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    FigureCellDelegate(QList<int> figureColumns, QObject* parent = nullptr);

    // How a cell's text is drawn: its font, the area it is drawn in and the text shown, which is
    // elided only when even the smallest size does not hold it.
    struct CellText {
        QFont font;
        QRect area;
        QString shown;
    };
    CellText cellText(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    bool isFigureColumn(int column) const { return figureColumns_.contains(column); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    CellText layOut(const QStyleOptionViewItem& initialised) const;
    QList<int> figureColumns_;
};

} // namespace tallow
