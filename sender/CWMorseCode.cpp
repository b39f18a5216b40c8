#include "sender/CWMorseCode.h"

#include "signal/MixKernel.h"
#include "signal/MorseCode.h"
#include "signal/RandomStream.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

double CWMorseCode::BuzzPhase = 0.0;
double CWMorseCode::CarrierPhase = 0.0;

namespace {

constexpr double TwoPi = 2.0 * M_PI;
constexpr int FrameRate = 44100;
constexpr int ValuesPerFrame = 2;  // left, right
constexpr int BytesPerFrame = ValuesPerFrame * int(sizeof(std::int16_t));
constexpr int EchoDelays[] = {501, 1101, 1701, 2801, 3401};  // frames after the source
constexpr int EchoFreeLength = 10000;                         // frames

// 16-bit sum that wraps around instead of limiting.
inline void addWrapped(std::int16_t& sample, int value)
{
    sample = std::int16_t(std::uint16_t(std::uint16_t(sample) + std::uint16_t(value)));
}

// The envelope and phase every keyed element shares: the level rising by a
// step per frame to toneLevel, held, and falling from the release on; the
// phase advancing by the pitch, raised 1 Hz every n / 75 frames when chirped.
// `frame(i, level, phase)` makes frame i from the level and phase it starts with.
template <typename Frame>
void shapeElement(int n, int pitch, bool chirp, bool staccato, int toneLevel, Frame&& frame)
{
    const int step = qMax(1, toneLevel / 400);
    const int riseEnd = staccato ? n * 7 / 12 : n - toneLevel / step;
    const int chirpStep = n / 75;  // frames per 1 Hz of chirp
    int e = 0;
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        frame(i, e, phase);
        if (i < riseEnd) {
            if (e < toneLevel)
                e += step;
        } else if (e > 0) {
            e -= step;
        }
        const int k = (chirp && chirpStep > 0) ? i / chirpStep : 0;
        phase += double(pitch + k) * TwoPi / FrameRate;
        if (phase > TwoPi)
            phase -= TwoPi;
    }
}

// One keyed element as it sounds, one value per frame: the tone rising by a
// step per frame to its level, held, falling from the release on, and the
// echoes of its first n - EchoFreeLength frames summed in (modulo 2^16, as
// they add to the block). Every echo lands inside the element itself.
void computeElement(std::vector<std::int16_t>& out, int n, int pitch, bool chirp, bool staccato, int toneLevel)
{
    out.assign(std::size_t(n), 0);
    shapeElement(n, pitch, chirp, staccato, toneLevel, [&](int i, int level, double phase) {
        const int h = qBound(-32000, int(std::sin(phase) * level), 32000);
        addWrapped(out[std::size_t(i)], h);
        if (i < n - EchoFreeLength) {
            for (int delay : EchoDelays)
                addWrapped(out[std::size_t(i + delay)], h);
        }
    });
}

struct ElementKey {
    int frames;
    int pitch;
    int toneLevel;
    bool chirp;
    bool staccato;
    bool operator==(const ElementKey&) const = default;
};

// The elements a station sends: a dot and a dash per pitch and speed, a few
// more with dither or a change of speed. The most recently used first; each
// thread renders with its own.
struct ElementCache {
    static constexpr std::size_t MaxEntries = 16;
    struct Entry {
        ElementKey key;
        std::vector<std::int16_t> values;
    };
    std::vector<Entry> entries;

    const std::vector<std::int16_t>& find(const ElementKey& key)
    {
        auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
        if (found == entries.end()) {
            if (entries.size() < MaxEntries)
                entries.emplace_back();
            found = entries.end() - 1;  // the least recently used goes
            found->key = key;
            computeElement(found->values, key.frames, key.pitch, key.chirp, key.staccato, key.toneLevel);
        }
        std::rotate(entries.begin(), found, found + 1);
        return entries.front().values;
    }
};

const std::vector<std::int16_t>& ElementTone(int n, int pitch, bool chirp, bool staccato, int toneLevel)
{
    thread_local ElementCache cache;
    return cache.find(ElementKey{n, pitch, toneLevel, chirp, staccato});
}

}  // namespace

int CWMorseCode::DotLengthFor(int speed)
{
    const int wpm = qBound(MinSpeed, speed, MaxSpeed);
    return 52920000 / (wpm * 1000);
}

int CWMorseCode::UnitsOf(const char* code, int size)
{
    int units = 0;
    for (int i = 0; i < size && code[i] != 0; ++i) {
        switch (code[i]) {
        case '-': units += 4; break;
        case '.': units += 2; break;
        case ' ': units += 5; break;
        default: units += 2; break;
        }
    }
    if (units > 1)
        units += 2;
    return units;
}

