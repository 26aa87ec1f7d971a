#pragma once
// Message boxes and the save dialog, behind one interface so tests can answer them.
#include <QString>

class QWidget;

namespace tallow {

class Dialogs {
public:
    enum class Answer { Ok, Cancel };
    virtual ~Dialogs() = default;
    // A question with OK and Cancel, default title, no icon.
    virtual Answer askOkCancel(QWidget* parent, const QString& text) = 0;
    // A message with OK only.
    virtual void inform(QWidget* parent, const QString& text) = 0;
    // The save-file dialog; the empty text when the user cancels.
    // filter is in the "description|pattern" form, defaultExtension like ".xls".
    virtual QString askSaveFileName(QWidget* parent, const QString& filter,
                                    const QString& defaultExtension) = 0;
};

class WidgetDialogs : public Dialogs {
public:
    Answer askOkCancel(QWidget* parent, const QString& text) override;
    void inform(QWidget* parent, const QString& text) override;
    QString askSaveFileName(QWidget* parent, const QString& filter,
                            const QString& defaultExtension) override;
};

} // namespace tallow
