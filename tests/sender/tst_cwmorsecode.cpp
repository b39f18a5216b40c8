/*
 * Checks the samples CWMorseCode writes for one character: their number, where tones and gaps
 * fall, and the effect of noise, carrier, echoes, staccato, chirp and buzz. A test fills in a
 * Render, render() runs the renderer on a buffer with a marked tail, and the Rendered result is
 * measured or compared. ReferenceStation works out the same sound frame by frame for an exact
 * comparison. The buzz phase, the carrier phase and the random generator are program-wide and move
 * on as characters are rendered, so init() resets them, and a test that compares two renders must
 * put back the ones it uses.
 */
#include "sender/CWCharacterTable.h"
#include "sender/CWMorseCode.h"
#include "sender/SignalProbe.h"
#include "signal/MorseCode.h"
#include "signal/RuntimeRandom.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

namespace {

// Bytes, not frames: at 4 bytes a frame this is 441000 frames, or 10 seconds at 44100 Hz. The
// longest row at the slowest speed needs 22 * 17640 * 4 = 1552320 bytes, so it still fits.
constexpr int Block = 1764000;
constexpr std::uint8_t Sentinel = 0x5a;

// Input for one character. The defaults give a plain tone with no noise, carrier or effects, so a
// test sets only what it is about. The capacity is in bytes.
struct Render {
    int row = 0;
    int speed = 20;
    int flags = 0;
    int noise = 0;
    int toneLevel = 16000;
    int pitch = 550;
    int carrierAmplitude = 0;
    int carrierPitch = 575;
    int capacity = Block;
};

// Owns the sample buffer. samples() points into it, so the pointer is good only as long as this
// object lives. Past the rendered bytes the buffer still holds the sentinel, so loops must stop at
// frames().
struct Rendered {
    std::vector<char> block;  // capacity plus a sentinel tail
    int bytes = 0;
    int dot = 0;
    int frameLength = 0;
    const std::int16_t* samples() const { return reinterpret_cast<const std::int16_t*>(block.data()); }
    int frames() const { return bytes / 4; }
    int left(int frame) const { return samples()[2 * frame]; }
    int right(int frame) const { return samples()[2 * frame + 1]; }
};

Rendered render(const Render& r)
{
    Rendered out;
    out.block.assign(size_t(r.capacity) + 64, char(Sentinel));
    // Only the capacity is offered to the renderer; the tail must stay untouched.
    const std::span<std::int16_t> capacity(reinterpret_cast<std::int16_t*>(out.block.data()),
                                           size_t(r.capacity) / 2);
    // Construction does the whole render; what follows only reads the lengths back.
    CWMorseCode code(CWCharacterTable()[size_t(r.row)], r.speed, r.flags, r.carrierPitch,
                     r.carrierAmplitude, capacity, r.noise, r.toneLevel, r.pitch);
    out.bytes = code.ByteLength();
    out.dot = code.DotLength();
    out.frameLength = code.FrameLength();
    return out;
}

int row(char c)
{
    return CWRowForCharacter(QChar::fromLatin1(c));
}

// Adds as 16-bit values that wrap. The sum is formed unsigned and only then turned back into a
// signed sample: 20000 + 20000 = 40000 becomes -25536.
std::int16_t wrapped(int a, int b)
{
    return std::int16_t(std::uint16_t(std::uint16_t(a) + std::uint16_t(b)));
}

// The station's renderer worked out sample by sample, a sine per frame and
// each echo added on its own: what the table-driven renderer must equal value
// for value, the shared buzz and carrier phases and the random draws included.
struct ReferenceStation {
    static constexpr double TwoPi = 2.0 * M_PI;
    std::int16_t* samples;
    int frameCount;
    int cursor = 0;

    // Adds one value to both channels. Frames outside the buffer are dropped, which is how tones
    // and echoes running past a short capacity are cut.
    void addAt(int frame, int value)
    {
        if (frame < 0 || frame >= frameCount)
            return;
        samples[2 * frame] = wrapped(samples[2 * frame], value);
        samples[2 * frame + 1] = wrapped(samples[2 * frame + 1], value);
    }

