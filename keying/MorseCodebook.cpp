/*
 * Builds the table from codes to shown text. Both builders put the prosigns in first and the
 * characters after them, and since add() replaces, a character with the same code as a prosign
 * wins.
 */
#include "keying/MorseCodebook.h"

#include "alphabet/CharacterTable.h"
#include "alphabet/LearningOrder.h"

#include <cstring>

namespace {

bool isCode(const QString& code)
{
    // Without this an empty code would pass the loop below and be stored.
    if (code.isEmpty())
        return false;
    for (const QChar c : code) {
        if (c != u'.' && c != u'-')
            return false;
    }
    return true;
}

void addEntry(MorseCodebook& book, const MorseEntry& entry)
{
    // strnlen stops at the field's size, so a code that fills it with no closing null is still
    // read within bounds.
    const QString code = QString::fromLatin1(entry.code, int(strnlen(entry.code, sizeof entry.code)));
    const QString text = QString::fromLatin1(entry.display, int(strnlen(entry.display, sizeof entry.display)));
    // A blank text is passed over, so it cannot replace one already held for that code.
    if (!text.trimmed().isEmpty())
        book.add(code, text);
}

}  // namespace

void MorseCodebook::add(const QString& code, const QString& text)
{
    if (isCode(code))
        codes_.insert(code, text);
}

MorseCodebook MorseCodebook::forTable(const CharacterTable& table)
{
    MorseCodebook book;
    for (const auto& prosign : Prosigns)
        book.add(QString::fromLatin1(prosign[1]), QString::fromLatin1(prosign[0]));
    for (int position = 0; position < table.count(); ++position)
        addEntry(book, table.at(position));
    return book;
}

MorseCodebook MorseCodebook::standard()
{
    MorseCodebook book;
    for (const auto& prosign : Prosigns)
        book.add(QString::fromLatin1(prosign[1]), QString::fromLatin1(prosign[0]));
    for (const MorseEntry& entry : LearningOrder::of(false))
        addEntry(book, entry);
    return book;
}
