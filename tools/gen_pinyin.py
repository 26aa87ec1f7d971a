#!/usr/bin/env python3
"""Writes src/query/PinyinTable.cpp: the pinyin initial of every two-byte character of code
page 936 (GBK) that has a Mandarin reading in the Unicode Han database, and the initials of the
surnames below, which a name's first characters take instead.

The initial is the first letter of the first kMandarin value, tone mark removed, lower case.

Usage: python3 tools/gen_pinyin.py [--check] [Unihan_Readings.txt[.bz2|.gz|.zip]] [output.cpp]
Defaults: /usr/share/unicode/Unihan_Readings.txt (or its .bz2 / .gz form, as Debian's
unicode-data ships it) and src/query/PinyinTable.cpp beside this script's repository.
With --check it only compares and exits 1 on a difference (77, skipped, when the database is
missing or of another Unicode release than the committed table).
"""

import bz2
import gzip
import io
import os
import re
import sys
import unicodedata
import zipfile

DEFAULT_SOURCES = [
    "/usr/share/unicode/Unihan_Readings.txt",
    "/usr/share/unicode/Unihan_Readings.txt.bz2",
    "/usr/share/unicode/Unihan_Readings.txt.gz",
    "/usr/share/unicode/Unihan.zip",
]
# The characters of this range are stored as one letter each; the few others as pairs.
BLOCK_FIRST = 0x4E00
BLOCK_LAST = 0x9FFF
NO_INITIAL = "-"

# Surnames whose reading as a surname starts with another letter than the first reading of
# their characters: a user types 曾红 as "zh", not "ch". Only such surnames belong here, each
# with a reading that the database gives its characters. Two-character ones are the compound
# surnames; 尉 alone is read wèi as a surname, its first reading, and yù only in 尉迟. Left out
# since their initials stay: 朴 piáo, 缪 miào, 盖 gě, 员 yùn, 华 huà, 黑 hè, 那 nā, 牟 móu;
# and 隗, read both kuí (its first reading) and wěi.
SURNAMES = [
    ("曾", "zēng"),
    ("单", "shàn"),
    ("解", "xiè"),
    ("仇", "qiú"),
    ("查", "zhā"),
    ("区", "ōu"),
    ("翟", "zhái"),
    ("覃", "qín"),
    ("乐", "yuè"),
    ("种", "chóng"),
    ("秘", "bì"),
    ("繁", "pó"),
    ("折", "shé"),
    ("召", "shào"),
    ("阚", "kàn"),
    ("句", "gōu"),
    ("祭", "zhài"),
    ("佴", "nài"),
    ("粘", "nián"),
    ("乜", "niè"),
    ("尉迟", "yù chí"),
    ("万俟", "mò qí"),
    ("单于", "chán yú"),
    ("澹台", "tán tái"),
]
# The fields of the database that list a character's readings.
READING_FIELDS = ("kMandarin", "kHanyuPinyin", "kXHC1983", "kTGHZ2013")
SKIP = 77


def open_readings(path):
    if path.endswith(".bz2"):
        return bz2.open(path, "rt", encoding="utf-8")
    if path.endswith(".gz"):
        return gzip.open(path, "rt", encoding="utf-8")
    if path.endswith(".zip"):
        archive = zipfile.ZipFile(path)
        return io.TextIOWrapper(archive.open("Unihan_Readings.txt"), encoding="utf-8")
    return open(path, "rt", encoding="utf-8")


def read_readings(path):
    """Code point -> first kMandarin value; code point -> every reading the database gives;
    and the Unicode version named in the header."""
    first = {}
    every = {}
    version = "unknown"
    with open_readings(path) as f:
        for line in f:
            if line.startswith("#"):
                m = re.match(r"#\s*Unicode version:\s*(\S+)", line)
                if m:
                    version = m.group(1)
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[1] not in READING_FIELDS:
                continue
            cp = int(parts[0][2:], 16)
            values = parts[2].split()
            if parts[1] == "kMandarin":
                first[cp] = values[0]
            else:
                # "location[,location]:reading[,reading]"
                values = [r for v in values for r in v.split(":")[-1].split(",")]
            every.setdefault(cp, set()).update(unicodedata.normalize("NFC", v) for v in values)
    return first, every, version


def initial_of(reading):
    letter = unicodedata.normalize("NFD", reading)[0].lower()
    if not ("a" <= letter <= "z"):
        raise ValueError("reading without a Latin first letter: %r" % reading)
    return letter


def gbk_two_byte_characters():
    """Every character that Python's gbk codec decodes from a two-byte code."""
    chars = []
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            try:
                text = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                continue
            if len(text) == 1:
                chars.append(ord(text))
    return chars