    // Adds one element of n frames at the cursor and leaves the cursor on the frame after it. The
    // tone's phase starts at 0 for each element, while the buzz phase carries on from the last
    // one.
    void tone(int n, int pitch, int toneLevel, int flags)
    {
        const bool buzz = flags & CWMorseCode::BuzzFlag;
        // At least 1, or a level below 400 would never rise.
        const int step = std::max(1, toneLevel / 400);
        // The frame where the fall begins. At level 3750 the step is 3750 / 400 = 9, so a normal
        // element starts to fall 3750 / 9 = 416 frames before its end. Staccato starts after seven
        // twelfths of the element, whatever the level.
        const int riseEnd = (flags & CWMorseCode::StaccatoFlag) ? n * 7 / 12 : n - toneLevel / step;
        // Frames for each 1 Hz of chirp, so the pitch climbs by about 75 Hz over an element of any
        // length. A dash of 9921 frames gives 132.
        const int chirpStep = n / 75;
        int e = 0;
        double phase = 0.0;
        for (int i = 0; i < n; ++i) {
            double s = std::sin(phase);
            if (buzz)
                s = std::sin(phase) * std::sin(CWMorseCode::BuzzPhase);
            const int h = std::clamp(int(s * e), -32000, 32000);
            if (i < riseEnd) {
                if (e < toneLevel)
                    e += step;
            } else if (e > 0) {
                e -= step;
            }
            addAt(cursor, h);
            // Only frames more than 10000 before the element's end are echoed, so a shorter
            // element has no echoes. Each echo is added to a later frame, on top of the limited
            // value, and the sum may wrap.
            if (i < n - 10000) {
                for (int delay : {501, 1101, 1701, 2801, 3401})
                    addAt(cursor + delay, h);
            }
            ++cursor;
            const int k = ((flags & CWMorseCode::ChirpFlag) && chirpStep > 0) ? i / chirpStep : 0;
            // The phase moves after the sample is written, so frame i + 1 is the first to feel the
            // pitch of frame i. The exact comparison depends on this order.
            phase += double(pitch + k) * TwoPi / 44100;
            if (buzz)
                CWMorseCode::BuzzPhase += TwoPi * 25 / 44100;
            if (phase > TwoPi)
                phase -= TwoPi;
            if (CWMorseCode::BuzzPhase > TwoPi)
                CWMorseCode::BuzzPhase -= TwoPi;
        }
    }

    // Returns the bytes written.
    static int render(const Render& r, std::int16_t* out, int capacityValues)
    {
        const CWCharacterRow& entry = CWCharacterTable()[size_t(r.row)];
        const int dot = CWMorseCode::DotLengthFor(r.speed);
        const int frames = CWMorseCode::UnitsOf(entry.code, int(sizeof entry.code)) * dot;
        // Cut to the capacity here, so the noise, the carrier and addAt() all keep to the same
        // end.
        ReferenceStation station{out, std::min(frames, capacityValues / 2)};
        const int noiseSpan = r.noise * 1600;
        std::int16_t noiseValue = 0;
        // The noise bed must come first: it assigns where the later steps add, and so also clears
        // what an earlier character left in the buffer. One draw serves 8 frames. At noise 3 the
        // span is 4800 and the value is 2400 - 64 * (0 to 74).
        for (int f = 0; f < station.frameCount; ++f) {
            if (noiseSpan > 0 && f % 8 == 0)
                noiseValue = std::int16_t(noiseSpan / 2 - 64 * DrawRandom(noiseSpan / 64));
            out[2 * f] = out[2 * f + 1] = noiseSpan > 0 ? noiseValue : 0;
        }
        // At tone level 0 the carrier is left out too, and its phase stands still.
        if (r.carrierAmplitude != 0 && r.toneLevel > 0) {
            for (int f = 0; f < station.frameCount; ++f) {
                station.addAt(f, int(std::sin(CWMorseCode::CarrierPhase) * r.carrierAmplitude));
                CWMorseCode::CarrierPhase += double(r.carrierPitch) * TwoPi / 44100;
                if (CWMorseCode::CarrierPhase > TwoPi)
                    CWMorseCode::CarrierPhase -= TwoPi;
            }
        }
        for (size_t i = 0; i < sizeof entry.code && entry.code[i] != 0; ++i) {
            switch (entry.code[i]) {
            case '.':
                station.tone(dot, r.pitch, r.toneLevel, r.flags);
                // tone() has already moved the cursor over the element, so this adds just the gap
                // of one dot.
                station.cursor += dot;
                break;
            case '-':
                station.tone(3 * dot, r.pitch, r.toneLevel, r.flags);
                station.cursor += dot;
                break;
            // Silent codes only move the cursor. Space takes 5 units and the end row 2; the 2
            // closing units counted by UnitsOf() bring them to 7 and 4.
            case ' ': station.cursor += 5 * dot; break;
            case '@': station.cursor += 2 * dot; break;
            default: break;
            }
        }
        return station.frameCount * 4;
    }
};

}  // namespace

