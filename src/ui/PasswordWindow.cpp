/*
 * Lays out a red caption, a masked code box and a button at fixed places, with Tab going from the
 * box to the button. Services is held by reference and so must outlive the window.
 */
#include "ui/PasswordWindow.h"

#include "ui/Layout.h"

namespace tallow {

PasswordWindow::PasswordWindow(Services& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    setObjectName("密码窗口");
    setWindowTitle(QString());
    KeepTitleBarEmpty(this);
    move(50, 50);
    resize(380, 250);
    透明标签12 = Place(new Label("请输入清零密码", this), "透明标签12", 94, 38, 174, 32);
    透明标签12->setFont(YaHei(19, true));
    SetTextColour(透明标签12, QColor(255, 0, 0));
    // The code box keeps the system's default font.
    编辑框密码 = Place(new EditBox(this), "编辑框密码", 80, 77, 208, 32);
    编辑框密码->setMasked();
    按钮清零 = Place(new Button("清零", this), "按钮清零", 144, 125, 80, 32);
    按钮清零->setFont(YaHei(19, true));
    SetTabStops(this, {编辑框密码, 按钮清零});
}

} // namespace tallow
