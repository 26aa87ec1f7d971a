#include "ui/Controls.h"

#include "platform/Text.h"
#include "ui/RecordListModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QValidator>

namespace tallow {

namespace {

// Refuses any typed or pasted text whose GB18030 form is longer than the limit.
class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override {
        return Gb18030Length(input) <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

} // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {}

void EditBox::setByteLimit(int bytes) {
    byteLimit_ = bytes;
    delete validator();
    setValidator(bytes > 0 ? new ByteLimitValidator(bytes, this) : nullptr);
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
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    const QListWidgetItem* hit = itemAt(event->position().toPoint());
    if (hit && currentRow() >= 0 && (currentRow() != before || hit == currentItem()))
        emit itemSelected(currentRow());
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
    const auto& widths = RecordListModel::ColumnWidths();
    for (int c = 0; c < 10; ++c)
        setColumnWidth(c, widths[size_t(c)]);
}

int RecordListView::currentRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void RecordListView::mousePressEvent(QMouseEvent* event) {
    const int before = currentRow();
    QTreeView::mousePressEvent(event);
    if (currentRow() >= 0 && currentRow() != before)
        emit rowSelected(currentRow());
}

void RecordListView::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QTreeView::keyPressEvent(event);
    if (currentRow() >= 0 && currentRow() != before)
        emit rowSelected(currentRow());
}

} // namespace tallow