class TestCWMorseCode : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // QtTest calls init() before each test function and each data row, so no case depends on
        // phases or draws left by the one before.
        CWMorseCode::BuzzPhase = 0.0;
        CWMorseCode::CarrierPhase = 0.0;
        RuntimeRandom::seed(1234);
    }

    void lengths_data();
    void lengths();
    void elementsSitInTheirSlots();
    void toneAtTheInterferingLevelMatchesAPlainReference_data();
    void toneAtTheInterferingLevelMatchesAPlainReference();
    void echoesOnlyOnLongElements_data();
    void echoesOnlyOnLongElements();
    void noiseBedIsHeldInStepsOf64();
    void carrierAndToneWrapAround();
    void toneLevelZeroLeavesOnlyNoise();
    void staccatoFallsAfterSevenTwelfths();
    void buzzModulatesAt25Hertz();
    void chirpRisesThroughTheElement();
    void rowTooLongIsCutAtTheCapacity();
    void equalsTheSampleBySampleRenderer_data();
    void equalsTheSampleBySampleRenderer();
};

void TestCWMorseCode::lengths_data()
{
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("dot");
    QTest::addColumn<int>("frames");

    // A dot has 52920 / speed frames, rounded down: 2646 at 20. Frames are the row's units times
    // the dot, so e gives 4 * 2646 = 10584.
    QTest::newRow("e at 20") << row('e') << 20 << 2646 << 10584;
    QTest::newRow("t at 20") << row('t') << 20 << 2646 << 6 * 2646;
    QTest::newRow("space at 20") << CWSpaceRow << 20 << 2646 << 18522;
    QTest::newRow("end row at 20") << CWEndRow << 20 << 2646 << 10584;
    QTest::newRow("0 at 3, longest row") << row('0') << 3 << 17640 << 22 * 17640;
    QTest::newRow("comma at 3") << CWCommaRow << 3 << 17640 << 22 * 17640;
    QTest::newRow("full stop at 15") << CWFullStopRow << 15 << 3528 << 20 * 3528;
    QTest::newRow("speed 2 renders at 3") << row('0') << 2 << 17640 << 22 * 17640;
    QTest::newRow("speed 0 renders at 3") << row('e') << 0 << 17640 << 4 * 17640;
    QTest::newRow("negative speed renders at 3") << row('e') << -40 << 17640 << 4 * 17640;
    // 52920 / 705 leaves 75 frames, while 706 would leave 74. Faster requests are therefore held
    // at 705, just as those below 3 are held at 3.
    QTest::newRow("705 is the fastest") << row('e') << 705 << 75 << 300;
    QTest::newRow("706 renders at 705") << row('e') << 706 << 75 << 300;
    QTest::newRow("huge speed renders at 705") << row('e') << 2000000000 << 75 << 300;
}

void TestCWMorseCode::lengths()
{
    QFETCH(int, rowIndex);
    QFETCH(int, speed);
    QFETCH(int, dot);
    QFETCH(int, frames);
    Render r;
    r.row = rowIndex;
    r.speed = speed;
    const Rendered out = render(r);
    QCOMPARE(out.dot, dot);
    QCOMPARE(out.bytes, frames * 4);
    QCOMPARE(out.frameLength, frames);
    QVERIFY(out.bytes <= Block);
    // The first byte past the capacity, which a render that runs over by one sample would change.
    QCOMPARE(std::uint8_t(out.block[size_t(Block)]), Sentinel);
}

void TestCWMorseCode::elementsSitInTheirSlots()
{
    // "a" at 20 wpm: dot [0, 2646), gap, dash [5292, 13230), three units of gap.
    Render r;
    r.row = row('a');
    const Rendered out = render(r);
    // Dot 1 + 1, dash 3 + 1 and the closing 2 make 8 units.
    QCOMPARE(out.frames(), 8 * 2646);
    const auto spans = SignalProbe::soundSpans(out.samples(), out.frames());
    QCOMPARE(int(spans.size()), 2);
    // The first frame of an element is silent (the envelope starts at 0),
    // and the release ends a frame or two before the slot does.
    QCOMPARE(spans[0].start, 1);
    QVERIFY(spans[0].end <= 2646 && spans[0].end >= 2640);
    QCOMPARE(spans[1].start, 5292 + 1);
    QVERIFY(spans[1].end <= 13230 && spans[1].end >= 13224);

    int peak = 0;
    for (int f = 0; f < out.frames(); ++f) {
        QCOMPARE(out.left(f), out.right(f));
        peak = qMax(peak, std::abs(out.left(f)));
    }
    QVERIFY(peak <= 16000);
    QVERIFY(peak > 15900);
}

