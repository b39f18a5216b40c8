/*
 * Checks the timing, waveform and random draws of MorseCode, along with the tone cache beneath it.
 * Lengths are compared with worked-out numbers, sound with the Reference renderer, and random
 * variation with a hand-run copy of the generator started from the same seed. Lengths count 16-bit
 * values, two to a stereo frame, so a dot of 5292 values is 2646 frames. The renderer options are
 * global and are read while a MorseCode is being built, so a test sets them first; cleanup() puts
 * them back afterwards.
 */
#include "alphabet/LearningOrder.h"
#include "common/HandLcg.h"
#include "common/ReferenceMorse.h"
#include "signal/MorseCode.h"
#include "signal/RuntimeRandom.h"
#include "signal/SineToneCache.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace {

MorseEntry entryOf(const char* display, const char* code)
{
    // Zeroed first and filled to one short of each field, so both strings stay terminated and
    // longer ones are cut.
    MorseEntry e{};
    std::strncpy(e.display, display, sizeof e.display - 1);
    std::strncpy(e.code, code, sizeof e.code - 1);
    return e;
}

// Holds the global renderer options for the length of a block, so they are put back even when a
// failing check leaves the test early. The destructor sets the defaults and not the earlier
// values, so an inner scope would also end the effect of an outer one.
struct OptionsScope {
    explicit OptionsScope(const Reference::Options& o)
    {
        RendererOptions::StraightKey = o.straightKey;
        RendererOptions::FistQuality = o.fistQuality;
        RendererOptions::VariableWeight = o.variableWeight;
        RendererOptions::Chirp = o.chirp;
    }
    ~OptionsScope()
    {
        RendererOptions::StraightKey = false;
        RendererOptions::FistQuality = 0;
        RendererOptions::VariableWeight = false;
        RendererOptions::Chirp = false;
    }
};

// A seed whose first draw after seeding gives the wanted value modulo n.
std::uint32_t seedFor(int wanted, int n)
{
    // The search has no upper end: wanted has to lie between 0 and n - 1, or it would not stop.
    for (std::uint32_t seed = 1;; ++seed) {
        HandLcg g = HandLcg::seeded(seed);
        if (g.next() % n == wanted)
            return seed;
    }
}

}  // namespace

class TestMorseCode : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void dotLength_data();
    void dotLength();
    void lengths_data();
    void lengths();
    void toneSpansItsValues();
    void weight_data();
    void weight();
    void noDrawsWithoutOptions();
    void straightKeyDraws_data();
    void straightKeyDraws();
    void badFistLengths();
    void rampShape();
    void chirpSteps();
    void everyBuiltInEntryRendersItsCode_data();
    void everyBuiltInEntryRendersItsCode();
    void matchesReference_data();
    void matchesReference();
    void cachedToneEqualsFreshTone_data();
    void cachedToneEqualsFreshTone();
    void cacheStaysWithinItsCapacity();
    void slowSpeedsStayInsideTheBuffer_data();
    void slowSpeedsStayInsideTheBuffer();
};

void TestMorseCode::cleanup()
{
    // Building and at once destroying a scope leaves the defaults behind. chirpSteps() relies on
    // this, since it switches the chirp on directly and does not switch it off.
    OptionsScope reset{Reference::Options{}};
}

void TestMorseCode::dotLength_data()
{
    QTest::addColumn<int>("wpm");
    QTest::addColumn<int>("dot");
    // The dot is 1200 / wpm cut to whole milliseconds, then to whole frames at 44100 Hz, times two
    // values. At 35 wpm: 34 ms, 1499 frames, 2998 values. Keeping the fraction of 34.28 ms would
    // give a longer dot.
    const int table[][2] = {{15, 7056}, {20, 5292}, {25, 4232}, {30, 3528}, {35, 2998},
                            {40, 2646}, {45, 2292}, {50, 2116}, {55, 1852}, {60, 1764},
                            {65, 1586}, {70, 1498}, {75, 1410}, {80, 1322}};
    for (const auto& row : table)
        QTest::addRow("%d wpm", row[0]) << row[0] << row[1];
}

