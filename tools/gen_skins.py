#!/usr/bin/env python3
"""Generates the 93 built-in skin files from the design table below, and the catalogue's
skin names with the file behind each row.

Each file is in our ".SHE" format (see src/skins/engine/SkinFormat.h): a 16-byte header
(magic, version, entry count, payload length, CRC-32 of the payload) and key/value entries.
The design values follow each skin's catalogue name: dark for the black skins, pink for the
pink ones and so on. Every text pair is checked for contrast, so every skin stays readable.

Writes src/skins/SkinFiles.cpp; with --check it only compares and exits 1 on a difference.
With --out DIR it also writes the files as DIR/skin-NN.she (used for the parser's corpus).
"""
import colorsys
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGET = os.path.join(ROOT, "src", "skins", "SkinFiles.cpp")

# The catalogue names of rows 1 to 98 (row 0 is the heading).
NAMES = [
    "Adamant", "Areo", "Asus", "Black", "Black04", "Black简约", "compact", "Dogmax", "FlatUI",
    "Green漂亮", "Itunes", "Longhorn", "MAC", "Mancity窄版", "MSN", "Office_2007", "office2007",
    "ouframe", "photo", "photo2", "Pink漂亮", "QQ2008", "QQ2009", "QQ2009_宽底边",
    "QQ2009_窄底边", "QQ2009黑色", "QQ2011", "QQ2015", "QQGame", "qqgame", "QQTalkSHE",
    "QQ金属雅灰", "QQ浏览器", "QQ音乐", "QQ影音", "REAL", "ShanMeng窄版", "Storm", "studio",
    "svip", "TIM", "TIM_无框", "Vista绿", "vs", "WhiteFire", "WIN10修复", "win7经典", "Win8SHE",
    "Xenes", "xmp", "彩虹", "纯黑", "纯净皮肤", "高标栏", "黑粉", "黑绿", "黑色", "黑色皮肤",
    "彗星小助手深蓝色", "积木", "简洁黑红", "简约白", "简约白x", "简约黑", "简约灰白", "简约蓝白",
    "简约蓝紫", "简约青", "简约清爽", "简约天蓝", "金属红灰", "Lumeq编程助手", "可爱蓝",
    "蓝色电脑管家", "蓝调", "蓝调主义", "立体极黑", "立体米白", "绿调", "浅黑", "浅灰黑",
    "清爽灰白", "清爽蓝", "清爽炫蓝", "清新", "清新蓝", "清新蓝白", "清新蓝黑", "清新蓝调",
    "清新青", "腾讯", "显眼蓝", "悬浮镂空", "炫绿", "忧郁灰", "邮戳", "中国风", "紫色浅粉",
]
assert len(NAMES) == 98


# The five rows that wear the file of an earlier row (row: earlier row).
SHARED_ROWS = {17: 16, 30: 29, 37: 14, 66: 33, 68: 34}


def row_files():
    """The built-in file (1..93) behind each catalogue row 1..98: file 1 is the default skin
    of row 11 ("Itunes"), then every other row that has a file of its own, in row order."""
    own = [11] + [r for r in range(1, 99) if r != 11 and r not in SHARED_ROWS]
    files = {r: n for n, r in enumerate(own, 1)}
    for r, earlier in SHARED_ROWS.items():
        files[r] = files[earlier]
    return [files[r] for r in range(1, 99)]


