#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class CharacterList;
class RandomNumber;

// What the history tells of one character: its copies over the recent
// checked sessions and its median recognition time in the drill.
struct CharacterEvidence {
    int sent = 0;
    int right = 0;
    int recognitionMilliseconds = -1;  // median; -1 when never drilled
};

// The evidence the weights are made from, keyed by the character's display
// text (lower case, as the copy is scored).
struct PracticeEvidence {
    QMap<QString, CharacterEvidence> characters;
    // The pair confused most (sent as first, copied as second); empty when none.
    QString confusedSent;
    QString confusedCopied;
    int recognitionLimitMilliseconds = 1000;
};

// How often each lesson character is drawn when weak characters are
// practised more. Integers throughout, so that the same evidence gives the
// same draws on every machine.
//
// A character's weight is its weight under the usual rule (even, or recent
// additions favoured) times a weakness factor in thousandths:
//   1000 + 10000 * missed / (sent + 10)              (missed = sent - right)
//        + 1000 * (median - limit) / limit, at most 2000, when the median is over the limit,
// at most 8000. The newest character then keeps at least its usual share,
// also of what is sent once the confused pair's partners follow their
// characters, and no character falls to zero.
class CharacterWeights {
public:
    // The checked sessions whose accuracy counts.
    static constexpr int RecentSessions = 20;
    static constexpr int FactorUnit = 1000;
    static constexpr int FactorMaximum = 8000;
    // Units of the usual rule's weight: its harmonic terms are BaseUnit / i.
    static constexpr std::int64_t BaseUnit = 1 << 16;

    CharacterWeights() = default;
    // lesson: the display texts of lesson indices 1..N, in learning order.
    static CharacterWeights compute(const QStringList& lesson, bool favourRecent, const PracticeEvidence& evidence);
    // Weights given as they are (a shared lesson carries them).
    static CharacterWeights fromWeights(std::vector<std::int64_t> weights, int pairFirst = 0, int pairSecond = 0);

    // Characters in the lesson (N); 0 when empty.
    int count() const { return int(weights_.size()); }
    bool isEmpty() const { return weights_.empty(); }
    // Weight of lesson index 1..N.
    std::int64_t weight(int index) const { return weights_[size_t(index - 1)]; }
    const std::vector<std::int64_t>& weights() const { return weights_; }
    std::int64_t total() const { return total_; }
    // Share of lesson index 1..N, 0..1.
    double share(int index) const { return total_ > 0 ? double(weight(index)) / double(total_) : 0.0; }
    // Share of lesson index 1..N in what random groups send (NextWeightedGroupItem):
    // the draws by weight and the confused pair's partners that follow them,
    // over groups of one to eight characters, as many of each length. Equal
    // to share() without a pair.
    double sentShare(int index) const;
    // The weakness factor in thousandths; 1000 for a character the evidence does not name.
    int factor(int index) const { return factors_.empty() ? FactorUnit : factors_[size_t(index - 1)]; }
    // The confused pair as lesson indices, 0 when there is none in the lesson.
    int pairFirst() const { return pairFirst_; }
    int pairSecond() const { return pairSecond_; }

    // Nothing is known against any character: the usual draw gives the same
    // shares, and is taken instead.
    bool isUsual() const { return usual_; }

    // One lesson index 1..N by weight: two draws of the random source.
    int draw(const RandomNumber& random) const;

    // The weakness factor alone, for one character's evidence.
    static int weaknessFactor(const CharacterEvidence& evidence, int limitMilliseconds);

    bool operator==(const CharacterWeights& other) const
    {
        return weights_ == other.weights_ && pairFirst_ == other.pairFirst_ && pairSecond_ == other.pairSecond_;
    }

private:
    // How often each index is sent, in units of 2^-20 character, summed over
    // one group of each length: whole numbers, the same on every machine.
    std::vector<std::uint64_t> sentCounts() const;
    // The newest raised until it keeps its usual share (usual / usualTotal)
    // of what is sent.
    void keepNewestSentShare(std::int64_t usual, std::int64_t usualTotal);

    std::vector<std::int64_t> weights_;
    std::vector<int> factors_;
    std::int64_t total_ = 0;
    int pairFirst_ = 0;
    int pairSecond_ = 0;
    bool usual_ = false;
};

// The display texts of a lesson's characters, indices 1..N.
QStringList LessonCharacters(const CharacterList& lesson);

// The next random-group item with weights: group lengths as usual; a
// character of the confused pair is followed by its partner one time in
// three while the group goes on. previous: the item before, updated here.
int NextWeightedGroupItem(int& groupCountdown, int& previous, const RandomNumber& random,
                          const CharacterWeights& weights);
