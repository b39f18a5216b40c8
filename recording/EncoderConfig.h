#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The encoder's configuration record: 328 bytes, little-endian, every byte
// zero but the fields set; packed, as lame_enc.dll reads it (its fields are
// four bytes each up to the bit reservoir's; the rest it copies and ignores).
class EncoderConfig {
public:
    static constexpr std::size_t Size = 328;
    static constexpr std::uint32_t LameConfigKind = 256;
    static constexpr std::uint32_t NoVbrMethod = 0xFFFFFFFF;  // -1
    static constexpr std::uint32_t MonoMode = 3;  // a Mode value

    // Byte offsets of the fields.
    enum Field : std::size_t {
        ConfigKind = 0,
        StructVersion = 4,
        StructSize = 8,
        SampleRate = 12,
        ReSampleRate = 16,
        Mode = 20,  // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
        Bitrate = 24,  // kbit/s
        MaxBitrate = 28,
        Preset = 32,
        MpegVersion = 36,  // 1 MPEG-1, 0 MPEG-2
        PsyModel = 40,
        Emphasis = 44,
        Private = 48,
        Crc = 52,
        Copyright = 56,
        Original = 60,
        WriteVbrHeader = 64,
        EnableVbr = 68,
        VbrQuality = 72,
        VbrAbrBps = 76,
        VbrMethod = 80,  // -1 none, 1 old (rh), 4 ABR
        NoReservoir = 84,
        // Our own, in the reserved bytes that other encoders leave alone:
        // the highest frequency kept, in hertz (0: the encoder's choice).
        Lowpass = 320,
    };

    // The recording's settings: 44100 Hz, joint stereo, 32 kbit/s constant,
    // MPEG-1, CRC, private, copyright and original set, no bit reservoir,
    // no VBR header.
    static EncoderConfig forRecording();

    const std::uint8_t* data() const { return bytes_.data(); }
    const std::array<std::uint8_t, Size>& bytes() const { return bytes_; }
    void set32(std::size_t offset, std::uint32_t value);

    // Reading a record handed over as raw bytes, as the encoder does.
    static std::uint32_t read32(const std::uint8_t* record, std::size_t offset);

private:
    std::array<std::uint8_t, Size> bytes_{};
};