def surname_table(initials, every):
    """(characters, initials, reading) of each surname, checked against the database."""
    table = []
    seen = set()
    for surname, reading in SURNAMES:
        syllables = reading.split()
        if len(surname) != len(syllables) or not 1 <= len(surname) <= 2:
            sys.exit("%s: one syllable per character, one or two characters" % surname)
        if surname in seen:
            sys.exit("%s: listed twice" % surname)
        seen.add(surname)
        for ch, syllable in zip(surname, syllables):
            if ord(ch) not in initials:
                sys.exit("%s: %s is no two-byte character with a reading" % (surname, ch))
            if unicodedata.normalize("NFC", syllable) not in every[ord(ch)]:
                sys.exit("%s: the database gives %s no reading %s" % (surname, ch, syllable))
        own = "".join(initials[ord(ch)] for ch in surname)
        key = "".join(initial_of(syllable) for syllable in syllables)
        if key == own:
            sys.exit("%s: read as a surname it keeps its initials %s" % (surname, key))
        table.append((surname, key, reading))
    return sorted(table)


def make_table(initials, surnames, total, version, source):
    block = [NO_INITIAL] * (BLOCK_LAST - BLOCK_FIRST + 1)
    extra = []
    for cp in sorted(initials):
        if BLOCK_FIRST <= cp <= BLOCK_LAST:
            block[cp - BLOCK_FIRST] = initials[cp]
        else:
            extra.append((cp, initials[cp]))
    while block and block[-1] == NO_INITIAL:
        block.pop()

    lines = []
    lines.append("// Generated by tools/gen_pinyin.py from %s (Unicode %s); do not edit."
                 % (os.path.basename(source), version))
    lines.append("// %d of the %d two-byte characters of code page 936 have a reading."
                 % (len(initials), total))
    lines.append('#include "query/PinyinTable.h"')
    lines.append("")
    lines.append("namespace tallow::pinyin {")
    lines.append("")
    lines.append("const char16_t kBlockFirst = 0x%04X;" % BLOCK_FIRST)
    lines.append("const int kBlockSize = %d;" % len(block))
    lines.append("// One letter per code point from kBlockFirst on; '%s' where there is none."
                 % NO_INITIAL)
    lines.append("const char kBlock[] =")
    text = "".join(block)
    width = 90
    for i in range(0, len(text), width):
        lines.append('    "%s"' % text[i:i + width])
    lines[-1] += ";"
    lines.append("")
    lines.append("const int kExtraCount = %d;" % len(extra))
    lines.append("const ExtraInitial kExtra[] = {")
    for cp, letter in extra:
        lines.append("    {0x%04X, '%s'}," % (cp, letter))
    if not extra:
        lines.append("    {0, 0},")
    lines.append("};")
    lines.append("")
    lines.append("// The surnames that a name's first characters are read as, with their initials;")
    lines.append("// sorted by their characters, a one-character surname before the longer ones.")
    lines.append("const int kSurnameCount = %d;" % len(surnames))
    lines.append("const Surname kSurnames[] = {")
    for surname, key, reading in surnames:
        codes = ", ".join("0x%04X" % ord(ch) for ch in surname.ljust(2, "\0"))
        lines.append('    {{%s}, "%s"}, // %s %s' % (codes, key, surname, reading))
    lines.append("};")
    lines.append("")
    lines.append("} // namespace tallow::pinyin")
    return "\n".join(lines) + "\n"


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    args = [a for a in sys.argv[1:] if a != "--check"]
    check = len(args) != len(sys.argv) - 1
    source = args[0] if args else next((p for p in DEFAULT_SOURCES if os.path.exists(p)), None)
    if source is None:
        print("Unihan_Readings.txt not found; install unicode-data or give its path")
        return SKIP if check else 1
    out_path = args[1] if len(args) > 1 else os.path.join(repo, "src", "query", "PinyinTable.cpp")

    first, every, version = read_readings(source)
    gbk = gbk_two_byte_characters()
    initials = {cp: initial_of(first[cp]) for cp in gbk if cp in first}
    if any(cp > 0xFFFF for cp in initials):
        sys.exit("a two-byte character outside the Basic Multilingual Plane")
    text = make_table(initials, surname_table(initials, every), len(gbk), version, source)
    if check:
        with open(out_path, encoding="utf-8") as f:
            committed = f.read()
        # Another release of the database gives other readings; only the same one can compare.
        made_from = re.search(r"\(Unicode ([^)]*)\)", committed.partition("\n")[0])
        if made_from and made_from.group(1) != version:
            print("%s was made from Unicode %s; the installed database is Unicode %s"
                  % (out_path, made_from.group(1), version))
            return SKIP
        if committed != text:
            print("%s differs from what the generator makes" % out_path)
            return 1
        return 0
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(text)
    print("%d of %d two-byte characters of code page 936 have a reading; wrote %s"
          % (len(initials), len(gbk), out_path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
