#pragma once
// Turns a skin's design into what Qt draws with: an application palette and a style sheet.
#include "skins/engine/SkinDesign.h"

#include <QPalette>
#include <QString>

namespace tallow::skinengine {

QPalette BuildPalette(const skinfile::Design& design);
// Check boxes draw their rim from the window colour: on a dark skin it would vanish, so
// theirs is a shade of the text colour.
QPalette BuildCheckBoxPalette(const skinfile::Design& design);
QString BuildStyleSheet(const skinfile::Design& design);

} // namespace tallow::skinengine
