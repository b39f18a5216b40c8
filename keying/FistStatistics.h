#pragma once

#include "keying/MorseDecoder.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// How a fist keys, from the decoder's classified intervals: each kind's mean
// and spread in units against its ideal (dot 1, dash 3, element space 1,
// character space 3, word space 7), the dash-to-dot ratio and the speed. The
// unit is what the marks say it is: all dot and dash time over the dot count
// plus three times the dash count, so a fist's weighting shows in its dots and
// dashes and not in the speed.
class FistStatistics {
public:
    static constexpr int KindCount = 5;

    struct Measure {
        int count = 0;
        double mean = 0.0;    // units
        double spread = 0.0;  // standard deviation, units
        double ideal = 0.0;   // units
    };

    void add(const KeyedInterval& interval);
    void clear();

    bool isEmpty() const { return sums_[0].count + sums_[1].count == 0; }
    double unit() const;  // microseconds; 0 before the first mark
    double wpm() const;   // 0 before the first mark
    // Mean dash over mean dot; 0 until both have been keyed.
    double dashToDot() const;
    Measure measure(KeyedInterval::Kind kind) const;

    // A few words on what is furthest from the ideal, worst first: at most
    // `most` lines, or one saying the timing is good.
    QStringList advice(int most = 3) const;

    static double idealOf(KeyedInterval::Kind kind);
    static QString nameOf(KeyedInterval::Kind kind);  // "character spaces", in the interface's language

private:
    struct Sum {
        int count = 0;
        double sum = 0.0;      // microseconds
        double squares = 0.0;  // microseconds squared
    };
    std::array<Sum, KindCount> sums_{};
};
