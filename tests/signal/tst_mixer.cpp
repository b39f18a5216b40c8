/*
 * Checks how MorseCode and MixKernel scale tone values by a percentage, add noise, limit the
 * result and sum several devices. Expected values come from plain integer arithmetic or from the
 * Reference functions. Where noise takes part in a comparison, both sides start from the same
 * seed, and several tests also compare the generator's state afterwards, so one draw too many or
 * too few fails even if the sound matches. The random generator, the renderer options and the tone
 * cache are shared by all tests, so each test sets the state it depends on.
 */
#include "common/HandLcg.h"
#include "common/ReferenceMorse.h"
#include "signal/MixKernel.h"
#include "signal/MorseCode.h"
#include "signal/RuntimeRandom.h"
#include "signal/SineToneCache.h"

#include <QTest>

#include <cstring>
#include <vector>

namespace {

// The entry starts zeroed and each copy stops one short of the field, so both strings stay
// terminated and a code that is too long is cut off. The display text is a dummy.
MorseEntry entryOf(const char* code)
{
    MorseEntry e{};
    std::strncpy(e.display, "?", sizeof e.display - 1);
    std::strncpy(e.code, code, sizeof e.code - 1);
    return e;
}

constexpr std::int16_t Sentinel = 0x5A5A;

// Output with room for a sentinel after the values that should be written.
struct Output {
    // Everything starts as the sentinel, not only the spare end, so a value the mixer forgets to
    // write also shows up in a comparison.
    std::vector<std::int16_t> values;
    int n;
    // The eight spare values are as many 16-bit values as a 128-bit vector holds, so a kernel that
    // rounds its length up to a whole vector is caught.
    explicit Output(int count) : values(size_t(count) + 8, Sentinel), n(count) {}
    std::int16_t* data() { return values.data(); }
    bool tailUntouched() const
    {
        for (size_t i = size_t(n); i < values.size(); ++i)
            if (values[i] != Sentinel)
                return false;
        return true;
    }
};

}  // namespace

class TestMixer : public QObject {
    Q_OBJECT
private slots:
    void scaling_data();
    void scaling();
    void kernelIsExactForEveryValue();
    void addingKernelsAreExact();
    void freshCachedAndScaledTonesMixAlike();
    void noiseOffIsACopyAtFullLevel();
    void levelsTruncateTowardZero();
    void noiseOnSilence_data();
    void noiseOnSilence();
    void noiseIsSetAfreshEachCall();
    void joinedCopiesWithoutTrailingGaps();
    void clipsAt32000();
    void matchesReference_data();
    void matchesReference();
    void devicesSumToTheLimitedSum_data();
    void devicesSumToTheLimitedSum();
};

void TestMixer::scaling_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expected");
    QTest::newRow("peak at S1") << 16000 << 12 << 1920;
    QTest::newRow("-16000 at 37") << -16000 << 37 << -5920;
    // -1 * 37 / 100 is -0.37 and has to become 0. Rounding down would give -1 here and -100
    // instead of -99 in the next row.
    QTest::newRow("-1 at 37") << -1 << 37 << 0;
    QTest::newRow("-199 at 50") << -199 << 50 << -99;
    QTest::newRow("199 at 50") << 199 << 50 << 99;
    QTest::newRow("full") << -32000 << 100 << -32000;
}

void TestMixer::scaling()
{
    QFETCH(int, source);
    QFETCH(int, level);
    QFETCH(int, expected);
    // Through the vector lanes and the scalar tail alike.
    std::int16_t in[9];
    std::int16_t out[9];
    std::fill(in, in + 9, std::int16_t(source));
    MixKernel::fast(in, out, 9, level, 0);
    for (std::int16_t value : out)
        QCOMPARE(int(value), expected);
}

