#include "checking/CopyScore.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// One step of an alignment, from the sent text's point of view.
enum Step : std::uint8_t { Match, Substitute, Delete /* missed */, Insert /* extra */ };

constexpr int Infinite = INT_MAX / 2;

struct Texts {
    const QChar* a;  // sent
    const QChar* b;  // copy
};

// Band rows: the cells of row i run from t = first(i) to last(i), where
// cell t sits on diagonal lo + t (diagonal = j - i).
struct Band {
    int n;
    int m;
    int lo;
    int width;
    int first(int i) const { return std::max(0, -i - lo); }
    int last(int i) const { return std::min(width - 1, m - i - lo); }
    std::int64_t cells() const
    {
        std::int64_t total = 0;
        for (int i = 0; i <= n; ++i)
            total += std::max(0, last(i) - first(i) + 1);
        return total;
    }
};

// Exact edit distance among the paths inside the diagonal band lo..hi, with
// the steps appended in order. Returns the distance found in the band.
int bandedAlign(const QChar* a, int n, const QChar* b, int m, int lo, int hi, std::vector<Step>& steps)
{
    const Band band{n, m, lo, hi - lo + 1};
    const int width = band.width;
    // Only the cells inside the texts are kept, row after row.
    std::vector<size_t> rowStart(size_t(n) + 2);
    for (int i = 0; i <= n; ++i)
        rowStart[size_t(i) + 1] = rowStart[size_t(i)] + size_t(std::max(0, band.last(i) - band.first(i) + 1));
    std::vector<std::uint8_t> trace(rowStart[size_t(n) + 1]);
    // Index t + 1 holds cell t; cells never reached stay infinite, and the
    // first cell left of a row and the cell past the band are never written.
    std::vector<int> previous(size_t(width) + 2, Infinite);
    std::vector<int> current(size_t(width) + 2, Infinite);

    for (int t = band.first(0); t <= band.last(0); ++t) {
        current[size_t(t + 1)] = lo + t;
        trace[size_t(t - band.first(0))] = Insert;
    }
    for (int i = 1; i <= n; ++i) {
        std::swap(previous, current);
        const int tMin = band.first(i);
        const int tMax = band.last(i);
        std::uint8_t* row = trace.data() + rowStart[size_t(i)] - size_t(tMin);
        const QChar ai = a[i - 1];
        int t = tMin;
        if (i + lo + t == 0) {  // column 0: everything so far missed
            current[size_t(t + 1)] = i;
            row[t] = Delete;
            ++t;
        }
        const int* above = previous.data() + 1;
        int* here = current.data() + 1;
        const QChar* bj = b + (i + lo - 1);
        for (; t <= tMax; ++t) {
            const int diagonal = above[t] + (ai == bj[t] ? 0 : 1);
            const int up = above[t + 1] + 1;
            const int left = here[t - 1] + 1;
            int best = diagonal;
            std::uint8_t step = ai == bj[t] ? Match : Substitute;
            // Of equally cheap steps, a word space is rather missed or extra
            // than taken for a character, so the marks keep to the words.
            const bool spaceSwap = step == Substitute && (ai == QLatin1Char(' ') || bj[t] == QLatin1Char(' '));
            if (up < best || (up == best && spaceSwap)) {
                best = up;
                step = Delete;
            }
            if (left < best || (left == best && spaceSwap && step == Substitute)) {
                best = left;
                step = Insert;
            }
            here[t] = best;
            row[t] = step;
        }
    }
    const int distance = current[size_t(m - n - lo + 1)];

    const size_t firstStep = steps.size();
    int i = n;
    int j = m;
    while (i > 0 || j > 0) {
        const int t = j - i - lo;
        const std::uint8_t step = trace[rowStart[size_t(i)] + size_t(t - band.first(i))];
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
    std::reverse(steps.begin() + std::ptrdiff_t(firstStep), steps.end());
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
        const int cost = forward[size_t(j)] + backward[size_t(m - j)];
        if (cost < best) {
            best = cost;
            split = j;
        }
    }
    splitAlign(a, middle, b, split, cellLimit, steps);
    splitAlign(a + middle, n - middle, b + split, m - split, cellLimit, steps);
}

// Aligns within a band of diagonals around the start and end corners,
// widening it while that still finds a cheaper alignment. Once the distance
// found fits the band's bound no cheaper path can leave the band; short of
// that, a wider band that finds nothing cheaper ends the search (for a copy
// that follows the sending, the cheapest path stays near its diagonal).
// Texts too far apart for the cell limit go to the halving alignment.
void bandAlign(const QChar* a, int n, const QChar* b, int m, std::int64_t cellLimit, std::vector<Step>& steps)
{
    const int shift = m - n;
    const int spread = std::abs(shift);
    int previous = Infinite;
    std::vector<Step> narrower;
    const size_t mark = steps.size();
    for (int extra = 32;; extra *= 2) {
        const int lo = std::max(-n, std::min(0, shift) - extra);
        const int hi = std::min(m, std::max(0, shift) + extra);
        const bool whole = lo == -n && hi == m;
        if (Band{n, m, lo, hi - lo + 1}.cells() > cellLimit) {
            if (previous == Infinite) {
                splitAlign(a, n, b, m, cellLimit, steps);
                break;
            }
            steps.insert(steps.end(), narrower.begin(), narrower.end());
            break;
        }
        const int distance = bandedAlign(a, n, b, m, lo, hi, steps);
        if (whole || distance <= spread + 2 * extra)
            break;
        if (distance >= previous) {  // no better than the narrower band
            steps.resize(mark);
            steps.insert(steps.end(), narrower.begin(), narrower.end());
            break;
        }
        previous = distance;
        narrower.assign(steps.begin() + std::ptrdiff_t(mark), steps.end());
        steps.resize(mark);
    }
}