void TestMorseCode::dotLength()
{
    QFETCH(int, wpm);
    QFETCH(int, dot);
    const MorseEntry e = entryOf("e", ".");
    const MorseCode m(e, wpm, 750, 1000);
    QCOMPARE(m.DotLength(), dot);
    QCOMPARE(m.DashLength(), 3 * dot);
}

void TestMorseCode::lengths_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("wpm");
    QTest::addColumn<int>("effective");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("joined");
    // A dot counts 2 units, a dash 4 and a space 5, with 2 more for the trailing gaps. The slot is
    // units times spacing, 4 * 5292 = 21168; the joined length leaves the trailing 2 out and uses
    // the dot, 2 * 5292 = 10584.
    QTest::newRow("e 20 wpm full") << QByteArray(".") << 20 << 1000 << 4 << 5292 << 21168 << 10584;
    // The spacing is the dot divided by the effective share: 7056 / 0.625 = 11289.6, cut to 11289.
    QTest::newRow("word space 15 wpm 5/8") << QByteArray(" ") << 15 << 625 << 7 << 11289 << 79023 << 35280;
    // 7056 * 8 = 56448 is over the cap of 19000. The cap changes the slot only, not the joined
    // length of 20 * 7056.
    QTest::newRow("0 15 wpm 1/8 capped") << QByteArray("-----") << 15 << 125 << 22 << 19000 << 418000 << 141120;
    // An effective value of 0 acts as one tenth, so the spacing is ten dots of 1322.
    QTest::newRow("no selection is 1/10") << QByteArray(".") << 80 << 0 << 4 << 13220 << 52880 << 2644;
    QTest::newRow("no selection capped") << QByteArray(".") << 20 << 0 << 4 << 19000 << 76000 << 10584;
    QTest::newRow("other characters count 0") << QByteArray("x.y?") << 20 << 1000 << 4 << 5292 << 21168 << 10584;
    QTest::newRow("ten user spaces capped") << QByteArray("          ") << 15 << 125 << 52 << 19000 << 988000 << 352800;
    // 1200 / 5000 is 0 in whole milliseconds, so every length becomes 0 while the units are still
    // counted.
    QTest::newRow("beyond 1200 wpm") << QByteArray(".-") << 5000 << 1000 << 8 << 0 << 0 << 0;
    QTest::newRow("35 wpm whole ms") << QByteArray(".-") << 35 << 750 << 8 << 3997 << 31976 << 17988;
}

void TestMorseCode::lengths()
{
    QFETCH(QByteArray, code);
    QFETCH(int, wpm);
    QFETCH(int, effective);
    QFETCH(int, units);
    QFETCH(int, spacing);
    QFETCH(int, slot);
    QFETCH(int, joined);
    const MorseEntry e = entryOf("?", code.constData());
    const MorseCode m(e, wpm, 750, effective);
    QCOMPARE(m.UnitCount(), units);
    QCOMPARE(m.SpacingUnit(), spacing);
    QCOMPARE(m.SlotLength(), slot);
    QCOMPARE(m.Length(), slot);
    QCOMPARE(m.JoinedLength(), joined);
    QCOMPARE(m.BufferValues(), 4 * units * spacing);
    QCOMPARE(m.PlayedBytes(false), 2 * slot);
    QCOMPARE(m.PlayedBytes(true), 2 * joined);
    // The static form must agree with the object, so a length can be had without building one.
    QCOMPARE(MorseCode::PlayedBytesOf(e, wpm, effective, false), 2 * slot);
    QCOMPARE(MorseCode::PlayedBytesOf(e, wpm, effective, true), 2 * joined);
    // Compares addresses: the object refers to the caller's entry and does not copy it, so the
    // entry has to outlive it.
    QCOMPARE(&m.Entry(), &e);
}

