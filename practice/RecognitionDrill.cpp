/*
 * Runs a drill as a queue of items: answer takes the front one, judges and times it, and may put
 * it back further on. Each answer is kept in answers_, from which results and the medians are
 * worked out anew on request. The caller plays current(), reports replays through replayed() and
 * passes both frames to answer, which moves on to the next item.
 */
#include "practice/RecognitionDrill.h"

#include "signal/RandomNumber.h"

#include <algorithm>

RecognitionDrill::RecognitionDrill(const QStringList& items, int length, const RandomNumber& random,
                                   int limitMilliseconds)
    : RecognitionDrill(DrillItems::drawEvenly(items, length, random), limitMilliseconds)
{
}

RecognitionDrill::RecognitionDrill(const QStringList& sequence, int limitMilliseconds)
    : queue_(sequence.cbegin(), sequence.cend()), limit_(limitMilliseconds)
{
}

std::unique_ptr<RecognitionDrill> RecognitionDrill::ofKind(DrillKind kind, const DrillItems::Source& source,
                                                           int length, const RandomNumber& random,
                                                           int limitMilliseconds, QString* problem)
{
    const std::optional<QStringList> items = DrillKinds::row(kind).draw(source, length, random, problem);
    if (!items)
        return nullptr;
    return std::make_unique<RecognitionDrill>(*items, limitMilliseconds);
}

// 22050 frames after the end give 500 ms; 75 frames give (75000 + 22050) / 44100 = 2 ms.
int RecognitionDrill::milliseconds(std::int64_t soundEndFrame, std::int64_t pressFrame)
{
    if (pressFrame <= soundEndFrame)
        return 0;
    // Rounded to the nearest millisecond.
    return int(((pressFrame - soundEndFrame) * 1000 + FramesPerSecond / 2) / FramesPerSecond);
}

RecognitionDrill::Answer RecognitionDrill::answer(const QString& typed, std::int64_t soundEndFrame,
                                                  std::int64_t pressFrame)
{
    Answer result;
    // With nothing left to answer, a default Answer goes back and nothing is recorded.
    if (queue_.empty())
        return result;
    result.item = queue_.front();
    queue_.pop_front();
    result.typed = typed.trimmed();
    result.right = result.typed.compare(result.item, Qt::CaseInsensitive) == 0;
    result.milliseconds = milliseconds(soundEndFrame, pressFrame);
    result.slow = result.milliseconds > limit_;
    result.replays = currentReplays_;
    // Replays belong to the item just answered, so the next one starts from none.
    currentReplays_ = 0;
    answers_.append(result);
    // The limit is counted by item text, so an item drawn once is asked at most four times, and
    // copies of it in the queue share the three repeats.
    if (!result.atOnce() && repeats_[result.item] < MaximumRepeats) {
        repeats_[result.item] += 1;
        // With five items left the missed one comes after three of them; with fewer than three it
        // goes to the end, as an iterator past the end would be invalid.
        const auto at = queue_.begin() + std::min<std::ptrdiff_t>(RepeatDistance, std::ptrdiff_t(queue_.size()));
        queue_.insert(at, result.item);
    }
    return result;
}

QList<RecognitionDrill::Result> RecognitionDrill::results() const
{
    QList<Result> results;
    QMap<QString, std::vector<int>> times;
    for (const Answer& a : answers_) {
        // A search through the list keeps the order first drilled, which the map of times, sorted
        // by text, would lose.
        auto found = std::find_if(results.begin(), results.end(), [&a](const Result& r) { return r.item == a.item; });
        if (found == results.end()) {
            results.append({a.item, 0, 0, 0});
            // Fetched again because append may move the list's storage.
            found = results.end() - 1;
        }
        found->attempts += 1;
        found->right += a.right ? 1 : 0;
        // Counts right answers only, including quick ones given after a replay.
        found->slow += a.right && !a.atOnce() ? 1 : 0;
        times[a.item].push_back(a.milliseconds);
    }
    for (Result& r : results)
        r.medianMilliseconds = medianOf(times.value(r.item));
    return results;
}

int RecognitionDrill::medianMilliseconds() const
{
    std::vector<int> times;
    times.reserve(std::size_t(answers_.size()));
    for (const Answer& a : answers_)
        times.push_back(a.milliseconds);
    return medianOf(std::move(times));
}

int medianOf(std::vector<int> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // For 300, 500, 700 and 900 the index is (4 - 1) / 2 = 1, which gives 500, a time that was
    // really measured.
    return values[(values.size() - 1) / 2];
}
