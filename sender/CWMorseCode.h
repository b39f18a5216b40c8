#pragma once

#include "sender/CWCharacterTable.h"

#include <cstdint>
#include <span>

// Renders one row of the sender's alphabet into a block of samples at
// construction: noise bed, optional steady carrier, then the keyed tone with
// its echoes. Lengths are in frames (left and right 16-bit samples) unless
// named otherwise.
class CWMorseCode {
public:
    static constexpr int ChirpFlag = 1;
    static constexpr int BuzzFlag = 2;
    static constexpr int StaccatoFlag = 8;

    // Speeds outside this range are rendered at the nearest end: below 3 wpm
    // the longest rows overflow a data block, above 705 an element is shorter
    // than the 75 chirp steps.
    static constexpr int MinSpeed = 3;
    static constexpr int MaxSpeed = 705;

    // Shared by every sender of the process, radians, never reset.
    static double BuzzPhase;
    static double CarrierPhase;

    // Writes whole frames from the start of out (interleaved left, right
    // values) and no further than its end: a row that would not fit is cut
    // there. ByteLength() is then the part of out that was written.
    CWMorseCode(const CWCharacterRow& row, int speed, int flags, int qrmTonePitch,
                int qrmToneAmplitude, std::span<std::int16_t> out, int noise, int toneLevel,
                int pitch);
    CWMorseCode(const CWMorseCode&) = delete;
    CWMorseCode& operator=(const CWMorseCode&) = delete;

    int DotLength() const { return dotLength_; }
    int DashLength() const { return dashLength_; }
    int ByteLength() const { return byteLength_; }
    int FrameLength() const { return frameCount_; }

    // Dot length in frames for a speed in wpm, after the clamp above.
    static int DotLengthFor(int speed);
    // Spacing units of a code field: dash 4, dot 2, space 5, other 2, plus
    // the 2-unit character gap when the sum is above 1.
    static int UnitsOf(const char* code, int size);

private:
    void RenderNoise();
    void RenderCarrier(int qrmTonePitch, int qrmToneAmplitude);
    void RenderElements();
    void Tone(int frames);
    void BuzzedTone(int frames);
    void AddAt(int frame, int value);

    int dotLength_ = 0;
    int dashLength_ = 0;
    int byteLength_ = 0;
    int frameCount_ = 0;  // frames actually written, byteLength_ / 4
    int toneLevel_ = 0;
    int pitch_ = 0;
    std::int16_t* samples_ = nullptr;  // out.data(); nothing is rendered when null
    int cursor_ = 0;  // frame
    // On silence, the frame from which nothing is written yet; -1 when the
    // tones are added to a bed already written.
    int storeFrom_ = -1;
    const char* code_ = nullptr;
    int noiseSpan_ = 0;
    std::int16_t noisePeak_ = 0;
    std::int16_t noiseValue_ = 0;
    bool buzz_ = false;
    bool staccato_ = false;
    bool chirp_ = false;
};
