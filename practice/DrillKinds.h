#pragma once

#include "practice/DrillItems.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QString>

#include <array>

// What a recognition drill plays: the lesson's characters one by one, short
// words of them, or call signs made of them. The values are the rows of
// DrillKinds::Table, in its order.
enum class DrillKind { Characters, Words, CallSigns };

// How a drill's item sounds and is answered.
enum class DrillPlaying {
    // One entry of the alphabet (its display may be longer than one letter);
    // its key is the answer.
    Character,
    // Letter by letter, each followed by its character space at the lesson's
    // speed; typed in full (Backspace corrects) and ended with Enter.
    Spelt,
};

namespace DrillKinds {

struct Row {
    DrillKind kind;
    const char* storedName;  // kept under in the history
    // The texts a person reads are translated where they are shown, in the
    // context "DrillKinds".
    const char* caption;     // offered in the drill window
    const char* column;      // the results' item column
    const char* allAtOnce;   // the drill's summary when every item was recognised at once
    const char* offer;       // what the drill plays, in the window's tooltip
    DrillPlaying playing;
    // The drill's items in the order they come (`length` of them), or none
    // with the reason set when the lesson makes no item of the kind.
    DrillItems::DrawFunction draw;
};

// Every kind, in the order the drill window offers them. A kind more is a
// row more (and a value of DrillKind), with its drawing in DrillItems.
inline constexpr auto Table = std::to_array<Row>({
    {DrillKind::Characters, "characters", QT_TRANSLATE_NOOP("DrillKinds", "Characters"),
     QT_TRANSLATE_NOOP("DrillKinds", "Character"), QT_TRANSLATE_NOOP("DrillKinds", "Every character recognised at once."),
     QT_TRANSLATE_NOOP("DrillKinds", "the lesson's characters"), DrillPlaying::Character, &DrillItems::drawCharacters},
    {DrillKind::Words, "words", QT_TRANSLATE_NOOP("DrillKinds", "Short words"),
     QT_TRANSLATE_NOOP("DrillKinds", "Short word"), QT_TRANSLATE_NOOP("DrillKinds", "Every word recognised at once."),
     QT_TRANSLATE_NOOP("DrillKinds", "short words of them (2 to 5 letters, from the word list)"), DrillPlaying::Spelt,
     &DrillItems::drawWords},
    {DrillKind::CallSigns, "call signs", QT_TRANSLATE_NOOP("DrillKinds", "Call signs"),
     QT_TRANSLATE_NOOP("DrillKinds", "Call sign"), QT_TRANSLATE_NOOP("DrillKinds", "Every call sign recognised at once."),
     QT_TRANSLATE_NOOP("DrillKinds", "call signs made of them"), DrillPlaying::Spelt, &DrillItems::drawCallSigns},
});

constexpr bool rowsInKindOrder()
{
    for (size_t i = 0; i < Table.size(); ++i)
        if (Table[i].kind != DrillKind(i))
            return false;
    return true;
}
static_assert(rowsInKindOrder(), "DrillKinds::Table holds one row per DrillKind, in its order");

constexpr const Row& row(DrillKind kind)
{
    return Table[size_t(kind)];
}

// The name a drill's kind is kept under in the history, and back; an unknown
// name reads as Characters.
inline QString storedName(DrillKind kind)
{
    return QString::fromLatin1(row(kind).storedName);
}

inline DrillKind fromStoredName(const QString& name)
{
    for (const Row& r : Table)
        if (name == QLatin1String(r.storedName))
            return r.kind;
    return DrillKind::Characters;
}

// As the drill window offers it: "Characters", "Short words", "Call signs".
inline QString caption(DrillKind kind)
{
    return QString::fromLatin1(row(kind).caption);
}

// One of the row's texts as the learner reads it, in the interface's language.
inline QString shown(const char* text)
{
    return QCoreApplication::translate("DrillKinds", text);
}

}  // namespace DrillKinds
