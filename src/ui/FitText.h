#pragma once
// Figures (totals, amounts, dates, numbers) are drawn whole: where a figure is wider than its
// place at its own font, it is drawn smaller rather than cut.
#include <QFont>
#include <QString>

namespace tallow {

// The smallest pixel size down to which a figure shrinks inside its place; a label that cannot
// hold its figure at this size grows into the free room beside it instead.
inline constexpr int kLegibleFloor = 12;
// Only when no room is left does a figure go below the floor, down to this size.
inline constexpr int kSmallestFigure = 9;

// The whole width of the text in pixels, rounded up.
int TextWidth(const QFont& font, const QString& text);
int OwnPixelSize(const QFont& font);
QFont WithPixelSize(const QFont& font, int pixels);
// The largest pixel size, from the font's own down to `smallest`, at which the text is at most
// `width` wide; `smallest` when there is none.
int FittingPixelSize(const QFont& font, const QString& text, int width, int smallest);

} // namespace tallow
