#pragma once

#include <QString>

// What a session reads of the window's controls (or of the stored settings,
// for a lesson rendered without a window, or of a lesson file) while it runs,
// as LessonSettings makes it. The maker passes a new value whenever a control
// changes, so that a change takes effect at the character where the control
// would have been read.
struct SessionParameters {
    int characterWpm = 25;           // LessonSettings::characterWpm of speedItem
    int effectiveThousandths = 1000;  // LessonSettings::effectiveThousandths of the effective speed's item
    int speedItem = 2;               // the character speed's item, 0..
    int pitch = 750;                 // hertz
    int noiseItem = 0;               // 0 none .. 4; noise amplitude 3200 per item
    int signalItem = 7;              // 0 (S1) .. 7 (S8)
    bool qsb = false;
    int qsbModeItem = 0;             // 0 fast, 1 slow
    int qsbTypeItem = 0;             // 0 shallow, 1 deep
    bool straightKey = false;        // hand-sent timing, read per character
    bool speedStep = false;          // speed dither
    bool pitchDither = false;
    bool weighting = false;          // variable weighting, taken at the start
    bool qrm = false;                // the two interfering stations
    int speedDitherSize = 0;         // "Speed Dither Size" item
    int straightKeyFist = 0;         // "Straight Key Fist" item
    bool favourRecent = false;       // recent additions drawn more often
    bool weakFirst = false;          // random groups drawn by the character weights
    int sessionMinutes = 5;          // length of a timed session
    bool singleWordOnly = false;     // word lists: no tray hint
};
