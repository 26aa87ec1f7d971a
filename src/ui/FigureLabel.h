#pragma once
// A label that shows a figure whole (the totals).
#include "ui/Controls.h"

namespace tallow {

// At its own font while the figure fits its place; else at a smaller size, down to the legible
// floor; below that it grows to the right into the free room of its line, up to the next control
// or the window's edge, and only when that room is used up does the size go below the floor. A
// shorter figure brings it back to its place.
class FigureLabel : public Label {
    Q_OBJECT
public:
    explicit FigureLabel(QWidget* parent = nullptr);
    // Hides QLabel::setText so that the label fits every figure it is given.
    void setText(const QString& text);
    // The font the figure is drawn in: the label's own, at the size that fits.
    QFont drawnFont() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    // The width from the label's left edge to the next control on its line, or to the edge of
    // the window.
    int roomToTheRight() const;
    // The width the layout gave, taken at the first fit: the label is placed before it is given
    // a font or a text.
    int placeWidth_ = -1;
};

} // namespace tallow