void TestMorseCode::toneSpansItsValues()
{
    // e at 20 wpm: the tone spans values 0..5291, everything after is silence.
    const MorseEntry e = entryOf("e", ".");
    const MorseCode m(e, 20, 750, 1000);
    const std::int16_t* s = m.Samples();
    QCOMPARE(s[0], std::int16_t(0));
    // Looks at the last two frames, because a sine may cross zero in one of them.
    QVERIFY(s[5290] != 0 || s[5288] != 0);
    // Both channels of a frame carry the same value.
    for (int i = 0; i < 5292; i += 2)
        QCOMPARE(s[i], s[i + 1]);
    for (int i = 5292; i < m.BufferValues(); ++i) {
        if (s[i] != 0)
            QFAIL(qPrintable(QStringLiteral("value %1 is %2").arg(i).arg(s[i])));
    }
    // The dot and the two trailing gaps, which are elements without a tone.
    QCOMPARE(m.ElementCount(), 3);
    QCOMPARE(m.RenderedLength(), 4 * 5292);
}

void TestMorseCode::weight_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("dotTone");
    QTest::addColumn<int>("dotGap");
    QTest::addColumn<int>("dashTone");
    QTest::addColumn<int>("dashGap");
    // The weight splits a dot and its gap, 10584 values together: 30 percent is 3175, leaving
    // 7409. The dash moves the other way, 15876 + 2646 - 1587 = 16935, and its gap takes the rest
    // of 21168, which is 4233.
    QTest::newRow("30") << 30 << 3175 << 7409 << 16935 << 4233;
    QTest::newRow("69") << 69 << 7302 << 3282 << 14871 << 6297;
    QTest::newRow("50") << 50 << 5292 << 5292 << 15876 << 5292;
}

void TestMorseCode::weight()
{
    QFETCH(int, weight);
    QFETCH(int, dotTone);
    QFETCH(int, dotGap);
    QFETCH(int, dashTone);
    QFETCH(int, dashGap);
    OptionsScope options{Reference::Options{false, 0, true, false}};
    // The weight is 30 plus the first draw modulo 40, so it runs from 30 to 69, and this seed
    // brings up the wanted one.
    RuntimeRandom::seed(seedFor(weight - 30, 40));
    const MorseEntry a = entryOf("a", ".-");
    const MorseCode m(a, 20, 750, 1000);
    QCOMPARE(m.Weight(), weight);
    QCOMPARE(m.ElementCount(), 4);
    const MorseCode::Element dot = m.ElementAt(0);
    const MorseCode::Element dash = m.ElementAt(1);
    QCOMPARE(dot.tone, dotTone);
    QCOMPARE(dot.gap, dotGap);
    QCOMPARE(dash.start, dotTone + dotGap);
    QCOMPARE(dash.tone, dashTone);
    QCOMPARE(dash.gap, dashGap);

    // The buffer agrees: sound inside each tone, silence from its last whole frame on.
    const std::int16_t* s = m.Samples();
    for (const auto& element : {dot, dash}) {
        int loud = 0;
        for (int i = element.start; i < element.start + element.tone; ++i)
            loud = std::max(loud, std::abs(int(s[i])));
        QVERIFY(loud > 15000);
        // A tone of 3175 values holds 1587 whole frames, or 3174 values, so value 3174 is already
        // silent although it still counts as tone.
        for (int i = element.start + 2 * (element.tone / 2); i < element.start + element.tone + element.gap; ++i)
            QCOMPARE(s[i], std::int16_t(0));
    }
}

void TestMorseCode::noDrawsWithoutOptions()
{
    RuntimeRandom::seed(1);
    const std::uint32_t before = RuntimeRandom::state();
    const MorseEntry e = entryOf("0", "-----");
    const MorseCode m(e, 20, 750, 500);
    QCOMPARE(m.Weight(), 50);
    // Plain rendering must leave the generator alone, so that adding or skipping a character does
    // not shift anyone else's random sequence.
    QCOMPARE(RuntimeRandom::state(), before);
}