void TestCWMorseCode::toneAtTheInterferingLevelMatchesAPlainReference_data()
{
    QTest::addColumn<int>("toneLevel");
    QTest::addColumn<int>("releaseFrames");  // ToneLevel / (ToneLevel / 400)
    // S6, the interfering stations' level: step 9, the release starts 416
    // frames before the end, not 400.
    QTest::newRow("S6") << 3750 << 416;
    // 117 / 400 is 0, so the step is raised to 1 and the release takes 117 frames.
    QTest::newRow("S1, below 400") << 117 << 117;
}

// "a" at 20 wpm, value for value against a tone written out here: rise by
// the step to the level, hold, fall from n - releaseFrames.
void TestCWMorseCode::toneAtTheInterferingLevelMatchesAPlainReference()
{
    QFETCH(int, toneLevel);
    QFETCH(int, releaseFrames);
    Render r;
    r.row = row('a');
    r.toneLevel = toneLevel;
    const Rendered out = render(r);

    // Starts as silence, so the gaps between and after the two elements are checked as zeros.
    std::vector<std::int16_t> expected(size_t(out.frames()), 0);
    const int step = std::max(1, toneLevel / 400);
    for (const auto& [at, n] : {std::pair{0, 2646}, std::pair{5292, 3 * 2646}}) {
        int e = 0;
        double phase = 0.0;
        for (int i = 0; i < n; ++i) {
            expected[size_t(at + i)] = std::int16_t(std::clamp(int(std::sin(phase) * e), -32000, 32000));
            if (i < n - releaseFrames)
                e += e < toneLevel ? step : 0;
            else
                e -= e > 0 ? step : 0;
            phase += 550 * 2 * 3.14159265358979323846 / 44100;
            if (phase > 2 * 3.14159265358979323846)
                phase -= 2 * 3.14159265358979323846;
        }
    }
    for (int f = 0; f < out.frames(); ++f) {
        QVERIFY2(out.left(f) == expected[size_t(f)] && out.right(f) == expected[size_t(f)],
                 qPrintable(QString("frame %1: %2, expected %3").arg(f).arg(out.left(f)).arg(expected[size_t(f)])));
    }
}

void TestCWMorseCode::echoesOnlyOnLongElements_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("echoSources");  // first frames of the dash that echo

    // 10584 - 10000 = 584 frames are echoed; at 16 wpm the dash is shorter than 10000 and none is.
    QTest::newRow("15 wpm dash of 10584 frames") << 15 << 584;
    QTest::newRow("16 wpm dash of 9921 frames") << 16 << 0;
}

void TestCWMorseCode::echoesOnlyOnLongElements()
{
    QFETCH(int, speed);
    QFETCH(int, echoSources);

    // Before its release every element is the same function of its frame
    // index, so a short dot at 11 wpm (4810 frames, no echoes) is the clean
    // reference for the first 4400 frames of the dash.
    Render dash;
    dash.row = row('t');
    dash.speed = speed;
    Render dot;
    dot.row = row('e');
    dot.speed = 11;
    const Rendered withEchoes = render(dash);
    const Rendered clean = render(dot);

    const int delays[] = {501, 1101, 1701, 2801, 3401};
    int differing = 0;
    // The dot starts to fall at 4810 - 400 = 4410, so 4400 stays inside the part both elements
    // share. The last echo lands on frame 583 + 3401 = 3984, so the window holds them all.
    for (int f = 0; f < 4400; ++f) {
        std::int16_t expected = clean.samples()[2 * f];
        for (int d : delays) {
            const int source = f - d;
            if (source >= 0 && source < echoSources)
                expected = wrapped(expected, clean.samples()[2 * source]);
        }
        QCOMPARE(withEchoes.samples()[2 * f], expected);
        QCOMPARE(withEchoes.samples()[2 * f + 1], expected);
        if (expected != clean.samples()[2 * f])
            ++differing;
    }
    // Shows that the echo case really differs from the clean tone, and that the other one does
    // not.
    QCOMPARE(differing > 0, echoSources > 0);
}

