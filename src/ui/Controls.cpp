#include "ui/Controls.h"

#include "platform/Text.h"
#include "ui/FigureCellDelegate.h"
#include "ui/RecordListModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace tallow {

namespace {

// Refuses any edit whose GB18030 form is longer than the box allows. Qt undoes a refused edit
// whole, so a paste that does not fit leaves the text as it was.
class ByteLimitValidator : public QValidator {
public:
    explicit ByteLimitValidator(EditBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int&) const override {
        return Gb18030Length(input) <= box_->allowedBytes() ? Acceptable : Invalid;
    }

private:
    EditBox* box_;
};

} // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
    // The line edit keeps two pixels of its own inside the frame; one is what a classic edit
    // box keeps, and the other is the pixel a three-character name is short of.
    setTextMargins(-1, 0, -1, 0);
    // Bookkeeping only; no handler listens here.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        allowedBytes_ = std::max(byteLimit_, Gb18030Length(text));
    });
}

void EditBox::setByteLimit(int bytes) {
    byteLimit_ = bytes;
    allowedBytes_ = std::max(bytes, Gb18030Length(text()));
    delete validator();
    setValidator(bytes > 0 ? new ByteLimitValidator(this) : nullptr);
}

void EditBox::setText(const QString& text) {
    allowedBytes_ = std::max(byteLimit_, Gb18030Length(text));
    QLineEdit::setText(text);
    // A text the program puts in shows from its start, as in a classic edit box; a longer one
    // would otherwise show only its end, with no sign that anything is missing.
    setCursorPosition(0);
}

void EditBox::setMasked() {
    setEchoMode(QLineEdit::Password);
    // The style's own mask character is a dot; the boxes show "*".
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

bool EditBox::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    // A box made while an application style sheet is in effect reads its mask character
    // before its own sheet counts and does not read it again when polished: read it now.
    if (event->type() == QEvent::Polish && echoMode() == QLineEdit::Password) {
        QEvent styleChange(QEvent::StyleChange);
        QLineEdit::changeEvent(&styleChange);
    }
    return handled;
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key());
    QLineEdit::keyPressEvent(event);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {}

void ComboBox::showPopup() {
    emit aboutToDropDown();
    QComboBox::showPopup();
}

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

Button::Button(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // Only the left button acts on a list box; the others neither move nor choose an item.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    leftPressed_ = true;
    rowBeforePress_ = currentRow();
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
    // A drag that ended in the list's margin has set the list scrolling after the pointer;
    // the list holds still once the press ends, on the row chosen below.
    stopAutoScroll();
    // The choice is made once the press ends, so that a drag chooses the row it ends on.
    if (!std::exchange(leftPressed_, false))
        return;
    const int row = currentRow();
    const QListWidgetItem* hit = itemAt(event->position().toPoint());
    if (row >= 0 && (row != rowBeforePress_ || (hit && hit == currentItem())))
        emit itemSelected(row);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit itemSelected(currentRow());
}

RecordListView::RecordListView(QWidget* parent)
    : QTreeView(parent), model_(new RecordListModel(this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const auto& widths = RecordListModel::ColumnWidths();
    for (int c = 0; c < 10; ++c)
        setColumnWidth(c, widths[size_t(c)]);
    // 序号, 金额, 电话 and 记单日期 hold figures, which are drawn whole.
    setItemDelegate(new FigureCellDelegate({0, 3, 6, 8}, this));
}

void RecordListView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    // A header made while a style sheet is in effect does not take its list's font: it is
    // handed over.
    if (event->type() == QEvent::FontChange)
        header()->setFont(font());
}

int RecordListView::currentRow() const {
    // The selection, not Qt's current index: focus alone makes a row current in Qt, while the
    // user's current row is the one that shows selected.
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

QStyleOptionViewItem RecordListView::cellOption(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return option;
}

template <typename Base> void RecordListView::userAction(Base base) {
    const int before = currentRow();
    base();
    const int after = currentRow();
    if (after >= 0 && after != before)
        emit rowSelected(after);
}

void RecordListView::mousePressEvent(QMouseEvent* event) {
    userAction([&] { QTreeView::mousePressEvent(event); });
}

void RecordListView::mouseMoveEvent(QMouseEvent* event) {
    userAction([&] { QTreeView::mouseMoveEvent(event); });
}

void RecordListView::mouseReleaseEvent(QMouseEvent* event) {
    userAction([&] { QTreeView::mouseReleaseEvent(event); });
}

void RecordListView::mouseDoubleClickEvent(QMouseEvent* event) {
    userAction([&] { QTreeView::mouseDoubleClickEvent(event); });
}

void RecordListView::keyPressEvent(QKeyEvent* event) {
    userAction([&] { QTreeView::keyPressEvent(event); });
}

} // namespace tallow
