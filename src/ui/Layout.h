#pragma once
// Small helpers for building a window from its layout table.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace tallow {

// Names the control (objectName) and puts it at its place and size.
template <typename W>
W* Place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// "微软雅黑" first, the installed CJK font when it is missing. Heights are character heights in
// pixels; weight is on the 1..1000 scale (400 regular, 700 bold).
QFont YaHei(int pixelHeight, bool bold);
QFont YaHeiLight(int pixelHeight, int weight);
QFont NewSongTi(int pixelHeight);

// The text colour of a label.
void SetTextColour(QWidget* widget, const QColor& colour);

// The window's title bar shows nothing while its title is empty. The window system is given a
// blank, since for an empty title it would be given the program's name.
void KeepTitleBarEmpty(QWidget* window);

// Makes exactly these controls the window's tab stops, in this order; every other control keeps
// taking the focus when clicked, but Tab passes it by.
void SetTabStops(QWidget* window, std::initializer_list<QWidget*> stops);

} // namespace tallow
