#include "practice/CharacterWeights.h"

#include "alphabet/CharacterTable.h"
#include "alphabet/MorseEntry.h"
#include "signal/RandomNumber.h"

#include <algorithm>
#include <numeric>

namespace {

// Chances in units of 2^-ProbabilityBits.
constexpr int ProbabilityBits = 20;
constexpr std::uint64_t Certain = std::uint64_t(1) << ProbabilityBits;
// NextWeightedGroupItem's groups: 1 + Next(8) characters.
constexpr int LongestGroup = 8;
// A newest weight is raised no further (weights stay far from overflowing
// the draw's 64-bit products and sentCounts()).
constexpr std::int64_t LargestNewest = std::int64_t(1) << 40;

}  // namespace

int CharacterWeights::weaknessFactor(const CharacterEvidence& evidence, int limitMilliseconds)
{
    std::int64_t factor = FactorUnit;
    if (evidence.sent > 0) {
        // Ten copies of benefit of the doubt: one miss in one copy is no verdict.
        const std::int64_t missed = std::clamp(evidence.sent - evidence.right, 0, evidence.sent);
        // With 10 sent and 5 right this adds 10 * 5 / 20 = 2.5 units; a single copy, missed, adds
        // 10 / 11 of one.
        factor += 10 * FactorUnit * missed / (std::int64_t(evidence.sent) + 10);
    }
    if (evidence.recognitionMilliseconds > limitMilliseconds && limitMilliseconds > 0) {
        const std::int64_t over = std::int64_t(evidence.recognitionMilliseconds) - limitMilliseconds;
        // Half over the limit adds half a unit; from three times the limit on it stays at two. The
        // check above also keeps a zero limit out of this division.
        factor += std::min<std::int64_t>(2 * FactorUnit, FactorUnit * over / limitMilliseconds);
    }
    return int(std::min<std::int64_t>(factor, FactorMaximum));
}

CharacterWeights CharacterWeights::compute(const QStringList& lesson, bool favourRecent,
                                           const PracticeEvidence& evidence)
{
    CharacterWeights result;
    const int n = int(lesson.size());
    if (n == 0)
        return result;
    // The usual rule: even, or character j drawn as often as
    // 1/(n-j+1) + ... + 1/n (the second draw picks among the k newest).
    std::vector<std::int64_t> base(size_t(n), BaseUnit);
    if (favourRecent) {
        std::int64_t sum = 0;
        for (int j = 1; j <= n; ++j) {
            sum += BaseUnit / (n - j + 1);
            base[size_t(j - 1)] = sum;
        }
    }
    std::int64_t baseTotal = 0;
    for (std::int64_t b : base)
        baseTotal += b;

    result.weights_.resize(size_t(n));
    result.factors_.resize(size_t(n));
    std::int64_t total = 0;
    for (int j = 0; j < n; ++j) {
        const auto found = evidence.characters.constFind(lesson[j]);
        const int factor = found == evidence.characters.cend()
                               ? FactorUnit
                               : weaknessFactor(*found, evidence.recognitionLimitMilliseconds);
        result.factors_[size_t(j)] = factor;
        result.weights_[size_t(j)] = std::max<std::int64_t>(1, base[size_t(j)] * factor / FactorUnit);
        total += result.weights_[size_t(j)];
    }
    // The newest character is the one being learnt: the others' weakness
    // never pushes it below its usual share.
    if (n > 1) {
        std::int64_t& newest = result.weights_.back();
        const std::int64_t usual = base.back();
        if (newest * baseTotal < usual * total) {
            const std::int64_t others = total - newest;
            const std::int64_t rest = baseTotal - usual;
            newest = (usual * others + rest - 1) / rest;
        }
    }
    result.total_ = 0;
    for (std::int64_t w : result.weights_)
        result.total_ += w;
    result.usual_ = std::all_of(result.factors_.cbegin(), result.factors_.cend(),
                                [](int factor) { return factor == FactorUnit; });

    if (!evidence.confusedSent.isEmpty() && evidence.confusedSent != evidence.confusedCopied) {
        const int first = int(lesson.indexOf(evidence.confusedSent)) + 1;
        const int second = int(lesson.indexOf(evidence.confusedCopied)) + 1;
        if (first > 0 && second > 0) {
            result.pairFirst_ = first;
            result.pairSecond_ = second;
            result.usual_ = false;
            // The partners that follow take their places from the draws.
            if (n > 1)
                result.keepNewestSentShare(base.back(), baseTotal);
        }
    }
    return result;
}

