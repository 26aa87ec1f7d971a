#pragma once
// The controls of the two windows. Each raises its events only for the user's own actions:
// a handler's own change of a text, current item or check state raises nothing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

namespace tallow {

class RecordListModel;

// One-line edit box. The limit counts bytes of the GB18030 form; 0 means none. Typed, pasted or
// dropped input past the limit is refused; a text set by the program is kept whole, and the user
// may then shorten it but not lengthen it.
class EditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EditBox(QWidget* parent = nullptr);
    void setByteLimit(int bytes);
    int byteLimit() const { return byteLimit_; }
    // What an edit may reach: the longer of the limit and the text the box holds.
    int allowedBytes() const { return allowedBytes_; }
    // Masked entry: every character shows as "*".
    void setMasked();
    // Hides QLineEdit::setText so that a program text longer than the limit is kept.
    void setText(const QString& text);

signals:
    void keyPressed(int key);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int byteLimit_ = 0;
    int allowedBytes_ = 0;
};

// Combo box with a drop-down list; "list item selected" is QComboBox::activated. The current
// item's text may use the whole room up to the arrow, as in a classic combo box.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    // Opened by the mouse or by the keyboard (F4, Alt+Down, Space).
    void showPopup() override;
    // Items that are figures (amounts) are drawn smaller rather than cut.
    void setFigureItems(bool figures) { figureItems_ = figures; }
    // Where the current item's text may be drawn: from where the style begins it to a pixel
    // short of the arrow's first drawn column.
    QRect labelRoom() const;
    // The font the current item is drawn in.
    QFont labelFont() const;

signals:
    void aboutToDropDown(); // raised before the list drops down, so it may rebuild its items

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The first column right of the edit field in which the style draws something (the arrow,
    // or the drop-down's edge), found by drawing the empty box once per look and size.
    int arrowEdge() const;
    QFont labelFont(const QRect& room) const;
    bool figureItems_ = false;
    mutable int arrowEdge_ = -1; // -1 until drawn for the present look and size
};

// A label that draws no background of its own.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& text = QString(), QWidget* parent = nullptr);
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString& text = QString(), QWidget* parent = nullptr);
};

// List box; itemSelected is raised with the item that is current when the user's action ends:
// the release of a left press (dragged or not) that made an item current or ended on the current
// one, or a key that moved the current item. Other mouse buttons leave the list as it is.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

signals:
    void itemSelected(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool leftPressed_ = false;
    int rowBeforePress_ = -1;
};

// The report list view over RecordListModel; rowSelected is raised when the user makes a row
// the current (selected) row, by mouse or keyboard.
class RecordListView : public QTreeView {
    Q_OBJECT
public:
    explicit RecordListView(QWidget* parent = nullptr);
    RecordListModel& rows() const { return *model_; }
    // The row the user selected, -1 when none (as after every refill).
    int currentRow() const;
    // What the cell's delegate is given to draw it, the list laid out as it is.
    QStyleOptionViewItem cellOption(const QModelIndex& index) const;

signals:
    void rowSelected(int row);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs the base handling and raises rowSelected when it changed the selected row.
    template <typename Base> void userAction(Base base);
    RecordListModel* model_;
};

} // namespace tallow