void TestMorseCode::straightKeyDraws_data()
{
    QTest::addColumn<int>("fist");
    QTest::addColumn<bool>("variableWeight");
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : {3u, 1000u, 65537u}) {
        QTest::addRow("good %u", seed) << 0 << false << seed;
        QTest::addRow("bad %u", seed) << 1 << false << seed;
        QTest::addRow("bad weighted %u", seed) << 1 << true << seed;
        // Only fist quality 1 widens the variation to 30 percent; other numbers keep 20.
        QTest::addRow("fist 7 acts as good %u", seed) << 7 << false << seed;
    }
}

void TestMorseCode::straightKeyDraws()
{
    // Draw order: the weight, then per element its tone and then its gap; one per gap.
    QFETCH(int, fist);
    QFETCH(bool, variableWeight);
    QFETCH(std::uint32_t, seed);
    OptionsScope options{Reference::Options{true, fist, variableWeight, false}};
    const int dot = 5292;
    const int percent = fist == 1 ? 30 : 20;
    HandLcg hand = HandLcg::seeded(seed);
    // One draw from 0 to 8 decides: 0 to 3 shortens, 4 to 6 leaves the length alone, 7 and 8
    // lengthen. At 30 percent 5292 becomes 3704 or 6879, both cut to whole values.
    const auto vary = [&](int length, int p) {
        const int d = hand.below(9);
        return d >= 7 ? length * (100 + p) / 100 : d <= 3 ? length * (100 - p) / 100 : length;
    };
    const int weight = variableWeight ? 30 + hand.below(40) : 50;
    int dotTone = vary(dot, percent);
    int dotGap = vary(dot, percent);
    int dashTone = vary(3 * dot, percent);
    int dashGap = vary(dot, percent);
    // The weight comes after the variation and only moves the border between a tone and its gap;
    // their total is taken first and stays the same.
    if (variableWeight) {
        int total = dotTone + dotGap;
        dotTone = total * weight / 100;
        dotGap = total - dotTone;
        total = dashTone + dashGap;
        // At weight 50 the two added terms cancel, 2646 - 2646, and the dash keeps its length.
        dashTone = dashTone + dot / 2 - dot * weight / 100;
        dashGap = total - dashTone;
    }
    // The trailing gaps are drawn last, at 20 percent whatever the fist, and the weight does not
    // touch them.
    const int trailing1 = vary(dot, 20);
    const int trailing2 = vary(dot, 20);

    RuntimeRandom::seed(seed);
    const MorseEntry a = entryOf("a", ".-");
    const MorseCode m(a, 20, 750, 1000);
    QCOMPARE(m.Weight(), weight);
    QCOMPARE(m.ElementAt(0).tone, dotTone);
    QCOMPARE(m.ElementAt(0).gap, dotGap);
    QCOMPARE(m.ElementAt(1).tone, dashTone);
    QCOMPARE(m.ElementAt(1).gap, dashGap);
    QCOMPARE(m.ElementAt(2).gap, trailing1);
    QCOMPARE(m.ElementAt(3).gap, trailing2);
    QCOMPARE(m.RenderedLength(), dotTone + dotGap + dashTone + dashGap + trailing1 + trailing2);
    // Equal states mean the renderer made the same number of draws, with none hidden after the
    // last gap.
    QCOMPARE(RuntimeRandom::state(), hand.s);
}

