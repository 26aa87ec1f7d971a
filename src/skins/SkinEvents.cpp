#include "skins/SkinEvents.h"

#include "skins/SkinCatalogue.h"
#include "skins/SkinHandlers.h"
#include "ui/MainWindow.h"

namespace tallow {

namespace {
// The key code of the handlers: Enter is 13 from either Enter key.
int KeyCode(int qtKey) {
    return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter ? 13 : qtKey;
}
} // namespace

// Only signals that the user's own actions raise.
void BindSkinEvents(MainWindow& window) {
    MainWindow* w = &window;
    w->列表框皮肤列表->addItems(SkinCatalogue());
    QObject::connect(w->按钮皮肤, &QAbstractButton::pressed, w, [w] { EnableSkinCodeEntry(*w); });
    QObject::connect(w->按钮皮肤, &QAbstractButton::clicked, w, [w] { UnlockSkinSettings(*w); });
    QObject::connect(w->编辑框切换皮肤, &EditBox::keyPressed, w,
                     [w](int key) { SubmitSkinCodeOnEnter(*w, KeyCode(key)); });
    QObject::connect(w->按钮隐藏, &QAbstractButton::clicked, w, [w] { HideSkinSettings(*w); });
    QObject::connect(w->列表框皮肤列表, &ListBox::itemSelected, w, [w](int) { ChooseSkin(*w); });
}

} // namespace tallow
