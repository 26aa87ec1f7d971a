#pragma once
// The skin steps of the main window's preparation and the skin group's handlers.

namespace tallow {

class MainWindow;

// Applies the skin stored in the first record, or else DefaultSkin and the view name
// "全部记录". Leaves the first record current.
void RestoreStoredSkin(MainWindow& window);

// The lock: the code box is enabled by pressing "确定"; the right code swaps it and the
// button for the skin list and "隐藏".
void EnableSkinCodeEntry(MainWindow& window);
void UnlockSkinSettings(MainWindow& window);
// keyCode 13 (Enter) confirms like a click on "确定".
void SubmitSkinCodeOnEnter(MainWindow& window, int keyCode);
void HideSkinSettings(MainWindow& window);

// Applies the chosen row's file and stores its bytes in "皮肤" of the first record.
void ChooseSkin(MainWindow& window);

} // namespace tallow
