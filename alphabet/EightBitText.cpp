#include "alphabet/EightBitText.h"

#include "alphabet/CharacterTable.h"
#include "alphabet/LearningOrder.h"

#include <QChar>

#include <algorithm>
#include <iterator>

namespace EightBitText {

namespace {

struct Plain {
    char32_t character;
    const char* text;
};

// What Unicode's decompositions leave out: letters that are no base letter
// with a mark, and punctuation that has no plain decomposition. Sorted by
// character.
constexpr Plain PlainForms[] = {
    {0x00A0, " "},   // no-break space
    {0x00AB, "\""},  // «
    {0x00AD, ""},    // soft hyphen
    {0x00B4, "'"},   // acute accent, written for an apostrophe
    {0x00BB, "\""},  // »
    {0x00C6, "AE"},  {0x00D0, "D"},  {0x00D8, "O"},  {0x00DE, "TH"}, {0x00DF, "ss"},
    {0x00E6, "ae"},  {0x00F0, "d"},  {0x00F8, "o"},  {0x00FE, "th"},
    {0x0110, "D"},   {0x0111, "d"},  {0x0126, "H"},  {0x0127, "h"},  {0x0131, "i"},
    {0x0141, "L"},   {0x0142, "l"},  {0x0152, "OE"}, {0x0153, "oe"}, {0x0166, "T"},  {0x0167, "t"},
    {0x02B9, "'"},   {0x02BA, "\""}, {0x02BC, "'"},
    {0x1E9E, "SS"},
    {0x2000, " "},   {0x2001, " "},  {0x2002, " "},  {0x2003, " "},  {0x2004, " "},  {0x2005, " "},
    {0x2006, " "},   {0x2007, " "},  {0x2008, " "},  {0x2009, " "},  {0x200A, " "},
    {0x200B, ""},    {0x200C, ""},   {0x200D, ""},   // zero-width space, non-joiner, joiner
    {0x2010, "-"},   {0x2011, "-"},  {0x2012, "-"},  {0x2013, "-"},  {0x2014, "-"},  {0x2015, "-"},
    {0x2018, "'"},   {0x2019, "'"},  {0x201A, "'"},  {0x201B, "'"},
    {0x201C, "\""},  {0x201D, "\""}, {0x201E, "\""}, {0x201F, "\""},
    {0x2026, "..."},
    {0x2028, " "},   {0x2029, " "},  // line and paragraph separators
    {0x202F, " "},
    {0x2032, "'"},   {0x2033, "\""}, {0x2035, "'"},  {0x2036, "\""},
    {0x2039, "'"},   {0x203A, "'"},
    {0x2043, "-"},   {0x2044, "/"},  // hyphen bullet, fraction slash
    {0x205F, " "},   {0x2060, ""},   // medium mathematical space, word joiner
    {0x2212, "-"},   {0x2215, "/"},  // minus sign, division slash
    {0x3000, " "},
    {0xFEFF, ""},    // byte order mark
};

static_assert(std::is_sorted(std::begin(PlainForms), std::end(PlainForms),
                             [](const Plain& a, const Plain& b) { return a.character < b.character; }));

const Plain* listed(char32_t c)
{
    const auto found = std::lower_bound(std::begin(PlainForms), std::end(PlainForms), c,
                                        [](const Plain& entry, char32_t wanted) { return entry.character < wanted; });
    return found != std::end(PlainForms) && found->character == c ? found : nullptr;
}

bool isMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
}

// The code point at i, i moved past it; a lone surrogate is taken as it is.
char32_t next(QStringView text, qsizetype& i)
{
    const QChar first = text[i++];
    if (first.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[i++]);
    return first.unicode();
}

void append(QString& text, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
    } else {
        text += QChar(char16_t(c));
    }
}

}  // namespace

Held::Held(const CharacterTable& table)
{
    // By the table's own look-up, so that what is kept is what it finds.
    for (int code = 128; code < 256; ++code) {
        if (table.LookUpCharacter(static_cast<unsigned char>(code)) != NoCharacter)
            insert(code);
    }
}

QString plainForm(char32_t c)
{
    if (c < 128)
        return QString(QChar(char16_t(c)));
    if (const Plain* entry = listed(c))
        return QString::fromLatin1(entry->text);
    if (isMark(c))
        return {};
    // A decomposition (canonical, or of a ligature, a wide or a superscript
    // form) made of plain pieces: "é" is "e" and a mark, "ﬁ" is "fi", "½"
    // is "1", a fraction slash and "2".
    const QString pieces = QChar::decomposition(c);
    if (!pieces.isEmpty()) {
        QString plain;
        for (qsizetype i = 0; i < pieces.size();)
            plain += plainForm(next(pieces, i));
        if (isAscii(plain))
            return plain;
    }
    QString itself;
    append(itself, c);
    return itself;
}

QString fromUnicode(QStringView text, const Held& held)
{
    // Below U+0300 nothing combines, and text is already composed.
    const bool composed = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; });
    const QString normalized = composed ? QString() : text.toString().normalized(QString::NormalizationForm_C);
    const QStringView source = composed ? text : QStringView(normalized);

    QString result;
    result.reserve(source.size());
    for (qsizetype i = 0; i < source.size();) {
        const char32_t c = next(source, i);
        if (c < 128) {
            result += QChar(char16_t(c));
            continue;
        }
        // "Ü" is sent as the learner's "ü", as "A" is sent as "a".
        int code = codeOf(c);
        if (!held.contains(code))
            code = codeOf(QChar::toLower(c));
        if (held.contains(code))
            result += QChar(char16_t(code));
        else
            result += plainForm(c);
    }
    return result;
}

}  // namespace EightBitText
