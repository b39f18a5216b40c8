/*
 * Derives the interfering stations' settings from the lesson's and makes up their text, keeping no
 * state of its own.
 */
#include "sender/QrmStations.h"

#include "alphabet/CharacterTable.h"
#include "signal/RandomNumber.h"

QrmSetup QrmSetupFor(int pitch, int characterWpm)
{
    QrmSetup setup;
    // 600 Hz gives 750 and 700; 700 Hz gives 550 and 600.
    if (pitch < 700) {
        setup.Pitch1 = pitch + 150;
        setup.Pitch2 = pitch + 100;
    } else {
        setup.Pitch1 = pitch - 150;
        setup.Pitch2 = pitch - 100;
    }
    // 19 wpm gives 29, 20 gives 15, 30 gives 25 and 31 gives 30.
    if (characterWpm < 20)
        setup.Speed = characterWpm + 10;
    else if (characterWpm <= 30)
        setup.Speed = characterWpm - 5;
    else
        setup.Speed = 30;
    return setup;
}

QString MakeQrmText(const CharacterTable& table, const RandomNumber& random)
{
    QString text;
    // Drawn before the empty check, so an empty table still uses up one draw.
    const int n = random.Next(8) + 1;
    if (table.count() == 0)
        return text;
    for (int i = 0; i < n; ++i)
        text += QChar::fromLatin1(table.at(random.Next(table.count())).display[0]);
    return text;
}