void TestMixer::kernelIsExactForEveryValue()
{
    // Every 16-bit value at every level the fast kernel takes, against integer arithmetic.
    std::vector<std::int16_t> source(65536);
    for (int i = 0; i < 65536; ++i)
        source[size_t(i)] = std::int16_t(i - 32768);
    std::vector<std::int16_t> out(65536);
    for (int level = -MixKernel::MaxFastLevel; level <= MixKernel::MaxFastLevel; ++level) {
        // Gives each level a different offset. The remainder keeps the sign of the level, so
        // offsets run from -9599 to 3199: level 37 gives 36149 % 6400 - 3200 = 949, level -1 gives
        // -977 - 3200 = -4177.
        const int add = (level * 977) % 6400 - 3200;
        MixKernel::fast(source.data(), out.data(), 65536, level, add);
        for (int i = 0; i < 65536; ++i) {
            // The value is scaled and truncated, then shifted, and limited last. For 32767 at
            // level 100 the offset is -1500, giving 31267; limiting before the shift would give
            // 30500.
            const int expected = std::clamp((i - 32768) * level / 100 + add, -32000, 32000);
            if (out[size_t(i)] != expected)
                QFAIL(qPrintable(QStringLiteral("%1 at level %2: %3, not %4")
                                     .arg(i - 32768).arg(level).arg(out[size_t(i)]).arg(expected)));
        }
    }
}

void TestMixer::addingKernelsAreExact()
{
    // Tone values (+-16000 and beyond) onto noise already in the output (+-32000).
    std::vector<std::int16_t> source(65536);
    for (int i = 0; i < 65536; ++i)
        source[size_t(i)] = std::int16_t(i - 32768);
    std::vector<std::int16_t> noise(65536);
    for (int i = 0; i < 65536; ++i)
        noise[size_t(i)] = std::int16_t((i * 7919) % 64001 - 32000);
    std::vector<std::int16_t> out;
    for (int level = -100; level <= 100; ++level) {
        // The kernel adds into its output, so the noise has to be restored for each level or the
        // tones would pile up.
        out = noise;
        MixKernel::scaleAddClipped(source.data(), out.data(), 65536, level);
        for (int i = 0; i < 65536; ++i) {
            const int expected = std::clamp((i - 32768) * level / 100 + noise[size_t(i)], -32000, 32000);
            if (out[size_t(i)] != expected)
                QFAIL(qPrintable(QStringLiteral("%1 at level %2 onto %3").arg(i - 32768).arg(level).arg(noise[size_t(i)])));
        }
    }
    // This kernel takes no level and must give the plain sum, limited in the same way.
    out = noise;
    MixKernel::addClipped(source.data(), out.data(), 65536);
    for (int i = 0; i < 65536; ++i)
        QCOMPARE(int(out[size_t(i)]), std::clamp(i - 32768 + noise[size_t(i)], -32000, 32000));
}

void TestMixer::freshCachedAndScaledTonesMixAlike()
{
    // A tone computed for this character, one taken from the cache, and one whose
    // scaled copy is cached: the same values as a plain mix of the buffer.
    SineToneCache::clear();
    const MorseEntry e = entryOf("-.-.");
    // The cache is empty only for the first pass; a new MorseCode in each later pass meets the
    // tones left by those before it.
    for (int pass = 0; pass < 3; ++pass) {
        MorseCode m(e, 35, 1234, 875);
        const std::vector<std::int16_t> source(m.Samples(), m.Samples() + m.BufferValues());
        for (int level : {62, 37}) {
            RuntimeRandom::seed(std::uint32_t(77 + pass));
            std::vector<std::int16_t> expected(static_cast<size_t>(m.SlotLength()));
            Reference::mix(source, m.SlotLength(), expected.data(), 6400, level);
            // Seeded again with the same number, because the reference mix has just used up draws
            // that MixInto() must repeat.
            RuntimeRandom::seed(std::uint32_t(77 + pass));
            Output out(m.SlotLength());
            m.MixInto(out.data(), 6400, false, level);
            // The range compared is that of the expected values, so the spare end of the output
            // stays out of it.
            QVERIFY(std::equal(expected.begin(), expected.end(), out.values.begin()));
        }
    }
    QVERIFY(SineToneCache::cachedTones() >= 4);  // dot, dash and their scaled copies
}

void TestMixer::noiseOffIsACopyAtFullLevel()
{
    const MorseEntry e = entryOf("-.-.");
    MorseCode m(e, 25, 800, 750);
    const std::uint32_t before = RuntimeRandom::state();
    Output out(m.SlotLength());
    m.MixInto(out.data(), 0, false, 100);
    QCOMPARE(RuntimeRandom::state(), before);  // no noise, no draws
    QVERIFY(std::equal(m.Samples(), m.Samples() + m.SlotLength(), out.values.begin()));
    QVERIFY(out.tailUntouched());
    // PlayedBytes() counts bytes, and each value takes two.
    QCOMPARE(2 * out.n, m.PlayedBytes(false));
}