void TestMorseCode::badFistLengths()
{
    OptionsScope options{Reference::Options{true, 1, false, false}};
    std::set<int> dotTones, dashTones, gaps, wordGaps;
    const MorseEntry a = entryOf("a", ".-");
    const MorseEntry space = entryOf(" ", " ");
    // The fixed seed makes the 200 rounds repeatable. The sets below are compared whole, so each
    // of the three lengths has to turn up and no fourth may.
    RuntimeRandom::seed(2024);
    for (int i = 0; i < 200; ++i) {
        const MorseCode m(a, 20, 750, 1000);
        dotTones.insert(m.ElementAt(0).tone);
        dashTones.insert(m.ElementAt(1).tone);
        gaps.insert(m.ElementAt(2).gap);
        gaps.insert(m.ElementAt(3).gap);
        const MorseCode w(space, 20, 750, 1000);
        for (int k = 0; k < w.ElementCount(); ++k)
            wordGaps.insert(w.ElementAt(k).gap);
    }
    QCOMPARE(dotTones, (std::set<int>{3704, 5292, 6879}));
    QCOMPARE(dashTones, (std::set<int>{11113, 15876, 20638}));
    // Trailing and word gaps vary by 20 percent even with a bad fist.
    QCOMPARE(gaps, (std::set<int>{4233, 5292, 6350}));
    QCOMPARE(wordGaps, (std::set<int>{4233, 5292, 6350}));
}

void TestMorseCode::rampShape()
{
    // A dot at 15 wpm is 3528 frames: up over 80 frames, down from frame 3448.
    const MorseEntry e = entryOf("e", ".");
    const MorseCode m(e, 15, 600, 1000);
    const std::int16_t* s = m.Samples();
    QCOMPARE(m.DotLength(), 7056);
    QCOMPARE(s[0], std::int16_t(0));
    QCOMPARE(s[1], std::int16_t(0));
    // Amplitude in use at frame i: 200 i while rising, 16000 - 200 (i - 3448) while falling.
    for (int i = 0; i < 3528; ++i) {
        // 80 steps of 200 reach 16000. On the way down frame 3527, the last, has 16000 - 200 * 79
        // = 200.
        const int amp = i < 80 ? 200 * i : i < 3448 ? 16000 : 16000 - 200 * (i - 3448);
        QVERIFY2(std::abs(int(s[2 * i])) <= amp, qPrintable(QString::number(i)));
    }
    // Frame 3447 still uses 16000, the last frame 200: sin of the frame's phase times that.
    double phase = 0.0;
    double phase3447 = 0.0;
    for (int i = 0; i < 3527; ++i) {
        if (i == 3447)
            phase3447 = phase;
        // The phase is built up by repeated addition and wrapped as it goes. The values are
        // compared exactly after cutting to whole numbers, and computing it in one multiplication
        // would round differently.
        phase += 2 * std::numbers::pi * 600 / 44100;
        if (phase > 2 * std::numbers::pi)
            phase -= 2 * std::numbers::pi;
    }
    QCOMPARE(int(s[2 * 3527]), int(std::sin(phase) * 200));
    QCOMPARE(int(s[2 * 3447]), int(std::sin(phase3447) * 16000));
    int peak = 0;
    for (int i = 80; i < 3448; ++i)
        peak = std::max(peak, std::abs(int(s[2 * i])));
    QVERIFY(peak > 15990 && peak <= 16000);
}

