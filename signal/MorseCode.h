#pragma once

#include "alphabet/MorseEntry.h"
#include "signal/SineToneCache.h"

#include <array>
#include <cstdint>
#include <memory>

// The four process-wide renderer options, read by every renderer as it renders.
struct RendererOptions {
    static bool StraightKey;
    static int FistQuality;  // 1 Bad, anything else Good
    static bool VariableWeight;
    static bool Chirp;
};
void SetVariableWeight(bool on);
void SetFistQuality(int quality);

// 0 when n is 0, else a non-negative 31-bit draw of the runtime generator modulo n.
int DrawRandom(int n);

// Renders one character into 16-bit stereo values (two per frame) at
// construction; lengths are counted in values.
class MorseCode {
public:
    // One keyed element or word gap as rendered: tone values from start, then gap
    // values of silence. A word gap has no tone.
    struct Element {
        int start;
        int tone;
        int gap;
    };
    // Every code character is at most five gaps, plus the two trailing gaps.
    static constexpr int MaxElements = int(sizeof(MorseEntry::code)) * 5 + 2;

    MorseCode(const MorseEntry& entry, int wpm, int pitch, int effectiveThousandths);
    ~MorseCode();
    MorseCode(const MorseCode&) = delete;
    MorseCode& operator=(const MorseCode&) = delete;

    const MorseEntry& Entry() const { return entry_; }
    // The whole working buffer, BufferValues() values, silence where nothing
    // sounds. Made on first use: mixing works from the tones themselves.
    const std::int16_t* Samples() const
    {
        if (!samples_)
            materialise();
        return samples_.get();
    }
    int Length() const { return length_; }  // == SlotLength() after construction
    int DotLength() const { return dotLength_; }
    int DashLength() const { return dashLength_; }
    int UnitCount() const { return unitCount_; }
    int SpacingUnit() const { return spacingUnit_; }
    int SlotLength() const { return slotLength_; }
    int JoinedLength() const { return joinedLength_; }
    int Weight() const { return weight_; }
    // 4 * UnitCount * SpacingUnit, or more where a very slow speed renders past it.
    int BufferValues() const { return bufferValues_; }
    // Bytes to play: 2 * JoinedLength when joined, else 2 * SlotLength.
    int PlayedBytes(bool joined) const { return 2 * (joined ? joinedLength_ : slotLength_); }
    // PlayedBytes of a renderer made with these arguments, without making one
    // (which renders and may draw random numbers).
    static int PlayedBytesOf(const MorseEntry& entry, int wpm, int effectiveThousandths, bool joined);

    // Where rendering ended: the sum of every element's tone and gap.
    int RenderedLength() const { return renderedLength_; }
    int ElementCount() const { return elementCount_; }
    const Element& ElementAt(int index) const { return elements_[size_t(index)]; }
    int NoiseOffset() const { return noiseOffset_; }

    // Copies the played values into output at levelPercent with noise; writes
    // exactly JoinedLength (joined) or SlotLength values.
    void MixInto(std::int16_t* output, int noiseAmplitude, bool joined, int levelPercent);

private:
    void Render();
    void AddDot();
    void AddDash();
    void AddGap();
    void WriteTone(int values);
    void addElement(int tone, int gap);
    void materialise() const;
    void mixFromBuffer(std::int16_t* output, int n, int noiseAmplitude, int levelPercent);
    void mixFromTones(std::int16_t* output, int n, int noiseAmplitude, int levelPercent);

    const MorseEntry& entry_;
    mutable std::unique_ptr<std::int16_t[]> samples_;
    int length_ = 0;
    int wpm_;
    int pitch_;
    int dotLength_ = 0;
    int dashLength_ = 0;
    int unitCount_ = 0;
    int spacingUnit_ = 0;
    int slotLength_ = 0;
    int joinedLength_ = 0;
    int weight_ = 50;
    int bufferValues_ = 0;
    int noiseOffset_ = 0;

    int renderedLength_ = 0;
    bool straightKey_ = false;
    bool chirp_ = false;
    // Each tone starts at or after the end of the one before (always, unless
    // the lengths were absurd): the tones alone then describe the buffer.
    bool tonesApart_ = true;
    int elementCount_ = 0;
    std::array<Element, MaxElements> elements_{};
    std::array<SineToneCache::Tone, MaxElements> tones_{};  // per element, empty for silence
    std::array<bool, MaxElements> freshTones_{};  // computed for this character, not reused
};
