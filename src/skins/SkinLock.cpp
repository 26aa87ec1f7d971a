#include "skins/SkinHandlers.h"

#include "platform/Settings.h"
#include "ui/MainWindow.h"

namespace tallow {

void EnableSkinCodeEntry(MainWindow& window) {
    window.编辑框切换皮肤->setEnabled(true);
    window.按钮皮肤->setEnabled(true);
}

void UnlockSkinSettings(MainWindow& window) {
    // A wrong or empty code changes nothing and says nothing; the typed text stays.
    if (!window.services().settings->accessCodeMatches(window.编辑框切换皮肤->text()))
        return;
    window.编辑框切换皮肤->setVisible(false);
    window.按钮皮肤->setVisible(false);
    window.列表框皮肤列表->setVisible(true);
    window.按钮隐藏->setVisible(true);
}

void SubmitSkinCodeOnEnter(MainWindow& window, int keyCode) {
    if (keyCode == 13)
        UnlockSkinSettings(window);
}

void HideSkinSettings(MainWindow& window) {
    window.分组框皮肤->setVisible(false);
}

} // namespace tallow
