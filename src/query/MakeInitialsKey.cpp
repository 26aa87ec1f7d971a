#include "query/NameSearch.h"

#include "query/PinyinInitial.h"

namespace tallow {

namespace {

// Calls out(c) for each character of the key in order; stops early when out answers false.
template <typename Emit> bool WalkInitials(const QString& name, Emit out) {
    const qsizetype size = name.size();
    // A name begins with the surname, and some surnames are not read as their characters are.
    const SurnameInitials surname =
        LeadingSurname(size > 0 ? name[0].unicode() : u'\0', size > 1 ? name[1].unicode() : u'\0');
    for (int k = 0; k < surname.length; ++k)
        if (!out(char16_t(surname.initials[k])))
            return false;
    for (qsizetype i = surname.length; i < size; ++i) {
        const char16_t c = name[i].unicode();
        if (c < 0x80) {
            if (!out(c))
                return false;
            continue;
        }
        char32_t codePoint = c;
        if (QChar::isHighSurrogate(c) && i + 1 < size && name[i + 1].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(c, name[++i].unicode());
        if (const char initial = PinyinInitial(codePoint); initial && !out(char16_t(initial)))
            return false;
    }
    return true;
}

} // namespace

QString MakeInitialsKey(const QString& name) {
    QString key;
    key.reserve(name.size());
    WalkInitials(name, [&key](char16_t c) {
        key.append(QChar(c));
        return true;
    });
    return key;
}

bool InitialsKeyEquals(const QString& name, const QString& key) {
    qsizetype at = 0;
    // The size test comes first, so a key shorter than the name's initials ends the walk instead
    // of being read past its end.
    const bool whole =
        WalkInitials(name, [&](char16_t c) { return at < key.size() && key[at++].unicode() == c; });
    // A finished walk may leave key characters over: initials "zs" against "zsf" stop at 2 of 3,
    // which is no match.
    return whole && at == key.size();
}

} // namespace tallow