void TestMixer::levelsTruncateTowardZero()
{
    const MorseEntry e = entryOf("..--..");
    MorseCode m(e, 30, 1100, 1000);
    const std::int16_t* s = m.Samples();
    for (int level : {12, 25, 37, 50, 62, 75, 87, 100}) {
        Output out(m.SlotLength());
        m.MixInto(out.data(), 0, false, level);
        int negativesRoundedUp = 0;
        for (int i = 0; i < out.n; ++i) {
            // Works in hundredths to avoid fractions. For -199 at level 50 this is -9950 and the
            // result is -99: 9900 <= 9950 < 10000 holds. A result of -100 would fail the first
            // check, as 10000 > 9950.
            const int exact100 = s[i] * level;  // value times 100
            const int got = out.values[size_t(i)];
            // |got| <= |exact| < |got| + 1, same sign or zero.
            QVERIFY(std::abs(got) * 100 <= std::abs(exact100));
            QVERIFY(std::abs(exact100) < (std::abs(got) + 1) * 100);
            QVERIFY(got == 0 || (got < 0) == (exact100 < 0));
            // Counts negative values with a fraction, the only ones where truncating and rounding
            // down differ. The check after the loop needs at least one, so the test cannot pass
            // without meeting the case; at level 100 nothing has a fraction.
            negativesRoundedUp += exact100 < 0 && exact100 % 100 != 0;
        }
        QVERIFY(level == 100 || negativesRoundedUp > 0);
    }
}

void TestMixer::noiseOnSilence_data()
{
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // Word space slots of several lengths, so the first run starts at each offset.
    QTest::newRow("S3 20 wpm") << 3200 << 0 << -1599 << 1600;
    QTest::newRow("S3 15 wpm 5/8, odd") << 3200 << 1 << -1599 << 1600;
    QTest::newRow("S5") << 6400 << 2 << -3199 << 3200;
    QTest::newRow("S9") << 12800 << 0 << -6399 << 6400;
}

void TestMixer::noiseOnSilence()
{
    QFETCH(int, noise);
    QFETCH(int, slot);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const MorseEntry space = entryOf(" ");
    const int speeds[][2] = {{20, 1000}, {15, 625}, {35, 375}};
    MorseCode m(space, speeds[slot][0], 750, speeds[slot][1]);
    const int n = m.SlotLength();

    const std::uint32_t seed = 8086;
    RuntimeRandom::seed(seed);
    // Starts from the same seed as the runtime generator, so it foretells each draw the mixer
    // makes.
    HandLcg hand = HandLcg::seeded(seed);
    Output out(n);
    m.MixInto(out.data(), noise, false, 62);
    QVERIFY(out.tailUntouched());

    // Runs of 16 counted back from the last value; the values ahead of the first run get none.
    const int first = (n - 1) % 16;
    for (int i = 0; i < first; ++i)
        QCOMPARE(out.values[size_t(i)], std::int16_t(0));
    int lastOffset = 0;
    int seenLowest = highest, seenHighest = lowest;
    for (int block = first; block < n; block += 16) {
        lastOffset = hand.below(noise);
        const int expected = noise / 2 - lastOffset;
        // The last run holds a single value, so its end has to be cut to n.
        for (int i = block; i < std::min(block + 16, n); ++i)
            QCOMPARE(int(out.values[size_t(i)]), expected);
        seenLowest = std::min(seenLowest, expected);
        seenHighest = std::max(seenHighest, expected);
    }
    QVERIFY(seenLowest >= lowest && seenHighest <= highest);
    // Both ends of the range must nearly be reached, not just respected. For width 3200 that means
    // going below -1439 and above 1440, so noise that is too narrow fails as well.
    QVERIFY(seenLowest < lowest + noise / 20 && seenHighest > highest - noise / 20);
    QCOMPARE(RuntimeRandom::state(), hand.s);
    QCOMPARE(m.NoiseOffset(), lastOffset);
    // The last value has a run of its own.
    QCOMPARE((n - 1 - first) % 16, 0);
}

