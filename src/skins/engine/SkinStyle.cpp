/*
 * Derives every colour Qt needs from one skin design and expresses it twice: as palettes for what
 * the style paints itself, and as style sheet rules for the controls they name. Small helpers
 * blend colours and spell borders and backgrounds as style sheet text, and the builders put these
 * together. No state is kept between calls, so the design decides the result, apart from a lookup
 * of the installed fonts. Palette and sheet overlap, in disabled texts for instance, so a change
 * to one usually needs its counterpart in the other.
 */
#include "skins/engine/SkinStyle.h"

#include <QColor>
#include <QFontDatabase>

namespace tallow::skinengine {

namespace {

QColor Colour(const skinfile::Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

// The colour `amount` of the way from a to b.
QColor Mix(const QColor& a, const QColor& b, double amount) {
    // Each channel moves by itself, and an amount within 0..1 keeps it between its two ends: from
    // 0 to 255 at 0.45 gives about 115.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * amount),
                            float(a.greenF() + (b.greenF() - a.greenF()) * amount),
                            float(a.blueF() + (b.blueF() - a.blueF()) * amount));
}

QString Name(const QColor& c) {
    return c.name(QColor::HexRgb);
}

QString Rim(int width, const QColor& colour) {
    return width == 0 ? QStringLiteral("none")
                      : QStringLiteral("%1px solid %2").arg(width).arg(Name(colour));
}

// A button without a rim keeps a thin edge of the window's colour, so that two buttons side
// by side stay two.
QString ButtonRim(int width, const QColor& border, const QColor& window) {
    // Width 0 therefore still takes up one pixel on each side, as width 1 does.
    return width == 0 ? Rim(1, window) : Rim(width, border);
}

QString Gradient(const QColor& top, const QColor& bottom) {
    // Equal ends give a plain colour. Hover and pressed mix both ends alike, so a flat button
    // stays flat in those states.
    if (top == bottom)
        return Name(bottom);
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(Name(top), Name(bottom));
}

} // namespace

QPalette BuildPalette(const skinfile::Design& d) {
    const QColor window = Colour(d.window), base = Colour(d.base), text = Colour(d.text);
    // A palette holds one button colour where the sheet draws a gradient, so the midpoint stands
    // for both: 240 and 200 give 220.
    const QColor button = Mix(Colour(d.buttonTop), Colour(d.button), 0.5);
    QPalette p;
    // Setting a role without a group sets it for all groups, so the Disabled entries must come
    // last or they would be overwritten.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Colour(d.windowText));
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, Colour(d.alternateBase));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, Mix(text, base, 0.45));
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, Colour(d.buttonText));
    p.setColor(QPalette::BrightText, Colour(d.highlightText));
    p.setColor(QPalette::Highlight, Colour(d.highlight));
    p.setColor(QPalette::HighlightedText, Colour(d.highlightText));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, Colour(d.title));
    // The bevel shades are percentages of the button's brightness: a grey of 120 gives 180, 150,
    // 92, 75 and 40 from here down to Shadow.
    p.setColor(QPalette::Light, button.lighter(150));
    p.setColor(QPalette::Midlight, button.lighter(125));
    p.setColor(QPalette::Mid, button.darker(130));
    p.setColor(QPalette::Dark, button.darker(160));
    p.setColor(QPalette::Shadow, button.darker(300));
    // Disabled texts fade towards their ground but stay legible.
    p.setColor(QPalette::Disabled, QPalette::WindowText, Mix(Colour(d.windowText), window, 0.45));
    p.setColor(QPalette::Disabled, QPalette::Text, Mix(text, base, 0.45));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, Mix(Colour(d.buttonText), button, 0.45));
    // A disabled field takes the window's ground, as the sheet's QLineEdit:disabled rule also
    // does.
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}

QPalette BuildCheckBoxPalette(const skinfile::Design& d) {
    QPalette p = BuildPalette(d);
    // Three quarters of the way to the text: window 32 with text 224 gives 176. Only this role
    // differs from the application palette.
    p.setColor(QPalette::Window, Mix(Colour(d.window), Colour(d.windowText), 0.75));
    return p;
}

