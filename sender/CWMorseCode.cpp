#include "sender/CWMorseCode.h"

#include "signal/MorseCode.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>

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

    if (samples_) {
        RenderNoise();
        RenderCarrier(qrmTonePitch, qrmToneAmplitude);
        RenderElements();
    }
}

void CWMorseCode::RenderNoise()
{
    if (noiseSpan_ <= 0) {
        std::memset(samples_, 0, size_t(byteLength_));
        return;
    }
    for (int f = 0; f < frameCount_; ++f) {
        if (f % 8 == 0)
            noiseValue_ = std::int16_t(noisePeak_ - 64 * DrawRandom(noiseSpan_ / 64));
        samples_[2 * f] = noiseValue_;
        samples_[2 * f + 1] = noiseValue_;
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
    const int step = qMax(1, toneLevel_ / 400);
    const int riseEnd = staccato_ ? n * 7 / 12 : n - toneLevel_ / step;
    const int chirpStep = n / 75;  // frames per 1 Hz of chirp
    int e = 0;
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        double s = std::sin(phase);
        if (buzz_)
            s = std::sin(phase) * std::sin(BuzzPhase);
        const int h = qBound(-32000, int(s * e), 32000);

        if (i < riseEnd) {
            if (e < toneLevel_)
                e += step;
        } else if (e > 0) {
            e -= step;
        }

        AddAt(cursor_, h);
        if (i < n - EchoFreeLength) {
            for (int delay : EchoDelays)
                AddAt(cursor_ + delay, h);
        }
        ++cursor_;

        const int k = (chirp_ && chirpStep > 0) ? i / chirpStep : 0;
        phase += double(pitch_ + k) * TwoPi / FrameRate;
        if (buzz_)
            BuzzPhase += TwoPi * 25 / FrameRate;
        if (phase > TwoPi)
            phase -= TwoPi;
        if (BuzzPhase > TwoPi)
            BuzzPhase -= TwoPi;
    }
}