void TestMixer::noiseIsSetAfreshEachCall()
{
    // The values ahead of the first run take the half-width offset, never the last draw of a call before.
    const MorseEntry e = entryOf("-");
    MorseCode m(e, 20, 750, 1000);
    const int n = m.SlotLength();
    const int first = (n - 1) % 16;
    // Without values ahead of the first run the loop below would check nothing. This slot has
    // 31752 values, which leaves 7.
    QVERIFY(first > 0);
    for (int call = 0; call < 3; ++call) {
        Output out(n);
        m.MixInto(out.data(), 9600, false, 100);
        // 4800 is half of 9600, the offset that adds nothing. The last draw has to differ from it,
        // or an offset carried over into the next call would go unseen.
        QVERIFY(m.NoiseOffset() != 4800);
        for (int i = 0; i < first; ++i)
            QCOMPARE(out.values[size_t(i)], m.Samples()[i]);
    }
}

void TestMixer::joinedCopiesWithoutTrailingGaps()
{
    const MorseEntry s = entryOf("...");
    MorseCode m(s, 20, 750, 250);
    // Three dots, each a tone and a gap of 5292 values. The slower spacing of 250 stretches the
    // slot but not this length.
    QCOMPARE(m.JoinedLength(), 6 * 5292);
    Output joined(m.JoinedLength());
    m.MixInto(joined.data(), 0, true, 75);
    QVERIFY(joined.tailUntouched());
    QCOMPARE(2 * joined.n, m.PlayedBytes(true));
    Output full(m.SlotLength());
    m.MixInto(full.data(), 0, false, 75);
    // With no noise, the joined output must be the start of the full slot.
    QVERIFY(std::equal(joined.values.begin(), joined.values.begin() + joined.n, full.values.begin()));
    // The run's next character follows one gap after the last element.
    const MorseCode::Element last = m.ElementAt(2);
    QCOMPARE(last.start + last.tone + last.gap, m.JoinedLength());
}

void TestMixer::clipsAt32000()
{
    const MorseEntry e = entryOf("-");
    MorseCode m(e, 20, 750, 1000);
    // At level 250 a peak of 16000 becomes 40000, and even 6400 of opposing noise leaves 33600, so
    // the limit is reached on both sides. At level 100000 the product 16000 * 100000 still fits 32
    // bits.
    for (int level : {250, 100000}) {
        Output out(m.SlotLength());
        m.MixInto(out.data(), 12800, false, level);
        const auto [low, high] = std::minmax_element(out.values.begin(), out.values.begin() + out.n);
        QCOMPARE(int(*low), -32000);
        QCOMPARE(int(*high), 32000);
    }
}

void TestMixer::matchesReference_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("joined");
    QTest::addColumn<bool>("straightKey");
    for (const char* code : {".", "--..--", " ", "..-."})
        for (int noise : {0, 3200, 6400, 9600, 12800, 1, 7, 50000, 200000, -3200})
            for (int level : {12, 37, 62, 100, 0, -50, 512, 513, -512, 20000})
                for (bool joined : {false, true})
                    QTest::addRow("%s noise %d level %d%s", code, noise, level, joined ? " joined" : "")
                        << QByteArray(code) << noise << level << joined << (noise % 3 == 0);
}

void TestMixer::matchesReference()
{
    // Rendered and mixed by the plain reference on one side, by the renderer
    // (never asked for its buffer) on the other.
    QFETCH(QByteArray, code);
    QFETCH(int, noise);
    QFETCH(int, level);
    QFETCH(bool, joined);
    QFETCH(bool, straightKey);
    const MorseEntry e = entryOf(code.constData());
    const Reference::Options options{straightKey, 1, straightKey, straightKey};
    const auto renderSeed = std::uint32_t(qHash(code) + 17u);
    // The sum is negative for some rows and wraps when made unsigned, which is harmless for a
    // seed.
    const auto mixSeed = std::uint32_t(noise * 31 + level);

    RuntimeRandom::seed(renderSeed);
    const Reference::Rendered rendered = Reference::render(e, 40, 900, 625, options);
    const int n = joined ? rendered.joined : rendered.slot;
    // Mixing gets a seed of its own on both sides, so its draws do not depend on how many the
    // rendering used.
    RuntimeRandom::seed(mixSeed);
    std::vector<std::int16_t> expected(static_cast<size_t>(n));
    Reference::mix(rendered.samples, n, expected.data(), noise, level);
    const std::uint32_t stateAfter = RuntimeRandom::state();

    RendererOptions::StraightKey = options.straightKey;
    RendererOptions::FistQuality = options.fistQuality;
    RendererOptions::VariableWeight = options.variableWeight;
    RendererOptions::Chirp = options.chirp;
    RuntimeRandom::seed(renderSeed);
    MorseCode m(e, 40, 900, 625);
    // Reset before the first check, because a failing check leaves the function at once and would
    // hand the options on to later rows. They have to be set only while the MorseCode is built.
    RendererOptions::StraightKey = false;
    RendererOptions::FistQuality = 0;
    RendererOptions::VariableWeight = false;
    RendererOptions::Chirp = false;
    RuntimeRandom::seed(mixSeed);
    Output out(n);
    m.MixInto(out.data(), noise, joined, level);
    QCOMPARE(RuntimeRandom::state(), stateAfter);
    QVERIFY(out.tailUntouched());
    QVERIFY(std::equal(expected.begin(), expected.end(), out.values.begin()));
}

