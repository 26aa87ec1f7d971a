/*
 * Supplies fonts with fallback families, label colours, the blank native title and the tab chain
 * for windows built by hand. The fonts and colours take effect at once, whereas KeepTitleBarEmpty
 * leaves an event filter behind that works for as long as the window lives.
 */
#include "ui/Layout.h"

#include <QEvent>
#include <QPalette>
#include <QWindow>

namespace tallow {

namespace {
QFont CjkFont(const QStringList& asked, int pixelHeight) {
    QFont font;
    QStringList families = asked;
    families << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC");
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    return font;
}

// Gives the window system a blank title whenever the window gets its native window or its title
// is set.
class BlankTitle : public QObject {
public:
    // Being the window's child, the filter is deleted along with it. The first apply() does
    // nothing if the native window does not exist yet; WinIdChange catches that case later.
    explicit BlankTitle(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::WindowTitleChange)
            apply();
        // The event is only observed, so the window still handles it.
        return false;
    }

private:
    void apply() {
        // The blank goes to the QWindow alone: the widget's own title stays empty, so this test
        // still holds next time and no further WindowTitleChange is set off. A title that is not
        // empty is left as it is.
        if (window_->windowTitle().isEmpty() && window_->windowHandle())
            window_->windowHandle()->setTitle(QStringLiteral(" "));
    }
    QWidget* window_;
};

} // namespace

QFont YaHei(int pixelHeight, bool bold) {
    QFont font =
        CjkFont({QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")}, pixelHeight);
    font.setBold(bold);
    return font;
}

QFont YaHeiLight(int pixelHeight, int weight) {
    // The regular family follows the light one, so a system without the light face still gets the
    // same design before the general CJK fonts.
    QFont font = CjkFont({QStringLiteral("微软雅黑 Light"), QStringLiteral("Microsoft YaHei Light"),
                          QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")},
                         pixelHeight);
    font.setWeight(QFont::Weight(weight));
    return font;
}

QFont NewSongTi(int pixelHeight) {
    return CjkFont({QStringLiteral("新宋体"), QStringLiteral("NSimSun")}, pixelHeight);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void KeepTitleBarEmpty(QWidget* window) {
    new BlankTitle(window);
}

void SetTabStops(QWidget* window, std::initializer_list<QWidget*> stops) {
    // Reaches nested children too, but only those that exist now, so call it once the window is
    // fully built. It must run before the loop below, which gives the stops their Tab focus back.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->focusPolicy() & Qt::TabFocus)
            child->setFocusPolicy(Qt::ClickFocus);
    }
    QWidget* previous = nullptr;
    for (QWidget* stop : stops) {
        stop->setFocusPolicy(Qt::StrongFocus);
        // Stops a, b, c are chained as the pairs (a, b) and (b, c).
        if (previous)
            QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

} // namespace tallow