void TestCWMorseCode::noiseBedIsHeldInStepsOf64()
{
    // Space row at 3 wpm: 123480 frames, 15435 draws of 75 levels.
    Render r;
    r.row = CWSpaceRow;
    r.speed = 3;
    r.noise = 3;
    const Rendered out = render(r);
    int low = 100000;
    int high = -100000;
    for (int f = 0; f < out.frames(); ++f) {
        const int v = out.left(f);
        QCOMPARE(out.right(f), v);
        QCOMPARE((2400 - v) % 64, 0);
        if (f % 8 != 0)
            QCOMPARE(v, out.left(f - 1));
        low = qMin(low, v);
        high = qMax(high, v);
    }
    // The lowest and highest of the 75 levels: 2400 - 64 * 74 = -2336, and 2400 for a draw of 0.
    // With 15435 draws, about 205 for each level, both ends turn up.
    QCOMPARE(low, -2336);
    QCOMPARE(high, 2400);

    // The same seed gives the same bed: the draw is the runtime generator's.
    RuntimeRandom::seed(1234);
    const Rendered again = render(r);
    QVERIFY(std::equal(out.block.begin(), out.block.begin() + out.bytes, again.block.begin()));
}

void TestCWMorseCode::carrierAndToneWrapAround()
{
    // A loud tone and a loud carrier: the sum is taken modulo 2^16, not limited.
    Render tone;
    tone.row = row('e');
    tone.toneLevel = 20000;
    // The same pitch as the default carrier. Both start at phase 0, so they swing together and
    // their peaks add up to nearly 40000, well past the 16-bit limit.
    tone.pitch = 575;
    Render carrier = tone;
    carrier.row = CWEndRow;  // same 4 units, no element
    carrier.carrierAmplitude = 20000;
    Render both = tone;
    both.carrierAmplitude = 20000;

    const Rendered toneOnly = render(tone);
    // Each of the three renders must start at the same carrier phase, or the sum could not be
    // compared frame by frame.
    CWMorseCode::CarrierPhase = 0.0;
    const Rendered carrierOnly = render(carrier);
    CWMorseCode::CarrierPhase = 0.0;
    const Rendered sum = render(both);

    QCOMPARE(sum.bytes, carrierOnly.bytes);
    int wraps = 0;
    for (int f = 0; f < sum.frames(); ++f) {
        const int t = toneOnly.left(f);
        const int c = carrierOnly.left(f);
        QCOMPARE(sum.samples()[2 * f], wrapped(t, c));
        QCOMPARE(sum.samples()[2 * f + 1], wrapped(t, c));
        if (std::abs(t + c) > 32767)
            ++wraps;
    }
    // Without a frame that overflows, the comparison above would not tell wrapping from limiting.
    QVERIFY(wraps > 0);
    // The carrier keeps its phase from one character to the next.
    QVERIFY(CWMorseCode::CarrierPhase > 0.0);
}

void TestCWMorseCode::toneLevelZeroLeavesOnlyNoise()
{
    Render r;
    r.row = row('m');
    r.toneLevel = 0;
    // Set on purpose: a tone level of 0 must silence the carrier as well.
    r.carrierAmplitude = 5000;
    const Rendered silent = render(r);
    for (int f = 0; f < silent.frames(); ++f)
        QCOMPARE(silent.left(f), 0);

    r.noise = 2;
    const Rendered noisy = render(r);
    for (int f = 0; f < noisy.frames(); ++f) {
        const int v = noisy.left(f);
        // Noise 2 gives a span of 3200, so the values run from 1600 down to 1600 - 64 * 49 =
        // -1536.
        QVERIFY(v >= -1536 && v <= 1600);
        QCOMPARE((1600 - v) % 64, 0);
    }
}