void TestMorseCode::chirpSteps()
{
    // A dot at 20 wpm (5292 values) steps up 1 Hz every 105 frames, to f + 25.
    const MorseEntry e = entryOf("e", ".");
    const MorseCode plain(e, 20, 700, 1000);
    // 5292 values are 2646 frames, and 2646 / 105 gives 25 whole steps, which is where the 25 Hz
    // come from.
    std::vector<std::int16_t> plainValues(plain.Samples(), plain.Samples() + 5292);
    // Has to come after the plain tone is built and before the chirped one; cleanup() switches it
    // off again.
    RendererOptions::Chirp = true;
    const MorseCode chirped(e, 20, 700, 1000);
    const std::int16_t* c = chirped.Samples();
    // Frames 0..105 were reached with 700 Hz steps only.
    for (int i = 0; i <= 105; ++i)
        QCOMPARE(c[2 * i], plainValues[size_t(2 * i)]);
    // Two frames are tried because a change of 1 Hz may vanish in one of them when the value is
    // cut to a whole number.
    QVERIFY(c[2 * 106] != plainValues[size_t(2 * 106)] || c[2 * 107] != plainValues[size_t(2 * 107)]);

    std::vector<std::int16_t> expected(5292, 0);
    Reference::tone(expected, 0, 5292, 700, true);
    QVERIFY(std::equal(expected.begin(), expected.end(), c));

    // The last step is really taken: a tone that stops one step short
    // (724 Hz from frame 2520 on) matches up to frame 2625 and no further.
    double phase = 0.0;
    int amp = 0, firstDifference = -1;
    for (int i = 0; i < 2646 && firstDifference < 0; ++i) {
        const int value = std::clamp(int(std::sin(phase) * amp), -32000, 32000);
        // The same ramp as a running sum: up by 200 until 16000, then down over the last 80
        // frames.
        if (i < 2646 - 80)
            amp += amp < 16000 ? 200 : 0;
        else
            amp -= amp > 0 ? 200 : 0;
        if (value != c[2 * i])
            firstDifference = i;
        // From frame 2625 on i / 105 is 25, and holding it at 24 leaves out just the last step.
        phase += 2 * std::numbers::pi * (700 + std::min(i / 105, 24)) / 44100;
        if (phase > 2 * std::numbers::pi)
            phase -= 2 * std::numbers::pi;
    }
    // If the two tones never differed the variable would still be -1 and fail here too, so a
    // renderer that omits the last step is caught.
    QVERIFY2(firstDifference > 2625, qPrintable(QString::number(firstDifference)));
}

void TestMorseCode::everyBuiltInEntryRendersItsCode_data()
{
    QTest::addColumn<bool>("mfj");
    QTest::addColumn<int>("index");
    for (bool mfj : {false, true})
        for (int index = 0; index < BuiltInEntryCount; ++index)
            QTest::addRow("%s %d '%s'", mfj ? "mfj" : "standard", index,
                          LearningOrder::of(mfj)[size_t(index)].display)
                << mfj << index;
}

void TestMorseCode::everyBuiltInEntryRendersItsCode()
{
    // Character to code to sound, and the sound read back to code and character.
    QFETCH(bool, mfj);
    QFETCH(int, index);
    const MorseEntry& entry = LearningOrder::of(mfj)[size_t(index)];
    const MorseCode m(entry, 25, 650, 1000);
    const int dot = m.DotLength();
    const std::int16_t* s = m.Samples();

    // Rebuilds the code from element lengths alone, tracking the position to show that the
    // elements follow one another without holes.
    std::string heard;
    int pos = 0;
    int silentUnits = 0;
    for (int k = 0; k < m.ElementCount(); ++k) {
        const MorseCode::Element element = m.ElementAt(k);
        QCOMPARE(element.start, pos);
        if (element.tone == 0) {
            // At full effective speed the spacing equals the dot, so each silent unit is one dot
            // long.
            QCOMPARE(element.gap, dot);
            ++silentUnits;
        } else {
            // A space inside a code is five silent units, recognised when the next tone begins.
            if (silentUnits == 5)
                heard += ' ';
            silentUnits = 0;
            QVERIFY(element.tone == dot || element.tone == 3 * dot);
            QCOMPARE(element.gap, dot);
            heard += element.tone == dot ? '.' : '-';
            bool sounds = false;
            for (int i = pos; i < pos + element.tone; ++i)
                sounds = sounds || s[i] != 0;
            QVERIFY(sounds);
        }
        for (int i = pos + element.tone; i < pos + element.tone + element.gap; ++i)
            QCOMPARE(s[i], std::int16_t(0));
        pos += element.tone + element.gap;
    }
    // At the end the two trailing gaps add to the count: 2 means a plain ending, 5 + 2 = 7 a space
    // as the last thing in the code.
    if (silentUnits == 7)
        heard += ' ';
    QCOMPARE(QByteArray::fromStdString(heard), QByteArray(entry.code));
    QCOMPARE(pos, m.SlotLength());
    for (int i = pos; i < m.BufferValues(); ++i)
        QCOMPARE(s[i], std::int16_t(0));

    // Back from the code to the character through the text map.
    const auto shown = static_cast<unsigned char>(entry.display[0]);
    QCOMPARE(int(characterMap(mfj)[shown]), index);
    int sameCode = 0;
    for (const MorseEntry& other : LearningOrder::of(mfj))
        sameCode += std::strcmp(other.code, entry.code) == 0;
    // The count includes the entry itself, so 1 means no other character in this order shares its
    // code.
    QCOMPARE(sameCode, 1);
}