std::vector<std::uint64_t> CharacterWeights::sentCounts() const
{
    const size_t n = weights_.size();
    std::vector<std::uint64_t> chance(n);
    for (size_t j = 0; j < n; ++j)
        chance[j] = std::uint64_t(weights_[j]) * Certain / std::uint64_t(total_);
    std::vector<std::uint64_t> counts(n, 0);
    const size_t a = size_t(pairFirst_ - 1);
    const size_t b = size_t(pairSecond_ - 1);
    for (int length = 1; length <= LongestGroup; ++length) {
        // The chance that the character before was a drawn a (or b), which
        // calls up its partner one time in three.
        std::uint64_t afterA = 0;
        std::uint64_t afterB = 0;
        for (int position = 0; position < length; ++position) {
            const std::uint64_t partnerB = afterA / 3;
            const std::uint64_t partnerA = afterB / 3;
            const std::uint64_t drawn = Certain - partnerA - partnerB;
            for (size_t j = 0; j < n; ++j)
                counts[j] += (drawn * chance[j]) >> ProbabilityBits;
            if (pairFirst_ > 0) {
                counts[a] += partnerA;
                counts[b] += partnerB;
                afterA = (drawn * chance[a]) >> ProbabilityBits;
                afterB = (drawn * chance[b]) >> ProbabilityBits;
            }
        }
    }
    return counts;
}

double CharacterWeights::sentShare(int index) const
{
    if (total_ <= 0)
        return 0.0;
    const std::vector<std::uint64_t> counts = sentCounts();
    const std::uint64_t all = std::accumulate(counts.cbegin(), counts.cend(), std::uint64_t(0));
    return all > 0 ? double(counts[size_t(index - 1)]) / double(all) : 0.0;
}

void CharacterWeights::keepNewestSentShare(std::int64_t usual, std::int64_t usualTotal)
{
    std::int64_t& newest = weights_.back();
    const std::int64_t others = total_ - newest;
    auto kept = [&](std::int64_t weight) {
        newest = weight;
        total_ = others + weight;
        const std::vector<std::uint64_t> counts = sentCounts();
        const std::uint64_t all = std::accumulate(counts.cbegin(), counts.cend(), std::uint64_t(0));
        return counts.back() * std::uint64_t(usualTotal) >= std::uint64_t(usual) * all;
    };
    std::int64_t low = newest;
    if (kept(low))
        return;
    // The least whole weight that keeps it: doubled until one does, then halved in between.
    std::int64_t high = low;
    do {
        low = high;
        high = std::min(2 * high, LargestNewest);
    } while (!kept(high) && high < LargestNewest);
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        if (kept(middle))
            high = middle;
        else
            low = middle;
    }
    kept(high);
}

CharacterWeights CharacterWeights::fromWeights(std::vector<std::int64_t> weights, int pairFirst, int pairSecond)
{
    CharacterWeights result;
    result.weights_ = std::move(weights);
    for (std::int64_t& w : result.weights_) {
        w = std::max<std::int64_t>(1, w);
        result.total_ += w;
    }
    const int n = result.count();
    // A pair out of range or of one position twice is dropped silently; the weights still count.
    if (pairFirst >= 1 && pairFirst <= n && pairSecond >= 1 && pairSecond <= n && pairFirst != pairSecond) {
        result.pairFirst_ = pairFirst;
        result.pairSecond_ = pairSecond;
    }
    return result;
}

int CharacterWeights::draw(const RandomNumber& random) const
{
    if (weights_.empty())
        return 0;
    // 30 random bits scaled onto the total: each weight unit's share is off
    // by at most one part in 2^30, with no modulo bias.
    const std::uint64_t high = std::uint64_t(random.Next(32768));
    // A statement of its own fixes the order of the two calls, so that the same random sequence
    // gives the same characters.
    const std::uint64_t low = std::uint64_t(random.Next(32768));
    const std::uint64_t bits = (high << 15) | low;
    // bits stays below 2^30, so point stays below total_. Weights 1 and 3 with bits = 2^29 give
    // point 2: past the first sum, 1, and below the second, 4, so position 2. The product fits 64
    // bits while total_ is at most 2^34.
    const std::uint64_t point = (bits * std::uint64_t(total_)) >> 30;
    std::uint64_t sum = 0;
    for (size_t j = 0; j < weights_.size(); ++j) {
        sum += std::uint64_t(weights_[j]);
        if (point < sum)
            return int(j) + 1;
    }
    return int(weights_.size());
}

int NextWeightedGroupItem(int& groupCountdown, int& previous, const RandomNumber& random,
                          const CharacterWeights& weights)
{
    const int old = groupCountdown;
    groupCountdown = old - 1;
    if (old <= 0) {
        // Sets the length of the next group: a countdown of 5 gives five characters, and the sixth
        // call returns 0 again.
        groupCountdown = random.Next(8) + 1;
        previous = 0;
        return 0;
    }
    // After one of the pair the other follows one time in three; a partner so
    // placed does not call up another.
    const int a = weights.pairFirst();
    const int b = weights.pairSecond();
    if (a > 0 && previous > 0 && (previous == a || previous == b) && random.Next(3) == 0) {
        const int partner = previous == a ? b : a;
        // Negative, so that the previous > 0 test fails on the next call and that one draws by
        // weight.
        previous = -partner;
        return partner;
    }
    previous = weights.draw(random);
    return previous;
}

QStringList LessonCharacters(const CharacterList& lesson)
{
    QStringList characters;
    // Entry 0 is left out, so that position j from draw() is index j in the lesson again.
    for (int i = 1; i < lesson.count(); ++i)
        characters << QString::fromLatin1(lesson.at(i).display);
    return characters;
}