# The design table: mode, hue (degrees), saturation (0..1), button style, corner radius,
# then the extras. Styles: flat, gradient, glass (a strong gradient), accent (coloured
# buttons with light text), outline (hollow buttons with a coloured rim).
L, D = "light", "dark"
DESIGNS = {
    "Adamant": (L, 215, 0.28, "glass", 1, {"window_l": 0.86, "border_width": 2,
                                           "comment": "steel grey-blue, hard and cool"}),
    "Areo": (L, 203, 0.65, "glass", 4, {"comment": "glassy sky blue"}),
    "Asus": (D, 200, 0.20, "gradient", 2, {"accent": 190, "accent_sat": 0.9,
                                            "comment": "dark graphite with a cyan accent"}),
    "Black": (D, 0, 0.0, "gradient", 3, {"comment": "black with soft grey gradients"}),
    "Black04": (D, 220, 0.12, "flat", 2, {"window_l": 0.10, "comment": "black, faint blue"}),
    "Black简约": (D, 0, 0.0, "flat", 0, {"window_l": 0.09, "comment": "plain flat black"}),
    "compact": (L, 0, 0.0, "flat", 1, {"padding": 1, "border_width": 1,
                                        "comment": "grey, tight and small"}),
    "Dogmax": (L, 28, 0.55, "gradient", 4, {"comment": "warm orange-brown"}),
    "FlatUI": (L, 168, 0.70, "accent", 0, {"window_sat": 0.05, "border_width": 0,
                                            "comment": "flat turquoise buttons, no rims"}),
    "Green漂亮": (L, 120, 0.55, "glass", 6, {"window_sat": 0.40,
                                            "comment": "pretty fresh green"}),
    "Itunes": (L, 212, 0.10, "gradient", 4, {"comment": "calm light silver, the default"}),
    "Longhorn": (L, 195, 0.40, "glass", 3, {"comment": "aqua glass"}),
    "MAC": (L, 215, 0.08, "glass", 8, {"accent": 211, "accent_sat": 0.85,
                                       "comment": "brushed light grey with round aqua-blue"}),
    "Mancity窄版": (L, 199, 0.70, "gradient", 2, {"border_width": 1,
                                                 "comment": "sky blue, narrow rims"}),
    "MSN": (L, 208, 0.55, "gradient", 5, {"accent": 130, "accent_sat": 0.55,
                                           "comment": "messenger blue with green"}),
    "Office_2007": (L, 214, 0.60, "glass", 3, {"comment": "office blue ribbon glass"}),
    "ouframe": (L, 40, 0.25, "gradient", 3, {"comment": "sand beige frame"}),
    "photo": (D, 0, 0.0, "flat", 2, {"window_l": 0.17, "comment": "neutral dark grey for photos"}),
    "photo2": (D, 30, 0.15, "gradient", 3, {"comment": "warm dark grey"}),
    "Pink漂亮": (L, 335, 0.75, "glass", 6, {"window_sat": 0.55, "comment": "pretty pink"}),
    "QQ2008": (L, 205, 0.75, "gradient", 3, {"comment": "bright chat blue"}),
    "QQ2009": (L, 200, 0.60, "glass", 4, {"comment": "light chat blue glass"}),
    "QQ2009_宽底边": (L, 198, 0.60, "glass", 4, {"border_width": 3,
                                                "comment": "chat blue, wide rims"}),
    "QQ2009_窄底边": (L, 202, 0.60, "glass", 4, {"border_width": 1,
                                                "comment": "chat blue, narrow rims"}),
    "QQ2009黑色": (D, 210, 0.18, "glass", 4, {"comment": "chat black"}),
    "QQ2011": (L, 194, 0.55, "gradient", 5, {"comment": "cyan-blue"}),
    "QQ2015": (L, 207, 0.85, "accent", 2, {"window_sat": 0.15, "comment": "flat strong blue"}),
    "QQGame": (L, 190, 0.55, "glass", 5, {"accent": 35, "accent_sat": 0.9,
                                          "comment": "teal with an orange game accent"}),
    "QQTalkSHE": (L, 185, 0.40, "gradient", 4, {"comment": "soft teal"}),
    "QQ金属雅灰": (L, 220, 0.05, "glass", 3, {"window_l": 0.90, "comment": "elegant metal grey"}),
    "QQ浏览器": (L, 210, 0.55, "flat", 2, {"window_sat": 0.12, "comment": "blue and white"}),
    "QQ音乐": (L, 155, 0.55, "flat", 3, {"comment": "music green-cyan"}),
    "QQ影音": (D, 215, 0.30, "gradient", 3, {"accent": 200, "accent_sat": 0.8,
                                             "comment": "dark player blue"}),
    "REAL": (L, 225, 0.30, "gradient", 2, {"comment": "blue-grey"}),
    "Storm": (D, 212, 0.22, "gradient", 3, {"comment": "storm slate"}),
    "studio": (L, 265, 0.45, "flat", 1, {"comment": "studio violet"}),
    "svip": (D, 40, 0.15, "gradient", 4, {"accent": 44, "accent_sat": 0.9,
                                          "comment": "black with gold"}),
    "TIM": (L, 210, 0.50, "flat", 2, {"window_sat": 0.10, "comment": "clean office blue"}),
    "TIM_无框": (L, 212, 0.50, "flat", 2, {"window_sat": 0.10, "border_width": 0,
                                           "comment": "clean blue without rims"}),
    "Vista绿": (L, 135, 0.50, "glass", 4, {"comment": "vista glass green"}),
    "vs": (L, 250, 0.35, "flat", 0, {"comment": "editor blue-violet"}),
    "WhiteFire": (L, 18, 0.05, "gradient", 3, {"accent": 18, "accent_sat": 0.95,
                                               "window_l": 0.97, "comment": "white with fire orange"}),
    "WIN10修复": (L, 206, 0.90, "accent", 0, {"window_sat": 0.0, "window_l": 0.96,
                                              "comment": "flat white with system blue"}),
    "win7经典": (L, 210, 0.50, "glass", 3, {"comment": "classic glass blue"}),
    "Win8SHE": (L, 200, 0.75, "accent", 0, {"window_sat": 0.20, "comment": "flat tiles blue"}),
    "Xenes": (L, 280, 0.35, "gradient", 5, {"comment": "lavender"}),
    "xmp": (D, 200, 0.25, "gradient", 3, {"comment": "dark media cyan"}),
    "彩虹": (L, 50, 0.80, "glass", 6, {"button_hue": 200, "window_sat": 0.75, "window_l": 0.90, "accent": 330, "accent_sat": 0.75,
                                       "comment": "rainbow: yellow, blue and rose"}),
    "纯黑": (D, 0, 0.0, "flat", 0, {"window_l": 0.02, "comment": "pure black"}),
    "纯净皮肤": (L, 0, 0.0, "flat", 2, {"window_l": 0.985, "comment": "pure clean white"}),
    "高标栏": (L, 212, 0.50, "gradient", 3, {"title_pad": 6, "comment": "tall title bars"}),
    "黑粉": (D, 330, 0.20, "gradient", 4, {"accent": 330, "accent_sat": 0.8,
                                          "comment": "black with pink"}),
    "黑绿": (D, 130, 0.20, "gradient", 3, {"accent": 130, "accent_sat": 0.7,
                                          "comment": "black with green"}),
    "黑色": (D, 0, 0.0, "glass", 3, {"comment": "black glass"}),
    "黑色皮肤": (D, 0, 0.0, "gradient", 5, {"window_l": 0.15, "comment": "black, rounded"}),
    "彗星小助手深蓝色": (D, 222, 0.55, "gradient", 3, {"comment": "deep navy blue"}),
    "积木": (L, 48, 0.85, "accent", 2, {"button_hue": 5, "window_sat": 0.85, "window_l": 0.86, "accent": 210, "accent_sat": 0.8,
                                        "comment": "toy blocks: yellow, red, blue"}),
    "简洁黑红": (D, 0, 0.10, "flat", 1, {"accent": 355, "accent_sat": 0.85,
                                         "comment": "plain black and red"}),
    "简约白": (L, 0, 0.0, "flat", 0, {"window_l": 0.995, "comment": "simple white"}),
    "简约白x": (L, 210, 0.04, "flat", 3, {"window_l": 0.985, "comment": "simple white, rounded"}),
    "简约黑": (D, 0, 0.0, "flat", 2, {"window_l": 0.12, "comment": "simple black"}),
    "简约灰白": (L, 0, 0.0, "flat", 2, {"window_l": 0.90, "comment": "simple grey and white"}),
    "简约蓝紫": (L, 255, 0.45, "flat", 2, {"comment": "simple blue-violet"}),
    "简约清爽": (L, 180, 0.30, "flat", 2, {"comment": "simple and fresh"}),
    "简约天蓝": (L, 197, 0.70, "flat", 2, {"comment": "simple sky blue"}),
    "金属红灰": (L, 0, 0.04, "glass", 3, {"window_l": 0.86, "accent": 355, "accent_sat": 0.7,
                                          "comment": "metal grey with red"}),
    "Lumeq编程助手": (D, 220, 0.15, "flat", 1, {"accent": 205, "accent_sat": 0.8,
                                               "comment": "dark editor"}),
    "可爱蓝": (L, 200, 0.85, "glass", 9, {"comment": "cute round blue"}),
    "蓝色电脑管家": (L, 210, 0.75, "accent", 3, {"window_sat": 0.25,
                                                 "comment": "guardian blue"}),
    "蓝调": (L, 220, 0.45, "gradient", 3, {"comment": "blue tone"}),
    "蓝调主义": (D, 226, 0.45, "gradient", 3, {"comment": "deep blue tone"}),
    "立体极黑": (D, 0, 0.0, "glass", 4, {"window_l": 0.06, "comment": "3D deepest black"}),
    "立体米白": (L, 40, 0.40, "glass", 4, {"comment": "3D rice white"}),
    "绿调": (L, 110, 0.35, "gradient", 3, {"comment": "green tone"}),
    "浅黑": (D, 0, 0.0, "gradient", 3, {"window_l": 0.24, "comment": "light black"}),
    "浅灰黑": (D, 210, 0.05, "flat", 2, {"window_l": 0.28, "comment": "light grey-black"}),
    "清爽灰白": (L, 200, 0.05, "gradient", 3, {"window_l": 0.93, "comment": "fresh grey-white"}),
    "清爽蓝": (L, 200, 0.65, "gradient", 3, {"comment": "fresh blue"}),
    "清爽炫蓝": (L, 195, 0.95, "glass", 4, {"comment": "fresh dazzling blue"}),
    "清新": (L, 150, 0.35, "gradient", 4, {"comment": "fresh mint"}),
    "清新蓝": (L, 195, 0.45, "gradient", 4, {"comment": "fresh light blue"}),
    "清新蓝白": (L, 205, 0.30, "flat", 3, {"window_l": 0.97, "comment": "fresh blue-white"}),
    "清新蓝黑": (D, 205, 0.35, "gradient", 3, {"accent": 200, "accent_sat": 0.8,
                                              "comment": "fresh blue-black"}),
    "清新蓝调": (L, 215, 0.40, "glass", 4, {"comment": "fresh blue tone"}),
    "清新青": (L, 180, 0.45, "gradient", 4, {"comment": "fresh cyan"}),
    "腾讯": (L, 205, 0.85, "gradient", 3, {"comment": "company blue"}),
    "显眼蓝": (L, 215, 1.0, "accent", 3, {"window_sat": 0.35, "comment": "eye-catching blue"}),
    "悬浮镂空": (L, 205, 0.55, "outline", 6, {"border_width": 2, "comment": "hollow floating"}),
    "炫绿": (L, 115, 0.85, "glass", 4, {"comment": "dazzling green"}),
    "忧郁灰": (L, 215, 0.10, "flat", 2, {"window_l": 0.80, "comment": "melancholy grey"}),
    "邮戳": (L, 35, 0.45, "outline", 1, {"accent": 8, "accent_sat": 0.7, "border_width": 2,
                                         "comment": "postmark: paper and red ink"}),
    "中国风": (L, 40, 0.45, "accent", 2, {"button_hue": 3, "accent": 3, "accent_sat": 0.8,
                                          "comment": "rice paper and vermilion"}),
    "紫色浅粉": (L, 310, 0.45, "glass", 5, {"accent": 280, "accent_sat": 0.55,
                                            "comment": "purple and light pink"}),
}


