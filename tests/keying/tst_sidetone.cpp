#include "keying/Sidetone.h"

#include "audio/WaveDevice.h"
#include "signal/SineToneCache.h"

#include <QTest>

#include <vector>

namespace {

constexpr int Period = 256;  // frames made per call, as a sound card asks

std::int64_t microsecondsOf(std::int64_t frames)
{
    return frames * 1000000 / WaveOut::SampleRate;
}

std::int64_t framesOf(std::int64_t microseconds)
{
    return microseconds * WaveOut::SampleRate / 1000000;
}

// Runs the sidetone for `frames` frames, in periods. The first key change is
// handed over with the first period made after its edge, the rest at once
// after it: the sidetone is to place them by their times, not by their coming.
struct Run {
    std::vector<std::int16_t> out;
    Sidetone tone{700};

    void play(const std::vector<std::pair<bool, std::int64_t>>& changes, std::int64_t frames)
    {
        out.assign(std::size_t(frames) * 2, 0);
        std::size_t next = 0;
        for (std::int64_t f = 0; f < frames; f += Period) {
            const std::int64_t now = microsecondsOf(f);
            if (next == 0 && !changes.empty() && changes[0].second <= now) {
                for (; next < changes.size(); ++next)
                    tone.key(changes[next].first, changes[next].second);
            }
            tone.addInto(out.data() + 2 * f, int(std::min<std::int64_t>(Period, frames - f)), now);
        }
    }
};

// Where the first frame that is not silent lies at or after `from`.
std::int64_t firstSound(const std::vector<std::int16_t>& out, std::int64_t from)
{
    for (std::size_t i = std::size_t(from) * 2; i < out.size(); ++i) {
        if (out[i] != 0)
            return std::int64_t(i / 2);
    }
    return -1;
}

// Counts the wakes a live source asks of its output.
struct CountingWake final : WaveOut::OutputWake {
    int wakes = 0;
    void wakeForLive() override { ++wakes; }
};

}  // namespace

class TestSidetone : public QObject {
    Q_OBJECT
private slots:
    // A key held K frames sounds as the lesson's tone of K + 80 frames,
    // value for value, and two tones keep the spacing they were keyed with
    // however the edges fall against the periods.
    void shapedAsTheLessonTone_data()
    {
        QTest::addColumn<int>("heldFrames");
        QTest::addColumn<int>("spaceFrames");
        QTest::newRow("dot at 20 wpm") << 2646 << 2646;
        QTest::newRow("dash at 20 wpm") << 7938 << 2646;
        QTest::newRow("shorter than the ramp") << 50 << 400;
        QTest::newRow("next tone inside the fall") << 1000 << 40;
    }
    void shapedAsTheLessonTone()
    {
        QFETCH(int, heldFrames);
        QFETCH(int, spaceFrames);
        Run run;
        // The first edge falls inside a period. Heard as the periods are
        // made, a period's last frame is made a period ahead of its hearing:
        // it sounds a period and the margin after its edge, in time for the
        // changes after it, which may come only at their own times.
        const std::int64_t edge = microsecondsOf(3 * Period + 17);
        const std::int64_t firstFrame = 3 * Period + 17 + Period + framesOf(Sidetone::MarginMicroseconds);
        const auto at = [&](std::int64_t frames) { return edge + microsecondsOf(frames) + 1; };
        run.play({{true, edge},
                  {false, at(heldFrames)},
                  {true, at(heldFrames + spaceFrames)},
                  {false, at(2 * heldFrames + spaceFrames)}},
                 firstFrame + 2 * heldFrames + spaceFrames + 2000);

        std::vector<std::int16_t> lesson(std::size_t(heldFrames + 80) * 2);
        SineToneCache::computeTone(lesson.data(), int(lesson.size()), 700, false);
        if (spaceFrames >= 80) {
            for (int i = 0; i < heldFrames + 80; ++i)
                QCOMPARE(run.out[std::size_t(2 * (firstFrame + i))], lesson[std::size_t(2 * i)]);
            QCOMPARE(run.out[std::size_t(2 * firstFrame + 3)], lesson[3]);  // right as left
            const std::int64_t second = firstFrame + heldFrames + spaceFrames;
            QCOMPARE(firstSound(run.out, firstFrame + heldFrames + 80), second + 1);
        } else {
            // Keyed again while still falling: no break in the phase, no click.
            for (int i = 0; i < heldFrames; ++i)
                QCOMPARE(run.out[std::size_t(2 * (firstFrame + i))], lesson[std::size_t(2 * i)]);
            int largestStep = 0;
            for (std::size_t i = 2; i < run.out.size(); i += 2)
                largestStep = std::max(largestStep, std::abs(run.out[i] - run.out[i - 2]));
            QVERIFY2(largestStep < 16000 * 2 * 3.1416 * 700 / 44100 + 200, qPrintable(QString::number(largestStep)));
        }
        QCOMPARE(firstSound(run.out, 0), firstFrame + 1);  // the first frame of a tone is 0
        QCOMPARE(run.tone.latencyCount(), std::size_t(2));
        // The tone's first frame is 0: its first sound is the frame after, made with its period.
        QCOMPARE(run.tone.latencyAt(0), microsecondsOf((firstFrame + 1) / Period * Period) - edge);
    }