void TestCWMorseCode::staccatoFallsAfterSevenTwelfths()
{
    // Dash at 16 wpm: 9921 frames; staccato rises to frame 5787 and has
    // fallen to 0 by 5787 + 400.
    Render r;
    r.row = row('t');
    r.speed = 16;
    r.flags = CWMorseCode::StaccatoFlag;
    const Rendered out = render(r);
    const auto spans = SignalProbe::soundSpans(out.samples(), out.frames());
    QCOMPARE(int(spans.size()), 1);
    QVERIFY(spans[0].end <= 9921 * 7 / 12 + 400);
    QVERIFY(spans[0].end >= 9921 * 7 / 12 + 390);

    r.flags = 0;
    const Rendered plain = render(r);
    // The same dash without the flag sounds almost to frame 9921, so the early end above comes
    // from staccato.
    QVERIFY(SignalProbe::soundSpans(plain.samples(), plain.frames())[0].end >= 9915);
}

void TestCWMorseCode::buzzModulatesAt25Hertz()
{
    // sin of the buzz phase is zero every 882 frames and peaks half-way.
    Render r;
    r.row = row('t');
    r.speed = 16;
    r.flags = CWMorseCode::BuzzFlag;
    const Rendered out = render(r);
    // The first loud window starts at frame 411, after the 400-frame rise, and the last centre,
    // 8820, lies before the release at 9521. Only the buzz shapes the level in between.
    for (int centre = 882; centre < 9000; centre += 882) {
        int quiet = 0;
        int loud = 0;
        for (int f = centre - 5; f <= centre + 5; ++f)
            quiet = qMax(quiet, std::abs(out.left(f)));
        // 61 frames hold more than half a cycle of the 550 Hz tone, which is about 80 frames long,
        // so a peak of the sine falls inside.
        for (int f = centre - 441 - 30; f <= centre - 441 + 30; ++f)
            loud = qMax(loud, std::abs(out.left(f)));
        QVERIFY2(quiet < 400, qPrintable(QString::number(centre)));
        QVERIFY2(loud > 14000, qPrintable(QString::number(centre)));
    }
    // Program-wide and never reset: it carries on into the next character.
    const double expected = std::fmod(9921 * 2.0 * M_PI * 25 / 44100, 2.0 * M_PI);
    // A tolerance is needed because the renderer reaches this phase by 9921 small additions, which
    // gather rounding error.
    QVERIFY(std::abs(CWMorseCode::BuzzPhase - expected) < 1e-6);
}

void TestCWMorseCode::chirpRisesThroughTheElement()
{
    // Dash at 16 wpm, 9921 frames: k = i / 132, so the pitch climbs from 550
    // to 625 Hz. Windows of 3000 frames average about 564 and 611 Hz.
    Render r;
    r.row = row('t');
    r.speed = 16;
    r.flags = CWMorseCode::ChirpFlag;
    const Rendered chirped = render(r);
    // The windows run from 400 to 3400 and from 6521 to 9521, between rise and release. One
    // crossing more or less moves the result by 44100 / 2 / 3000 = 7.35 Hz, which the limit of 10
    // Hz allows for.
    const double early = SignalProbe::zeroCrossingHertz(chirped.samples(), 400, 3000);
    const double late = SignalProbe::zeroCrossingHertz(chirped.samples(), 6521, 3000);
    QVERIFY2(std::abs(early - 564) < 10, qPrintable(QString::number(early)));
    QVERIFY2(std::abs(late - 611) < 10, qPrintable(QString::number(late)));

    r.flags = 0;
    const Rendered steady = render(r);
    const double plain = SignalProbe::zeroCrossingHertz(steady.samples(), 6521, 3000);
    QVERIFY2(std::abs(plain - 550) < 10, qPrintable(QString::number(plain)));
}

void TestCWMorseCode::rowTooLongIsCutAtTheCapacity()
{
    Render r;
    r.row = row('0');
    r.speed = 3;
    r.noise = 5;
    r.carrierAmplitude = 3000;
    // 40000 bytes are 10000 frames, while the first dash alone has 3 * 17640 = 52920, so the cut
    // falls inside it.
    r.capacity = 40000;
    const Rendered out = render(r);
    QCOMPARE(out.bytes, 40000);
    QCOMPARE(out.frameLength, 10000);
    for (size_t i = 40000; i < out.block.size(); ++i)
        QCOMPARE(std::uint8_t(out.block[i]), Sentinel);
}