def hsl(h, s, l):
    r, g, b = colorsys.hls_to_rgb((h % 360) / 360.0, max(0.0, min(1.0, l)),
                                  max(0.0, min(1.0, s)))
    return (round(r * 255), round(g * 255), round(b * 255))


def luminance(c):
    def lin(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(v) for v in c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def fit(h, s, l, against, ratio=4.5):
    """The colour hsl(h, s, l), moved in lightness away from `against` until it reads."""
    step = -0.01 if luminance(against) > 0.18 else 0.01
    while contrast(hsl(h, s, l), against) < ratio and 0.0 <= l <= 1.0:
        l += step
    return hsl(h, s, l)


def hexc(c):
    return "#%02x%02x%02x" % c


def design(name):
    mode, h, s, style, radius, extra = DESIGNS[name]
    ah = extra.get("accent", h)
    asat = extra.get("accent_sat", max(s, 0.35))
    if s < 0.05 and "accent" not in extra:
        # A grey skin selects in a quiet steel blue rather than in a tint of red.
        ah, asat = 212, 0.35
    bh = extra.get("button_hue", h)
    ws = extra.get("window_sat", s * 0.30 if mode == L else s * 0.25)
    d = {}
    if mode == L:
        wl = extra.get("window_l", 0.94)
        d["window"] = hsl(h, ws, wl)
        d["base"] = hsl(h, s * 0.15, max(wl, 0.985) if wl > 0.9 else 0.98)
        d["alternate-base"] = hsl(h, s * 0.35, 0.955)
        d["window-text"] = fit(h, 0.25, 0.13, d["window"], 7)
        d["text"] = fit(h, 0.20, 0.10, d["base"], 7)
        if style == "accent":
            d["button"] = fit(bh, asat if bh == ah else max(s, 0.6), 0.45, (255, 255, 255))
            d["button-top"] = d["button"]
            d["button-text"] = (255, 255, 255)
        elif style == "outline":
            d["button"] = d["window"]
            d["button-top"] = d["window"]
            d["button-text"] = fit(ah, asat, 0.30, d["window"])
        else:
            d["button"] = hsl(bh, s * 0.60, 0.80 if style == "glass" else 0.85)
            d["button-top"] = (d["button"] if style == "flat"
                               else hsl(bh, s * 0.45, 0.98 if style == "glass" else 0.95))
            d["button-text"] = fit(bh, 0.35, 0.12, d["button"], 7)
        d["highlight"] = fit(ah, asat * 0.9, 0.40, (255, 255, 255))
        d["highlight-text"] = (255, 255, 255)
        d["border"] = (fit(ah, asat, 0.45, d["window"], 3) if style == "outline"
                       else hsl(h, s * 0.45, min(0.62, wl - 0.25)))
        d["title"] = fit(ah, min(1.0, asat + 0.2), 0.30, d["window"])
        d["header"] = hsl(h, s * 0.45, 0.88 if wl > 0.9 else wl - 0.06)
        d["header-text"] = fit(h, 0.30, 0.15, d["header"], 7)
    else:
        wl = extra.get("window_l", 0.13)
        d["window"] = hsl(h, ws, wl)
        d["base"] = hsl(h, s * 0.25, max(0.0, wl - 0.05))
        d["alternate-base"] = hsl(h, s * 0.25, max(0.0, wl - 0.02))
        d["window-text"] = fit(h, 0.10, 0.90, d["window"], 7)
        d["text"] = fit(h, 0.08, 0.92, d["base"], 7)
        d["button"] = hsl(bh, s * 0.30, wl + 0.09)
        d["button-top"] = (d["button"] if style == "flat"
                           else hsl(bh, s * 0.30, wl + (0.26 if style == "glass" else 0.19)))
        d["button-text"] = fit(bh, 0.10, 0.93, d["button-top"], 7)
        d["highlight"] = fit(ah, asat if "accent" in extra else max(s, 0.2), 0.40,
                             (255, 255, 255))
        d["highlight-text"] = (255, 255, 255)
        d["border"] = hsl(ah if "accent" in extra else h, asat if "accent" in extra else s * 0.3,
                          wl + 0.22)
        d["title"] = fit(ah, asat if "accent" in extra else 0.15, 0.72, d["window"])
        d["header"] = hsl(h, s * 0.30, wl + 0.07)
        d["header-text"] = fit(h, 0.10, 0.90, d["header"], 7)
    entries = [("name", name)]
    for key in ("window", "window-text", "base", "alternate-base", "text", "button",
                "button-top", "button-text", "highlight", "highlight-text", "border", "title",
                "header", "header-text"):
        entries.append((key, hexc(d[key])))
    entries.append(("radius", str(radius)))
    entries.append(("border-width", str(extra.get("border_width", 1))))
    entries.append(("padding", str(extra.get("padding", 3))))
    entries.append(("title-padding", str(extra.get("title_pad", 2))))
    entries.append(("comment", extra["comment"]))
    check_readable(name, d)
    return entries


def check_readable(name, d):
    pairs = [("window-text", "window", 4.5), ("text", "base", 4.5),
             ("text", "alternate-base", 4.5), ("button-text", "button", 4.5),
             ("button-text", "button-top", 4.5), ("highlight-text", "highlight", 4.5),
             ("title", "window", 4.5), ("header-text", "header", 4.5)]
    for fg, bg, ratio in pairs:
        c = contrast(d[fg], d[bg])
        if c < ratio:
            sys.exit("%s: %s on %s has contrast %.2f" % (name, fg, bg, c))


def encode(entries):
    payload = b""
    for key, value in entries:
        k, v = key.encode("ascii"), value.encode("utf-8")
        payload += struct.pack("<B", len(k)) + k + struct.pack("<H", len(v)) + v
    header = b".SHE" + struct.pack("<HHII", 1, len(entries), len(payload),
                                   zlib.crc32(payload) & 0xFFFFFFFF)
    return header + payload


def files():
    """The 93 files in file order, each designed after the name of its first row."""
    first_row = {}
    for r, n in enumerate(row_files(), 1):
        first_row.setdefault(n, r)
    assert sorted(first_row) == list(range(1, 94))
    out = []
    for n in range(1, 94):
        out.append(encode(design(NAMES[first_row[n] - 1])))
    assert len(set(out)) == 93
    return out


def source(all_files):
    lines = ["// Generated by tools/gen_skins.py from its design table; do not edit by hand.",
             "// clang-format off",
             '#include "skins/SkinFiles.h"', "", "namespace tallow {", "", "namespace {", ""]
    for i, data in enumerate(all_files, 1):
        lines.append("const unsigned char kFile%d[] = {" % i)
        for o in range(0, len(data), 16):
            lines.append("    " + ", ".join("0x%02x" % b for b in data[o:o + 16]) + ",")
        lines.append("};")
    lines += ["", "struct FileBytes {", "    const unsigned char* data;", "    int size;", "};",
              "", "const FileBytes kFiles[] = {"]
    for i in range(1, len(all_files) + 1):
        lines.append("    {kFile%d, int(sizeof kFile%d)}," % (i, i))
    lines += ["};", "", "} // namespace", "", "const char* const kSkinRowNames[kSkinRowCount] = {"]
    for name in NAMES:
        assert '"' not in name and "\\" not in name
        lines.append('    "%s",' % name)
    lines += ["};", "", "const unsigned char kSkinRowFiles[kSkinRowCount] = {"]
    rows = [str(n) for n in row_files()]
    for o in range(0, len(rows), 16):
        lines.append("    " + ", ".join(rows[o:o + 16]) + ",")
    lines += ["};", "",
              "QByteArray BuiltInSkinFile(int number) {",
              "    if (number < 1 || number > kBuiltInSkinCount)",
              "        return {};",
              "    const FileBytes& f = kFiles[number - 1];",
              "    return QByteArray::fromRawData(reinterpret_cast<const char*>(f.data), f.size);",
              "}", "", "} // namespace tallow", ""]
    return "\n".join(lines)


def main(argv):
    all_files = files()
    text = source(all_files)
    if "--out" in argv:
        folder = argv[argv.index("--out") + 1]
        os.makedirs(folder, exist_ok=True)
        for i, data in enumerate(all_files, 1):
            with open(os.path.join(folder, "skin-%02d.she" % i), "wb") as f:
                f.write(data)
    if "--check" in argv:
        with open(TARGET, encoding="utf-8") as f:
            if f.read() != text:
                print("src/skins/SkinFiles.cpp differs from the design table")
                return 1
        return 0
    with open(TARGET, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
