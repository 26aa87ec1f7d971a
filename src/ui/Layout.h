#pragma once
// Small helpers for building a window from its layout table.
#include <QFont>
#include <QString>
#include <QWidget>

namespace tallow {

// Names the control (objectName) and puts it at its place and size.
template <typename W> W* Place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// "微软雅黑" first, the installed CJK font when it is missing.
QFont YaHei(int pixelHeight, bool bold, int weight = -1);

} // namespace tallow