void TestCWMorseCode::equalsTheSampleBySampleRenderer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("speeds");  // taken in turn, character by character
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("toneLevel");
    QTest::addColumn<int>("carrierAmplitude");
    QTest::addColumn<int>("capacity");

    const QList<int> station{20};
    QTest::newRow("station at S6") << "paris 73?" << station << 0 << 0 << 3750 << 0 << Block;
    QTest::newRow("loud, noise and carrier") << "cq de 5" << QList<int>{25} << 0 << 4 << 20000 << 7000 << Block;
    // Dashes past 10000 frames carry echoes; at 3 wpm dots do too.
    QTest::newRow("echoes at 13 and 3 wpm") << "t0e" << QList<int>{13, 3} << 0 << 0 << 3750 << 0 << Block;
    QTest::newRow("chirp and staccato") << "qrm?"
                                        << QList<int>{12, 30}
                                        << (CWMorseCode::ChirpFlag | CWMorseCode::StaccatoFlag) << 0 << 10000 << 0
                                        << Block;
    QTest::newRow("buzz") << "ab" << QList<int>{14} << int(CWMorseCode::BuzzFlag) << 2 << 7500 << 0 << Block;
    // The capacity ends inside an element and inside its echoes.
    QTest::newRow("cut at the capacity") << "0t" << QList<int>{3, 8} << 0 << 1 << 20000 << 0 << 4 * 30123;
    // Zero level with a carrier set: the result must be silent and the carrier phase must stay
    // where it was.
    QTest::newRow("fastest and zero level") << "5h" << QList<int>{705, 200} << int(CWMorseCode::ChirpFlag) << 0 << 0
                                            << 500 << Block;
    // More different elements than one thread keeps at once, then the first again.
    QTest::newRow("many speeds") << "mmmmmmmmmmmmmmmmmmmmmm" << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21,
                                                                           22, 23, 24, 26, 27, 28, 29, 31, 10, 11, 12}
                                 << 0 << 0 << 3750 << 0 << Block;
}

void TestCWMorseCode::equalsTheSampleBySampleRenderer()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, speeds);
    QFETCH(int, flags);
    QFETCH(int, noise);
    QFETCH(int, toneLevel);
    QFETCH(int, carrierAmplitude);
    QFETCH(int, capacity);

    // Not cleared between characters, since the reference overwrites each frame it goes on to
    // report.
    std::vector<std::int16_t> expected(size_t(capacity) / 2);
    for (int pitch : {550, 700}) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            Render r;
            r.row = CWRowForCharacter(text.at(i));
            r.speed = speeds.at(i % speeds.size());
            r.flags = flags;
            r.noise = noise;
            r.toneLevel = toneLevel;
            r.pitch = pitch;
            r.carrierAmplitude = carrierAmplitude;
            r.capacity = capacity;

            // Both renderers draw from the same shared state. The start is saved, the reference
            // runs and its end state is noted, then the start is put back for the real renderer.
            // Nothing is reset between characters, so the phases and draws run on through the
            // whole text as they would on a station.
            const std::uint32_t random = RuntimeRandom::state();
            const double buzz = CWMorseCode::BuzzPhase;
            const double carrier = CWMorseCode::CarrierPhase;
            const int bytes = ReferenceStation::render(r, expected.data(), int(expected.size()));
            const std::uint32_t randomAfter = RuntimeRandom::state();
            const double buzzAfter = CWMorseCode::BuzzPhase;
            const double carrierAfter = CWMorseCode::CarrierPhase;

            RuntimeRandom::setState(random);
            CWMorseCode::BuzzPhase = buzz;
            CWMorseCode::CarrierPhase = carrier;
            const Rendered out = render(r);
            // Checked before the samples, so the comparison below stays within what both renderers
            // wrote.
            QCOMPARE(out.bytes, bytes);
            const auto* got = out.samples();
            // An index of values, not frames: left and right alternate, so the frame is half of
            // it.
            const auto at = std::mismatch(got, got + bytes / 2, expected.data()).first - got;
            if (at < bytes / 2)
                QFAIL(qPrintable(QString("character %1 at %2 Hz, value %3: %4, expected %5")
                                     .arg(i).arg(pitch).arg(at).arg(got[at]).arg(expected[size_t(at)])));
            QCOMPARE(std::uint8_t(out.block[size_t(capacity)]), Sentinel);
            // Equal samples are not enough. An extra or missing draw, or a phase left elsewhere,
            // would only show in the next character.
            QCOMPARE(RuntimeRandom::state(), randomAfter);
            QCOMPARE(CWMorseCode::BuzzPhase, buzzAfter);
            QCOMPARE(CWMorseCode::CarrierPhase, carrierAfter);
        }
    }
}

QTEST_APPLESS_MAIN(TestCWMorseCode)
#include "tst_cwmorsecode.moc"
