/*
 * Compares a copied text with the sent one and marks each sent character as right, wrong or
 * missed, with extra characters listed apart. score() normalises both texts, has align() find a
 * cheapest series of steps between them, and walks those steps to fill marks, counts and
 * confusions. Match and Substitute use up a character of both texts, Delete one of the sent text
 * and Insert one of the copy; the walk relies on the steps using up both texts exactly.
 */
#include "progress/CopyScore.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// One step of an alignment, from the sent text's point of view.
enum Step : std::uint8_t { Match, Substitute, Delete /* missed */, Insert /* extra */ };

// Half of INT_MAX, so adding 1 to an unreachable cell cannot overflow.
constexpr int Infinite = INT_MAX / 2;

struct Texts {
    const QChar* a;  // sent
    const QChar* b;  // copy
};

// Exact edit distance inside the diagonal band lo..hi (diagonal = j - i),
// with the steps appended in order. Returns the distance found in the band.
int bandedAlign(const QChar* a, int n, const QChar* b, int m, int lo, int hi, std::vector<Step>& steps)
{
    // Cell (i, j) lies in column j - i - lo: with lo = -2, cell (4, 5) is in column 3.
    const int width = hi - lo + 1;
    std::vector<std::uint8_t> trace(size_t(n + 1) * size_t(width));
    // Index t + 1 holds diagonal lo + t; both ends stay infinite.
    std::vector<int> previous(size_t(width) + 2, Infinite);
    std::vector<int> current(size_t(width) + 2, Infinite);

    for (int j = std::max(0, lo); j <= std::min(m, hi); ++j) {
        current[size_t(j - lo + 1)] = j;
        trace[size_t(j - lo)] = Insert;
    }
    for (int i = 1; i <= n; ++i) {
        std::swap(previous, current);
        // These limits keep j within 0..m: for i = 1 and lo = -3 the first t is 2, which gives j =
        // 0.
        const int tMin = std::max(0, -i - lo);
        const int tMax = std::min(width - 1, m - i - lo);
        // After the swap this row holds values from two rows back, which must not be read as
        // neighbours.
        std::fill(current.begin(), current.end(), Infinite);
        std::uint8_t* row = trace.data() + size_t(i) * size_t(width);
        const QChar ai = a[i - 1];
        for (int t = tMin; t <= tMax; ++t) {
            const int j = i + lo + t;
            if (j == 0) {
                current[size_t(t + 1)] = i;
                row[t] = Delete;
                continue;
            }
            const bool same = ai == b[j - 1];
            int best = previous[size_t(t + 1)] + (same ? 0 : 1);
            std::uint8_t step = same ? Match : Substitute;
            // One row up, the same j lies one diagonal higher, hence t + 2. The strict comparisons
            // let a substitution win ties: "ab" copied as "ba" gives two wrong characters, not one
            // missed and one extra.
            const int up = previous[size_t(t + 2)] + 1;
            if (up < best) {
                best = up;
                step = Delete;
            }
            const int left = current[size_t(t)] + 1;
            if (left < best) {
                best = left;
                step = Insert;
            }
            current[size_t(t + 1)] = best;
            row[t] = step;
        }
    }
    const int distance = current[size_t(m - n - lo + 1)];

    // Earlier pieces may already be in steps, so only the part added here is reversed.
    const size_t first = steps.size();
    int i = n;
    int j = m;
    // Follows the trace back from the end corner. Row 0 holds only Insert and column 0 only
    // Delete, so neither index drops below 0.
    while (i > 0 || j > 0) {
        const std::uint8_t step = trace[size_t(i) * size_t(width) + size_t(j - i - lo)];
        steps.push_back(Step(step));
        if (step == Insert)
            --j;
        else if (step == Delete)
            --i;
        else {
            --i;
            --j;
        }
    }
    std::reverse(steps.begin() + std::ptrdiff_t(first), steps.end());
    return distance;
}

// Last row of the distance table of a against every prefix of b, in linear space.
std::vector<int> lastRow(const QChar* a, int n, const QChar* b, int m, bool reversed)
{
    auto at = [reversed](const QChar* s, int length, int index) {
        return reversed ? s[length - 1 - index] : s[index];
    };
    std::vector<int> row(size_t(m) + 1);
    for (int j = 0; j <= m; ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= n; ++i) {
        // Saves the previous row's value at j - 1, which the single row is about to overwrite.
        int diagonal = row[0];
        row[0] = i;
        const QChar ai = at(a, n, i - 1);
        for (int j = 1; j <= m; ++j) {
            const int up = row[size_t(j)];
            const int best = std::min({diagonal + (ai == at(b, m, j - 1) ? 0 : 1), up + 1, row[size_t(j - 1)] + 1});
            diagonal = up;
            row[size_t(j)] = best;
        }
    }
    return row;
}