QString BuildStyleSheet(const skinfile::Design& d) {
    const QColor window = Colour(d.window), base = Colour(d.base), text = Colour(d.text);
    const QColor border = Colour(d.border), highlight = Colour(d.highlight);
    const QColor highlightText = Colour(d.highlightText);
    const QColor top = Colour(d.buttonTop), bottom = Colour(d.button);
    const QColor buttonText = Colour(d.buttonText);
    // Fields follow the skin's radius only up to 4: radius 3 stays 3, radius 12 becomes 4.
    const int fieldRadius = qMin(d.radius, 4);
    const QString selection = QStringLiteral("selection-background-color: %1; selection-color: %2;")
                                  .arg(Name(highlight), Name(highlightText));
    QString s;
    // A family that is not installed would fall back to some other font and upset the
    // layout: the windows keep their own fonts then.
    const QString family = QString::fromStdString(d.fontFamily);
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        s += QStringLiteral("QWidget { font-family: \"%1\"; }\n").arg(family);
    // Groups keep a border of at least 1px even when the skin's width is 0. The top margin makes
    // room for the caption, which the next rule places there.
    s += QStringLiteral("QGroupBox { border: %1; border-radius: %2px; margin-top: 9px; }\n")
             .arg(Rim(qMax(d.borderWidth, 1), border))
             .arg(d.radius);
    s += QStringLiteral("QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top "
                        "left; left: 8px; padding: 0px %1px; color: %2; }\n")
             .arg(d.titlePadding + 1)
             .arg(Name(Colour(d.title)));
    // The first arg call fills %1 to %3 together; the single ones then fill the lowest marker
    // left, so their order matters.
    s += QStringLiteral("QPushButton { color: %1; background: %2; border: %3; border-radius: %4px;"
                        " padding: 0px %5px; }\n")
             .arg(Name(buttonText), Gradient(top, bottom), ButtonRim(d.borderWidth, border, window))
             .arg(d.radius)
             .arg(d.padding);
    s += QStringLiteral("QPushButton:hover { background: %1; }\n")
             .arg(Gradient(Mix(top, highlight, 0.12), Mix(bottom, highlight, 0.12)));
    // The ends are swapped, so the gradient turns over: top 240 and bottom 200 with black text run
    // from 176 down to 211. This rule must follow the hover rule, because a pressed button is
    // usually hovered too and the later of two equal rules wins.
    s += QStringLiteral("QPushButton:pressed { background: %1; }\n")
             .arg(Gradient(Mix(bottom, buttonText, 0.12), Mix(top, buttonText, 0.12)));
    s += QStringLiteral("QPushButton:disabled { color: %1; }\n")
             .arg(Name(Mix(buttonText, bottom, 0.45)));
    s += QStringLiteral("QLineEdit, QComboBox { background: %1; color: %2; border: 1px solid %3;"
                        " border-radius: %4px; padding: 0px; %5 }\n")
             .arg(Name(base), Name(text), Name(border))
             .arg(fieldRadius)
             .arg(selection);
    s += QStringLiteral("QLineEdit:disabled { background: %1; color: %2; }\n")
             .arg(Name(window), Name(Mix(text, window, 0.45)));
    // A styled drop-down needs its own arrow: dark on a light field, light on a dark one.
    const QString arrow =
        base.lightnessF() > 0.5f ? QStringLiteral("arrow-dark") : QStringLiteral("arrow-light");
    s += QStringLiteral("QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position:"
                        " center right; width: 16px; border: none; border-left: 1px solid %1; }\n")
             .arg(Name(border));
    // The arrow's name completes a Qt resource path, so both pictures must be compiled in under
    // exactly these names.
    s += QStringLiteral("QComboBox::down-arrow { image: url(:/skinengine/%1.png); width: 9px; "
                        "height: 5px; }\n")
             .arg(arrow);
    s += QStringLiteral("QComboBox QAbstractItemView { background: %1; color: %2; border: 1px "
                        "solid %3; %4 }\n")
             .arg(Name(base), Name(text), Name(border), selection);
    s += QStringLiteral("QListWidget, QTreeView { background: %1; alternate-background-color: %2;"
                        " color: %3; border: 1px solid %4; %5 }\n")
             .arg(Name(base), Name(Colour(d.alternateBase)), Name(text), Name(border), selection);
    // Lines only at the right and bottom keep neighbouring sections from doubling them; %3 stands
    // twice and one argument fills both.
    s += QStringLiteral("QHeaderView::section { background: %1; color: %2; border: none; "
                        "border-right: 1px solid %3; border-bottom: 1px solid %3; padding: 0px "
                        "4px; }\n")
             .arg(Name(Colour(d.header)), Name(Colour(d.headerText)), Name(border));
    return s;
}

} // namespace tallow::skinengine
