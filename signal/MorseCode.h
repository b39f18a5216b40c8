#pragma once

#include "alphabet/MorseEntry.h"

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
    MorseCode(const MorseEntry& entry, int wpm, int pitch, int effectiveThousandths);
    ~MorseCode();
    MorseCode(const MorseCode&) = delete;
    MorseCode& operator=(const MorseCode&) = delete;

    const MorseEntry& Entry() const { return entry_; }
    const std::int16_t* Samples() const { return samples_.get(); }
    int Length() const { return length_; }  // == SlotLength() after construction
    int DotLength() const { return dotLength_; }
    int DashLength() const { return dashLength_; }
    int UnitCount() const { return unitCount_; }
    int SpacingUnit() const { return spacingUnit_; }
    int SlotLength() const { return slotLength_; }
    int JoinedLength() const { return joinedLength_; }
    int Weight() const { return weight_; }
    int BufferValues() const { return bufferValues_; }  // 4 * UnitCount * SpacingUnit
    // Bytes to play: 2 * JoinedLength when joined, else 2 * SlotLength.
    int PlayedBytes(bool joined) const { return 2 * (joined ? joinedLength_ : slotLength_); }

    // Copies the played values into output at levelPercent with noise; writes
    // exactly JoinedLength (joined) or SlotLength values.
    void MixInto(std::int16_t* output, int noiseAmplitude, bool joined, int levelPercent);

private:
    void Render();
    void AddDot();
    void AddDash();
    void AddGap();
    void WriteTone(int values);

    const MorseEntry& entry_;
    std::unique_ptr<std::int16_t[]> samples_;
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
};