CWMorseCode::CWMorseCode(const CWCharacterRow& row, int speed, int flags, int qrmTonePitch,
                         int qrmToneAmplitude, std::span<std::int16_t> out, int noise,
                         int toneLevel, int pitch)
    : toneLevel_(toneLevel),
      pitch_(pitch),
      samples_(out.data()),
      code_(row.code),
      noiseSpan_(noise * 1600),
      noisePeak_(std::int16_t(noise * 1600 / 2)),
      buzz_(flags & BuzzFlag),
      staccato_(flags & StaccatoFlag),
      chirp_(flags & ChirpFlag)
{
    dotLength_ = DotLengthFor(speed);
    dashLength_ = 3 * dotLength_;
    const int frames = UnitsOf(row.code, int(sizeof row.code)) * dotLength_;
    frameCount_ = int(qMin(size_t(frames), out.size() / ValuesPerFrame));
    byteLength_ = frameCount_ * BytesPerFrame;

    if (!samples_)
        return;
    if (noiseSpan_ <= 0 && (qrmToneAmplitude == 0 || toneLevel_ <= 0) && !buzz_) {
        // Silence under the tones: each frame is written once, silence or tone.
        storeFrom_ = 0;
        RenderElements();
        std::memset(samples_ + 2 * storeFrom_, 0, size_t(frameCount_ - storeFrom_) * BytesPerFrame);
        return;
    }
    storeFrom_ = -1;
    RenderNoise();
    RenderCarrier(qrmTonePitch, qrmToneAmplitude);
    RenderElements();
}

void CWMorseCode::RenderNoise()
{
    if (noiseSpan_ <= 0) {
        std::memset(samples_, 0, size_t(byteLength_));
        return;
    }
    // One draw of the runtime generator per 8 frames, as DrawRandom would.
    RandomStream stream;
    const DrawModulo modulo(noiseSpan_ / 64);
    for (int f = 0; f < frameCount_; f += 8) {
        noiseValue_ = std::int16_t(noisePeak_ - 64 * modulo(stream.draw()));
        const int run = qMin(8, frameCount_ - f);
        std::fill_n(samples_ + 2 * f, 2 * run, noiseValue_);
    }
}

void CWMorseCode::RenderCarrier(int qrmTonePitch, int qrmToneAmplitude)
{
    if (qrmToneAmplitude == 0 || toneLevel_ <= 0)
        return;
    for (int f = 0; f < frameCount_; ++f) {
        const int v = int(std::sin(CarrierPhase) * qrmToneAmplitude);
        addWrapped(samples_[2 * f], v);
        addWrapped(samples_[2 * f + 1], v);
        CarrierPhase += double(qrmTonePitch) * TwoPi / FrameRate;
        if (CarrierPhase > TwoPi)
            CarrierPhase -= TwoPi;
    }
}

void CWMorseCode::RenderElements()
{
    cursor_ = 0;
    for (size_t i = 0; i < sizeof(CWCharacterRow::code) && code_[i] != 0; ++i) {
        switch (code_[i]) {
        case '.':
            Tone(dotLength_);
            cursor_ += dotLength_;
            break;
        case '-':
            Tone(dashLength_);
            cursor_ += dotLength_;
            break;
        case ' ': cursor_ += 5 * dotLength_; break;
        case '@': cursor_ += 2 * dotLength_; break;
        default: break;
        }
    }
    cursor_ += 2 * dotLength_;
}

void CWMorseCode::AddAt(int frame, int value)
{
    if (frame < 0 || frame >= frameCount_)
        return;
    addWrapped(samples_[2 * frame], value);
    addWrapped(samples_[2 * frame + 1], value);
}

void CWMorseCode::Tone(int n)
{
    if (buzz_) {
        BuzzedTone(n);
        return;
    }
    // Everything but the buzz depends on the element alone: its keyed tone
    // with the echoes summed in is made once and added where it sounds.
    const std::vector<std::int16_t>& tone = ElementTone(n, pitch_, chirp_, staccato_, toneLevel_);
    const int frames = qMin(n, frameCount_ - cursor_);
    if (frames > 0 && storeFrom_ >= 0) {
        // Elements follow one another without overlap: the silence up to
        // this one, then the element itself.
        std::memset(samples_ + 2 * storeFrom_, 0, size_t(cursor_ - storeFrom_) * BytesPerFrame);
        MixKernel::storeStereo(tone.data(), samples_ + 2 * cursor_, frames);
        storeFrom_ = cursor_ + frames;
    } else if (frames > 0) {
        MixKernel::addWrappedStereo(tone.data(), samples_ + 2 * cursor_, frames);
    }
    cursor_ += n;
}

// The buzz phase runs on from character to character, so a buzzed tone is
// worked out sample by sample.
void CWMorseCode::BuzzedTone(int n)
{
    shapeElement(n, pitch_, chirp_, staccato_, toneLevel_, [&](int i, int level, double phase) {
        const double s = std::sin(phase) * std::sin(BuzzPhase);
        const int h = qBound(-32000, int(s * level), 32000);
        AddAt(cursor_, h);
        if (i < n - EchoFreeLength) {
            for (int delay : EchoDelays)
                AddAt(cursor_ + delay, h);
        }
        ++cursor_;
        BuzzPhase += TwoPi * 25 / FrameRate;
        if (BuzzPhase > TwoPi)
            BuzzPhase -= TwoPi;
    });
}
