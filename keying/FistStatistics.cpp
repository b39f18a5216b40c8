/*
 * Keeps running totals of keyed interval lengths per kind and turns them into a speed, a
 * dash-to-dot ratio, means and spreads, and short lines of advice. add() stores only a count, a
 * sum and a sum of squares, so any number of intervals takes the same room and the other figures
 * are worked out afresh when asked for. Lengths stay in microseconds until measure() divides them
 * by unit(), which comes from the marks alone. A new mark can therefore shift the measures of the
 * spaces too.
 */
#include "keying/FistStatistics.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Kind = KeyedInterval::Kind;

constexpr Kind Kinds[] = {Kind::Dot, Kind::Dash, Kind::ElementSpace, Kind::CharacterSpace, Kind::WordSpace};

// Off by more than this share of its ideal, a mean is worth a word.
constexpr double MeanTolerance = 0.2;
// A spread above this share of the ideal makes a kind uneven.
constexpr double SpreadTolerance = 0.25;
// So few of a kind say nothing yet.
constexpr int FewestToJudge = 3;

// Units with one decimal, as the interface's locale writes them.
QString units(double value)
{
    return QLocale().toString(value, 'f', 1);
}

}  // namespace

void FistStatistics::add(const KeyedInterval& interval)
{
    // The kind's enum value is the index, so the order in KeyedInterval::Kind matters: isEmpty()
    // reads places 0 and 1 as dots and dashes.
    Sum& sum = sums_[std::size_t(interval.kind)];
    const double length = double(interval.length);
    ++sum.count;
    sum.sum += length;
    sum.squares += length * length;
}

void FistStatistics::clear()
{
    sums_ = {};
}

double FistStatistics::unit() const
{
    const Sum& dots = sums_[std::size_t(Kind::Dot)];
    const Sum& dashes = sums_[std::size_t(Kind::Dash)];
    // A dash counts as three units. Three dots of 80,000 and one dash of 240,000 microseconds give
    // 480,000 / 6 = 80,000, which wpm() turns into 15.
    const int units = dots.count + 3 * dashes.count;
    return units == 0 ? 0.0 : (dots.sum + dashes.sum) / units;
}

double FistStatistics::wpm() const
{
    const double u = unit();
    return u > 0.0 ? 1.2e6 / u : 0.0;
}

double FistStatistics::dashToDot() const
{
    const Sum& dots = sums_[std::size_t(Kind::Dot)];
    const Sum& dashes = sums_[std::size_t(Kind::Dash)];
    if (dots.count == 0 || dashes.count == 0 || dots.sum <= 0.0)
        return 0.0;
    return (dashes.sum / dashes.count) / (dots.sum / dots.count);
}

double FistStatistics::idealOf(Kind kind)
{
    switch (kind) {
    case Kind::Dot: return 1.0;
    case Kind::Dash: return 3.0;
    case Kind::ElementSpace: return 1.0;
    case Kind::CharacterSpace: return 3.0;
    case Kind::WordSpace: return 7.0;
    }
    return 1.0;
}

QString FistStatistics::nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Dot: return QCoreApplication::translate("FistStatistics", "dots");
    case Kind::Dash: return QCoreApplication::translate("FistStatistics", "dashes");
    case Kind::ElementSpace: return QCoreApplication::translate("FistStatistics", "spaces between elements");
    case Kind::CharacterSpace: return QCoreApplication::translate("FistStatistics", "character spaces");
    case Kind::WordSpace: return QCoreApplication::translate("FistStatistics", "word spaces");
    }
    return {};
}

// With none of the kind, or no marks to take a unit from, only the count and the ideal are filled
// in; mean and spread stay 0.
FistStatistics::Measure FistStatistics::measure(Kind kind) const
{
    const Sum& sum = sums_[std::size_t(kind)];
    Measure m;
    m.count = sum.count;
    m.ideal = idealOf(kind);
    const double u = unit();
    if (sum.count == 0 || u <= 0.0)
        return m;
    const double mean = sum.sum / sum.count;
    // Mean of the squares less the square of the mean. Rounding can bring it just below zero when
    // the lengths are nearly equal, and the square root would then be NaN.
    const double variance = std::max(0.0, sum.squares / sum.count - mean * mean);
    m.mean = mean / u;
    m.spread = std::sqrt(variance) / u;
    return m;
}

QStringList FistStatistics::advice(int most) const
{
    struct Remark {
        double badness;
        QString text;
    };
    std::vector<Remark> remarks;
    if (isEmpty())
        return {QCoreApplication::translate("FistStatistics", "Key a few words to have your fist measured.")};

    const Measure dots = measure(Kind::Dot);
    const Measure dashes = measure(Kind::Dash);
    const double ratio = dashToDot();
    if (dots.count >= FewestToJudge && dashes.count >= FewestToJudge) {
        // Signed share of the ideal 3: a ratio of 2.1 gives -0.3 and is called short, while
        // anything from 2.4 to 3.6 passes.
        const double off = (ratio - 3.0) / 3.0;
        if (std::abs(off) > MeanTolerance)
            remarks.push_back(
                {std::abs(off),
                 (off < 0 ? QCoreApplication::translate("FistStatistics", "Your dashes are short: %1 times a dot "
                                                                          "instead of %2.")
                          : QCoreApplication::translate("FistStatistics", "Your dashes are long: %1 times a dot "
                                                                          "instead of %2."))
                     .arg(units(ratio), QLocale().toString(3))});
    }
    // Only spaces are held against their ideal here. The unit is drawn from the dots and dashes
    // themselves, so their ratio above judges them instead.
    for (const Kind kind : {Kind::ElementSpace, Kind::CharacterSpace, Kind::WordSpace}) {
        const Measure m = measure(kind);
        if (m.count < FewestToJudge)
            continue;
        const double off = (m.mean - m.ideal) / m.ideal;
        if (std::abs(off) > MeanTolerance)
            remarks.push_back(
                {std::abs(off),
                 (off < 0 ? QCoreApplication::translate("FistStatistics", "Your %1 are short: %2 units instead of %3.")
                          : QCoreApplication::translate("FistStatistics", "Your %1 are long: %2 units instead of %3."))
                     .arg(nameOf(kind), units(m.mean), QLocale().toString(m.ideal))});
    }
    for (const Kind kind : Kinds) {
        const Measure m = measure(kind);
        if (m.count < FewestToJudge)
            continue;
        // Taken as a share of the ideal, so longer kinds may vary more: a dash by 0.75 units, a
        // word space by 1.75. A kind can earn this remark besides the one on its mean.
        const double uneven = m.spread / m.ideal;
        if (uneven > SpreadTolerance)
            remarks.push_back({uneven, QCoreApplication::translate("FistStatistics",
                                                                   "Your %1 are uneven: they vary by %2 units "
                                                                   "around %3.")
                                           .arg(nameOf(kind), units(m.spread), units(m.mean))});
    }
    // Badness is a share of the ideal in every remark, which makes the different sorts comparable.
    // Equal ones keep the order they were added in.
    std::stable_sort(remarks.begin(), remarks.end(),
                     [](const Remark& a, const Remark& b) { return a.badness > b.badness; });
    QStringList lines;
    for (const Remark& remark : remarks) {
        if (lines.size() >= most)
            break;
        lines << remark.text;
    }
    if (lines.isEmpty())
        lines << QCoreApplication::translate("FistStatistics",
                                             "Your timing is good: every measure is within a fifth of the ideal.");
    return lines;
}