// The common start and end are matches; the rest goes to the band.
void segmentAlign(const QChar* a, int n, const QChar* b, int m, std::int64_t cellLimit, std::vector<Step>& steps)
{
    int prefix = 0;
    while (prefix < n && prefix < m && a[prefix] == b[prefix])
        ++prefix;
    int suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && a[n - 1 - suffix] == b[m - 1 - suffix])
        ++suffix;
    steps.insert(steps.end(), size_t(prefix), Match);
    bandAlign(a + prefix, n - prefix - suffix, b + prefix, m - prefix - suffix, cellLimit, steps);
    steps.insert(steps.end(), size_t(suffix), Match);
}

constexpr int AnchorLength = 16;

// Runs of AnchorLength characters found exactly once in each text, as
// (sent position, copy position), increasing in both and not overlapping.
std::vector<std::pair<int, int>> findAnchors(const QChar* a, int n, const QChar* b, int m)
{
    std::vector<std::pair<int, int>> anchors;
    if (n < AnchorLength || m < AnchorLength)
        return anchors;
    constexpr std::uint64_t Base = 1000003;
    std::uint64_t top = 1;
    for (int k = 1; k < AnchorLength; ++k)
        top *= Base;
    // Hash of each run to its only position, or -1 when it occurs more often.
    auto runs = [&](const QChar* text, int length) {
        std::unordered_map<std::uint64_t, int> positions;
        positions.reserve(size_t(length));
        std::uint64_t hash = 0;
        for (int i = 0; i < length; ++i) {
            if (i >= AnchorLength)
                hash -= top * text[i - AnchorLength].unicode();
            hash = hash * Base + text[i].unicode();
            if (i + 1 >= AnchorLength) {
                auto [it, inserted] = positions.emplace(hash, i + 1 - AnchorLength);
                if (!inserted)
                    it->second = -1;
            }
        }
        return positions;
    };
    const auto inSent = runs(a, n);
    const auto inCopy = runs(b, m);
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [hash, i] : inSent) {
        if (i < 0)
            continue;
        const auto found = inCopy.find(hash);
        if (found == inCopy.end() || found->second < 0)
            continue;
        const int j = found->second;
        if (std::equal(a + i, a + i + AnchorLength, b + j))
            pairs.emplace_back(i, j);
    }
    std::sort(pairs.begin(), pairs.end());

    // Longest chain increasing in the copy too (patience sorting).
    std::vector<int> tails;  // index into pairs of the smallest tail of each chain length
    std::vector<int> before(pairs.size(), -1);
    for (int p = 0; p < int(pairs.size()); ++p) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), pairs[size_t(p)].second,
                                         [&](int t, int j) { return pairs[size_t(t)].second < j; });
        if (at != tails.begin())
            before[size_t(p)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(p);
        else
            *at = p;
    }
    std::vector<std::pair<int, int>> chain;
    for (int p = tails.empty() ? -1 : tails.back(); p >= 0; p = before[size_t(p)])
        chain.push_back(pairs[size_t(p)]);
    std::reverse(chain.begin(), chain.end());
    for (const auto& anchor : chain)
        if (anchors.empty() || (anchor.first >= anchors.back().first + AnchorLength &&
                                anchor.second >= anchors.back().second + AnchorLength))
            anchors.push_back(anchor);
    return anchors;
}

std::vector<Step> align(const QString& sent, const QString& copy, std::int64_t cellLimit)
{
    const QChar* a = sent.constData();
    const QChar* b = copy.constData();
    const int n = int(sent.size());
    const int m = int(copy.size());
    std::vector<Step> steps;
    steps.reserve(size_t(std::max(n, m)) + 16);
    // Lengths far apart (a copy given up half way, or a pasted text around
    // it) make the band costly: runs found once in each text split the work
    // into short stretches instead. Holding those runs as matches may cost a
    // few more errors than the cheapest alignment, never fewer; from a tenth
    // of the sent text on, the copy is below 90 % however it is aligned.
    if (std::abs(m - n) <= std::max(256, n / 10)) {
        segmentAlign(a, n, b, m, cellLimit, steps);
        return steps;
    }
    int i = 0;
    int j = 0;
    for (const auto& [anchorSent, anchorCopy] : findAnchors(a, n, b, m)) {
        segmentAlign(a + i, anchorSent - i, b + j, anchorCopy - j, cellLimit, steps);
        steps.insert(steps.end(), size_t(AnchorLength), Match);
        i = anchorSent + AnchorLength;
        j = anchorCopy + AnchorLength;
    }
    segmentAlign(a + i, n - i, b + j, m - j, cellLimit, steps);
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
    return 100.0 * std::max(0, sent - errors()) / sent;
}

bool CopyScore::passes() const
{
    const int sent = sentLength();
    return sent > 0 && 10 * std::max(0, sent - errors()) >= 9 * sent;
}