    // A key change handed over later than the first one's distance plays at
    // once, and the following ones keep to the new distance.
    void lateChangeMovesTheDistance()
    {
        Sidetone tone(600);
        std::vector<std::int16_t> out(6 * Period * 2, 0);
        tone.key(true, 0);
        for (int period = 0; period < 3; ++period)
            tone.addInto(out.data() + 2 * period * Period, Period, microsecondsOf(period * Period));
        // Up was keyed 100 frames in but arrives only with the fourth period,
        // after the frame the first one's distance gave it.
        tone.key(false, microsecondsOf(100));
        for (int period = 3; period < 6; ++period)
            tone.addInto(out.data() + 2 * period * Period, Period, microsecondsOf(period * Period));
        // Down a period and the margin in (its first frame is 0), held to
        // 3 * Period, then 80 frames of fall.
        QCOMPARE(firstSound(out, 0), Period + framesOf(Sidetone::MarginMicroseconds) + 1);
        QVERIFY(out[2 * (3 * Period - 1)] != 0 || out[2 * (3 * Period - 2)] != 0);
        QCOMPARE(firstSound(out, 3 * Period + 80), std::int64_t(-1));
    }

    // The tone rests (an output may stop asking for periods) only with the
    // key up, the tone faded, no change waiting and half a second made, so
    // that it knows how far ahead the output makes its frames when it is
    // started again. Each change wakes the output.
    void restsWithTheKeyUpAndTheToneFaded()
    {
        Sidetone tone(600);
        CountingWake output;
        tone.setOutputWake(&output);
        std::vector<std::int16_t> out(2 * Period, 0);
        std::int64_t frame = 0;
        const auto period = [&] {
            tone.addInto(out.data(), Period, microsecondsOf(frame));
            frame += Period;
        };
        QVERIFY(!tone.resting());
        while (frame < WaveOut::SampleRate / 2 - Period)
            period();
        QVERIFY(!tone.resting());
        period();
        QVERIFY(tone.resting());
        QCOMPARE(output.wakes, 0);
        tone.key(true, microsecondsOf(frame));
        QCOMPARE(output.wakes, 1);
        QVERIFY(!tone.resting());  // waiting in the ring
        for (int i = 0; i < 4; ++i)
            period();
        QVERIFY(!tone.resting());  // sounding
        tone.key(false, microsecondsOf(frame));
        QCOMPARE(output.wakes, 2);
        period();  // the key-up placed a period and the margin on: still sounding
        QVERIFY(!tone.resting());
        for (int i = 0; i < 3; ++i)
            period();
        QVERIFY(tone.resting());  // faded: 80 frames of fall
        tone.setOutputWake(nullptr);
        tone.key(true, microsecondsOf(frame));
        QCOMPARE(output.wakes, 2);
    }

    void levelScalesTheTone()
    {
        Sidetone full(600, 100), half(600, 50);
        std::vector<std::int16_t> a(2 * Period, 0), b(2 * Period, 0);
        full.key(true, 0);
        half.key(true, 0);
        full.addInto(a.data(), Period, 0);
        half.addInto(b.data(), Period, 0);
        for (std::size_t i = 0; i < a.size(); ++i)
            QCOMPARE(b[i], std::int16_t(a[i] * 50 / 100));
    }
};

QTEST_APPLESS_MAIN(TestSidetone)
#include "tst_sidetone.moc"