void TestMorseCode::matchesReference_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("wpm");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("effective");
    QTest::addColumn<int>("options");  // bits: straight key, bad fist, weight, chirp
    const char* codes[] = {".", "-.-.--", " ", "..--..", "-----", "x-.y", "          "};
    int row = 0;
    for (const char* code : codes) {
        for (int options = 0; options < 16; ++options) {
            // The three cycles have different lengths, so speeds, pitches and spacings meet in
            // changing combinations over the 112 rows. Row 20 gives 45 wpm, 1066 Hz and an
            // effective value of 250.
            const int wpm = 15 + 5 * (row % 14);
            const int pitch = 326 + 37 * (row % 33);
            const int effective = (row % 9) * 125;  // 0 included
            QTest::addRow("%s opts %d %d wpm %d Hz %d", code, options, wpm, pitch, effective)
                << QByteArray(code) << wpm << pitch << effective << options;
            ++row;
        }
    }
}

void TestMorseCode::matchesReference()
{
    QFETCH(QByteArray, code);
    QFETCH(int, wpm);
    QFETCH(int, pitch);
    QFETCH(int, effective);
    QFETCH(int, options);
    // Unpacks the bits: 5 is straight key and weight, 6 is bad fist and weight without the
    // straight key.
    const Reference::Options o{bool(options & 1), (options & 2) ? 1 : 0, bool(options & 4), bool(options & 8)};
    OptionsScope scope{o};
    const MorseEntry e = entryOf("?", code.constData());
    const std::uint32_t seed = std::uint32_t(qHash(code) ^ std::uint32_t(options * 7919 + wpm));

    RuntimeRandom::seed(seed);
    const Reference::Rendered expected = Reference::render(e, wpm, pitch, effective, o);
    const std::uint32_t stateAfter = RuntimeRandom::state();

    // Twice: the second render takes its tones from the cache.
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass starts from the seed the reference used, and the state check shows that taking
        // tones from the cache does not change the draws.
        RuntimeRandom::seed(seed);
        const MorseCode m(e, wpm, pitch, effective);
        QCOMPARE(RuntimeRandom::state(), stateAfter);
        QCOMPARE(m.Weight(), expected.weight);
        QCOMPARE(m.SlotLength(), expected.slot);
        QCOMPARE(m.JoinedLength(), expected.joined);
        QCOMPARE(m.RenderedLength(), expected.end);
        QCOMPARE(size_t(m.BufferValues()), expected.samples.size());
        QVERIFY(std::equal(expected.samples.begin(), expected.samples.end(), m.Samples()));
    }
}

void TestMorseCode::cachedToneEqualsFreshTone_data()
{
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<bool>("chirp");
    // The odd lengths leave half a frame over. The shortest, 50 values or 25 frames, is far too
    // short for a full rise and fall of 80 frames each.
    for (int values : {50, 51, 161, 925, 5292, 5293, 15876, 27523})
        for (int pitch : {326, 750, 1525})
            for (bool chirp : {false, true})
                QTest::addRow("%d values %d Hz%s", values, pitch, chirp ? " chirp" : "")
                    << values << pitch << chirp;
}

