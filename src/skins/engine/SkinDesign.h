#pragma once
// The design that a skin file describes: the colours of the windows and their controls, the
// shape of the controls, and a font family when the skin asks for one.
#include "skins/engine/SkinFormat.h"

#include <cstdint>
#include <string>

namespace tallow::skinfile {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct Design {
    std::string name;
    Rgb window, windowText, base, alternateBase, text;
    Rgb button, buttonTop, buttonText, highlight, highlightText;
    Rgb border, title, header, headerText;
    int radius = 0;         // corner radius of the controls, 0..12 px
    int borderWidth = 1;    // rim of buttons and groups, 0..3 px
    int padding = 3;        // inner space of buttons, 0..8 px
    int titlePadding = 2;   // space around a group's caption, 0..8 px
    std::string fontFamily; // empty: the windows keep their own fonts
};

// Every colour key is required ("#rrggbb"); the numbers and the font are optional but must
// be well-formed when present. Unknown keys are allowed (a comment, later additions).
bool ReadDesign(const SkinFile& file, Design& out);

// Parse and ReadDesign together: true only for a complete, well-formed skin.
bool ReadSkin(const unsigned char* bytes, std::size_t count, Design& out);

} // namespace tallow::skinfile