QTEST_APPLESS_MAIN(TestMixer)
void TestMixer::devicesSumToTheLimitedSum_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pattern");
    // 0: any values; 1: loud sources whose partial sums leave 16 bits
    // while the whole sum may not; 2: quiet, with one loud value now and then;
    // 3: silence but for 32767 + 1 - 1 now and then, a lone partial sum just
    // outside 16 bits.
    for (int count : {2, 3, 4, 5})
        for (int pattern : {0, 1, 2, 3})
            QTest::addRow("%d sources, pattern %d", count, pattern) << count << pattern;
}

void TestMixer::devicesSumToTheLimitedSum()
{
    // The output's sum of its devices against the sum in 32 bits limited to
    // 16, on sources that are not aligned, over a length that ends inside
    // a vector and inside a stretch.
    QFETCH(int, count);
    QFETCH(int, pattern);
    constexpr int Values = 64 * 23 + 13;
    HandLcg hand = HandLcg::seeded(std::uint32_t(count * 10 + pattern));
    auto value = [&](int k, int i) -> std::int16_t {
        const int r = hand.next();
        switch (pattern) {
        case 0: return std::int16_t((r << 1) ^ hand.next());
        // All sources but the last lie near 26000 to 30000 and the last near the negative of that.
        // Three of them pass 16 bits after two and come back inside; with four or five the whole
        // sum stays outside and is limited.
        case 1: return std::int16_t(k + 1 < count ? 30000 - r % 4000 : -30000 + r % 4000);
        case 2: return std::int16_t(i % 97 == k ? 32000 : r % 2001 - 1000);
        default:
            if (i % 61 != 0)
                return 0;
            // With three or more sources, 32767 + 1 = 32768 just leaves 16 bits and the final -1
            // brings it back to 32767, so limiting after every step would give 32766. With two
            // there is no -1, and 32768 is limited to 32767.
            return std::int16_t(k == 0 ? 32767 : k == 1 ? 1 : k + 1 == count ? -1 : 0);
        }
    };
    // One byte more than the values need, so that each source can begin at an odd offset.
    std::vector<std::vector<char>> storage(size_t(count), std::vector<char>(Values * 2 + 1));
    std::vector<const char*> sources;
    std::vector<int> expected(Values, 0);
    int partialsOutside = 0;  // partial sums that leave 16 bits
    for (int k = 0; k < count; ++k) {
        char* at = storage[size_t(k)].data() + 1;
        for (int i = 0; i < Values; ++i) {
            const std::int16_t v = value(k, i);
            // Copied bytewise, since a 16-bit value at such an address cannot be written through
            // an ordinary pointer.
            std::memcpy(at + 2 * i, &v, 2);
            expected[size_t(i)] += v;
            // Converting to 16 bits changes a sum only if it does not fit. The last source is left
            // out because its sum is the final one.
            partialsOutside += k + 1 < count && expected[size_t(i)] != std::int16_t(expected[size_t(i)]);
        }
        sources.push_back(at);
    }
    Output out(Values);
    MixKernel::sumLimited(sources.data(), count, out.data(), Values);
    QVERIFY(out.tailUntouched());
    for (int i = 0; i < Values; ++i) {
        // The limit here is the full 16-bit range, not the 32000 of the mixing kernels.
        const int want = std::clamp(expected[size_t(i)], -32768, 32767);
        if (out.values[size_t(i)] != want)
            QFAIL(qPrintable(QStringLiteral("value %1: %2, not %3").arg(i).arg(out.values[size_t(i)]).arg(want)));
    }
    // With two sources the only partial sum is the first source itself, which fits. From three on,
    // the data must really have gone outside, or the test proves little.
    if ((pattern == 1 || pattern == 3) && count > 2)
        QVERIFY(partialsOutside > 0);
}

#include "tst_mixer.moc"
