#pragma once

#include "keying/MorseCodebook.h"

#include <QString>

#include <cstdint>
#include <vector>

// What a key was doing between two edges, as the decoder took it.
struct KeyedInterval {
    enum class Kind { Dot, Dash, ElementSpace, CharacterSpace, WordSpace };
    Kind kind;
    std::int64_t length;  // microseconds
};

// Turns key-down and key-up times into characters and word spaces as they are
// sent. No speed is fixed: the dot and dash lengths and the three spaces are
// followed as the sender sends, starting from a guess. A mark is a dash when
// it is nearer (by ratio) the dash length than the dot length; at the end of a
// character its marks are looked at again with what that character taught.
// Spaces are measured in units of the followed speed, each kind against what
// this sender makes of it, so a fist with short character spaces still reads.
// A code the codebook does not know is shown as its dots and dashes, in
// brackets.
//
// Times in microseconds, in order; plain arithmetic, no clock of its own.
class MorseDecoder {
public:
    MorseDecoder(MorseCodebook codebook, int startingWpm);

    void keyDown(std::int64_t time);
    void keyUp(std::int64_t time);
    // Ends the character, and then the word, once the space since the last
    // key-up is long enough.
    void poll(std::int64_t time);
    // When poll() would end something next; -1 when nothing waits.
    std::int64_t nextDeadline() const;

    // Decoded since the last take (appended to text() as well).
    QString takeText();
    const QString& text() const { return text_; }
    // The intervals as classified since the last take. A space longer than a
    // pause (MaxSpaceUnits) is left out: that is the sender resting.
    std::vector<KeyedInterval> takeIntervals();
    // The dots and dashes of the character being keyed.
    QString pendingCode() const;

    double unit() const;  // microseconds, as followed now
    double wpm() const { return 1.2e6 / unit(); }

    static constexpr double MaxSpaceUnits = 14.0;

private:
    bool isDash(double mark) const;
    void follow(double mark);
    void endCharacter();
    void endSpace(std::int64_t time);
    double characterThreshold() const;
    double wordThreshold() const;

    MorseCodebook codebook_;
    double dot_;     // microseconds
    double dash_;
    double elementSpace_ = 1.0;  // units
    double characterSpace_ = 3.0;
    double wordSpace_ = 7.0;

    bool down_ = false;
    std::int64_t lastEdge_ = -1;
    bool inCharacter_ = false;   // marks keyed since the last character end
    bool wordEnded_ = true;      // no word space is owed
    std::vector<double> marks_;  // the character being keyed
    std::vector<std::size_t> markIntervals_;  // their places in intervals_
    QString text_;
    QString fresh_;
    std::vector<KeyedInterval> intervals_;
};