// Splits the sent text in half and aligns the halves apart until each piece
// fits the cell limit: exact, in memory linear in the texts.
void splitAlign(const QChar* a, int n, const QChar* b, int m, std::int64_t cellLimit, std::vector<Step>& steps)
{
    if (n == 0) {
        steps.insert(steps.end(), size_t(m), Insert);
        return;
    }
    if (m == 0) {
        steps.insert(steps.end(), size_t(n), Delete);
        return;
    }
    // A single sent character cannot be halved: middle would be 0 and the second half the same
    // problem again.
    if (std::int64_t(n + 1) * (n + m + 1) <= cellLimit || n == 1) {
        bandedAlign(a, n, b, m, -n, m, steps);
        return;
    }
    const int middle = n / 2;
    const std::vector<int> forward = lastRow(a, middle, b, m, false);
    const std::vector<int> backward = lastRow(a + middle, n - middle, b, m, true);
    int split = 0;
    int best = Infinite;
    for (int j = 0; j <= m; ++j) {
        // Sent "abcd" and copy "abd" at j = 2: "ab" against "ab" costs 0, "cd" against "d" costs
        // 1, so the cut falls there.
        const int cost = forward[size_t(j)] + backward[size_t(m - j)];
        if (cost < best) {
            best = cost;
            split = j;
        }
    }
    splitAlign(a, middle, b, split, cellLimit, steps);
    splitAlign(a + middle, n - middle, b + split, m - split, cellLimit, steps);
}

// Widens a band around the diagonals from the start to the end corner until
// the distance found fits in it (then no cheaper path can leave it); texts too
// far apart for the cell limit go to the halving alignment instead.
std::vector<Step> align(const QString& sent, const QString& copy, std::int64_t cellLimit)
{
    const QChar* a = sent.constData();
    const QChar* b = copy.constData();
    int n = int(sent.size());
    int m = int(copy.size());
    std::vector<Step> steps;
    steps.reserve(size_t(std::max(n, m)) + 16);

    int prefix = 0;
    while (prefix < n && prefix < m && a[prefix] == b[prefix])
        ++prefix;
    int suffix = 0;
    // Stopping at the prefix keeps a character from being matched twice: for "aa" and "aaa" the
    // prefix takes 2 and the suffix none.
    while (suffix < n - prefix && suffix < m - prefix && a[n - 1 - suffix] == b[m - 1 - suffix])
        ++suffix;
    steps.insert(steps.end(), size_t(prefix), Match);
    a += prefix;
    b += prefix;
    n -= prefix + suffix;
    m -= prefix + suffix;

    const int shift = m - n;
    const int spread = std::abs(shift);
    for (int bound = std::max(spread, 32);; bound *= 2) {
        // For n = 100, m = 110 and bound 32, extra is 11 and the band -11..21. Reaching diagonal
        // 22 takes at least 22 extras and 12 missed, 34 in all, so a distance up to 32 is exact.
        const int extra = (bound - spread) / 2;
        const int lo = std::max(-n, std::min(0, shift) - extra);
        const int hi = std::min(m, std::max(0, shift) + extra);
        const bool whole = lo == -n && hi == m;
        if (std::int64_t(n + 1) * (hi - lo + 1) > cellLimit) {
            splitAlign(a, n, b, m, cellLimit, steps);
            break;
        }
        const size_t mark = steps.size();
        if (bandedAlign(a, n, b, m, lo, hi, steps) <= bound || whole)
            break;
        // Drops the steps of the band that was too narrow before trying a wider one.
        steps.resize(mark);
    }
    steps.insert(steps.end(), size_t(suffix), Match);
    return steps;
}

}  // namespace

QString CopyScore::normalised(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('^'))
            continue;
        if (c.isSpace()) {
            // Only remembers the blank, and writes it before the next character, so blanks at
            // either end vanish and runs become one: " A^R  B " gives "ar b".
            space = !result.isEmpty();
            continue;
        }
        if (space)
            result += QLatin1Char(' ');
        space = false;
        result += c.toLower();
    }
    return result;
}

CopyScore CopyScore::score(const QString& sentText, const QString& copyText, std::int64_t cellLimit)
{
    const QString sent = normalised(sentText);
    const QString copy = normalised(copyText);
    CopyScore result;
    result.sentCharacters_.reserve(sent.size());
    int i = 0;
    int j = 0;
    for (const Step step : align(sent, copy, cellLimit)) {
        switch (step) {
        case Match: {
            result.sentCharacters_.append({sent[i], Mark::Right, copy[j]});
            CharacterCounts& counts = result.counts_[sent[i]];
            counts.sent += 1;
            counts.right += 1;
            ++i;
            ++j;
            break;
        }
        case Substitute: {
            result.sentCharacters_.append({sent[i], Mark::Wrong, copy[j]});
            CharacterCounts& counts = result.counts_[sent[i]];
            counts.sent += 1;
            counts.wrong += 1;
            result.confusions_[qMakePair(sent[i], copy[j])] += 1;
            result.wrong_ += 1;
            ++i;
            ++j;
            break;
        }
        case Delete: {
            result.sentCharacters_.append({sent[i], Mark::Missed, QChar()});
            CharacterCounts& counts = result.counts_[sent[i]];
            counts.sent += 1;
            counts.missed += 1;
            result.missed_ += 1;
            ++i;
            break;
        }
        case Insert:
            // Stores the index of the sent character the extra stands before; after the last one
            // that is the length of the sent text.
            result.extras_.append(qMakePair(i, copy[j]));
            result.extra_ += 1;
            ++j;
            break;
        }
    }
    return result;
}

double CopyScore::accuracy() const
{
    const int sent = sentLength();
    if (sent == 0)
        return 0.0;
    // More errors than sent characters give 0, not a negative percentage.
    return 100.0 * std::max(0, sent - errors()) / sent;
}

bool CopyScore::passes() const
{
    const int sent = sentLength();
    // Whole numbers keep the 90 percent limit exact: of 50 sent, 5 errors pass (450 >= 450) and 6
    // fail. An empty sent text does not pass.
    return sent > 0 && 10 * std::max(0, sent - errors()) >= 9 * sent;
}