void TestMorseCode::cachedToneEqualsFreshTone()
{
    QFETCH(int, values);
    QFETCH(int, pitch);
    QFETCH(bool, chirp);
    std::vector<std::int16_t> expected(size_t(values) + 1, 0);
    Reference::tone(expected, 0, values, pitch, chirp);

    // Empties the cache so that the first pass has to compute the tone. The count staying at 1 in
    // the second shows that the stored one was found and not added again.
    SineToneCache::clear();
    const std::int16_t sentinel = 12345;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::int16_t> out(size_t(values) + 1, sentinel);
        SineToneCache::writeTone(out.data(), values, pitch, chirp);
        QCOMPARE(SineToneCache::cachedTones(), size_t(1));
        for (int i = 0; i < 2 * (values / 2); ++i)
            QCOMPARE(out[size_t(i)], expected[size_t(i)]);
        // Only whole frames are written.
        for (int i = 2 * (values / 2); i <= values; ++i)
            QCOMPARE(out[size_t(i)], sentinel);
    }
}

void TestMorseCode::cacheStaysWithinItsCapacity()
{
    // Dashes at 15 wpm and many pitches: far more than the cache holds.
    SineToneCache::clear();
    std::vector<std::int16_t> out(21168);
    std::vector<std::int16_t> expected(21168);
    for (int pitch = 300; pitch < 700; ++pitch) {
        SineToneCache::writeTone(out.data(), 21168, pitch, false);
        QVERIFY(SineToneCache::cachedBytes() <= SineToneCache::CapacityBytes);
    }
    // All 400 pitches differ, so a smaller count proves that tones were dropped along the way.
    QVERIFY(SineToneCache::cachedTones() < 400);
    // The newest are kept, the oldest gone; both give the same values.
    for (int pitch : {699, 300}) {
        std::fill(expected.begin(), expected.end(), 0);
        Reference::tone(expected, 0, 21168, pitch, false);
        SineToneCache::writeTone(out.data(), 21168, pitch, false);
        QVERIFY(out == expected);
    }
    SineToneCache::clear();
    QCOMPARE(SineToneCache::cachedBytes(), size_t(0));
}

void TestMorseCode::slowSpeedsStayInsideTheBuffer_data()
{
    QTest::addColumn<int>("wpm");
    QTest::addColumn<int>("effective");
    // At 5 wpm a dot is already 21168 values, more than the spacing cap of 19000, and slower
    // speeds widen the difference.
    for (int wpm : {0, 1, 2, 3, 5})
        for (int effective : {1000, 125})
            QTest::addRow("%d wpm %d", wpm, effective) << wpm << effective;
}

void TestMorseCode::slowSpeedsStayInsideTheBuffer()
{
    // Every element drawn long at a speed whose dot exceeds the capped spacing unit.
    QFETCH(int, wpm);
    QFETCH(int, effective);
    OptionsScope options{Reference::Options{true, 1, true, true}};
    const MorseEntry e = entryOf("0", "---------");
    RuntimeRandom::seed(seedFor(8, 9));
    const MorseCode m(e, wpm, 750, effective);
    QVERIFY(m.BufferValues() >= m.RenderedLength());
    // The usual size of four slots is not enough at every speed. Nine dashes at 1 wpm join to 36 *
    // 105840 = 3810240 values, while 4 * 38 * 19000 is 2888000.
    QVERIFY(m.BufferValues() >= m.JoinedLength());
    QVERIFY(m.BufferValues() >= m.SlotLength());
    // Sized for the longer of the two calls below, as the joined length can exceed the slot once
    // the spacing is capped.
    std::vector<std::int16_t> out(size_t(std::max(m.JoinedLength(), m.SlotLength())));
    MorseCode& mutableCode = const_cast<MorseCode&>(m);
    mutableCode.MixInto(out.data(), 3200, true, 100);
    mutableCode.MixInto(out.data(), 3200, false, 100);
}

QTEST_APPLESS_MAIN(TestMorseCode)
#include "tst_morsecode.moc"
