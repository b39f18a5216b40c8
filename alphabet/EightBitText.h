#pragma once

#include <QString>
#include <QStringView>

#include <bitset>

class CharacterTable;

// The character table reads 8-bit text: a looked-up character is its
// Latin-1 position (U+0000..U+00FF), as 8-bit files are read and as the
// learner's own characters are stored (their display text in Latin-1).
// Text that comes as Unicode (a file in UTF-8) is brought to that form
// here and nowhere else: what the table holds is kept, everything else
// takes its plain form, so that no word is split by a letter the table
// has no code for.
namespace EightBitText {

// The codes from 128 up that a table looks up: the learner's own
// characters (the built-in ones are all below 128). A plain value, so a
// file can be read on another thread while the table is rebuilt.
class Held {
public:
    Held() = default;  // the built-in characters: none of these
    explicit Held(const CharacterTable& table);
    bool contains(int code) const { return code >= 128 && code < 256 && upper_.test(size_t(code - 128)); }
    void insert(int code)
    {
        if (code >= 128 && code < 256)
            upper_.set(size_t(code - 128));
    }

private:
    std::bitset<128> upper_;
};

// A character's 8-bit code: its Latin-1 position, -1 above U+00FF.
// (Windows-1252's letters in 0x80..0x9F are not among them: the learner's
// own characters are stored in Latin-1, where those bytes are controls.)
inline int codeOf(char32_t c)
{
    return c <= 0xFF ? int(c) : -1;
}

// A character as plain text: an accented letter its base letter ("é" "e",
// "Ö" "O"), a letter of two its two ("ß" "ss", "Æ" "AE"), typographic
// punctuation the plain form ("’" "'", "“" "\"", "–" "-", "…" "..."), a
// wide or no-break space a space; empty for a byte order mark, a soft
// hyphen, a zero-width character or a combining mark. Characters with no
// plain form, and ASCII, are returned as they are.
QString plainForm(char32_t c);

// Unicode text as the table's 8-bit text. A character whose code the
// table holds (or whose lower case it holds) becomes that code; ASCII stays;
// anything else takes its plain form. A character with neither stays as it
// is, a character the table does not hold, as in any 8-bit file. Letters
// written decomposed are composed first: "u" and a combining diaeresis is
// "ü".
QString fromUnicode(QStringView text, const Held& held);

}  // namespace EightBitText
