#pragma once

#include <QString>

class CharacterTable;
class RandomNumber;

// Where the two interfering stations sit for a lesson: near its pitch, on the
// side away from the edge of the range, at a speed of their own.
struct QrmSetup {
    int Pitch1 = 0;  // hertz, CWSender1
    int Pitch2 = 0;  // hertz, CWSender2
    int Speed = 0;   // wpm, both
};

// pitch: the lesson's pitch in hertz; characterWpm: its character speed.
QrmSetup QrmSetupFor(int pitch, int characterWpm);

// A short random text for a station: 1..8 characters, each the first display
// character of a random entry of the whole table (word space and user-defined
// entries included). Empty when the table is.
QString MakeQrmText(const CharacterTable& table, const RandomNumber& random);
