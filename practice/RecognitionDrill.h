#pragma once

#include "practice/DrillKinds.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class RandomNumber;

// The instant-recognition drill: one item (a character, a short word or a
// call sign) at a time; the learner types it as soon as it is recognised. Times come
// from the audio clock: the frame at which the item's sound ended and the
// frame the output had played when the key came, both in the output's frame
// count (44100 a second), never from the event loop's time.
//
// A wrong answer, one slower than the limit, or one given after the item was
// played again puts the item back a few places on, so it comes again in this
// drill (up to three times an item, so the drill ends even for a character
// not learnt yet). An item played again is timed from the end of its last
// playing, and its answer is marked as heard again: it was not recognised at
// once, however quick the key after the replay.
class RecognitionDrill {
public:
    static constexpr int FramesPerSecond = 44100;
    static constexpr int RepeatDistance = 3;  // items until a missed one comes again
    static constexpr int MaximumRepeats = 3;  // times one item is put back in a drill

    struct Answer {
        QString item;
        QString typed;
        bool right = false;
        int milliseconds = 0;  // from the end of the sound to the key
        bool slow = false;     // slower than the limit at the time of the answer
        int replays = 0;       // times the item was played again before it was answered
        bool atOnce() const { return right && !slow && replays == 0; }
    };
    struct Result {
        QString item;
        int attempts = 0;
        int right = 0;
        int medianMilliseconds = 0;  // of every answer to the item, right or wrong
        // Right answers that were slower than the limit or given after
        // hearing the item again: right, but not recognised at once.
        int slow = 0;
        double accuracy() const { return attempts > 0 ? 100.0 * right / attempts : 0.0; }
        // Recognised at once: a median under the limit and nine answers in
        // ten right at once.
        bool recognisedAtOnce(int limitMilliseconds) const
        {
            return medianMilliseconds < limitMilliseconds && 10 * (right - slow) >= 9 * attempts;
        }
    };

    // `length` items drawn evenly from `items` by the random source.
    RecognitionDrill(const QStringList& items, int length, const RandomNumber& random, int limitMilliseconds);
    // Exactly `sequence`, in its order (items made afresh each time, as call signs are).
    RecognitionDrill(const QStringList& sequence, int limitMilliseconds);
    // A drill of `kind`, its `length` items drawn from `source` as the kind's
    // row of DrillKinds::Table draws them. Null, with the reason in *problem,
    // when the lesson makes no item of that kind.
    static std::unique_ptr<RecognitionDrill> ofKind(DrillKind kind, const DrillItems::Source& source, int length,
                                                    const RandomNumber& random, int limitMilliseconds,
                                                    QString* problem);

    // Slower answers than this from now on come again.
    void setLimit(int milliseconds) { limit_ = milliseconds; }
    int limit() const { return limit_; }

    bool finished() const { return queue_.empty(); }
    // Begun (something answered) and not finished: what an interruption would lose.
    bool unfinished() const { return !answers_.isEmpty() && !queue_.empty(); }
    // The item to play now; empty when finished.
    QString current() const { return queue_.empty() ? QString() : queue_.front(); }
    int remaining() const { return int(queue_.size()); }

    // The answer to the current item, typed in full. soundEndFrame: the
    // frame after its last sound; pressFrame: the output's played frames at
    // the answer's first key (for a word, the time to the first key is its
    // recognition time: what follows is typing). A key before the sound
    // ended counts as 0 ms. Letter case and spaces around are not counted.
    Answer answer(const QString& typed, std::int64_t soundEndFrame, std::int64_t pressFrame);

    // The current item was played again: its answer counts as heard again.
    void replayed() { currentReplays_ += queue_.empty() ? 0 : 1; }
    int currentReplays() const { return currentReplays_; }

    static int milliseconds(std::int64_t soundEndFrame, std::int64_t pressFrame);

    const QList<Answer>& answers() const { return answers_; }
    // Per item, in the order first drilled.
    QList<Result> results() const;
    // The median of every answer in the drill.
    int medianMilliseconds() const;

private:
    std::deque<QString> queue_;
    QList<Answer> answers_;
    QMap<QString, int> repeats_;
    int limit_;
    int currentReplays_ = 0;
};

// The median of whole milliseconds: the lower middle of an even count.
int medianOf(std::vector<int> values);
